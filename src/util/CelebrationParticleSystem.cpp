/*
 * Launches particle bursts from a reused set of systems. Each update first switches off finished
 * systems, which frees them for Burst(), then advances the timer or fires, and last, once a stop
 * is requested, switches off its own object when no system is active.
 */
#include "util/CelebrationParticleSystem.hpp"

#include <algorithm>

#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Transform.hpp"

void CelebrationParticleSystem::OnEnable() {
  // A celebration that was told to stop and switched itself off would otherwise end again at once.
  isDisable = false;
  time = 0.0f;
}

void CelebrationParticleSystem::OnUpdate() {
  for (auto& system : particleSystems) {
    if (system && system->gameObject().ActiveSelf() && !system->IsPlaying()) system->gameObject().SetActive(false);
  }
  if (time > 1.0f && !isDisable) {
    Burst();
    time = 0.0f;
  } else if (maxWaitForNextParticle > 0.0f) {
    // Progress, not seconds: with a wait of 2 s, a frame of 0.5 s adds 0.25. The burst comes in
    // the update after the sum passes 1.
    time += engine().time().DeltaTime() / maxWaitForNextParticle;
  } else {
    // No wait at all: a burst every frame.
    time = 2.0f;
  }
  if (isDisable) {
    // Null entries count as idle.
    const bool busy = std::any_of(particleSystems.begin(), particleSystems.end(),
                                  [](const auto& s) { return s && s->gameObject().ActiveSelf(); });
    if (!busy) gameObject().SetActive(false);
  }
}

void CelebrationParticleSystem::Burst() {
  for (auto& system : particleSystems) {
    if (!system || system->gameObject().ActiveSelf()) continue;
    engine::Random& random = engine().random();
    const float x = random.Range(minRandomXRange, maxRandomXRange);
    const float y = random.Range(minRandomYRange, maxRandomYRange);
    system->gameObject().SetActive(true);
    system->transform().SetLocalPosition({x, y, 0.0f});
    system->Play();
    return;
  }
}

/*
 * Replays its systems on each enable, then polls them; with an empty list the object goes off at
 * the first update.
 */
#include "util/ParticleEffects.hpp"

#include <algorithm>

#include "platform/GameObject.hpp"

void ParticleEffects::OnEnable() {
  for (auto& system : ps) {
    if (system) system->Play();
  }
}

void ParticleEffects::OnUpdate() {
  const bool running = std::any_of(ps.begin(), ps.end(), [](const auto& s) { return s && s->IsPlaying(); });
  if (running) return;
  isToDisable = true;
  gameObject().SetActive(false);
}

/*
 * Polls one particle system each frame; without one, the object stays on.
 */
#include "util/ParticleEffect.hpp"

#include "platform/GameObject.hpp"

void ParticleEffect::OnStart() { ps = GetComponent<engine::ParticleSystem>(); }

void ParticleEffect::OnUpdate() {
  if (ps && !ps->IsPlaying()) gameObject().SetActive(false);
}

#pragma once

#include "platform/Component.hpp"
#include "platform/Handle.hpp"
#include "platform/ParticleSystem.hpp"
#include "platform/SpriteRenderer.hpp"

// A ring that grows and fades away in half a second, with a burst of particles, then switches its
// object off. Each time the object is switched on it plays again from scale 1 and full alpha.
class PerfectCircle : public engine::Component {
 public:
  static constexpr float kFadeSeconds = 0.5f;

  // The ring.
  engine::Handle<engine::SpriteRenderer> sprite;
  // Growth of the ring's scale per second.
  float scaleSpeed = 5.0f;
  engine::Handle<engine::ParticleSystem> ps;

 protected:
  void OnEnable() override;
  void OnUpdate() override;
};

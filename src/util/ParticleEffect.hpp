#pragma once

#include "platform/Component.hpp"
#include "platform/Handle.hpp"
#include "platform/ParticleSystem.hpp"

// On a one-shot particle object: switches its object off once the particle system on it has
// stopped (emission over and every particle gone), so the object can be switched on again for
// the next shot.
class ParticleEffect : public engine::Component {
 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  // The system on this object, taken before the first frame.
  engine::Handle<engine::ParticleSystem> ps;
};

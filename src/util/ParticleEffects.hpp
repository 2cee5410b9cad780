#pragma once

#include <vector>

#include "platform/Component.hpp"
#include "platform/Handle.hpp"
#include "platform/ParticleSystem.hpp"

// On an effect made of several particle systems (a ring of sparkles and a puff of confetti):
// starts them all when its object is switched on and switches the object off in the first frame
// in which none of them is running any more.
class ParticleEffects : public engine::Component {
 public:
  // Set in the scene; a system that has gone counts as stopped.
  std::vector<engine::Handle<engine::ParticleSystem>> ps;

 protected:
  void OnEnable() override;
  void OnUpdate() override;

 private:
  bool isToDisable = false;
};

#pragma once

#include <glm/glm.hpp>

#include "platform/Component.hpp"

// Measures which way its object moved in the last frame: `velocity` is the unit direction of the
// change of world position (zero when it did not move).
class KinematicVelocity : public engine::Component {
 public:
  glm::vec3 velocity{0.0f};

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  glm::vec3 newpos{0.0f};
  glm::vec3 oldpos{0.0f};
};

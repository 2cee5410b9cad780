#pragma once

#include <glm/glm.hpp>

#include "platform/Component.hpp"
#include "platform/Handle.hpp"
#include "platform/Transform.hpp"

// Follows `target` smoothly after every per-frame update: each frame it covers `smoothSpeed` of
// the remaining way to the target's position + `offset`, and turns the same share of the way to
// the rotation of Euler angles `rotation` (degrees). The smoothing is per frame, so it depends
// on the frame rate.
class CameraFollow : public engine::Component {
 public:
  engine::Handle<engine::Transform> target;
  float smoothSpeed = 0.125f;
  glm::vec3 offset{0.0f};
  glm::vec3 rotation{0.0f};

 protected:
  void OnLateUpdate() override;
};

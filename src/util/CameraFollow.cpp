/*
 * Eases its object towards a followed transform.
 */
#include "util/CameraFollow.hpp"

#include <glm/gtc/quaternion.hpp>

void CameraFollow::OnLateUpdate() {
  engine::Transform* followed = target.Get();
  if (!followed) return;
  // At 0.125, a gap of 8 units shrinks to 7, then 6.125.
  transform().SetPosition(glm::mix(transform().Position(), followed->Position() + offset, smoothSpeed));
  transform().SetRotation(glm::slerp(transform().Rotation(), engine::Transform::EulerToQuat(rotation), smoothSpeed));
}

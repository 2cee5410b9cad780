#include "util/KinematicVelocity.hpp"

#include "platform/Transform.hpp"

void KinematicVelocity::OnStart() { oldpos = transform().Position(); }

void KinematicVelocity::OnUpdate() {
  newpos = transform().Position();
  // Only the direction is kept, so the frame's duration does not matter (and a zero one is safe).
  const glm::vec3 moved = newpos - oldpos;
  velocity = glm::length(moved) > 0.0f ? glm::normalize(moved) : glm::vec3(0.0f);
  oldpos = newpos;
}

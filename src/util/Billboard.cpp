/*
 * Rebuilds its object's world rotation each frame from three perpendicular axes.
 */
#include "util/Billboard.hpp"

#include <glm/gtc/quaternion.hpp>

#include "platform/Camera.hpp"
#include "platform/Transform.hpp"

void Billboard::OnUpdate() {
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera) return;
  const glm::vec3 toCamera = camera->transform().Position() - transform().Position();
  // A vector this short cannot be normalized without risking NaN; the test on `side` does the same
  // for a vertical direction.
  if (glm::length(toCamera) <= 1e-6f) return;
  const glm::vec3 forward = glm::normalize(toCamera);
  const glm::vec3 side = glm::cross(glm::vec3(0.0f, -1.0f, 0.0f), forward);
  if (glm::length(side) <= 1e-6f) return;
  const glm::vec3 right = glm::normalize(side);
  const glm::vec3 up = glm::cross(forward, right);
  transform().SetRotation(glm::quat_cast(glm::mat3(right, up, forward)));
}

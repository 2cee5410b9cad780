/*
 * Turns an object every frame by its axis scaled with speed and frame time.
 */
#include "util/SimpleRotation.hpp"

#include "platform/Engine.hpp"
#include "platform/Transform.hpp"

glm::vec3 AxisRotation::Turn() const { return axis_ * (rotationSpeed * engine().time().DeltaTime()); }

void AxisRotation::OnUpdate() { transform().Rotate(Turn()); }

void ZRotation::OnUpdate() {
  if (isSelf) {
    AxisRotation::OnUpdate();
  } else {
    // Multiplied on the left, the turn applies about the world's axes.
    transform().SetRotation(engine::Transform::EulerToQuat(Turn()) * transform().Rotation());
  }
}

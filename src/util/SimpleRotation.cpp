#include "util/SimpleRotation.hpp"

#include "platform/Engine.hpp"
#include "platform/Transform.hpp"

namespace {

float Degrees(engine::Component& c, float speed) { return speed * c.engine().time().DeltaTime(); }

}  // namespace

void SimpleRotation::OnUpdate() { transform().Rotate({0.0f, 0.0f, Degrees(*this, rotationSpeed)}); }

void XRotation::OnUpdate() { transform().Rotate({Degrees(*this, rotationSpeed), 0.0f, 0.0f}); }

void YRotation::OnUpdate() { transform().Rotate({0.0f, Degrees(*this, rotationSpeed), 0.0f}); }

void ZRotation::OnUpdate() {
  const glm::vec3 turn(0.0f, 0.0f, Degrees(*this, rotationSpeed));
  if (isSelf) {
    transform().Rotate(turn);
  } else {
    transform().SetRotation(engine::Transform::EulerToQuat(turn) * transform().Rotation());
  }
}

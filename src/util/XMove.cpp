#include "util/XMove.hpp"

#include "platform/Engine.hpp"
#include "platform/Transform.hpp"

void XMove::OnStart() {
  if (randomDirection) moveDirection = engine().random().Range(0, 5) == 0 ? -1 : 1;
}

void XMove::OnUpdate() {
  // A zero duration would move without end in one frame; it stays put instead.
  if (moveDuration > 0.0f) {
    glm::vec3 at = transform().LocalPosition();
    at.x += static_cast<float>(moveDirection) * engine().time().DeltaTime() / moveDuration;
    transform().SetLocalPosition(at);
  }
  const float x = transform().LocalPosition().x;
  if (x >= maxX) moveDirection = -1;
  if (x <= minX) moveDirection = 1;
}

#include "util/InfinityView.hpp"

#include "platform/Engine.hpp"
#include "platform/Transform.hpp"

void InfinityView::Check() {
  check = false;
  dt = 0.0f;
}

void InfinityView::OnUpdate() {
  const glm::vec3 position = transform().Position();
  const bool veryFirst = firstTime && lastPosition == glm::vec3(0.0f);
  const bool moved = veryFirst || position != lastPosition;
  if (!check) {
    if (!moved) return;
    dt = 0.0f;
    check = true;
  }
  if (dt < 1.0f) {
    dt += engine().time().DeltaTime() / kNoticeDelay;
    return;
  }
  // Moved and came back within the wait: nothing to tell yet (the next move is told at once).
  if (!veryFirst && position == lastPosition) return;
  currentVect = position;
  lastVect = lastPosition;
  lastPosition = position;
  check = false;
  firstTime = false;
  dt = 0.0f;
  OnChange.Raise(*this);
}

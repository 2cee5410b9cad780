/*
 * Turns a press and release of the pointer into at most one swipe. OnUpdate keeps where and when
 * the pointer went down; on release, Classify judges the straight line between the two points,
 * whatever path the finger took. Listeners are called only when a direction came out.
 */
#include "util/SwipeGesture.hpp"

#include <cmath>

#include "platform/Engine.hpp"

namespace {

float AngleDegrees(glm::vec2 a, glm::vec2 b) {
  // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN.
  const float c = std::clamp(glm::dot(a, b), -1.0f, 1.0f);
  return glm::degrees(std::acos(c));
}

}  // namespace

SwipeGesture::Swipe SwipeGesture::Classify(glm::vec2 start, glm::vec2 end, float seconds) {
  const glm::vec2 swipe = end - start;
  const float length = glm::length(swipe);
  const float speed = seconds > 0.0f ? length / seconds : 0.0f;
  // 100 pixels in 0.25 s is 400 per second, too slow. Zero length also ends here, before the
  // division below.
  if (!(speed > minVelocity) || !(length > minSwipeDistance)) return {};
  const glm::vec2 unit = swipe / length;
  const float a = AngleDegrees(unit, {1.0f, 0.0f});
  const float b = AngleDegrees(unit, {0.0f, 1.0f});
  if (a < angleRange) return {"right", {0.0f, 0.0f, -90.0f}, {0.0f, 0.0f, -90.0f}};
  if (180.0f - a < angleRange) return {"left", {0.0f, 0.0f, 90.0f}, {0.0f, 0.0f, 90.0f}};
  if (b < angleRange) return {"up", {90.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}};
  if (180.0f - b < angleRange) return {"down", {-90.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 180.0f}};
  return {};
}

void SwipeGesture::OnUpdate() {
  if (OnSwipe.Empty()) return;
  const engine::Input& input = engine().input();
  if (input.PointerDown()) {
    startPos = input.PointerPosition();
    startTime = static_cast<float>(engine().time().time);
  }
  if (input.PointerUp()) {
    endPos = input.PointerPosition();
    const Swipe swipe = Classify(startPos, endPos, static_cast<float>(engine().time().time) - startTime);
    if (!swipe.direction.empty()) OnSwipe.Raise(swipe.direction, swipe.rotation, swipe.playerTurn);
  }
}

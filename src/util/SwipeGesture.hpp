#pragma once

#include <string>

#include <glm/glm.hpp>

#include "platform/Component.hpp"
#include "util/ObservedList.hpp"

// Recognises a quick swipe of the finger ("up", "down", "left", "right") and announces it with
// two sets of Euler angles (degrees): the swipe's rotation and a player's turn. It watches the
// pointer only while someone listens.
class SwipeGesture : public engine::Component {
 public:
  // (direction, swipe rotation, player turn).
  static inline CallbackList<const std::string&, glm::vec3, glm::vec3> OnSwipe;

  static constexpr float minVelocity = 500.0f;       // pixels per second
  static constexpr float minSwipeDistance = 20.0f;   // pixels
  static constexpr float angleRange = 45.0f;         // degrees

  struct Swipe {
    std::string direction;
    glm::vec3 rotation{0.0f};
    glm::vec3 playerTurn{0.0f};
  };
  // The swipe a finger from `start` to `end` in `seconds` makes, or an empty direction.
  static Swipe Classify(glm::vec2 start, glm::vec2 end, float seconds);

 protected:
  void OnUpdate() override;

 private:
  glm::vec2 startPos{0.0f};
  glm::vec2 endPos{0.0f};
  float startTime = 0.0f;
  glm::vec2 mXAxis{1.0f, 0.0f};
  glm::vec2 mYAxis{0.0f, 1.0f};
};

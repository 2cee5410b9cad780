#pragma once

#include <glm/glm.hpp>

#include "platform/Component.hpp"
#include "util/ObservedList.hpp"

// One tile of an endless floor (see InfinityFloor). It tells `OnChange` that it has moved, 0.2 s
// after the first change of its world position since the last notice (and 0.2 s after it first
// runs), never twice for one move: a listener can then redecorate the tile for its new place.
class InfinityView : public engine::Component {
 public:
  static constexpr float kNoticeDelay = 0.2f;

  // Raised with the tile that moved.
  static inline CallbackList<InfinityView&> OnChange;

  // Where the tile is now, where it was at the previous notice, and that last noticed place.
  glm::vec3 currentVect{0.0f};
  glm::vec3 lastVect{0.0f};
  glm::vec3 lastPosition{0.0f};

  // Starts watching afresh (the floor calls it after laying the tiles out).
  void Check();

 protected:
  void OnUpdate() override;

 private:
  bool check = true;
  bool firstTime = true;
  // Progress of the 0.2 s wait.
  float dt = 0.0f;
};

#pragma once

namespace engine {

// Runs every tween once per frame, after the per-frame calls. (Being filled in.)
class TweenManager {
 public:
  void Update(float deltaTime, float unscaledDeltaTime) {
    (void)deltaTime;
    (void)unscaledDeltaTime;
  }
};

}  // namespace engine

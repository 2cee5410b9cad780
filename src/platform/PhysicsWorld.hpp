#pragma once

namespace engine {

// The 2D physics world. (Being filled in.)
class PhysicsWorld {
 public:
  void Step(float dt) { (void)dt; }
};

}  // namespace engine

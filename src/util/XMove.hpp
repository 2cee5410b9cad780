#pragma once

#include "platform/Component.hpp"

// Moves the object back and forth along its local x: `moveDuration` seconds per unit of distance,
// turning back at `maxX` and at `minX` (with both at the same value it turns every frame around
// it). With `randomDirection` it sets off towards -x one time in five, else towards +x.
class XMove : public engine::Component {
 public:
  float moveDuration = 1.0f;
  float maxX = 2.0f;
  float minX = 2.0f;
  bool randomDirection = true;

  int MoveDirection() const { return moveDirection; }

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  int moveDirection = 1;
};

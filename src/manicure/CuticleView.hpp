#pragma once

#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Handle.hpp"

// The cuticle of one finger: the full cuticle, the thin remainder left after the first stage,
// and its own indicator.
class CuticleView : public engine::Component {
 public:
  engine::Handle<engine::GameObject> cuticle1;
  engine::Handle<engine::GameObject> cuticle2;
  bool isCuticle2 = false;
  bool allCuticleRemoved = false;
  engine::Handle<engine::GameObject> indicatorAnim;
};

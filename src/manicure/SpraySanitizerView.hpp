#pragma once

#include "manicure/DragTool.hpp"
#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Handle.hpp"
#include "platform/Routine.hpp"
#include "platform/Transform.hpp"

// A spray bottle that sanitises the whole hand in one go. The first drag step with its nozzle
// over the hand (a collider tagged "Hand") shows the mist and washes every germ mark left on the
// hand; two seconds later the bottle sinks away and, once it is down, the step is complete and
// the next manicure step starts. Later drag steps do nothing, and the bottle has no release
// handling: it stays where the player left it until it has sprayed. No sound, no haptic pulse.
class SpraySanitizerView : public engine::Component, public DragTool {
 public:
  // The mist, shown from the spray on.
  engine::Handle<engine::GameObject> particleEffect;
  // The nozzle: the hand test is made at its world position.
  engine::Handle<engine::Transform> rayPoint;
  bool isSprayDone = false;

  // One physics step of being dragged.
  void Dragging();

  DragOrder GetDragOrder() const override { return DragOrder::SpraySanitizer; }
  void OnDragStep() override { Dragging(); }

  // Seconds from the spray to the start of the sink.
  static constexpr double kWaitAfterSpray = 2.0;

 protected:
  void OnEnable() override;

 private:
  engine::Routine SinkAndFinish();
  void WashRemainingMarks();
};

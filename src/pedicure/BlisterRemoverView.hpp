#pragma once

#include "manicure/DragTool.hpp"
#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Handle.hpp"
#include "platform/Routine.hpp"
#include "platform/Transform.hpp"

// The blister remover of the sole: once picked up (0.3 s), each blister its tip touches pops.
// When the last has popped the step is complete and the next begins 2 s later.
class BlisterRemoverView : public engine::Component, public DragTool {
 public:
  engine::Handle<engine::Transform> rayPoint;
  engine::Handle<engine::GameObject> indicator;

  void Dragging();

  DragOrder GetDragOrder() const override { return DragOrder::BlisterRemover; }
  void OnDragStep() override { Dragging(); }

 protected:
  void OnEnable() override;
  void OnUpdate() override;

 private:
  engine::Routine NextStepAfter(double seconds);

  int totalBlisters = 0;
  bool isDragging = false;
  bool canWork = false;
  bool finished_ = false;
};

#pragma once

#include "manicure/DragTool.hpp"
#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Handle.hpp"
#include "platform/Transform.hpp"

// The electric callus remover of the sole. It hums while held; a callus wears away after the
// tip has stayed on it for `timeToRemoveCuticle` seconds (the time carries over straight onto a
// neighbour, and is lost when the tip leaves the calluses). After the last callus the step is
// complete, and it hands over to the next step when the player lets go. Its object carries an
// audio source with the machine sound.
class CallusesRemoverView : public engine::Component, public DragTool {
 public:
  static inline engine::InstanceSlot<CallusesRemoverView> instance;

  engine::Handle<engine::GameObject> indicator;
  engine::Handle<engine::Transform> rayPoint;
  float timeToRemoveCuticle = 0.5f;
  engine::Handle<engine::GameObject> particleEffect;

  void StartMachine();

  DragOrder GetDragOrder() const override { return DragOrder::CallusesRemover; }
  void OnDragStep() override { StartMachine(); }

 protected:
  void OnEnable() override;
  void OnUpdate() override;

 private:
  float time = 0.0f;
  int totalCalluses = 0;
  engine::Handle<engine::GameObject> calluse;
  bool isDragging = false;
};

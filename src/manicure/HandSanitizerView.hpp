#pragma once

#include "manicure/DragTool.hpp"
#include "platform/Animator.hpp"
#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Handle.hpp"
#include "platform/Transform.hpp"

// The sanitizer spray bottle of the first manicure step. Held with its nozzle on a germ mark, it
// washes the mark away after `timeToWash` seconds of spraying; the time carries over from one
// mark straight onto the next and starts again only when the nozzle leaves every mark, a mark is
// washed or the finger lifts. When every mark is gone the step is complete, and the next release
// sends the bottle down and moves on to the next step.
class HandSanitizerView : public engine::Component, public DragTool {
 public:
  // The nozzle tip: the mark under it is the one sprayed.
  engine::Handle<engine::Transform> sprayPoint;
  float timeToWash = 0.6f;
  // The mark sprayed in the current physics step, or none.
  engine::Handle<engine::GameObject> dart;
  // Spraying time gathered towards the current mark (seconds of physics steps).
  float time = 0.0f;
  // The bottle's own animator (bool "isSpraying"), taken when enabled.
  engine::Handle<engine::Animator> anim;
  engine::Handle<engine::GameObject> particleEffet;
  int totalSanitizableDarts = 0;
  // The "pick me up" hint; may be absent.
  engine::Handle<engine::GameObject> indicator;
  bool sanitizeAudioPlaying = false;

  // One physics step of spraying.
  void DoSanitize();

  DragOrder GetDragOrder() const override { return DragOrder::HandSanitizer; }
  void OnDragStep() override;

 protected:
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void StopSpraying();
  void ShowIndicator(bool shown);
};

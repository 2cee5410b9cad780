#pragma once

#include "manicure/DragTool.hpp"
#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Handle.hpp"
#include "platform/Routine.hpp"
#include "platform/Transform.hpp"

class HangnailsView;

// The hangnail scissors of the hangnail step, laid beside the zoomed finger. They rest shut and
// open when picked up; moved onto a hangnail of the finger they snip shut at once, the loose bit
// drops off, and after 0.2 s of holding they open again for the next one. When the finger's last
// hangnail is cut, the camera moves on 0.2 s later to the next finger that still has hangnails
// (the finger panel decides where); after the last finger the game moves to the next step.
class ScissorView : public engine::Component, public DragTool {
 public:
  engine::Handle<engine::GameObject> open;
  engine::Handle<engine::GameObject> close;
  // The blades' meeting point.
  engine::Handle<engine::Transform> rayPoint;
  bool isDragging = false;
  // Seconds of holding since the last snip.
  float time = 0.0f;
  // Kept for the scene's settings; nothing reads it.
  float timeNeededToCut = 0.0f;
  // Opened for this hold.
  bool initalOpen = false;
  // Snipped less than kShutSeconds of holding ago: no second snip until they open.
  bool hangnailCutted = false;
  // The "pick me up" hint; may be absent.
  engine::Handle<engine::GameObject> indicator;
  // Hangnails still to cut on the current finger.
  int hangnailCount = 0;
  engine::Handle<HangnailsView> hangnailsView;

  // One physics step of cutting.
  void Dragging();

  DragOrder GetDragOrder() const override { return DragOrder::Scissor; }
  void OnDragStep() override { Dragging(); }

  static constexpr float kShutSeconds = 0.2f;
  static constexpr double kNextFingerSeconds = 0.2;

 protected:
  void OnEnable() override;
  void OnUpdate() override;

 private:
  engine::Routine NextFingerAfter(double seconds);
  void ShowOpen(bool opened);
  void TakeCurrentFinger();
};

#pragma once

#include "platform/Animator.hpp"
#include "platform/Camera.hpp"
#include "platform/Component.hpp"
#include "platform/Handle.hpp"

class FingerView;
class FullHandView;

// The hand scene: shows the whole hand, zooms the camera onto a tapped finger for the steps done
// one finger at a time, and back. Each move asks the tool pooler for the tools that fit the view
// and the manicure screen for the matching panel.
//
// Camera states: whole hand (at (0, 0, -10), no rotation, size 5, whole-hand tools) → zooming
// (animTime) → zoomed on a finger (isZoomedIn, single-finger tools laid out once) → another
// finger (camera moves, size and tools kept) → zoom-out (animTime; whole-hand tools on arrival).
class ManicureView : public engine::Component {
 public:
  engine::Handle<FullHandView> fullHandView;
  // The full-screen salon table behind the hand: inactive until the first manicure shows, so the
  // menu (which covers the whole screen) neither rasterises nor draws it.
  engine::Handle<engine::GameObject> table;
  // Its own animator (bool "ShowFinger"), taken when enabled.
  engine::Handle<engine::Animator> anim;
  bool isZoomedIn = false;
  // Seconds of every camera move.
  float animTime = 1.0f;

  void ZoomToHandNail(FingerView* fv, bool needToChengeUI);
  // The step panels' move to the next finger: ZoomToHandNail(fv, false) onto the first finger, in
  // record order, on which the current step still has work. False when no finger has any.
  bool ZoomToFirstFingerWithWork();
  void ShowFullHand();
  void ShowHand();

  FingerView* CurrentFingerView() const { return fingerView.Get(); }

 protected:
  void OnEnable() override;
  // The table belongs to the hand: it goes with it, so it never shows behind the foot or the
  // final result.
  void OnDisable() override;
  void OnUpdate() override;

 private:
  engine::Handle<FingerView> fingerView;
  engine::Handle<engine::Camera> mainCam;
};

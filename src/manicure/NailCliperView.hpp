#pragma once

#include "manicure/DragTool.hpp"
#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Handle.hpp"
#include "platform/Transform.hpp"
#include "platform/audio/AudioSource.hpp"

// The nail clipper of the clipping steps, on the whole hand and on the whole front of the foot.
// While held it works in a fixed rhythm of held time, wherever it is: open for
// `timeNeededToCut` seconds, closed for 0.2 s, then it snaps open with a click, and the long nail
// under its jaw at that moment is cut. Letting go starts the rhythm again. After
// `totalNailToCut` cuts the step is complete; the clipper then only follows the finger, and the
// next release sends it down and moves on to the next step.
class NailCliperView : public engine::Component, public DragTool {
 public:
  engine::Handle<engine::GameObject> clipperOpen;
  engine::Handle<engine::GameObject> clipperClose;
  // The jaw: the nail under this point is cut.
  engine::Handle<engine::Transform> rayPoint;
  // Hidden on enable and on release.
  engine::Handle<engine::GameObject> particleEffect;
  // The "pick me up" hint while the clipper waits.
  engine::Handle<engine::GameObject> indicator;
  // The clipper's own source; its sounds are played through the sound manager's slots.
  engine::Handle<engine::AudioSource> clipperAudio;
  // Seconds held since the last snap (or the pick-up).
  float time = 0.0f;
  // Seconds open before the jaw closes.
  float timeNeededToCut = 3.0f;
  bool isDragging = false;
  bool isClipperWorking = false;
  // The waiting hint has been shown once.
  bool checkIfNailCliped = false;
  int totalNailToCut = 5;

  // One physics step of clipping.
  void StartCutting();

  DragOrder GetDragOrder() const override { return DragOrder::NailCliper; }
  void OnDragStep() override { StartCutting(); }

 protected:
  void OnEnable() override;
  void OnUpdate() override;

 private:
  void ShowOpen(bool open);
  void Snap();
  void ClipAll();
};

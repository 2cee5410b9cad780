#pragma once

#include "platform/Animator.hpp"
#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Handle.hpp"
#include "platform/Routine.hpp"
#include "platform/Tween.hpp"
#include "platform/TextMesh.hpp"
#include "platform/audio/AudioSource.hpp"

// The UV lamp of the last step of the manicure and of the pedicure. It is never picked up: once
// placed it rises over the hand (or foot) by itself, glows, blinks its three lights in turn,
// hums, vibrates and counts down from 60 to 0 on its display in 1.5 s, then shows "finished",
// sinks out of view and the game moves on.
//
// A horizontal swipe anywhere on the screen interrupts it: held to the left of where the press
// began, the lamp is pulled down and stops (away, dark, the display back at "60", the swipe hint
// shown); held to the right, it comes back up and starts again with a fresh countdown. While the
// finger is held to one side the move restarts every frame, so it only ends (and the lamp only
// starts or stops) once the finger lifts or comes back level with the press point.
//
// Local y: placed at -8.56, on at 3, away at -2.5, finished at -10 (below its pool point).
class UVLampView : public engine::Component {
 public:
  static constexpr float kPlacedY = -8.56f;
  static constexpr float kOnY = 3.0f;
  static constexpr float kAwayY = -2.5f;
  static constexpr float kGoneY = -10.0f;
  static constexpr float kMoveSeconds = 0.5f;
  static constexpr float kSinkSeconds = 1.0f;
  static constexpr float kCountSeconds = 1.5f;
  static constexpr int kStartCount = 60;

  // The display.
  engine::Handle<engine::TextMesh> counterText;
  engine::Handle<engine::GameObject> light1, light2, light3;
  // The curing glow particles.
  engine::Handle<engine::GameObject> particleEffect;
  // The lamp's own animator (bool "Glow"), taken when enabled.
  engine::Handle<engine::Animator> anim;
  // The hum; only its volume is faded.
  engine::Handle<engine::AudioSource> audio;
  // The swipe hint.
  engine::Handle<engine::GameObject> indicator;
  int count = kStartCount;
  float time = 0.0f;
  // The light chain may run / has been started.
  bool enableBlinking = false;
  bool lightBlinking = false;
  // The countdown is shown and may end the step.
  bool enableCountDown = false;
  // The pointer is down (a swipe is under way) and where the press began (screen x).
  bool isDragging = false;
  float mousePrevX = 0.0f;
  float dt = 0.0f;
  // A countdown routine has been started and not reset by a departure.
  bool timerStarted = false;

 protected:
  void OnEnable() override;
  void OnUpdate() override;

 private:
  // The moves up (ending in the arrival) and down (ending in the departure); each drops the
  // lamp's earlier moves, which then never reach their ends.
  engine::Tween RiseTween();
  void Rise();
  void GoAway();
  void Arrival();
  void Departure();
  void Finish();
  engine::Routine CountDown();
  engine::Routine LightChain(float delay, int lightIndex);
  void ShowLights(bool first, bool second, bool third);
  void ShowIndicator(bool shown);
  void FadeHum(float volume);

  engine::RoutineHandle countDown_;
  engine::RoutineHandle lightChain_;
};

#pragma once

#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Handle.hpp"

// The water basin of the leg-washing step, worked on the sole. It rises into view; one tap lifts
// it to the foot, and the wash counts down by itself while the panel's ring fills. When the count
// is done the step is complete, the basin sinks away and the next step begins. Its object
// carries an audio source (water), and a collider tagged "Basin".
class BasinView : public engine::Component {
 public:
  // The "tap me" marker.
  engine::Handle<engine::GameObject> indicator;
  // Countdown ticks left (set on the component); one tick per 0.025 s, rounded up to frames.
  float washTime = 60.0f;

  bool Washing() const { return startTimer; }

 protected:
  void OnEnable() override;
  void OnUpdate() override;

 private:
  void Tick();
  void FinishWash();

  bool startTimer = false;
  float time = 0.0f;
  float maxValue = 0.0f;
};

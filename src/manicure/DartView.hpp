#pragma once

#include "platform/Animator.hpp"
#include "platform/Component.hpp"
#include "platform/Handle.hpp"
#include "platform/Routine.hpp"

// One germ mark on the hand, washed away by the sanitizer. Its object carries the tag
// "SanitizableDart" and a collider; its animator has the bools "ShowIndicator" (the mark pulses
// while the bottle is held) and "RemoveDart" (the mark fades out).
class DartView : public engine::Component {
 public:
  // Taken from the mark's own object when enabled, if not set.
  engine::Handle<engine::Animator> anim;

  void EnableIndicator();
  void DisableIndicator();
  // Fades the mark out and destroys its object 0.3 s later.
  void RemoveDart();

 protected:
  void OnEnable() override;

 private:
  engine::Routine DestroyAfter(double seconds);
  void SetBool(const char* name, bool value);
  bool removing_ = false;
};

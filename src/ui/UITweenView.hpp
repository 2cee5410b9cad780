#pragma once

#include "platform/Component.hpp"
#include "platform/Easing.hpp"
#include "platform/Routine.hpp"

namespace engine {
class Graphic;
}

// A UI element that pops in (grows from nothing) and/or fades in each time it is enabled, after
// its own delay, so a page can stagger the arrival of its parts; DisableMe() pops it out or fades
// it out and then deactivates it.
class UITweenView : public engine::Component {
 public:
  bool pop = false;
  float popDuration = 0.3f;
  float popDelay = 0.0f;
  engine::Ease popEase = engine::Ease::OutBack;
  bool fade = false;
  float fadeFrom = 0.0f;
  float fadeTo = 1.0f;
  float fadeDuration = 0.3f;
  float fadeDelay = 0.0f;
  engine::Ease fadeEase = engine::kDefaultEase;

  // Pop out (shrinking with a slight swell first), else fade out, else at once; then inactive.
  void DisableMe();

 protected:
  void OnEnable() override;

 private:
  engine::Routine PopIn();
  engine::Routine FadeIn();
  engine::Graphic* Image() const;
};

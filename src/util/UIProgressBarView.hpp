#pragma once

#include <functional>

#include "platform/Component.hpp"
#include "platform/Handle.hpp"

namespace engine {
class Label;
class Slider;
}  // namespace engine

// The bar across the top of the manicure and pedicure panels: how many steps of the present
// client's visit are done, as a filling slider and a "done/total" caption.
class UIProgressBarView : public engine::Component {
 public:
  // The first bar enabled.
  static inline engine::InstanceSlot<UIProgressBarView> instance;

  // Set in the scene.
  engine::Handle<engine::Slider> slider;
  engine::Handle<engine::Label> sliderText;
  // Called when the done count rises past what this bar showed before (a step finished while it
  // was on screen); not on its first showing.
  std::function<void()> onStepCompleted;

  static constexpr float kGlideSeconds = 0.5f;

  // Reads the client's step counts and the stored step positions; the slider glides to the done
  // count in half a second, the caption changes at once.
  void UpdateProgressBar();

  int TotalSteps() const { return totalSteps; }
  int StepCompleted() const { return stepCompleted; }

 protected:
  void OnEnable() override;

 private:
  int totalSteps = 0;
  int stepCompleted = 0;
  bool shown_ = false;
};

#pragma once

#include <string>

#include "platform/Component.hpp"
#include "platform/Handle.hpp"
#include "platform/Tween.hpp"

namespace engine {
class Image;
class Label;
}  // namespace engine

// A ring that fills up, with a caption in its middle (the foot basin's wash countdown).
class UIRadialProgressBarView : public engine::Component {
 public:
  // Set in the scene: a radially filled image and the caption.
  engine::Handle<engine::Image> fillImage;
  engine::Handle<engine::Label> timeText;

  static constexpr float kGlideSeconds = 0.3f;

  // The ring glides to `fillAmount` (0..1) in 0.3 s from where it is; the caption changes at
  // once. A newer call takes over from a glide still running.
  void SetValue(float fillAmount, const std::string& text);

 protected:
  void OnEnable() override;

 private:
  engine::Tween glide_;
};

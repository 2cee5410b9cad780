/*
 * Drives a ring's fill through one tween, kept in glide_ and killed before each new value and on
 * enabling, so an old glide cannot overwrite the fill.
 */
#include "util/UIRadialProgressBarView.hpp"

#include "platform/Engine.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"

void UIRadialProgressBarView::OnEnable() {
  glide_.Kill();
  if (engine::Image* image = fillImage.Get()) image->SetFillAmount(0.0f);
}

void UIRadialProgressBarView::SetValue(float fillAmount, const std::string& text) {
  glide_.Kill();
  if (engine::Image* image = fillImage.Get()) {
    // Captured by value, since the lambdas run after this call has returned.
    engine::Handle<engine::Image> ring(image);
    glide_ = engine().tweens().To(
        image, [ring] { return ring->FillAmount(); }, [ring](float v) { ring->SetFillAmount(v); }, fillAmount,
        kGlideSeconds);
  }
  if (engine::Label* caption = timeText.Get()) caption->text = text;
}

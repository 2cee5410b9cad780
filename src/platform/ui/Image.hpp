#pragma once

#include "platform/Renderer.hpp"
#include "platform/Sprite.hpp"
#include "platform/ui/Graphic.hpp"

namespace engine {

// A sprite stretched over the element's rect, or a plain colour rect when `sprite` is empty.
// Fill shows part of it (progress bars, radial timers): `fillAmount` 0..1 from `fillOrigin`
// (Horizontal: 0 left, 1 right; Vertical: 0 bottom, 1 top; Radial360: 0 bottom, 1 right, 2 top,
// 3 left), radial turning clockwise or not. `preserveAspect` fits the sprite inside the rect at
// its own aspect ratio, centred.
class Image : public Graphic {
 public:
  Sprite sprite;
  FillMethod fillMethod = FillMethod::None;
  float fillAmount = 1.0f;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;
  bool flipX = false;
  bool flipY = false;

  float FillAmount() const { return fillAmount; }
  // Clamped to 0..1 (NaN reads as 0).
  void SetFillAmount(float amount);
  // Tweens the fill amount, bound to this component.
  Tween FillTo(float amount, float seconds);

  void Draw(Renderer& renderer, const UIRect& rect, const glm::mat4& toScreen, float canvasScale) override;
  void Prepare(Renderer& renderer, const UIRect& rect, const glm::mat4& toScreen, float canvasScale) override;

 private:
  void DrawWith(Renderer& renderer, const UIRect& rect, const glm::mat4& toScreen, const DrawParams& params) const;
};

}  // namespace engine

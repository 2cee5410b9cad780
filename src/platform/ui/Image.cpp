/*
 * Draws a sprite or a plain rectangle into the element's rect. Draw and Prepare each fill in the
 * draw parameters, and DrawWith does the shared geometry: it picks the target size and maps the
 * sprite's natural span onto it.
 */
#include "platform/ui/Image.hpp"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/Engine.hpp"
#include "platform/ui/UIRect.hpp"

namespace engine {

// NaN is tested first because std::clamp would let it through.
void Image::SetFillAmount(float amount) { fillAmount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f); }

Tween Image::FillTo(float amount, float seconds) {
  // Writes go through SetFillAmount, so a value outside 0..1 is clamped on the way.
  return engine().tweens().To(
      this, [this] { return fillAmount; }, [this](float a) { SetFillAmount(a); }, amount, seconds);
}

void Image::Prepare(Renderer& renderer, const UIRect& rect, const glm::mat4& toScreen, float canvasScale) {
  (void)canvasScale;
  // Colour and fill stay at their defaults and the early return of Draw is absent, so an image
  // that is still transparent or empty gets prepared too.
  DrawParams params;
  params.flipX = flipX;
  params.flipY = flipY;
  params.screenSpace = true;
  DrawWith(renderer, rect, toScreen, params);
}

void Image::Draw(Renderer& renderer, const UIRect& rect, const glm::mat4& toScreen, float canvasScale) {
  (void)canvasScale;
  DrawParams params;
  params.color = DrawColor();
  params.flipX = flipX;
  params.flipY = flipY;
  params.fill.method = fillMethod;
  // The field is public and can be set without SetFillAmount, so it is clamped again here.
  params.fill.amount = std::isnan(fillAmount) ? 0.0f : std::clamp(fillAmount, 0.0f, 1.0f);
  params.fill.origin = fillOrigin;
  params.fill.clockwise = fillClockwise;
  params.screenSpace = true;
  // Nothing would show: a transparent image, or an empty fill.
  if (params.color.a <= 0.0f || (fillMethod != FillMethod::None && params.fill.amount <= 0.0f)) return;
  DrawWith(renderer, rect, toScreen, params);
}

void Image::DrawWith(Renderer& renderer, const UIRect& rect, const glm::mat4& toScreen, const DrawParams& params) const {
  const Rect r = rect.LocalRect();
  if (r.size.x <= 0.0f || r.size.y <= 0.0f) return;
  if (!sprite) {
    renderer.DrawRect(r.size, rect.pivot, toScreen, params);
    return;
  }
  // The natural size is a divisor below, so a zero size has to leave first.
  const glm::vec2 natural = renderer.SpriteSize(sprite);
  // Missing art: the renderer reports the file; an invisible element keeps the layout intact.
  if (natural.x <= 0.0f || natural.y <= 0.0f) return;
  glm::vec2 size = r.size;
  glm::vec2 min = r.min;
  if (preserveAspect) {
    // The smaller ratio wins: a 100×100 sprite in a 200×100 rect gets min(2, 1) = 1 and stands 50
    // in from the left and right.
    const float fit = std::min(r.size.x / natural.x, r.size.y / natural.y);
    size = natural * fit;
    min = r.Center() - size * 0.5f;
  }
  // The sprite spans its natural size around its own pivot; map that span onto [min, min + size].
  const glm::mat4 placed = toScreen * glm::translate(glm::mat4(1.0f), glm::vec3(min + sprite.pivot * size, 0.0f)) *
                           glm::scale(glm::mat4(1.0f), glm::vec3(size / natural, 1.0f));
  renderer.DrawSprite(sprite, placed, params);
}

}  // namespace engine

#pragma once

#include <glm/glm.hpp>

#include "platform/Color.hpp"
#include "platform/Component.hpp"
#include "platform/Handle.hpp"
#include "platform/Tween.hpp"

namespace engine {

class Renderer;
class UIRect;

// A drawable UI element (image or text) on an object that has a UIRect. Several graphics on one
// object draw in component order.
//
// The drawn colour is `color` × `tint`: `color` belongs to the game and its tweens, `tint` to a
// button's pressed / disabled look, so the two never fight over one value.
class Graphic : public Component {
 public:
  Color color = kWhite;
  Color tint = kWhite;
  // Takes part in pointer raycasts (also when fully transparent: invisible blockers are common).
  bool raycastTarget = true;

  Color DrawColor() const { return color * tint; }
  float Alpha() const { return color.a; }
  void SetAlpha(float alpha) { color.a = alpha; }
  // Tweens of `color` (all four channels) and of its alpha alone, bound to this component.
  Tween ColorTo(const Color& end, float seconds);
  Tween FadeTo(float alpha, float seconds);

  // The element's rect, or null when the object has none (then nothing is drawn or hit).
  UIRect* ElementRect() const;

  // Draws in the element's own frame (`toScreen`, origin at the pivot); `canvasScale` is screen
  // pixels per reference pixel. Called by the canvas only while active and enabled.
  virtual void Draw(Renderer& renderer, const UIRect& rect, const glm::mat4& toScreen, float canvasScale) = 0;
  // Draws as Draw would once shown at full opacity (a fade brings it in later), into a renderer
  // that only records, so its art can be prepared ahead.
  virtual void Prepare(Renderer& renderer, const UIRect& rect, const glm::mat4& toScreen, float canvasScale) {
    Draw(renderer, rect, toScreen, canvasScale);
  }

 private:
  mutable Handle<UIRect> rect_;
};

}  // namespace engine

/*
 * Caches the element's UIRect and animates colour and alpha through the engine's tweens.
 */
#include "platform/ui/Graphic.hpp"

#include "platform/Engine.hpp"
#include "platform/ui/UIRect.hpp"

namespace engine {

UIRect* Graphic::ElementRect() const {
  // An empty handle is looked up again on each call, so a rect added later is found.
  if (!rect_) rect_ = GetComponent<UIRect>();
  return rect_.Get();
}

Tween Graphic::ColorTo(const Color& end, float seconds) {
  return engine().tweens().To(
      this, [this] { return glm::vec4(color); }, [this](glm::vec4 c) { color = c; }, glm::vec4(end), seconds);
}

Tween Graphic::FadeTo(float alpha, float seconds) {
  return engine().tweens().To(
      this, [this] { return color.a; }, [this](float a) { color.a = a; }, alpha, seconds);
}

}  // namespace engine

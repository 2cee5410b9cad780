/*
 * Turns pointer events into two flags, pressed and inside, and derives the target image's tint
 * from them and from `interactable`. The tint is set after every event and again each late update,
 * so a direct write to the public fields shows without a setter.
 */
#include "platform/ui/Button.hpp"

namespace engine {

bool Button::TakesPointerEvent(PointerEventType type) const {
  switch (type) {
    case PointerEventType::Down:
    case PointerEventType::Up:
    case PointerEventType::Click:
    case PointerEventType::Enter:
    case PointerEventType::Exit:
      return true;
    default:
      return false;
  }
}

void Button::OnPointerEvent(const PointerEvent& event) {
  switch (event.type) {
    case PointerEventType::Down:
      pressed_ = true;
      // Down counts as inside by itself, so the pressed look needs no Enter before it. Exit leaves
      // `pressed_` set, and coming back shows the press again.
      pointerInside_ = true;
      break;
    case PointerEventType::Up:
      pressed_ = false;
      break;
    case PointerEventType::Enter:
      pointerInside_ = true;
      break;
    case PointerEventType::Exit:
      pointerInside_ = false;
      break;
    case PointerEventType::Click:
      Click();
      break;
    default:
      break;
  }
  ApplyTint();
}

void Button::Click() {
  // Checked once, before the loop: an action that disables the button does not stop the ones after
  // it.
  if (!interactable || !IsActiveAndEnabled()) return;
  // A copy: an action may add actions, or clear the list (a page rebinding its buttons).
  const std::vector<std::function<void()>> actions = clickActions;
  for (const auto& action : actions) {
    if (action) action();
  }
}

void Button::OnCreate() {
  if (!targetImage) targetImage = GetComponent<Image>();
  ApplyTint();
}

void Button::OnDisable() {
  pressed_ = false;
  pointerInside_ = false;
  if (Image* image = targetImage.Get()) image->tint = kWhite;
}

void Button::OnLateUpdate() { ApplyTint(); }

void Button::ApplyTint() {
  Image* image = targetImage.Get();
  if (!image) return;
  if (!interactable) {
    image->tint = disabledTint;
  } else {
    image->tint = LooksPressed() ? pressedTint : kWhite;
  }
}

}  // namespace engine

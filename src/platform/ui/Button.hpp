#pragma once

#include <functional>
#include <vector>

#include "platform/Color.hpp"
#include "platform/Handle.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/PointerEvent.hpp"

namespace engine {

// A pressable element. A click (pointer down and up on this button, not turned into a drag of a
// scroll view around it) runs every click action in order, while `interactable`. A button that is
// not interactable still takes its clicks, so they never fall through to what lies below.
//
// The target image (by default the Image on the same object, found at creation) shows the state
// through its tint: `pressedTint` while pressed with the pointer over the button,
// `disabledTint` while not interactable, white otherwise.
class Button : public Component, public PointerHandler {
 public:
  std::vector<std::function<void()>> clickActions;
  bool interactable = true;
  Handle<Image> targetImage;
  Color pressedTint{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};

  void AddClickAction(std::function<void()> action) { clickActions.push_back(std::move(action)); }
  // Runs the click actions as a real click would (when interactable); for keys and shortcuts.
  void Click();
  // Pressed and the pointer still over it: how the button looks right now.
  bool LooksPressed() const { return pressed_ && pointerInside_; }

  bool TakesPointerEvent(PointerEventType type) const override;
  void OnPointerEvent(const PointerEvent& event) override;

 protected:
  void OnCreate() override;
  void OnDisable() override;
  void OnLateUpdate() override;

 private:
  void ApplyTint();

  bool pressed_ = false;
  bool pointerInside_ = false;
};

}  // namespace engine

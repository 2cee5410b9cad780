/*
 * Keeps a number within a range, shows it through the anchors of the fill and handle, and sets it
 * from the pointer's place on the track. Every change of the value ends in Set, which sanitizes,
 * stores, redraws and then notifies; pointer input arrives there through SetNormalizedValue.
 * Changing the range or the whole-number mode passes the current value through Set again, so the
 * stored value fits the new rules.
 */
#include "platform/ui/Slider.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/Engine.hpp"
#include "platform/Transform.hpp"
#include "platform/ui/UIRect.hpp"

namespace engine {
namespace {

UIRect* ParentRect(const UIRect& rect) {
  for (Transform* t = rect.transform().Parent(); t; t = t->Parent()) {
    if (UIRect* r = t->gameObject().GetComponent<UIRect>()) return r;
  }
  return nullptr;
}

}  // namespace

void Slider::SetRange(float minValue, float maxValue) {
  if (!std::isfinite(minValue) || !std::isfinite(maxValue)) return;
  if (minValue > maxValue) std::swap(minValue, maxValue);
  min_ = minValue;
  max_ = maxValue;
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  Set(value_, true);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

float Slider::NormalizedValue() const {
  const float span = max_ - min_;
  return span > 0.0f ? std::clamp((value_ - min_) / span, 0.0f, 1.0f) : 0.0f;
}

void Slider::SetNormalizedValue(float t) {
  if (std::isnan(t)) return;
  // In a range of 10 to 20, t = 0.25 gives 12.5, which Sanitize turns into 13 in whole-number
  // mode.
  SetValue(min_ + std::clamp(t, 0.0f, 1.0f) * (max_ - min_));
}

Tween Slider::ValueTo(float end, float seconds) {
  return engine().tweens().To(this, [this] { return value_; }, [this](float v) { SetValue(v); }, end, seconds);
}

// NaN returns the current value, so Set sees no change. With whole numbers in a range of 0.5 to
// 2.5, an input of 2.5 rounds to 3 and is clamped back to 2.5.
float Slider::Sanitize(float v) const {
  if (std::isnan(v)) return value_;
  v = std::clamp(v, min_, max_);
  // Rounding may step just outside a fractional range; the range wins.
  if (wholeNumbers_) v = std::clamp(std::round(v), min_, max_);
  return v;
}

void Slider::Set(float v, bool notify) {
  const float next = Sanitize(v);
  const bool changed = next != value_;
  value_ = next;
  UpdateVisuals();
  if (!changed || !notify) return;
  // Iterating a copy lets an action edit the list. value_ is read at each call, so if one action
  // sets the value again, the actions after it receive the newer value.
  const std::vector<std::function<void(float)>> actions = valueChangedActions;
  for (const auto& action : actions) {
    if (action) action(value_);
  }
}

void Slider::UpdateVisuals() {
  const int axis = Vertical() ? 1 : 0;
  const float t = NormalizedValue();
  if (UIRect* fill = fillRect.Get()) {
    // At t = 0.25 a reversed slider fills 0.75 to 1 and puts its handle at 0.75; otherwise the
    // fill spans 0 to 0.25.
    fill->anchorMin[axis] = Reversed() ? 1.0f - t : 0.0f;
    fill->anchorMax[axis] = Reversed() ? 1.0f : t;
  }
  if (UIRect* handle = handleRect.Get()) {
    const float at = Reversed() ? 1.0f - t : t;
    handle->anchorMin[axis] = at;
    handle->anchorMax[axis] = at;
  }
}

UIRect* Slider::Track() const {
  if (const UIRect* handle = handleRect.Get()) {
    if (UIRect* r = ParentRect(*handle)) return r;
  }
  if (const UIRect* fill = fillRect.Get()) {
    if (UIRect* r = ParentRect(*fill)) return r;
  }
  return GetComponent<UIRect>();
}

bool Slider::TakesPointerEvent(PointerEventType type) const {
  // A slider that cannot be moved lets drags through to a scroll view around it.
  if (!interactable) return false;
  return type == PointerEventType::Down || type == PointerEventType::BeginDrag || type == PointerEventType::Drag;
}

void Slider::OnPointerEvent(const PointerEvent& event) {
  // Taking BeginDrag keeps the gesture from passing to a scroll view further up. The value itself
  // needs only Down and Drag.
  if (event.type == PointerEventType::BeginDrag) return;
  const UIRect* track = Track();
  if (!track) return;
  const std::optional<glm::vec2> local = track->ScreenToLocal(event.position);
  if (!local) return;
  const int axis = Vertical() ? 1 : 0;
  const Rect r = track->LocalRect();
  if (r.size[axis] <= 0.0f) return;
  // For a track with min -100 and size 200, a pointer at local 50 gives 0.75, or 0.25 when
  // reversed. Points beyond the ends are clamped by SetNormalizedValue.
  float t = ((*local)[axis] - r.min[axis]) / r.size[axis];
  if (Reversed()) t = 1.0f - t;
  SetNormalizedValue(t);
}

}  // namespace engine

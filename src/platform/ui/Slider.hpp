#pragma once

#include <functional>
#include <vector>

#include "platform/Handle.hpp"
#include "platform/Tween.hpp"
#include "platform/ui/PointerEvent.hpp"

namespace engine {

class UIRect;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between a minimum and a maximum, shown by a fill rect that grows from the start edge
// and a handle that rides at the value, and set by pressing or dragging along the track (the
// handle's parent rect, else the fill's parent, else the slider's own rect).
//
// The fill and handle are placed through their anchors along the slider's axis (the fill spans
// start..value, the handle's anchors sit at the value); their cross-axis anchors and offsets stay
// as laid out. Value-changed actions run only when the value really changes, with the new value.
class Slider : public Component, public PointerHandler {
 public:
  Handle<UIRect> fillRect;
  Handle<UIRect> handleRect;
  SliderDirection direction = SliderDirection::LeftToRight;
  bool interactable = true;
  std::vector<std::function<void(float)>> valueChangedActions;

  float MinValue() const { return min_; }
  float MaxValue() const { return max_; }
  // A reversed range (min > max) is swapped; the value is clamped again and reported if it moved.
  void SetRange(float minValue, float maxValue);
  void SetMinValue(float v) { SetRange(v, max_); }
  void SetMaxValue(float v) { SetRange(min_, v); }
  bool WholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool whole);

  float Value() const { return value_; }
  // Clamped to the range (rounded with wholeNumbers; NaN is ignored); runs the actions on change.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  // 0..1 across the range (0 when the range is empty).
  float NormalizedValue() const;
  void SetNormalizedValue(float t);
  // Tweens the value (through SetValue, so actions run as it moves), bound to this component.
  Tween ValueTo(float end, float seconds);

  bool TakesPointerEvent(PointerEventType type) const override;
  void OnPointerEvent(const PointerEvent& event) override;

 protected:
  void OnCreate() override { UpdateVisuals(); }

 private:
  void Set(float v, bool notify);
  float Sanitize(float v) const;
  void UpdateVisuals();
  UIRect* Track() const;
  bool Vertical() const { return direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom; }
  bool Reversed() const { return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom; }

  float min_ = 0.0f;
  float max_ = 1.0f;
  float value_ = 0.0f;
  bool wholeNumbers_ = false;
};

}  // namespace engine

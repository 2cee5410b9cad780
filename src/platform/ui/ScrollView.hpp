#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/Handle.hpp"
#include "platform/ui/PointerEvent.hpp"

namespace engine {

class UIRect;

// A viewport showing a content rect that the pointer drags. The content follows the pointer
// exactly along the enabled axes (from the press on, so it never jumps at the drag threshold);
// movement is unrestricted (no clamping, no elastic edges) and stops when the pointer lifts (no
// inertia). Drags that start on any element inside (buttons, images) move the view; a button
// dragged this way does not click.
//
// `viewport` defaults to the scroll view's own rect, `content` should be a child of the viewport.
// The viewport clips its children (set at creation). Begin / drag / end actions run once per
// gesture start, per movement and at the release (also when the view is disabled mid-drag).
class ScrollView : public Component, public PointerHandler {
 public:
  using Action = std::function<void(const PointerEvent&)>;

  Handle<UIRect> content;
  Handle<UIRect> viewport;
  bool horizontal = false;
  bool vertical = true;
  std::vector<Action> beginDragActions;
  std::vector<Action> dragActions;
  std::vector<Action> endDragActions;

  bool IsDragging() const { return dragging_; }

  // 0 puts the content's left / bottom edge at the viewport's left / bottom edge, 1 its right /
  // top edge at the viewport's right / top edge (content smaller than the viewport follows the
  // same rule). On an axis where both have the same size the position reads 0 and setting it
  // aligns the edges.
  glm::vec2 NormalizedPosition() const;
  void SetNormalizedPosition(glm::vec2 position);
  void SetHorizontalNormalizedPosition(float x);
  void SetVerticalNormalizedPosition(float y);

  bool TakesPointerEvent(PointerEventType type) const override;
  void OnPointerEvent(const PointerEvent& event) override;

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  UIRect* View() const;
  void SetNormalizedAlong(int axis, float value);

  bool dragging_ = false;
  glm::vec2 startAnchored_{0.0f};
  glm::vec2 startPointer_{0.0f};  // in the content's parent frame
};

}  // namespace engine

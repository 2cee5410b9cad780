/*
 * Moves a content rect with the pointer and converts its place to and from a normalized position.
 * BeginDrag records the content's anchoredPosition and the press point; each Drag works the new
 * position out from those two values, so small errors do not add up over a gesture. The dragging_
 * flag gates Drag and EndDrag, so whatever is left of a gesture after OnDisable is ignored. The
 * normalized setters do not touch the drag state and shift anchoredPosition by a measured distance
 * instead.
 */
#include "platform/ui/ScrollView.hpp"

#include <cmath>

#include "platform/ui/Canvas.hpp"
#include "platform/ui/UIMath.hpp"
#include "platform/ui/UIRect.hpp"

namespace engine {
namespace {

void Run(const std::vector<ScrollView::Action>& list, const PointerEvent& event) {
  // A copy: an action may add or remove actions.
  const std::vector<ScrollView::Action> actions = list;
  for (const auto& a : actions) {
    if (a) a(event);
  }
}

}  // namespace

UIRect* ScrollView::View() const {
  if (UIRect* v = viewport.Get()) return v;
  return GetComponent<UIRect>();
}

void ScrollView::OnCreate() {
  if (UIRect* v = View()) v->clipChildren = true;
}

void ScrollView::OnDisable() {
  // The gesture is over for this view; the event system sends nothing to a disabled handler.
  dragging_ = false;
}

bool ScrollView::TakesPointerEvent(PointerEventType type) const {
  return type == PointerEventType::BeginDrag || type == PointerEventType::Drag || type == PointerEventType::EndDrag;
}

void ScrollView::OnPointerEvent(const PointerEvent& event) {
  UIRect* c = content.Get();
  switch (event.type) {
    case PointerEventType::BeginDrag: {
      dragging_ = true;
      if (c) {
        startAnchored_ = c->anchoredPosition;
        startPointer_ = c->ScreenToParent(event.pressPosition).value_or(glm::vec2(0.0f));
      }
      Run(beginDragActions, event);
      break;
    }
    case PointerEventType::Drag: {
      if (!dragging_) return;
      if (c) {
        if (const std::optional<glm::vec2> p = c->ScreenToParent(event.position)) {
          // With startAnchored_ (0, 50), a press at (10, 200) and the pointer now at (30, 260),
          // moved is (20, 60). If only vertical is set, x is zeroed and the content lands at (0,
          // 110).
          glm::vec2 moved = *p - startPointer_;
          if (!horizontal) moved.x = 0.0f;
          if (!vertical) moved.y = 0.0f;
          c->anchoredPosition = startAnchored_ + moved;
        }
      }
      Run(dragActions, event);
      break;
    }
    case PointerEventType::EndDrag: {
      if (!dragging_) return;
      dragging_ = false;
      Run(endDragActions, event);
      break;
    }
    default:
      break;
  }
}

glm::vec2 ScrollView::NormalizedPosition() const {
  const UIRect* c = content.Get();
  const UIRect* v = View();
  if (!c || !v) return glm::vec2(0.0f);
  const Rect cr = c->CanvasRect();
  const Rect vr = v->CanvasRect();
  glm::vec2 n(0.0f);
  for (int axis = 0; axis < 2; ++axis) {
    // Negative when the content is the larger one. Viewport min 0 and size 500 with content min
    // -250 and size 1000 give -250 / -500 = 0.5. Near-equal sizes keep 0, which avoids dividing by
    // almost nothing.
    const float room = vr.size[axis] - cr.size[axis];
    if (std::abs(room) > 1e-4f) n[axis] = (cr.min[axis] - vr.min[axis]) / room;
  }
  return n;
}

void ScrollView::SetNormalizedPosition(glm::vec2 position) {
  SetNormalizedAlong(0, position.x);
  // The second call measures the rects again, so it starts from the position the first one left.
  SetNormalizedAlong(1, position.y);
}

void ScrollView::SetHorizontalNormalizedPosition(float x) { SetNormalizedAlong(0, x); }
void ScrollView::SetVerticalNormalizedPosition(float y) { SetNormalizedAlong(1, y); }

void ScrollView::SetNormalizedAlong(int axis, float value) {
  UIRect* c = content.Get();
  const UIRect* v = View();
  if (!c || !v || !std::isfinite(value)) return;
  const Rect cr = c->CanvasRect();
  const Rect vr = v->CanvasRect();
  const float target = vr.min[axis] + (vr.size[axis] - cr.size[axis]) * value;
  glm::vec2 moveCanvas(0.0f);
  moveCanvas[axis] = target - cr.min[axis];
  // The move is in canvas px; anchoredPosition lives in the content's parent frame.
  const glm::mat4 parentToScreen = c->ParentToScreen();
  const Canvas* canvas = c->GetCanvas();
  const glm::mat4 screenFromCanvas = canvas ? canvas->ToScreen() : glm::mat4(1.0f);
  // Both end points go from canvas to screen and back into the parent frame. Subtracting them
  // cancels the translation, leaving the parent's rotation and scale: under a parent scaled by 2,
  // a canvas move of 100 changes anchoredPosition by 50.
  const glm::vec2 from = glm::vec2(screenFromCanvas * glm::vec4(cr.min, 0.0f, 1.0f));
  const glm::vec2 to = glm::vec2(screenFromCanvas * glm::vec4(cr.min + moveCanvas, 0.0f, 1.0f));
  const std::optional<glm::vec2> a = ui::InverseMap(parentToScreen, from);
  const std::optional<glm::vec2> b = ui::InverseMap(parentToScreen, to);
  if (!a || !b) return;
  c->anchoredPosition += *b - *a;
}

}  // namespace engine

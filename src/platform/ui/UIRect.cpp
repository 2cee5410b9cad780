/*
 * Computes an element's rectangle and matrices from its anchors, pivot, offsets and Transform, and
 * maps points between its own, parent, canvas and screen frames. Layout queries go through
 * Refresh, which brings the ancestors up to date first and recomputes only when something differs.
 * The public fields raise no flag when written, so changes are found by comparing them with the
 * inputs saved at the last computation. Screen matrices are not cached here but built from the
 * canvas on each call.
 */
#include "platform/ui/UIRect.hpp"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/Engine.hpp"
#include "platform/Transform.hpp"
#include "platform/Tween.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/UIMath.hpp"

namespace engine {

void UIRect::Stretch(glm::vec2 offsetMin, glm::vec2 offsetMax) {
  anchorMin = glm::vec2(0.0f);
  anchorMax = glm::vec2(1.0f);
  SetOffsets(offsetMin, offsetMax);
}

glm::vec2 UIRect::OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
glm::vec2 UIRect::OffsetMax() const { return anchoredPosition + sizeDelta * (glm::vec2(1.0f) - pivot); }

// sizeDelta must be set first because anchoredPosition is derived from it. With anchors 0 to 1,
// pivot 0.5 and x offsets 10 and -30, sizeDelta is -40 and anchoredPosition is -10; in a parent
// 500 wide the element is 460 wide.
void UIRect::SetOffsets(glm::vec2 offsetMin, glm::vec2 offsetMax) {
  sizeDelta = offsetMax - offsetMin;
  anchoredPosition = offsetMin + pivot * sizeDelta;
}

void UIRect::SetSize(glm::vec2 size) {
  SetSizeAlong(0, size.x);
  SetSizeAlong(1, size.y);
}

void UIRect::SetSizeAlong(int axis, float size) {
  if (axis < 0 || axis > 1 || !std::isfinite(size)) return;
  // Brings parentSize_ up to date before it is used. In a parent 400 wide, a size of 300 needs
  // sizeDelta -100 with anchors 0 to 1, but 300 with equal anchors.
  Refresh();
  sizeDelta[axis] = size - (anchorMax[axis] - anchorMin[axis]) * parentSize_[axis];
}

Tween UIRect::MoveAnchoredTo(glm::vec2 end, float seconds) {
  return engine().tweens().To(
      this, [this] { return anchoredPosition; }, [this](glm::vec2 p) { anchoredPosition = p; }, end, seconds);
}

UIRect::ParentFrame UIRect::FindParent() const {
  ParentFrame frame;
  // The canvas object's own rect is the canvas rect itself.
  if (Canvas* own = gameObject().GetComponent<Canvas>()) {
    frame.canvas = own;
    frame.isCanvasRoot = true;
    return frame;
  }
  for (Transform* t = transform().Parent(); t; t = t->Parent()) {
    GameObject& go = t->gameObject();
    // The rect is tested before the canvas, so a canvas object that also has a UIRect is reached
    // through that rect, which hands its canvas_ down.
    if (UIRect* r = go.GetComponent<UIRect>()) {
      frame.rect = r;
      return frame;
    }
    if (Canvas* c = go.GetComponent<Canvas>()) {
      frame.canvas = c;
      return frame;
    }
  }
  return frame;
}

void UIRect::Refresh() const {
  // A cycle cannot happen through transforms; the guard only keeps a broken tree from recursing.
  if (refreshing_) return;
  refreshing_ = true;
  const unsigned version = transform().Version();
  const unsigned pass = Canvas::PassNumber();
  bool parentChanged = false;
  // The ancestor walk is repeated only on the first layout, in a new canvas pass, after a
  // transform change, or when a stored handle still has its unchecked pointer but no longer tests
  // as valid.
  if (!valid_ || pass != parentSearchPass_ || version != parentTransformVersion_ ||
      (parent_.rect.GetUnchecked() && !parent_.rect) || (parent_.canvas.GetUnchecked() && !parent_.canvas)) {
    const ParentFrame found = FindParent();
    parentChanged = found.rect.Get() != parent_.rect.Get() || found.canvas.Get() != parent_.canvas.Get() ||
                    found.isCanvasRoot != parent_.isCanvasRoot;
    parent_ = found;
    parentSearchPass_ = pass;
    parentTransformVersion_ = version;
  }

  Rect parentRect;
  glm::mat4 parentToCanvas(1.0f);
  unsigned parentRevision = 0;
  if (const UIRect* p = parent_.rect.Get()) {
    // The parent must be refreshed before its cached fields are read, or this element would be
    // laid out against an old rectangle. The call recurses up to the topmost rect.
    p->Refresh();
    parentRect = p->localRect_;
    parentToCanvas = p->toCanvas_;
    parentRevision = p->revision_;
    canvas_ = p->canvas_;
  } else if (Canvas* c = parent_.canvas.Get()) {
    parentRect = Rect{glm::vec2(0.0f), c->Size()};
    parentRevision = c->Revision();
    canvas_ = parent_.canvas;
  } else {
    // With no parent the parent rect stays zero-sized at the origin, so anchors add nothing and
    // the element's size is just sizeDelta.
    canvas_.Reset();
  }

  const Inputs inputs = CurrentInputs();
  if (valid_ && !parentChanged && inputs == inputs_ && version == transformVersion_ && parentRevision == parentRevision_) {
    // The guard has to be cleared on this early return too; left set, it would make every later
    // Refresh return at once.
    refreshing_ = false;
    return;
  }
  valid_ = true;
  inputs_ = inputs;
  transformVersion_ = version;
  parentRevision_ = parentRevision;
  parentSize_ = parentRect.size;
  parentToCanvas_ = parentToCanvas;

  if (parent_.isCanvasRoot) {
    // The canvas rect covers the output whatever the fields say; its transform is ignored.
    localRect_ = parentRect;
    toCanvas_ = glm::mat4(1.0f);
  } else {
    // On one axis, a parent rect with min -200 and size 400, anchors 0 to 1, sizeDelta -40, pivot
    // 0.5 and anchoredPosition 10 gives a size of 360 and a pivot point at 10. The local rect then
    // starts at -180, measured from the pivot.
    const glm::vec2 anchorLow = parentRect.min + anchorMin * parentRect.size;
    const glm::vec2 anchorHigh = parentRect.min + anchorMax * parentRect.size;
    const glm::vec2 size = (anchorHigh - anchorLow) + sizeDelta;
    const glm::vec2 pivotPoint = anchorLow + (anchorHigh - anchorLow) * pivot + anchoredPosition;
    localRect_ = Rect{-pivot * size, size};
    const Transform& t = transform();
    const glm::vec3 offset(pivotPoint + glm::vec2(t.LocalPosition()), 0.0f);
    // UI is flat: a zero z scale (pop-ups squashed flat) must not make the frame singular.
    const glm::vec3 scale(t.LocalScale().x, t.LocalScale().y, 1.0f);
    // Applied to a point from right to left: scale, then rotation, then translation. The local
    // origin is the pivot, so scaling and turning leave the pivot in place.
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), offset) * glm::mat4_cast(t.LocalRotation()) *
                            glm::scale(glm::mat4(1.0f), scale);
    toCanvas_ = parentToCanvas * local;
  }
  // Children compare this number with the one they saved, so it must change whenever the cached
  // rect or matrix is rebuilt.
  ++revision_;
  refreshing_ = false;
}

Rect UIRect::LocalRect() const {
  Refresh();
  return localRect_;
}

const glm::mat4& UIRect::ToCanvas() const {
  Refresh();
  return toCanvas_;
}

glm::mat4 UIRect::ToScreen() const {
  Refresh();
  const Canvas* c = canvas_.Get();
  return c ? c->ToScreen() * toCanvas_ : toCanvas_;
}

glm::mat4 UIRect::ParentToScreen() const {
  Refresh();
  const Canvas* c = canvas_.Get();
  return c ? c->ToScreen() * parentToCanvas_ : parentToCanvas_;
}

Rect UIRect::CanvasRect() const {
  Refresh();
  return ui::Bounds(toCanvas_, localRect_);
}

glm::vec2 UIRect::ParentSize() const {
  Refresh();
  return parentSize_;
}

Rect UIRect::ScreenRect() const { return ui::Bounds(ToScreen(), LocalRect()); }

glm::vec2 UIRect::CanvasPosition() const { return glm::vec2(ToCanvas()[3]); }
glm::vec2 UIRect::ScreenPosition() const { return glm::vec2(ToScreen()[3]); }

std::optional<glm::vec2> UIRect::ScreenToLocal(glm::vec2 screen) const { return ui::InverseMap(ToScreen(), screen); }
std::optional<glm::vec2> UIRect::ScreenToParent(glm::vec2 screen) const {
  return ui::InverseMap(ParentToScreen(), screen);
}

// Testing in the element's own frame follows a rotated element's real shape rather than its
// bounding box. A collapsed element has no inverse mapping and contains no point.
bool UIRect::ContainsScreenPoint(glm::vec2 screen) const {
  const std::optional<glm::vec2> local = ScreenToLocal(screen);
  return local && LocalRect().Contains(*local);
}

Canvas* UIRect::GetCanvas() const {
  Refresh();
  return canvas_.Get();
}

unsigned UIRect::Revision() const {
  Refresh();
  return revision_;
}

}  // namespace engine

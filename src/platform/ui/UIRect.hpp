#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "platform/Component.hpp"
#include "platform/Handle.hpp"
#include "platform/Tween.hpp"

namespace engine {

class Canvas;

// An axis-aligned rectangle: `min` is the bottom-left corner, y up.
struct Rect {
  glm::vec2 min{0.0f};
  glm::vec2 size{0.0f};

  glm::vec2 Max() const { return min + size; }
  glm::vec2 Center() const { return min + size * 0.5f; }
  bool Contains(glm::vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y; }
  bool operator==(const Rect&) const = default;
};

// Where a UI element sits inside its parent's rectangle, in reference pixels (the canvas's
// 1080×1920 design space).
//
// Anchors are normalised points in the parent rect (0,0 = its bottom-left, 1,1 = its top-right).
// With equal anchors the element has the size `sizeDelta` and its pivot sits `anchoredPosition`
// away from the anchor point; with spread anchors it stretches with the parent and `sizeDelta` is
// what it adds to the anchored span (negative = inset). The pivot (normalised in the element) is
// the point the element is placed, rotated and scaled around.
//
// The element's own frame has its origin at the pivot. On top of the rect placement, the object's
// Transform applies in that frame: local position (reference px) offsets, local rotation and local
// scale turn and scale around the pivot. So ordinary transform tweens slide, pop and spin UI, and
// a local position of zero means "exactly where the rect puts it".
//
// The parent rect is the nearest ancestor with a UIRect (objects without one are looked through
// and their transforms ignored), or the canvas. Layout results are cached and recomputed when a
// field, the transform (or an ancestor's), the parent rect or the screen size changed, so reading
// them is cheap. Fields may be written freely at any time.
class UIRect : public Component {
 public:
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 sizeDelta{100.0f};
  glm::vec2 anchoredPosition{0.0f};
  // Children are drawn and hit only inside this rect (the screen-space bounds of it).
  bool clipChildren = false;
  // Layout groups skip this element and leave it where it is.
  bool ignoreLayout = false;

  // Setters for the common set-ups.
  void SetAnchors(glm::vec2 min, glm::vec2 max) {
    anchorMin = min;
    anchorMax = max;
  }
  // Fills the parent rect, inset by `offsetMin` at the bottom-left and `offsetMax` at the top-right
  // (positive offsetMax grows outwards, as the corner offsets are measured from the anchors).
  void Stretch(glm::vec2 offsetMin = glm::vec2(0.0f), glm::vec2 offsetMax = glm::vec2(0.0f));
  // Corner offsets from the anchors, in the parent frame: bottom-left and top-right.
  glm::vec2 OffsetMin() const;
  glm::vec2 OffsetMax() const;
  void SetOffsets(glm::vec2 offsetMin, glm::vec2 offsetMax);
  // Sets sizeDelta so that the element's size is `size` with the current anchors and parent.
  void SetSize(glm::vec2 size);
  void SetSizeAlong(int axis, float size);

  // Tweens anchoredPosition (a content strip gliding to an item), bound to this component.
  Tween MoveAnchoredTo(glm::vec2 end, float seconds);

  // Computed layout.
  // The element's rect in its own frame (origin at the pivot), reference px.
  Rect LocalRect() const;
  glm::vec2 Size() const { return LocalRect().size; }
  // The size of the rect this element is placed in (its parent's, or the canvas's).
  glm::vec2 ParentSize() const;
  // Own frame → canvas reference px (origin at the screen's bottom-left).
  const glm::mat4& ToCanvas() const;
  // Own frame → screen px.
  glm::mat4 ToScreen() const;
  // The frame this element is placed in (its parent's own frame) → screen px.
  glm::mat4 ParentToScreen() const;
  // Bounding boxes of the (possibly rotated) rect.
  Rect CanvasRect() const;
  Rect ScreenRect() const;
  // The pivot point in canvas reference px and in screen px.
  glm::vec2 CanvasPosition() const;
  glm::vec2 ScreenPosition() const;
  // A screen point in the own frame; empty when the element is collapsed (scale 0).
  std::optional<glm::vec2> ScreenToLocal(glm::vec2 screen) const;
  std::optional<glm::vec2> ScreenToParent(glm::vec2 screen) const;
  bool ContainsScreenPoint(glm::vec2 screen) const;

  // The canvas this element is laid out in, or null outside any canvas.
  Canvas* GetCanvas() const;
  // Bumped each time the computed layout changes; children compare it to know when to follow.
  unsigned Revision() const;

 private:
  struct Inputs {
    glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    bool operator==(const Inputs&) const = default;
  };
  struct ParentFrame {
    Handle<UIRect> rect;
    Handle<Canvas> canvas;
    bool isCanvasRoot = false;  // this object carries the canvas itself
  };
  void Refresh() const;
  ParentFrame FindParent() const;
  Inputs CurrentInputs() const { return {anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition}; }

  mutable bool valid_ = false;
  mutable Inputs inputs_{};
  mutable unsigned transformVersion_ = 0;
  mutable unsigned parentRevision_ = 0;
  mutable unsigned parentSearchPass_ = 0;
  mutable unsigned parentTransformVersion_ = 0;
  mutable ParentFrame parent_;
  mutable Handle<Canvas> canvas_;
  mutable Rect localRect_;
  mutable glm::vec2 parentSize_{0.0f};
  mutable glm::mat4 parentToCanvas_{1.0f};
  mutable glm::mat4 toCanvas_{1.0f};
  mutable unsigned revision_ = 1;
  mutable bool refreshing_ = false;
};

}  // namespace engine

#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/Component.hpp"

namespace engine {

class UIRect;

enum class Axis { Horizontal, Vertical };
enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class Alignment {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

struct Padding {
  float left = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;
};

// Places the direct children of its element: those that are active, carry a UIRect and do not
// set `ignoreLayout`, in sibling order. A placed child is anchored at the group's top-left corner
// and keeps its pivot; its anchoredPosition (and, where the group decides sizes, its sizeDelta)
// are written by the group. Groups run in the canvas layout pass (Canvas::UpdateLayout): first
// every content-size fitter from the leaves up, then every group from the root down.
class LayoutGroup : public Component {
 public:
  Padding padding;
  Alignment childAlignment = Alignment::UpperLeft;

  // The size of the group's element that fits its children exactly, reference px.
  virtual glm::vec2 PreferredSize() const = 0;
  virtual void PlaceChildren() = 0;

 protected:
  std::vector<UIRect*> LayoutChildren() const;
  // Puts `child` with its top-left corner at `topLeft` (measured from the group's top-left, x
  // right, y down) and the given size.
  static void Place(UIRect& child, glm::vec2 topLeft, glm::vec2 size);
  // 0, 0.5 or 1 along x (left..right) and along y (top..bottom).
  static glm::vec2 AlignmentFactors(Alignment a);
  UIRect* OwnRect() const;
};

// A single row (HorizontalLayout) or column (VerticalLayout): children in sibling order with
// `spacing` between them, inside the padding. Children keep their own sizes unless an expand flag
// makes them share the group's inner width / height; the run is positioned by childAlignment.
class LinearLayout : public LayoutGroup {
 public:
  explicit LinearLayout(Axis axis) : axis_(axis) {}

  float spacing = 0.0f;
  bool expandChildWidth = false;
  bool expandChildHeight = false;
  // Lay children out from the end (right / bottom) towards the start.
  bool reverse = false;

  Axis LayoutAxis() const { return axis_; }
  glm::vec2 PreferredSize() const override;
  void PlaceChildren() override;

 private:
  Axis axis_;
};

class HorizontalLayout : public LinearLayout {
 public:
  HorizontalLayout() : LinearLayout(Axis::Horizontal) {}
};

class VerticalLayout : public LinearLayout {
 public:
  VerticalLayout() : LinearLayout(Axis::Vertical) {}
};

}  // namespace engine

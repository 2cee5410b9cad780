#pragma once

#include "platform/ui/LayoutGroup.hpp"

namespace engine {

// Places children in equal cells of `cellSize` (each child is sized to its cell) with `spacing`
// between cells, filling along `startAxis` from `startCorner`. The number of columns (filling
// horizontally) or rows (vertically) is what fits the inner size, at least one, unless fixed by
// `constraint`. The occupied block is positioned inside the padding by childAlignment.
class GridLayout : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  glm::vec2 cellSize{100.0f};
  glm::vec2 spacing{0.0f};
  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;  // columns or rows with a fixed constraint; at least 1

  // Columns and rows that `childCount` children take at the element's present size.
  glm::ivec2 GridSize(int childCount) const;
  glm::vec2 PreferredSize() const override;
  void PlaceChildren() override;
};

}  // namespace engine

/*
 * Arranges children in a grid of equal cells. GridSize turns a child count into columns and rows,
 * and both PreferredSize and PlaceChildren build on it, so the measured and the placed grid agree
 * for the same element size. PlaceChildren then aligns the whole block inside the padding and maps
 * each child index to a cell.
 */
#include "platform/ui/GridLayout.hpp"

#include <algorithm>
#include <cmath>

#include "platform/ui/UIRect.hpp"

namespace engine {
namespace {

// Rounds up: 7 children in lines of 3 give (7 + 2) / 3 = 3 lines.
int CeilDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : a; }

// How many cells of `cell` with `gap` between them fit in `room` (at least one).
int Fit(float room, float cell, float gap) {
  // The last cell needs no gap after it, so one gap is added to the room: 320 with cells of 100
  // and gaps of 10 gives 330 / 110 = 3 cells.
  const float step = cell + gap;
  if (step <= 0.0f) return 1 << 20;  // degenerate cells all fit on one line
  // The small tolerance keeps an exact fit from losing a cell to rounding.
  return std::max(1, static_cast<int>(std::floor((room + gap + 0.001f) / step)));
}

}  // namespace

glm::ivec2 GridLayout::GridSize(int childCount) const {
  const int n = std::max(0, childCount);
  if (n == 0) return glm::ivec2(0);
  const UIRect* own = OwnRect();
  const glm::vec2 inner = (own ? own->Size() : glm::vec2(0.0f)) -
                          glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
  const int count = std::max(1, constraintCount);
  int cols = 1;
  int rows = 1;
  switch (constraint) {
    case Constraint::FixedColumnCount:
      cols = count;
      rows = CeilDiv(n, cols);
      break;
    case Constraint::FixedRowCount:
      rows = count;
      cols = CeilDiv(n, rows);
      break;
    case Constraint::Flexible:
      if (startAxis == Axis::Horizontal) {
        cols = Fit(inner.x, cellSize.x, spacing.x);
        rows = CeilDiv(n, cols);
      } else {
        rows = Fit(inner.y, cellSize.y, spacing.y);
        cols = CeilDiv(n, rows);
      }
      break;
  }
  // Only the lines that hold children count: three children in a four-column grid use three.
  if (startAxis == Axis::Horizontal) {
    // The line count is worked out again from the trimmed length: 4 children with 3 fixed rows
    // start as 2 columns, and filling horizontally they occupy just 2 rows.
    cols = std::min(cols, n);
    rows = CeilDiv(n, cols);
  } else {
    rows = std::min(rows, n);
    cols = CeilDiv(n, rows);
  }
  return glm::ivec2(cols, rows);
}

glm::vec2 GridLayout::PreferredSize() const {
  const glm::ivec2 grid = GridSize(static_cast<int>(LayoutChildren().size()));
  glm::vec2 size(padding.left + padding.right, padding.top + padding.bottom);
  for (int axis = 0; axis < 2; ++axis) {
    // Three cells of 100 with gaps of 10 take 320. An empty grid is skipped, as it would otherwise
    // count minus one gap.
    if (grid[axis] > 0) size[axis] += static_cast<float>(grid[axis]) * cellSize[axis] + static_cast<float>(grid[axis] - 1) * spacing[axis];
  }
  return size;
}

void GridLayout::PlaceChildren() {
  const UIRect* own = OwnRect();
  if (!own) return;
  const std::vector<UIRect*> children = LayoutChildren();
  const int n = static_cast<int>(children.size());
  if (n == 0) return;
  const glm::ivec2 grid = GridSize(n);
  // At least 1, since n is not zero here, so the divisions below hold.
  const int perLine = startAxis == Axis::Horizontal ? grid.x : grid.y;
  const glm::vec2 inner = own->Size() - glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
  const glm::vec2 block = glm::vec2(grid) * cellSize + glm::vec2(grid - glm::ivec2(1)) * spacing;
  // A block larger than the inner size makes the difference negative, so it overflows on the side
  // away from its alignment, or on both when centred.
  const glm::vec2 start = glm::vec2(padding.left, padding.top) + (inner - block) * AlignmentFactors(childAlignment);
  const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
  const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
  for (int i = 0; i < n; ++i) {
    // With 3 per line and a horizontal axis, child 4 lands in column 1, row 1.
    int col = startAxis == Axis::Horizontal ? i % perLine : i / perLine;
    int row = startAxis == Axis::Horizontal ? i / perLine : i % perLine;
    // Mirrors the index within the grid, so a partly filled last line starts at the chosen corner
    // too.
    if (fromRight) col = grid.x - 1 - col;
    if (fromBottom) row = grid.y - 1 - row;
    const glm::vec2 topLeft = start + glm::vec2(static_cast<float>(col), static_cast<float>(row)) * (cellSize + spacing);
    Place(*children[static_cast<size_t>(i)], topLeft, cellSize);
  }
}

}  // namespace engine

/*
 * Checks where grids, rows and columns put their children, and how a fitted element takes its size
 * from its content. A test builds a small element tree, runs one layout pass on the canvas by hand
 * and compares the rects in reference pixels. As y points up, content that starts at the top has
 * the largest y and later rows count down from it. The group cases share one parameterised body;
 * the two fitter tests also cover content that grows between passes and fitted groups inside each
 * other.
 */
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/ContentSizeFitter.hpp"
#include "platform/ui/GridLayout.hpp"
#include "platform/ui/LayoutGroup.hpp"
#include "UITestScene.hpp"

using namespace engine;
using namespace engine::test;

namespace {

// Expected rects are in canvas reference px: the group is a 400×300 rect at the canvas origin.
struct LayoutCase {
  // Configure adds the layout component to a still empty group; the children follow in the order
  // of childSizes, and expected lists their rects in that same order.
  std::string name;
  std::function<void(UIScene&, GameObject& group)> configure;
  std::vector<glm::vec2> childSizes;  // sizes the children start with (grids resize them)
  std::vector<Rect> expected;
};
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class UILayoutGroups : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(UILayoutGroups, PlaceChildrenAtExpectedRects) {
  const LayoutCase& c = GetParam();
  UIScene s;
  GameObject& group = s.Element("group", {0, 0}, {400, 300}).gameObject();
  c.configure(s, group);
  std::vector<UIRect*> children;
  for (size_t i = 0; i < c.childSizes.size(); ++i) {
    // The start position lies far outside the 400×300 group, so a child the layout failed to move
    // can't match by chance.
    children.push_back(&s.Element("child" + std::to_string(i), group, {999, 999}, c.childSizes[i]));
  }
  // An inactive child takes no cell.
  s.Element("hidden", group, {0, 0}, {10, 10}).gameObject().SetActive(false);
  // Runs once all children exist. The hidden one must count for nothing: if it did, centred groups
  // would shift and the expanding row would split its width in three.
  s.canvas->UpdateLayout();
  ASSERT_EQ(children.size(), c.expected.size());
  for (size_t i = 0; i < children.size(); ++i) {
    const Rect r = children[i]->CanvasRect();
    EXPECT_NEAR(r.min.x, c.expected[i].min.x, 1e-3f) << "child " << i;
    EXPECT_NEAR(r.min.y, c.expected[i].min.y, 1e-3f) << "child " << i;
    EXPECT_NEAR(r.size.x, c.expected[i].size.x, 1e-3f) << "child " << i;
    EXPECT_NEAR(r.size.y, c.expected[i].size.y, 1e-3f) << "child " << i;
  }
}

// Adds the grid and returns it, so that a case can go on to change just the settings it is about.
// The component belongs to the group.
GridLayout& Grid(GameObject& g, glm::vec2 cell, glm::vec2 spacing = {0, 0}) {
  GridLayout& grid = g.AddComponent<GridLayout>();
  grid.cellSize = cell;
  grid.spacing = spacing;
  return grid;
}

// In GridFromLowerRightCorner the start corner only mirrors the order inside the block of cells:
// three 100 px cells still sit at the group's upper left, the first at x = 200 and the last at x =
// 0. RowCentred centres each child on its own: a total width of 200 starts at x = 100, and around
// y = 150 the 100 px child starts at 100, the 50 px one at 125.
INSTANTIATE_TEST_SUITE_P(
    UICases, UILayoutGroups,
    ::testing::Values(
        LayoutCase{"GridFlexibleRowsFromUpperLeft",
                   [](UIScene&, GameObject& g) {
                     // The padding leaves 395 px, which holds three cells and two gaps (320 px)
                     // but not four (430 px), so the fourth child wraps. The first row starts at
                     // 300 - 7 - 50 = 243, the next one 50 + 20 lower at 173.
                     GridLayout& grid = Grid(g, {100, 50}, {10, 20});
                     grid.padding.left = 5;
                     grid.padding.top = 7;
                   },
                   {{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}},
                   {{{5, 243}, {100, 50}}, {{115, 243}, {100, 50}}, {{225, 243}, {100, 50}},
                    {{5, 173}, {100, 50}}, {{115, 173}, {100, 50}}}},
        LayoutCase{"GridFromLowerRightCorner",
                   [](UIScene&, GameObject& g) { Grid(g, {100, 100}).startCorner = Corner::LowerRight; },
                   {{1, 1}, {1, 1}, {1, 1}},
                   {{{200, 200}, {100, 100}}, {{100, 200}, {100, 100}}, {{0, 200}, {100, 100}}}},
        LayoutCase{"GridVerticalFixedRowsCentred",
                   [](UIScene&, GameObject& g) {
                     // Filling goes down the columns: two rows for three children need two
                     // columns, a 200×200 block centred from (100, 50). The third child opens the
                     // second column at its top.
                     GridLayout& grid = Grid(g, {100, 100});
                     grid.startAxis = Axis::Vertical;
                     grid.constraint = GridLayout::Constraint::FixedRowCount;
                     grid.constraintCount = 2;
                     grid.childAlignment = Alignment::MiddleCenter;
                   },
                   {{1, 1}, {1, 1}, {1, 1}},
                   {{{100, 150}, {100, 100}}, {{100, 50}, {100, 100}}, {{200, 150}, {100, 100}}}},
        LayoutCase{"GridFixedColumnsUpperCentre",
                   [](UIScene&, GameObject& g) {
                     // Two cells and a gap are 110 px wide, so the block starts at (400 - 110) / 2
                     // = 145. The lone child of the last row stays in the left column and is not
                     // centred by itself.
                     GridLayout& grid = Grid(g, {50, 50}, {10, 10});
                     grid.constraint = GridLayout::Constraint::FixedColumnCount;
                     grid.constraintCount = 2;
                     grid.childAlignment = Alignment::UpperCenter;
                   },
                   {{1, 1}, {1, 1}, {1, 1}},
                   {{{145, 250}, {50, 50}}, {{205, 250}, {50, 50}}, {{145, 190}, {50, 50}}}},
        LayoutCase{"RowWithPaddingAndSpacing",
                   [](UIScene&, GameObject& g) {
                     // Children hang from the padded top, so their lower edges differ: 300 - 30 -
                     // 40 = 230 and 300 - 30 - 60 = 210. The second starts at 20 + 50 + 10 = 80.
                     HorizontalLayout& row = g.AddComponent<HorizontalLayout>();
                     row.spacing = 10;
                     row.padding.left = 20;
                     row.padding.top = 30;
                   },
                   {{50, 40}, {80, 60}},
                   {{{20, 230}, {50, 40}}, {{80, 210}, {80, 60}}}},
        LayoutCase{"RowCentred",
                   [](UIScene&, GameObject& g) { g.AddComponent<HorizontalLayout>().childAlignment = Alignment::MiddleCenter; },
                   {{100, 100}, {100, 50}},
                   {{{100, 100}, {100, 100}}, {{200, 125}, {100, 50}}}},
        LayoutCase{"RowExpandsChildren",
                   [](UIScene&, GameObject& g) {
                     // Expanding shares the room equally and ignores the starting sizes: (400 - 20
                     // - 10) / 2 = 185 for both, over the full inner height of 280.
                     HorizontalLayout& row = g.AddComponent<HorizontalLayout>();
                     row.spacing = 10;
                     row.padding = Padding{10, 10, 10, 10};
                     row.expandChildWidth = true;
                     row.expandChildHeight = true;
                   },
                   {{30, 30}, {60, 60}},
                   {{{10, 10}, {185, 280}}, {{205, 10}, {185, 280}}}},
        LayoutCase{"RowReversedLowerRight",
                   [](UIScene&, GameObject& g) {
                     // Reversed, the first child takes the right end at 400 - 50 = 350, and the
                     // second ends where the first begins.
                     HorizontalLayout& row = g.AddComponent<HorizontalLayout>();
                     row.reverse = true;
                     row.childAlignment = Alignment::LowerRight;
                   },
                   {{50, 50}, {100, 100}},
                   {{{350, 0}, {50, 50}}, {{250, 0}, {100, 100}}}},
        LayoutCase{"Column",
                   [](UIScene&, GameObject& g) { g.AddComponent<VerticalLayout>().spacing = 10; },
                   {{50, 40}, {60, 30}},
                   {{{0, 260}, {50, 40}}, {{0, 220}, {60, 30}}}}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

TEST(UIContentSizeFitter, GridContentGrowsDownFromItsTop) {
  UIScene s;
  UIRect& view = s.Element("view", {100, 500}, {350, 600});
  UIRect& content = s.Element("content", view.gameObject(), {0, 0}, {0, 0});
  // A pivot on the upper edge keeps the top in place while the fitter changes the height; with a
  // centre pivot the content would grow both ways.
  content.pivot = glm::vec2(0.5f, 1.0f);
  content.Stretch();
  GridLayout& grid = content.gameObject().AddComponent<GridLayout>();
  grid.cellSize = {100, 100};
  grid.padding.bottom = 20;
  content.gameObject().AddComponent<ContentSizeFitter>();
  for (int i = 0; i < 7; ++i) s.Element("item" + std::to_string(i), content.gameObject(), {0, 0}, {1, 1});
  s.canvas->UpdateLayout();
  // Three columns fit 350 px: seven items take three rows.
  Rect r = content.CanvasRect();
  // Three rows of 100 plus the bottom padding of 20. The top stays at the view's own upper edge,
  // 500 + 600 = 1100.
  EXPECT_NEAR(r.size.y, 320.0f, 1e-3f);
  EXPECT_NEAR(r.Max().y, 1100.0f, 1e-3f);
  EXPECT_NEAR(r.size.x, 350.0f, 1e-3f) << "the horizontal axis is not fitted";
  // The seventh item stands alone in the third row, 300 px below the top; the padding lies beneath
  // it.
  const Rect last = content.transform().Child(6)->gameObject().GetComponent<UIRect>()->CanvasRect();
  EXPECT_NEAR(last.min.y, 1100.0f - 300.0f, 1e-3f);

  // Two more items make a fourth row on the next pass.
  s.Element("item7", content.gameObject(), {0, 0}, {1, 1});
  s.Element("item8", content.gameObject(), {0, 0}, {1, 1});
  s.Element("item9", content.gameObject(), {0, 0}, {1, 1});
  // Now ten items in three columns need a fourth row, 4 × 100 + 20 = 420. The new height appears
  // only after another pass, and the top must not move.
  s.canvas->UpdateLayout();
  r = content.CanvasRect();
  EXPECT_NEAR(r.size.y, 420.0f, 1e-3f);
  EXPECT_NEAR(r.Max().y, 1100.0f, 1e-3f);
}

// One pass has to be enough, so the row must be fitted before the column around it measures it.
// Measured too early, the row would still count as 10×10 and the outer height would come out as 10
// + 5 + 30 = 45.
TEST(UIContentSizeFitter, NestedFittedRowsSizeFromTheInsideOut) {
  UIScene s;
  UIRect& outer = s.Element("outer", {0, 0}, {10, 10});
  VerticalLayout& column = outer.gameObject().AddComponent<VerticalLayout>();
  column.spacing = 5;
  ContentSizeFitter& outerFit = outer.gameObject().AddComponent<ContentSizeFitter>();
  // Has to be asked for: by default the fitter leaves the width alone and fits only the height.
  outerFit.horizontalFit = ContentSizeFitter::Fit::Preferred;
  UIRect& row = s.Element("row", outer.gameObject(), {0, 0}, {10, 10});
  row.gameObject().AddComponent<HorizontalLayout>().spacing = 10;
  ContentSizeFitter& rowFit = row.gameObject().AddComponent<ContentSizeFitter>();
  rowFit.horizontalFit = ContentSizeFitter::Fit::Preferred;
  s.Element("a", row.gameObject(), {0, 0}, {100, 40});
  s.Element("b", row.gameObject(), {0, 0}, {120, 60});
  s.Element("under", outer.gameObject(), {0, 0}, {50, 30});
  s.canvas->UpdateLayout();
  // Along the row, widths and spacing add up: 100 + 10 + 120. Across it the tallest child counts,
  // 60. In the column it is the other way round: the widest child gives 230, and the heights add
  // up.
  EXPECT_NEAR(row.Size().x, 230.0f, 1e-3f);
  EXPECT_NEAR(row.Size().y, 60.0f, 1e-3f);
  EXPECT_NEAR(outer.Size().x, 230.0f, 1e-3f);
  EXPECT_NEAR(outer.Size().y, 60.0f + 5.0f + 30.0f, 1e-3f);
}

}  // namespace

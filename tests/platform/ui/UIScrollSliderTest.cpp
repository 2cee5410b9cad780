/*
 * Checks how scroll views and sliders turn pointer movement into content offsets and values. Two
 * scenes place a control at round coordinates and record its callbacks, so a test can compare the
 * resulting geometry and also the notifications. Input goes through the press, move and release
 * helpers of the shared UI scene, each running one frame. Expected numbers follow from the rects
 * set up in the scene constructors, so changing those rects means recalculating the tables.
 */
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/Image.hpp"
#include "platform/ui/ScrollView.hpp"
#include "platform/ui/Slider.hpp"
#include "UITestScene.hpp"

using namespace engine;
using namespace engine::test;

namespace {

// A 600×800 viewport at (200, 400) with a 600×2000 content rect and an image child in it.
struct ScrollScene : UIScene {
  ScrollView* scroll = nullptr;
  UIRect* content = nullptr;
  std::vector<std::string> journal;

  // The callbacks capture this, so a scene must stay where it was built and not be copied or
  // moved.
  explicit ScrollScene(bool horizontal, bool vertical) {
    UIRect& view = Element("view", {200, 400}, {600, 800});
    view.gameObject().AddComponent<Image>();
    scroll = &view.gameObject().AddComponent<ScrollView>();
    scroll->horizontal = horizontal;
    scroll->vertical = vertical;
    // At offset -1200 the content spans canvas y -800..1200, so its top edge meets the top of the
    // viewport, which spans 400..1200.
    content = &Element("content", view.gameObject(), {0, -1200}, {600, 2000});
    scroll->content = content;
    // The tile lands at canvas y 400..700 and x 200..800, so the press at (400, 500) used by the
    // tests hits it.
    Element("tile", content->gameObject(), {0, 1200}, {600, 300}).gameObject().AddComponent<Image>();
    scroll->beginDragActions.push_back([this](const PointerEvent&) { journal.push_back("begin"); });
    scroll->dragActions.push_back([this](const PointerEvent&) {
      // Consecutive drag callbacks collapse into one entry, so the journal shows the order of
      // phases and does not depend on how many moves a test sends.
      if (journal.empty() || journal.back() != "drag") journal.push_back("drag");
    });
    scroll->endDragActions.push_back([this](const PointerEvent&) { journal.push_back("end"); });
  }
};

struct ScrollCase {
  std::string name;
  bool horizontal;
  bool vertical;
  // Total content offset after the whole gesture. The pointer goes from (400, 500) to (470, 700),
  // which is (70, 200); a locked axis stays at 0.
  glm::vec2 expectedMove;
};
void PrintTo(const ScrollCase& c, std::ostream* os) { *os << c.name; }

class UIScrollViewAxes : public ::testing::TestWithParam<ScrollCase> {};

// The full distance from the press counts, including the part covered before the drag was
// recognised: moves of (30, 60) and (40, 140) add up to (70, 200).
TEST_P(UIScrollViewAxes, DragsByPointerDeltaAlongItsAxesOnly) {
  const ScrollCase& c = GetParam();
  ScrollScene s(c.horizontal, c.vertical);
  const glm::vec2 start = s.content->anchoredPosition;
  // Pressed on the tile inside the content: the drag bubbles up to the scroll view.
  s.Press({400, 500});
  s.MoveTo({430, 560});
  s.MoveTo({470, 700});
  // Read before the release, since letting go ends the drag state.
  EXPECT_TRUE(s.scroll->IsDragging());
  s.Release({470, 700});
  EXPECT_FALSE(s.scroll->IsDragging());
  const glm::vec2 moved = s.content->anchoredPosition - start;
  EXPECT_NEAR(moved.x, c.expectedMove.x, 1e-3f);
  EXPECT_NEAR(moved.y, c.expectedMove.y, 1e-3f);
  EXPECT_EQ(s.journal, (std::vector<std::string>{"begin", "drag", "end"}));
}

INSTANTIATE_TEST_SUITE_P(UICases, UIScrollViewAxes,
                         ::testing::Values(ScrollCase{"Vertical", false, true, {0, 200}},
                                           ScrollCase{"Horizontal", true, false, {70, 0}},
                                           ScrollCase{"Both", true, true, {70, 200}}),
                         [](const ::testing::TestParamInfo<ScrollCase>& info) { return info.param.name; });

// Eight units along the enabled axis are too little to start a drag, so neither the offset nor the
// callbacks may change.
TEST(UIScrollView, MovementWithinThresholdIsNoDrag) {
  ScrollScene s(false, true);
  const glm::vec2 start = s.content->anchoredPosition;
  s.Press({400, 500});
  s.MoveTo({400, 508});
  s.Release({400, 508});
  EXPECT_EQ(s.content->anchoredPosition, start);
  EXPECT_TRUE(s.journal.empty());
}

TEST(UIScrollView, IsUnrestrictedAndDoesNotGlideAfterRelease) {
  ScrollScene s(false, true);
  s.Press({400, 500});
  s.MoveTo({400, 1100});  // far past the content's lower edge
  s.Release({400, 1100});
  const glm::vec2 released = s.content->anchoredPosition;
  // The pointer rose by 600, so the offset goes from -1200 to -600, one to one with the pointer.
  EXPECT_FLOAT_EQ(released.y, -1200.0f + 600.0f);
  // Frames without input: leftover velocity would shift the content here and break the exact
  // comparison with the offset at release.
  for (int i = 0; i < 10; ++i) s.Frame();
  EXPECT_EQ(s.content->anchoredPosition, released);
}

TEST(UIScrollView, NormalizedPositionAlignsContentEdges) {
  // Content 2000 tall in a viewport 800 tall leaves 1200 of travel, from offset 0 with the bottoms
  // aligned to -1200 with the tops aligned.
  ScrollScene s(false, true);
  // 0: bottom edges meet; 1: top edges meet.
  s.scroll->SetVerticalNormalizedPosition(0.0f);
  EXPECT_NEAR(s.content->CanvasRect().min.y, 400.0f, 1e-3f);
  s.scroll->SetVerticalNormalizedPosition(1.0f);
  EXPECT_NEAR(s.content->CanvasRect().Max().y, 1200.0f, 1e-3f);
  s.scroll->SetVerticalNormalizedPosition(0.25f);
  EXPECT_NEAR(s.scroll->NormalizedPosition().y, 0.25f, 1e-4f);
}

// A slider track 1000×40 at (40, 900) with a fill and a handle inside it.
struct SliderScene : UIScene {
  Slider* slider = nullptr;
  UIRect* fill = nullptr;
  UIRect* handle = nullptr;
  std::vector<float> reported;

  explicit SliderScene(SliderDirection direction) {
    UIRect& root = Element("slider", {40, 900}, {1000, 40});
    root.gameObject().AddComponent<Image>();
    slider = &root.gameObject().AddComponent<Slider>();
    fill = &Element("fill", root.gameObject(), {0, 0}, {0, 0});
    fill->Stretch();
    handle = &Element("handle", root.gameObject(), {0, 0}, {40, 40});
    // With a centred pivot the handle's position is its middle, which is the point the tests
    // compare with the value.
    handle->pivot = glm::vec2(0.5f);
    slider->fillRect = fill;
    slider->handleRect = handle;
    slider->direction = direction;
    slider->SetRange(0.0f, 10.0f);
    // Registered after SetRange, so the setup itself leaves no entry in the reported list.
    slider->valueChangedActions.push_back([this](float v) { reported.push_back(v); });
  }
};

struct SliderCase {
  std::string name;
  SliderDirection direction;
  bool wholeNumbers;
  // Pointer x on a track running from 40 to 1040. For 290 the fraction is 250 / 1000 = 0.25,
  // giving 2.5 from the left or 7.5 from the right; 312 gives 2.72, which rounds to 3.
  float pressX;
  float expected;
};
void PrintTo(const SliderCase& c, std::ostream* os) { *os << c.name; }

class UISliderPress : public ::testing::TestWithParam<SliderCase> {};

// The press alone must already set the value and report it, before any drag.
TEST_P(UISliderPress, PressAndDragSetValueAlongTheTrack) {
  const SliderCase& c = GetParam();
  SliderScene s(c.direction);
  s.slider->SetWholeNumbers(c.wholeNumbers);
  s.Press({c.pressX, 920});
  EXPECT_NEAR(s.slider->Value(), c.expected, 1e-4f);
  ASSERT_FALSE(s.reported.empty());
  EXPECT_NEAR(s.reported.back(), c.expected, 1e-4f);
  // The fill covers start..value and the handle rides at the value.
  const float t = c.expected / 10.0f;
  const Rect fillRect = s.fill->CanvasRect();
  const float handleX = s.handle->CanvasRect().Center().x;
  if (c.direction == SliderDirection::LeftToRight) {
    EXPECT_NEAR(fillRect.min.x, 40.0f, 1e-3f);
    EXPECT_NEAR(fillRect.size.x, 1000.0f * t, 1e-3f);
    EXPECT_NEAR(handleX, 40.0f + 1000.0f * t, 1e-3f);
  } else {
    // From the right, the fill is anchored at x 1040 and grows leftward: 7.5 gives a width of 750
    // and a handle at 290.
    EXPECT_NEAR(fillRect.Max().x, 1040.0f, 1e-3f);
    EXPECT_NEAR(fillRect.size.x, 1000.0f * t, 1e-3f);
    EXPECT_NEAR(handleX, 1040.0f - 1000.0f * t, 1e-3f);
  }
  // Dragging past the end pins the value to the maximum.
  s.MoveTo({c.direction == SliderDirection::LeftToRight ? 1500.0f : -500.0f, 960});
  EXPECT_FLOAT_EQ(s.slider->Value(), 10.0f);
  s.Release({0, 0});
}

INSTANTIATE_TEST_SUITE_P(UICases, UISliderPress,
                         ::testing::Values(SliderCase{"LeftToRight", SliderDirection::LeftToRight, false, 290, 2.5f},
                                           SliderCase{"RightToLeft", SliderDirection::RightToLeft, false, 290, 7.5f},
                                           SliderCase{"WholeNumbersRound", SliderDirection::LeftToRight, true, 312, 3.0f}),
                         [](const ::testing::TestParamInfo<SliderCase>& info) { return info.param.name; });

// The second 4 changes nothing and is not reported, 25 is clamped to 10 before reporting, and the
// silent setter changes the value without an entry.
TEST(UISlider, ReportsOnlyRealChangesAndKeepsValueInRange) {
  SliderScene s(SliderDirection::LeftToRight);
  s.slider->SetValue(4.0f);
  s.slider->SetValue(4.0f);
  s.slider->SetValue(25.0f);
  s.slider->SetValueWithoutNotify(1.0f);
  EXPECT_EQ(s.reported, (std::vector<float>{4.0f, 10.0f}));
  // Shrinking the range pulls the value in and says so.
  s.slider->SetMaxValue(0.5f);
  EXPECT_FLOAT_EQ(s.slider->Value(), 0.5f);
  EXPECT_FLOAT_EQ(s.reported.back(), 0.5f);
  // Swapped limits are put in order, giving 2..8, and the current 0.5 is raised to the new
  // minimum.
  s.slider->SetRange(8.0f, 2.0f);
  EXPECT_FLOAT_EQ(s.slider->MinValue(), 2.0f);
  EXPECT_FLOAT_EQ(s.slider->MaxValue(), 8.0f);
  EXPECT_FLOAT_EQ(s.slider->Value(), 2.0f);
}

TEST(UISlider, NotInteractableLeavesValueAlone) {
  SliderScene s(SliderDirection::LeftToRight);
  s.slider->interactable = false;
  // The middle of the track would give 5 on an active slider, so a value left at 0 shows that the
  // press was ignored.
  s.Press({540, 920});
  s.Release({540, 920});
  EXPECT_FLOAT_EQ(s.slider->Value(), 0.0f);
  EXPECT_TRUE(s.reported.empty());
}

}  // namespace

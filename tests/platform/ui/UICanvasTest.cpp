/*
 * Checks the path from an element's anchors, pivot and transform to its rect on screen, and from
 * there to the draw calls a canvas sends to its renderer. Layout is authored in reference pixels
 * on a 1080×1920 canvas with y pointing up, and the default test screen is half that, so most
 * expected screen numbers are the reference ones halved. Drawing tests run the canvas against a
 * recording renderer and compare the recorded calls, while the last two tests step whole engine
 * frames to cover canvas sorting and tweens.
 */
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/RenderSystem.hpp"
#include "platform/Tween.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/ScrollView.hpp"
#include "platform/ui/Slider.hpp"
#include "UITestScene.hpp"

using namespace engine;
using namespace engine::test;

namespace {

// The expected vec4 is packed as min x, min y, width, height, not as two corners. The tolerance
// absorbs float rounding from scaling and rotation.
void ExpectRect(const Rect& r, glm::vec4 expected, const std::string& what) {
  EXPECT_NEAR(r.min.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(r.min.y, expected.y, 1e-3f) << what;
  EXPECT_NEAR(r.size.x, expected.z, 1e-3f) << what;
  EXPECT_NEAR(r.size.y, expected.w, 1e-3f) << what;
}

// One screen size and one placement of a 300×400 element, with the screen rect that must come out.
// Position is in reference pixels, the expected rect in output pixels.
struct ScaleCase {
  std::string name;
  glm::ivec2 output;
  glm::vec2 anchor;  // also the pivot
  glm::vec2 position;
  glm::vec4 expectedScreen;
};
// Lets a failing case print its name instead of the raw bytes of the struct.
void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }

class UICanvasScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(UICanvasScale, MapsReferenceRectToScreen) {
  const ScaleCase& c = GetParam();
  UIScene s(c.output);
  UIRect& r = s.Element("e", c.position, {300, 400});
  // With both anchors on one point the element keeps its own size, and the position is the offset
  // from that point of the parent to the same point of the element.
  r.anchorMin = r.anchorMax = r.pivot = c.anchor;
  ExpectRect(r.ScreenRect(), c.expectedScreen, c.name);
}

// In HalfSizeTopRight the element's upper right corner lies at (1080 - 100, 1920 - 200) = (980,
// 1720). Taking off its size gives a minimum of (680, 1320), and the scale of 0.5 turns that into
// (340, 660). In the square case the minimum (1920 - 300, 1920 - 400) times 0.5625 gives (911.25,
// 855).
INSTANTIATE_TEST_SUITE_P(
    UICases, UICanvasScale,
    ::testing::Values(
        ScaleCase{"HalfSizeBottomLeft", {540, 960}, {0, 0}, {100, 200}, {50, 100, 150, 200}},
        ScaleCase{"FullSizeBottomLeft", {1080, 1920}, {0, 0}, {100, 200}, {100, 200, 300, 400}},
        ScaleCase{"HalfSizeTopRight", {540, 960}, {1, 1}, {-100, -200}, {340, 660, 150, 200}},
        // A square window keeps the whole reference height: scale 0.5625, the canvas 1920 wide.
        ScaleCase{"SquareTopRightReachesTheEdge", {1080, 1080}, {1, 1}, {0, 0}, {911.25, 855, 168.75, 225}}),
    [](const ::testing::TestParamInfo<ScaleCase>& info) { return info.param.name; });

// A change made to the element or its parent after both are placed, and where the element must
// then appear on screen.
struct TransformCase {
  std::string name;
  std::function<void(UIScene&, UIRect& parent, UIRect& e)> apply;
  glm::vec4 expectedScreen;
};
void PrintTo(const TransformCase& c, std::ostream* os) { *os << c.name; }

class UIRectTransform : public ::testing::TestWithParam<TransformCase> {};

TEST_P(UIRectTransform, TransformAppliesAroundThePivot) {
  UIScene s;  // 540×960: screen = reference / 2
  UIRect& parent = s.Element("parent", {0, 0}, {1080, 1920});
  UIRect& e = s.Element("e", parent.gameObject(), {300, 400}, {200, 100});
  // The centre pivot puts the element's middle at (300, 400), so the untouched rect starts at
  // (200, 350), which is (100, 175) on screen. Scale and rotation must leave that middle where it
  // is.
  e.pivot = glm::vec2(0.5f);
  GetParam().apply(s, parent, e);
  ExpectRect(e.ScreenRect(), GetParam().expectedScreen, GetParam().name);
}

// QuarterTurn swaps the 200×100 size around the middle (300, 400): the bounds become 100×200 from
// (250, 300), or (125, 150, 50, 100) on screen. ParentScaledAtItsPivot halves everything towards
// the parent's lower left corner, so position and size both shrink: (200, 350) becomes (100, 175),
// then (50, 87.5) on screen.
INSTANTIATE_TEST_SUITE_P(
    UICases, UIRectTransform,
    ::testing::Values(
        TransformCase{"None", [](UIScene&, UIRect&, UIRect&) {}, {100, 175, 100, 50}},
        TransformCase{"LocalPositionOffsets",
                      [](UIScene&, UIRect&, UIRect& e) { e.transform().SetLocalPosition({50, -20, 0}); },
                      {125, 165, 100, 50}},
        TransformCase{"ScaleAroundPivot",
                      [](UIScene&, UIRect&, UIRect& e) { e.transform().SetLocalScale({2, 2, 0}); },
                      {50, 150, 200, 100}},
        TransformCase{"QuarterTurn",
                      [](UIScene&, UIRect&, UIRect& e) { e.transform().SetLocalEulerAngles({0, 0, 90}); },
                      {125, 150, 50, 100}},
        TransformCase{"ParentScaledAtItsPivot",
                      [](UIScene&, UIRect& parent, UIRect&) { parent.transform().SetLocalScale({0.5f, 0.5f, 1}); },
                      {50, 87.5, 50, 25}},
        TransformCase{"StretchedWithInsets",
                      [](UIScene&, UIRect&, UIRect& e) {
                        // The first offset moves the lower left corner, the second the upper right
                        // one, so insets there are negative. The size is 1080 - 100 - 300 = 680 by
                        // 1920 - 200 - 400 = 1320, halved on screen.
                        e.Stretch({100, 200}, {-300, -400});
                      },
                      {50, 100, 340, 660}}),
    [](const ::testing::TestParamInfo<TransformCase>& info) { return info.param.name; });

// Each step reads the child's rect after changing something else, so a cached rect that missed the
// change would return the previous numbers. The reads in between matter: they fill the cache that
// the next change has to outdate.
TEST(UIRect, CachedLayoutFollowsParentScreenAndTransformChanges) {
  UIScene s;
  UIRect& parent = s.Element("parent", {0, 0}, {400, 400});
  UIRect& child = s.Element("child", parent.gameObject(), {0, 0}, {0, 0});
  child.Stretch({10, 10}, {-10, -10});
  ExpectRect(child.CanvasRect(), {10, 10, 380, 380}, "initial");
  // A plain field write with no setter to announce it, on the parent rather than on the child that
  // is read next.
  parent.sizeDelta = {600, 200};
  ExpectRect(child.CanvasRect(), {10, 10, 580, 180}, "parent resized");
  parent.transform().SetLocalPosition({100, 0, 0});
  ExpectRect(child.CanvasRect(), {110, 10, 580, 180}, "parent moved by its transform");
  // At the reference size the scale is 1, so the screen rect must equal the canvas rect from the
  // step before.
  Canvas::SetScreenSize({1080, 1920});
  ExpectRect(child.ScreenRect(), {110, 10, 580, 180}, "screen at reference size");
  // Moved under another parent: the layout follows the new one.
  UIRect& other = s.Element("other", {500, 500}, {100, 100});
  // The child keeps its 10 px insets, not its old place: inside (500, 500, 100, 100) they give
  // (510, 510, 80, 80).
  child.transform().SetParent(&other.transform());
  ExpectRect(child.CanvasRect(), {510, 510, 80, 80}, "reparented");
}

// Draws one canvas into the recording renderer.
struct DrawScene : UIScene {
  RecordingRenderer renderer;
  std::vector<RecordingRenderer::Call> Draw() {
    // Without the clear, a second Draw on the same scene would also return the calls of the first.
    renderer.calls.clear();
    canvas->DrawScreen(renderer);
    return renderer.calls;
  }
};

struct FillCase {
  std::string name;
  FillMethod method;
  float amount;
  int origin;
  bool clockwise;
};
void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

class UIImageFill : public ::testing::TestWithParam<FillCase> {};

TEST_P(UIImageFill, FillIsPassedToTheRenderer) {
  const FillCase& c = GetParam();
  DrawScene s;
  UIRect& r = s.Element("bar", {100, 200}, {600, 80});
  Image& image = r.gameObject().AddComponent<Image>();
  image.color = {1.0f, 0.5f, 0.25f, 0.8f};
  image.fillMethod = c.method;
  // Goes through the setter, which clamps the amount; the amounts used here lie within 0 to 1 and
  // must arrive unchanged.
  image.SetFillAmount(c.amount);
  image.fillOrigin = c.origin;
  image.fillClockwise = c.clockwise;
  const auto calls = s.Draw();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].kind, "rect");
  EXPECT_EQ(calls[0].params.fill.method, c.method);
  EXPECT_FLOAT_EQ(calls[0].params.fill.amount, c.amount);
  EXPECT_EQ(calls[0].params.fill.origin, c.origin);
  EXPECT_EQ(calls[0].params.fill.clockwise, c.clockwise);
  EXPECT_EQ(calls[0].params.color, image.color);
  const glm::vec4 drawn = RecordingRenderer::ScreenRectOf(calls[0]);
  // The rect is the whole element whatever the fill: at an amount of 0.4 it is still 300 px wide.
  // The cut is left to the renderer, which gets it through the fill parameters.
  ExpectRect(Rect{{drawn.x, drawn.y}, {drawn.z, drawn.w}}, {50, 100, 300, 40}, "drawn over the element");
}

INSTANTIATE_TEST_SUITE_P(UICases, UIImageFill,
                         ::testing::Values(FillCase{"None", FillMethod::None, 1.0f, 0, true},
                                           FillCase{"HorizontalFromRight", FillMethod::Horizontal, 0.4f, 1, true},
                                           FillCase{"VerticalFromBottom", FillMethod::Vertical, 0.75f, 0, true},
                                           FillCase{"RadialFromTopAnticlockwise", FillMethod::Radial360, 0.35f, 2, false}),
                         [](const ::testing::TestParamInfo<FillCase>& info) { return info.param.name; });

TEST(UIImage, SpriteFillsRectOrKeepsItsAspect) {
  for (bool preserve : {false, true}) {
    DrawScene s;
    UIRect& r = s.Element("icon", {100, 100}, {300, 300});
    Image& image = r.gameObject().AddComponent<Image>();
    image.sprite = Sprite{"wide.svg", 0, {0.25f, 0.75f}};
    image.preserveAspect = preserve;
    // Keeping the aspect, the art scales by 300 / 200 = 1.5 to 300×150. Half of the spare 150 px
    // goes below it, so it starts at y = 175, which is 87.5 on screen.
    const auto calls = s.Draw();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].kind, "sprite");
    const glm::vec4 d = RecordingRenderer::ScreenRectOf(calls[0]);
    // 200×100 art in a 300×300 box: stretched, or 300×150 centred.
    const glm::vec4 expected = preserve ? glm::vec4(50, 87.5, 150, 75) : glm::vec4(50, 50, 150, 150);
    ExpectRect(Rect{{d.x, d.y}, {d.z, d.w}}, expected, preserve ? "preserved" : "stretched");
  }
}

TEST(UIImage, EmptyFillAndMissingArtDrawNothing) {
  DrawScene s;
  Image& empty = s.Element("empty", {0, 0}, {100, 100}).gameObject().AddComponent<Image>();
  empty.fillMethod = FillMethod::Horizontal;
  // Below the range, so the amount is clamped to 0, and a fill of 0 must issue no call at all
  // rather than an empty rect.
  empty.SetFillAmount(-3.0f);
  EXPECT_FLOAT_EQ(empty.fillAmount, 0.0f);
  // A sprite whose art can't be found must not fall back to a plain coloured rect.
  s.Element("missing", {0, 0}, {100, 100}).gameObject().AddComponent<Image>().sprite = Sprite{"nothing.svg"};
  EXPECT_TRUE(s.Draw().empty());
}

TEST(UICanvas, DrawsInHierarchyOrderAndClipsScrollViewport) {
  DrawScene s;
  UIRect& back = s.Element("back", {0, 0}, {1080, 1920});
  back.gameObject().AddComponent<Image>();
  UIRect& view = s.Element("view", {100, 100}, {400, 400});
  view.gameObject().AddComponent<ScrollView>();
  Image& inside = s.Element("inside", view.gameObject(), {0, 0}, {100, 100}).gameObject().AddComponent<Image>();
  inside.color = {0, 1, 0, 1};
  // It starts 900 px above the bottom of a viewport that is only 400 px high, so it lies fully
  // outside.
  s.Element("outside", view.gameObject(), {0, 900}, {100, 100}).gameObject().AddComponent<Image>();
  // Comes after the view among the canvas's children, so its text must follow the pop and is not
  // clipped by the viewport.
  Label& caption = s.Element("caption", {0, 1800}, {600, 100}).gameObject().AddComponent<Label>();
  caption.text = "Level 7";
  const auto calls = s.Draw();
  std::vector<std::string> kinds;
  for (const auto& c : calls) kinds.push_back(c.kind);
  // The item scrolled out of the viewport is not drawn at all.
  ASSERT_EQ(kinds, (std::vector<std::string>{"rect", "clip", "rect", "pop", "text"}));
  EXPECT_EQ(calls[1].clip, glm::vec4(50, 50, 200, 200));
  EXPECT_EQ(calls[2].params.color, inside.color);
  // The font size arrives in screen pixels, the text rect in canvas units; the matrix carries the
  // scale and the position. The caption's centre (300, 1850) therefore lands at (150, 925).
  EXPECT_FLOAT_EQ(calls[4].text.fontSize, caption.fontSize * 0.5f);
  EXPECT_EQ(calls[4].text.rectSize, glm::vec2(600, 100));
  const glm::vec2 centre(calls[4].toScreen * glm::vec4(0, 0, 0, 1));
  EXPECT_EQ(centre, glm::vec2(150, 925));
}

TEST(UICanvas, RenderSystemDrawsCanvasesBySortOrderAndSkipsDisabledOnes) {
  UIScene s;
  // Made first but given the highest order, so drawing in creation order would put red before blue
  // and fail.
  s.canvas->sortOrder = 3;
  s.Element("top", {0, 0}, {10, 10}).gameObject().AddComponent<Image>().color = {1, 0, 0, 1};
  GameObject& lower = s.AddCanvas("lower", 1);
  s.Element("bottom", lower, {0, 0}, {10, 10}).gameObject().AddComponent<Image>().color = {0, 0, 1, 1};
  GameObject& off = s.AddCanvas("off", 2);
  s.Element("hidden", off, {0, 0}, {10, 10}).gameObject().AddComponent<Image>().color = {0, 1, 0, 1};
  off.SetActive(false);
  // Made after the canvases were enabled: they join it by themselves.
  RecordingRenderer renderer;
  RenderSystem render(renderer);
  s.engine.AddSystem(&render);
  s.Frame();
  // The engine was given a pointer to a local that is destroyed before the scene, so it has to be
  // taken out again first.
  s.engine.RemoveSystem(&render);
  std::vector<Color> drawn;
  for (const auto& c : renderer.calls) drawn.push_back(c.params.color);
  EXPECT_EQ(drawn, (std::vector<Color>{{0, 0, 1, 1}, {1, 0, 0, 1}}));
}

TEST(UITweens, HelpersReachTheirEndValues) {
  UIScene s;
  UIRect& r = s.Element("ring", {0, 0}, {100, 100});
  Image& image = r.gameObject().AddComponent<Image>();
  image.fillMethod = FillMethod::Radial360;
  image.SetFillAmount(0.0f);
  Slider& slider = r.gameObject().AddComponent<Slider>();
  slider.SetRange(0, 12);
  std::vector<float> seen;
  slider.valueChangedActions.push_back([&](float v) { seen.push_back(v); });
  image.FillTo(0.6f, 0.3f);
  image.FadeTo(0.25f, 0.3f);
  slider.ValueTo(9.0f, 0.5f);
  r.MoveAnchoredTo({-450, 0}, 0.2f);
  // The frames have to outlast the longest tween, the slider's 0.5 s. All four run side by side on
  // one object, each on a different value.
  for (int i = 0; i < 60; ++i) s.Frame();
  EXPECT_FLOAT_EQ(image.fillAmount, 0.6f);
  EXPECT_FLOAT_EQ(image.color.a, 0.25f);
  EXPECT_FLOAT_EQ(slider.Value(), 9.0f);
  EXPECT_EQ(r.anchoredPosition, glm::vec2(-450, 0));
  // A slider that jumped straight to 9 would report once. The end values are compared almost
  // exactly, so a tween has to land on its target and not just come near it.
  ASSERT_GE(seen.size(), 2u) << "the value glides through intermediate values";
  EXPECT_LT(seen.front(), 9.0f);
}

}  // namespace

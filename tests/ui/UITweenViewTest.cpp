// A UI element's pop-in and fade-in on each enable, and its way out.
#include <gtest/gtest.h>

#include "platform/Engine.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/UIRect.hpp"
#include "ui/UITweenView.hpp"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Holds one element whose pop and fade can be switched on separately. The pop ends 0.8 s after
// enabling (0.5 s delay and 0.3 s growth), the fade after 0.5 s (0.1 s and 0.4 s), so the tests'
// 1.2 s waits cover both.
struct TweenViewFixture : ::testing::Test {
  engine::Engine engine;
  UITweenView* view = nullptr;
  engine::Image* image = nullptr;

  // An image element with a tween view, inactive until Show().
  void Make(bool pop, bool fade) {
    engine.scene().BeginBuild();
    auto& canvas = engine.scene().CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    auto& o = engine.scene().CreateObject("Element", canvas);
    o.AddComponent<engine::UIRect>();
    image = &o.AddComponent<engine::Image>();
    view = &o.AddComponent<UITweenView>();
    view->pop = pop;
    view->popDuration = 0.3f;
    view->popDelay = 0.5f;
    view->fade = fade;
    view->fadeFrom = 0.2f;
    view->fadeTo = 0.9f;
    view->fadeDuration = 0.4f;
    view->fadeDelay = 0.1f;
    // Switched off before the build ends, so the entrance starts with the test's own Show() and
    // its clock can be counted from there.
    o.SetActive(false);
    engine.scene().EndBuild();
  }
  void Show() { view->gameObject().SetActive(true); }
  void Seconds(double s) {
    // The small margin absorbs rounding in the summed time, which could otherwise add a frame: 0.1
    // s is meant to give 6 frames.
    for (double t = 0; t < s - 1e-9; t += kFrame) engine.Frame(kFrame);
  }
  float Scale() const { return view->transform().LocalScale().x; }
};

TEST_F(TweenViewFixture, APopWithADelayStaysInvisibleForTheDelayThenGrowsToFullSize) {
  Make(true, false);
  Show();
  engine.Frame(kFrame);
  EXPECT_FLOAT_EQ(Scale(), 0.0f) << "gone from the first drawn frame";
  // 28 frames so far, about 0.47 s and just short of the 0.5 s delay. The next wait ends at 0.67
  // s, midway through the growth, and the last at 1.07 s, after its end.
  Seconds(0.45);
  EXPECT_FLOAT_EQ(Scale(), 0.0f) << "still waiting for its delay";
  Seconds(0.2);
  EXPECT_GT(Scale(), 0.05f) << "growing";
  Seconds(0.4);
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
  EXPECT_FLOAT_EQ(view->transform().LocalScale().z, 1.0f);
}

TEST_F(TweenViewFixture, EachEnablingReplaysTheEntrance) {
  Make(true, true);
  Show();
  Seconds(1.2);
  ASSERT_FLOAT_EQ(Scale(), 1.0f);
  EXPECT_NEAR(image->Alpha(), 0.9f, 1e-4);
  view->gameObject().SetActive(false);
  Show();
  engine.Frame(kFrame);
  EXPECT_FLOAT_EQ(Scale(), 0.0f);
  // One frame in, the fade is still within its 0.1 s delay, so alpha must already be back at
  // fadeFrom.
  EXPECT_NEAR(image->Alpha(), 0.2f, 1e-4) << "the fade starts again from its first alpha";
  Seconds(1.2);
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
  EXPECT_NEAR(image->Alpha(), 0.9f, 1e-4);
}

TEST_F(TweenViewFixture, WithPopAndFadeDisablingOnlyShrinksItAndLeavesItsAlpha) {
  Make(true, true);
  Show();
  Seconds(1.2);
  view->DisableMe();
  Seconds(0.1);
  EXPECT_GT(Scale(), 1.0f) << "it swells slightly before shrinking";
  Seconds(0.3);
  EXPECT_FALSE(view->gameObject().ActiveSelf());
  EXPECT_FLOAT_EQ(Scale(), 0.0f);
  // With both effects on, the way out uses the scale alone, so alpha stays at the fadeTo value.
  EXPECT_NEAR(image->Alpha(), 0.9f, 1e-4);
}

TEST_F(TweenViewFixture, AFadeOnlyElementFadesOutThenGoes) {
  Make(false, true);
  Show();
  Seconds(0.7);
  EXPECT_NEAR(image->Alpha(), 0.9f, 1e-4);
  view->DisableMe();
  Seconds(0.2);
  EXPECT_TRUE(view->gameObject().ActiveSelf());
  EXPECT_LT(image->Alpha(), 0.9f);
  Seconds(0.3);
  EXPECT_FALSE(view->gameObject().ActiveSelf());
  // The way out goes down to 0, not back to the 0.2 the entrance began with.
  EXPECT_FLOAT_EQ(image->Alpha(), 0.0f);
}

TEST_F(TweenViewFixture, WithNeitherDisablingHidesItAtOnce) {
  Make(false, false);
  Show();
  engine.Frame(kFrame);
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
  view->DisableMe();
  // No frame runs between the call and this check, so the element is hidden inside DisableMe().
  EXPECT_FALSE(view->gameObject().ActiveSelf());
}

}  // namespace

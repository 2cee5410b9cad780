// The snapping strip driven by a finger through the engine's input queue, and the swipe's
// directions.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Engine.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/UIRect.hpp"
#include "util/ScrollSnapLayoutGroup.hpp"
#include "util/SwipeGesture.hpp"

namespace {

// Sixty frames advance the engine by one second.
constexpr double kFrame = 1.0 / 60.0;

// A horizontal strip across a 540 x 960 screen (canvas scale 0.5) with `count` 100 px items at
// the default spacing of 150.
struct StripFixture : ::testing::Test {
  engine::Engine engine;
  // Declared after the engine it is built from, so it is constructed later and destroyed first.
  engine::EventSystem events{engine};
  ScrollSnapLayoutGroup* strip = nullptr;
  std::vector<engine::GameObject*> items;
  std::vector<std::string> selections;

  // Builds the strip and runs one frame, leaving it ready for Drag. The 540 px screen is 1080
  // reference px wide, and the items lie at 0, 150, 300 and so on from the middle.
  void Make(int count) {
    engine::Canvas::SetScreenSize({540, 960});
    engine.scene().BeginBuild();
    auto& canvas = engine.scene().CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    auto& holder = engine.scene().CreateObject("Holder", canvas);
    auto& rect = holder.AddComponent<engine::UIRect>();
    rect.SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
    rect.sizeDelta = {0.0f, 300.0f};
    auto& stripObject = engine.scene().CreateObject("Strip", holder);
    strip = &ScrollSnapLayoutGroup::Setup(stripObject, ScrollType::Horizontal);
    // Setup provides this child to hold the items, so they go under it and not directly under the
    // strip.
    engine::GameObject& content = stripObject.transform().Find("PutItemsUnderThisObject")->gameObject();
    for (int i = 0; i < count; ++i) {
      auto& item = engine.scene().CreateObject("Item" + std::to_string(i), content);
      item.AddComponent<engine::UIRect>().sizeDelta = {100.0f, 100.0f};
      item.AddComponent<engine::Image>();
      items.push_back(&item);
    }
    engine.scene().EndBuild();
    // Subscribed before the first frame runs, so that the opening selection, Item0, is recorded
    // too.
    strip->OnSelect.Subscribe([this](engine::GameObject& item) { selections.push_back(item.name); });
    engine.Frame(kFrame);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(kFrame);
  }
  // In reference px, not screen px: a drag of -60 on screen shows up here as -60 / 0.5 = -120.
  float ContentX() { return strip->ContentPanel()->anchoredPosition.x; }
  // A finger drags the strip by `dx` screen px, a few px per frame, and lets go.
  void Drag(float dx) {
    // Starts in the middle of the screen. The press, each move and the release get a frame of
    // their own, so the engine sees a gradual drag; -215 px passes at about 7 px a frame.
    glm::vec2 at{270.0f, 480.0f};
    engine.input().PushPointerDown(at);
    engine.Frame(kFrame);
    const int steps = 30;
    for (int i = 0; i < steps; ++i) {
      at.x += dx / steps;
      engine.input().PushPointerMove(at);
      engine.Frame(kFrame);
    }
    engine.input().PushPointerUp(at);
    engine.Frame(kFrame);
  }
};

// The content still follows the finger by 120 reference px, but nothing is selected, scaled or
// snapped afterwards.
TEST_F(StripFixture, ASingleItemNeverMakesAValidStrip) {
  Make(1);
  EXPECT_FALSE(strip->IsValid());
  Drag(-60.0f);
  Frames(30);
  EXPECT_TRUE(selections.empty());
  EXPECT_FLOAT_EQ(items[0]->transform().LocalScale().x, 1.0f) << "never scaled";
  EXPECT_NEAR(ContentX(), -120.0f, 1.0f) << "never glides back";
}

TEST_F(StripFixture, LettingGoGlidesTheNearestItemToTheMiddle) {
  Make(6);
  // Item 3 sits at 450 along the strip; the finger leaves it 20 px short of the middle.
  Drag(-215.0f);
  // The drag covered -215 / 0.5 = -430; this second lets the strip glide the remaining 20 to -450.
  Frames(60);
  EXPECT_NEAR(ContentX(), -450.0f, 0.5f);
  EXPECT_EQ(strip->SelectedIndex(), 3);
  EXPECT_NEAR(items[3]->transform().LocalScale().x, 2.0f, 0.01f) << "the selected item is shown larger";
  EXPECT_NEAR(items[2]->transform().LocalScale().x, 1.0f, 0.01f);
}

TEST_F(StripFixture, TheListenerHearsEachChangeOfSelectionOnce) {
  Make(6);
  Frames(10);
  ASSERT_EQ(selections, std::vector<std::string>({"Item0"}));
  Drag(-80.0f);  // 160 reference px: item 1 is nearest
  // Gliding back from 160 to 150 must not announce Item1 a second time.
  Frames(60);
  EXPECT_EQ(selections, std::vector<std::string>({"Item0", "Item1"}));
}

TEST_F(StripFixture, ItemsFarOffScreenAreSwitchedOffAndComeBackOnScreen) {
  Make(6);
  Frames(5);
  // Item 5 is at 750 reference px right of the middle: 645 screen px, past 540 + 50.
  EXPECT_FALSE(items[5]->ActiveSelf());
  EXPECT_TRUE(items[1]->ActiveSelf());
  // To item 5: item 0 then lies 375 screen px left of the middle, at -105.
  Drag(-350.0f);
  // The finger leaves the content at -700, which is 50 from item 5 and 100 from item 4, so it
  // settles at -750.
  Frames(60);
  EXPECT_TRUE(items[5]->ActiveSelf());
  EXPECT_FALSE(items[0]->ActiveSelf());
  EXPECT_TRUE(items[1]->ActiveSelf()) << "at -30 it is within the margin";
}

TEST_F(StripFixture, DestroyingAnItemInvalidatesTheStripUntilItIsInitialisedAgain) {
  Make(4);
  engine.scene().Destroy(*items[2]);
  // The loss shows once frames have run. Three items remain, enough for Initialize to make the
  // strip valid again.
  Frames(2);
  EXPECT_FALSE(strip->IsValid());
  strip->Initialize();
  EXPECT_TRUE(strip->IsValid());
}

TEST_F(StripFixture, MoveToOpensTheStripOnThatItemAtItsNextLayout) {
  Make(5);
  strip->MoveTo(*items[3]);
  strip->Initialize();
  // Five frames are enough to stand at 3 * 150 = 450, where the tests that wait for a glide allow
  // sixty.
  Frames(5);
  EXPECT_NEAR(ContentX(), -450.0f, 0.5f);
  EXPECT_EQ(strip->SelectedIndex(), 3);
}

// An empty direction means that no swipe is expected; rotation and turn are then left unchecked.
struct SwipeCase {
  const char* name;
  glm::vec2 move;
  float seconds;
  const char* direction;
  glm::vec3 rotation;
  glm::vec3 turn;
};

class Swipe : public ::testing::TestWithParam<SwipeCase> {};

TEST_P(Swipe, IsClassifiedByItsAngleSpeedAndLength) {
  const SwipeCase& c = GetParam();
  const SwipeGesture::Swipe s = SwipeGesture::Classify({100.0f, 100.0f}, glm::vec2(100.0f) + c.move, c.seconds);
  EXPECT_EQ(s.direction, c.direction);
  if (*c.direction) {
    EXPECT_EQ(s.rotation, c.rotation);
    EXPECT_EQ(s.playerTurn, c.turn);
  }
}

// 300 px at 30° and 60° above the x axis.
const glm::vec2 k30{259.8f, 150.0f};
const glm::vec2 k60{150.0f, 259.8f};

// TooSlow and TooShort each differ from Right in one respect. The first covers the same 300 px,
// but at 300 px/s instead of 1500; the second keeps the 1500 px/s, but for only 15 px.
INSTANTIATE_TEST_SUITE_P(
    Cases, Swipe,
    ::testing::Values(SwipeCase{"Right", {300.0f, 0.0f}, 0.2f, "right", {0, 0, -90}, {0, 0, -90}},
                      SwipeCase{"Left", {-300.0f, 0.0f}, 0.2f, "left", {0, 0, 90}, {0, 0, 90}},
                      SwipeCase{"Up", {0.0f, 300.0f}, 0.2f, "up", {90, 0, 0}, {0, 0, 0}},
                      SwipeCase{"Down", {0.0f, -300.0f}, 0.2f, "down", {-90, 0, 0}, {0, 0, 180}},
                      SwipeCase{"ThirtyDegreesIsRight", k30, 0.2f, "right", {0, 0, -90}, {0, 0, -90}},
                      SwipeCase{"SixtyDegreesIsUp", k60, 0.2f, "up", {90, 0, 0}, {0, 0, 0}},
                      SwipeCase{"TooSlow", {300.0f, 0.0f}, 1.0f, "", {}, {}},
                      SwipeCase{"TooShort", {15.0f, 0.0f}, 0.01f, "", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SwipeGestureTest, AQuickFingerIsAnnouncedToListenersOnly) {
  engine::Engine engine;
  engine.scene().CreateObject("Swipe").AddComponent<SwipeGesture>();
  std::vector<std::string> heard;
  // OnSwipe belongs to the class, not to this engine, and the listener refers to a local vector.
  // The token is kept so that the listener can be removed before that vector goes away.
  const int token = SwipeGesture::OnSwipe.Subscribe(
      [&](const std::string& direction, glm::vec3, glm::vec3) { heard.push_back(direction); });
  engine.input().PushPointerDown({100.0f, 100.0f});
  engine.Frame(kFrame);
  // Six moves of 50 px end at x = 400, where the finger lifts: 300 px in about 0.1 s with y
  // unchanged, hence a single "right".
  for (int i = 0; i < 6; ++i) {
    engine.input().PushPointerMove({100.0f + 50.0f * (i + 1), 100.0f});
    engine.Frame(kFrame);
  }
  engine.input().PushPointerUp({400.0f, 100.0f});
  engine.Frame(kFrame);
  SwipeGesture::OnSwipe.Unsubscribe(token);
  EXPECT_EQ(heard, std::vector<std::string>({"right"}));
}

}  // namespace

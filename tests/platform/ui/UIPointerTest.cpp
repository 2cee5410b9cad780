/*
 * Checks which UI object a pointer press lands on, and what buttons, scroll views and listeners
 * then do with it. The shared scene holds two overlapping buttons that count their own clicks.
 * Tests alter that scene where needed, send pointer input in reference coordinates through the
 * engine's input queue with one frame per event, and then read counters, tints or flags. The
 * routing cases are table driven: a row changes a fresh scene first and states the click counts
 * that a single tap must leave.
 */
#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/PointerEvent.hpp"
#include "platform/ui/ScrollView.hpp"
#include "UITestScene.hpp"

using namespace engine;
using namespace engine::test;

namespace {

// Two buttons, "low" (first sibling) and "high" (second sibling), overlapping at (150, 150).
struct ButtonScene : UIScene {
  int lowClicks = 0;
  int highClicks = 0;
  Button* low = nullptr;
  Button* high = nullptr;

  ButtonScene() {
    // Creation order decides sibling order, so "high" is drawn and hit after "low". They cover
    // 0..200 and 100..300 on both axes, which makes 100..200 the shared square.
    low = &MakeButton("low", *canvasObject, {0, 0}, &lowClicks);
    high = &MakeButton("high", *canvasObject, {100, 100}, &highClicks);
  }

  // The Image gives the button a graphic that can be hit; the Button on the same object handles
  // the click. The action keeps the raw counter pointer, so the counter must stay alive for as
  // long as clicks can arrive.
  Button& MakeButton(const std::string& name, GameObject& parent, glm::vec2 min, int* clicks) {
    UIRect& r = Element(name, parent, min, {200, 200});
    r.gameObject().AddComponent<Image>();
    Button& b = r.gameObject().AddComponent<Button>();
    b.AddClickAction([clicks] { ++*clicks; });
    return b;
  }

  // A full-screen panel above everything on the main canvas.
  Image& Panel() {
    // Created after both buttons, so it becomes the last sibling and covers them without any sort
    // order.
    UIRect& r = Element("panel", {0, 0}, {1080, 1920});
    return r.gameObject().AddComponent<Image>();
  }
};

struct RoutingCase {
  std::string name;
  // Runs on a freshly built scene before the tap, so a row sees only its own change.
  std::function<void(ButtonScene&)> arrange;
  int lowClicks;
  int highClicks;
};
void PrintTo(const RoutingCase& c, std::ostream* os) { *os << c.name; }

class UIPointerRouting : public ::testing::TestWithParam<RoutingCase> {};

// Checking both counters catches a click that reaches the wrong button as well as one that reaches
// two. The 0, 0 rows show that a blocker takes the tap instead of passing it down.
TEST_P(UIPointerRouting, ClickReachesOnlyTheTopmostButton) {
  ButtonScene s;
  GetParam().arrange(s);
  s.Tap({150, 150});
  EXPECT_EQ(s.lowClicks, GetParam().lowClicks);
  EXPECT_EQ(s.highClicks, GetParam().highClicks);
}

INSTANTIATE_TEST_SUITE_P(
    UICases, UIPointerRouting,
    ::testing::Values(
        RoutingCase{"LaterSiblingIsOnTop", [](ButtonScene&) {}, 0, 1},
        RoutingCase{"ReorderedSiblingIsOnTop", [](ButtonScene& s) { s.low->transform().SetSiblingIndex(1); }, 1, 0},
        RoutingCase{"InactiveTopButtonLetsThrough", [](ButtonScene& s) { s.high->gameObject().SetActive(false); }, 1, 0},
        RoutingCase{"DisabledImageIsNoTarget", [](ButtonScene& s) { s.high->GetComponent<Image>()->SetEnabled(false); }, 1, 0},
        RoutingCase{"NonTargetImageLetsThrough", [](ButtonScene& s) { s.high->GetComponent<Image>()->raycastTarget = false; }, 1, 0},
        RoutingCase{"RaycastPanelAboveBlocks", [](ButtonScene& s) { s.Panel(); }, 0, 0},
        RoutingCase{"TransparentPanelStillBlocks", [](ButtonScene& s) { s.Panel().color.a = 0.0f; }, 0, 0},
        RoutingCase{"NonTargetPanelLetsThrough", [](ButtonScene& s) { s.Panel().raycastTarget = false; }, 0, 1},
        RoutingCase{"HigherCanvasBlocks",
                    [](ButtonScene& s) {
                      // The sort order puts this canvas above the main one, so its image wins
                      // although it has no handler for the click.
                      GameObject& popup = s.AddCanvas("popup", 5);
                      s.Element("blocker", popup, {0, 0}, {1080, 1920}).gameObject().AddComponent<Image>();
                    },
                    0, 0},
        RoutingCase{"LowerCanvasDoesNotBlock",
                    [](ButtonScene& s) {
                      GameObject& back = s.AddCanvas("back", -5);
                      s.Element("backdrop", back, {0, 0}, {1080, 1920}).gameObject().AddComponent<Image>();
                    },
                    0, 1},
        RoutingCase{"DisabledCanvasTakesNothing", [](ButtonScene& s) { s.canvas->SetEnabled(false); }, 0, 0},
        RoutingCase{"ClippedOutPartIsNotHit",
                    [](ButtonScene& s) {
                      // The top button's parent clips to a rect that ends left of the press.
                      UIRect& clip = s.Element("clip", {0, 0}, {120, 1920});
                      // The clip rect covers x 0..120 and the button x 100..300, so only 100..120
                      // can still be hit. The tap at x 150 misses that strip and lands on "low".
                      clip.clipChildren = true;
                      s.high->transform().SetParent(&clip.transform());
                    },
                    1, 0}),
    [](const ::testing::TestParamInfo<RoutingCase>& info) { return info.param.name; });

// A disabled button still counts as the hit target, so it consumes the click and shows its
// disabled tint. Enabling it again must restore both the click and the white tint on the next tap.
TEST(UIButton, NonInteractableSwallowsClickAndShowsDisabledTint) {
  ButtonScene s;
  s.high->interactable = false;
  s.Tap({150, 150});
  EXPECT_EQ(s.highClicks, 0);
  EXPECT_EQ(s.lowClicks, 0) << "a disabled button must not let its click fall through";
  EXPECT_EQ(s.high->GetComponent<Image>()->tint, s.high->disabledTint);
  s.high->interactable = true;
  s.Tap({150, 150});
  EXPECT_EQ(s.highClicks, 1);
  EXPECT_EQ(s.high->GetComponent<Image>()->tint, kWhite);
}

// A click needs both the press and the release on the same button; where the pointer went in
// between does not matter. The point (250, 250) lies on "high" only, outside the 0..200 square of
// "low".
TEST(UIButton, PressDraggedAwayIsNoClickButComingBackIs) {
  ButtonScene s;
  s.Press({250, 250});
  EXPECT_TRUE(s.high->LooksPressed());
  EXPECT_EQ(s.high->GetComponent<Image>()->tint, s.high->pressedTint);
  s.MoveTo({800, 800});
  // The pressed look follows the pointer while it is still held down, before any release.
  EXPECT_FALSE(s.high->LooksPressed());
  s.Release({800, 800});
  EXPECT_EQ(s.highClicks, 0);

  // No drag handler around: sliding off and back before lifting still clicks.
  s.Press({250, 250});
  s.MoveTo({800, 800});
  s.MoveTo({260, 260});
  s.Release({260, 260});
  EXPECT_EQ(s.highClicks, 1);

  // Pressed elsewhere, released on the button: not a click either.
  s.Press({800, 800});
  s.Release({250, 250});
  EXPECT_EQ(s.highClicks, 1);
  EXPECT_EQ(s.lowClicks, 0);
}

TEST(UIButton, ClickOnCaptionBubblesToButton) {
  ButtonScene s;
  // In canvas coordinates the caption covers (120, 120) to (280, 180), so the tap at (150, 150)
  // hits the label first and the button gets the click from its child.
  UIRect& caption = s.Element("caption", s.high->gameObject(), {20, 20}, {160, 60});
  caption.gameObject().AddComponent<Label>().text = "PLAY";
  s.Tap({150, 150});
  EXPECT_EQ(s.highClicks, 1);
}

// Input must be dispatched before component updates within one frame. Otherwise game code would
// react to a tap one frame late.
TEST(UIButton, ClickRunsBeforePerFrameCallsOfThatFrame) {
  struct Probe : Component {
    bool* clicked = nullptr;
    bool seenInUpdate = false;
    void OnUpdate() override {
      if (*clicked) seenInUpdate = true;
    }
  };
  ButtonScene s;
  bool clicked = false;
  s.high->AddClickAction([&] { clicked = true; });
  Probe& probe = s.canvasObject->AddComponent<Probe>();
  probe.clicked = &clicked;
  s.Press({150, 150});
  // Exactly one frame follows the release. Had OnUpdate run before the click was dispatched, the
  // probe would have seen false and got no second chance.
  s.engine.input().PushPointerUp(s.Screen({150, 150}));
  s.engine.Frame(1.0 / 60.0);
  EXPECT_TRUE(probe.seenInUpdate);
}

// The view covers the scene's own two buttons, so just the item inside the content can be clicked
// here.
TEST(UIButton, DragInsideScrollViewScrollsInsteadOfClicking) {
  ButtonScene s;
  UIRect& view = s.Element("view", {0, 0}, {1080, 1920});
  view.gameObject().AddComponent<Image>();
  ScrollView& scroll = view.gameObject().AddComponent<ScrollView>();
  UIRect& content = s.Element("content", view.gameObject(), {0, 0}, {1080, 4000});
  scroll.content = &content;
  int clicks = 0;
  s.MakeButton("item", content.gameObject(), {100, 100}, &clicks);

  s.Press({150, 150});
  s.MoveTo({150, 250});
  // The content moved up by 100 with the pointer, so the item now covers y 200..400 and is still
  // under the release point. It is the drag that cancels the click, not leaving the button.
  s.Release({150, 250});
  EXPECT_EQ(clicks, 0);
  EXPECT_FLOAT_EQ(content.anchoredPosition.y, 100.0f);

  // A tap without movement still clicks the button in the list.
  s.Tap({150, 350});
  EXPECT_EQ(clicks, 1);
}

TEST(UIEventSystem, PointerOverUIFollowsTargetsAndHeldPress) {
  ButtonScene s;
  s.MoveTo({150, 150});
  EXPECT_TRUE(s.events.IsPointerOverUI());
  s.MoveTo({900, 1500});
  EXPECT_FALSE(s.events.IsPointerOverUI());
  // A press that began on a button stays on UI while the finger slides over the world.
  s.Press({150, 150});
  s.MoveTo({900, 1500});
  EXPECT_TRUE(s.events.IsPointerOverUI());
  // Lifting ends the hold, so the answer depends again on what lies under the pointer, which is
  // nothing here.
  s.Release({900, 1500});
  EXPECT_FALSE(s.events.IsPointerOverUI());
  EXPECT_EQ(EventSystem::Current(), &s.events);
}

TEST(UIEventSystem, ListenerOnPanelHearsEventsThatBubblePastButtonsWithout) {
  ButtonScene s;
  UIRect& panel = s.Element("panel", {0, 0}, {1080, 1920});
  // The panel has a listener but no graphic, so it can receive events from children yet cannot be
  // hit itself.
  PointerListener& listener = panel.gameObject().AddComponent<PointerListener>();
  std::string heard;
  listener.Add(PointerEventType::Down, [&](const PointerEvent&) { heard += "down "; });
  listener.Add(PointerEventType::Click, [&](const PointerEvent&) { heard += "click "; });
  // The icon has no handler of its own: its press bubbles to the panel.
  UIRect& icon = s.Element("icon", panel.gameObject(), {500, 500}, {100, 100});
  icon.gameObject().AddComponent<Image>();
  s.Tap({550, 550});
  EXPECT_EQ(heard, "down click ");
  // A press on the panel itself finds nothing to hit: the panel has no graphic.
  heard.clear();
  s.Tap({900, 1500});
  EXPECT_EQ(heard, "");
}

}  // namespace

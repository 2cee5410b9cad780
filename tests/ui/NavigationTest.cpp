/*
 * Checks what the back key and scene loads do, by running a real UIScene frame by frame at 60
 * frames a second. PressBack() queues the key and runs one frame, in which Navigation either opens
 * the exit question in the PopUp or starts a fade that reloads scene 0. Seconds() and
 * FramesUntil() then advance time, and `builds` tells how often the scene was built, the
 * constructor's own load being the first.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GlobalData.hpp"
#include "ui/UISceneFixture.hpp"

namespace {

bool LoadingCanvasShown(UIScene& s) { return s.navigation().canvas->gameObject().ActiveSelf(); }

// Returns void because gtest's ASSERT macros need that in a helper.
void OpenExitQuestion(UIScene& s) {
  s.PressBack();
  s.Seconds(0.5);
  ASSERT_TRUE(s.popUp().IsOpen());
}

}  // namespace

TEST(NavigationTest, BackOnTheMenuAsksBeforeQuitting) {
  {
    // The braces end this scene before the cases build theirs, since popUp() and navigation() go
    // through static Instance handles.
    UIScene s;
    s.PressBack();
    EXPECT_EQ(s.popUp().details->text, Navigation::kExitQuestion);
    EXPECT_EQ(s.popUp().submitTextValue->text, "YES");
    EXPECT_EQ(s.popUp().cancelTextValue->text, "NO");
    EXPECT_TRUE(s.popUp().submit->ActiveInHierarchy());
    EXPECT_TRUE(s.popUp().cancel->ActiveInHierarchy());
    EXPECT_FALSE(s.engine.QuitRequested());
  }

  struct Case {
    std::string name;
    std::function<void(UIScene&)> answer;
    bool quits;
  };
  const Case cases[] = {
      {"YES", [](UIScene& t) { t.popUp().submit->GetComponent<engine::Button>()->Click(); }, true},
      {"NO", [](UIScene& t) { t.popUp().cancel->GetComponent<engine::Button>()->Click(); }, false},
      {"back again", [](UIScene& t) { t.PressBack(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UIScene t;
    OpenExitQuestion(t);
    c.answer(t);
    t.Seconds(0.3);
    // 18 frames after the answer the closing zooms are still running; the 12 frames that follow
    // carry it past their end.
    EXPECT_FALSE(t.engine.QuitRequested()) << "nothing happens before the box has closed";
    t.Seconds(0.2);
    EXPECT_FALSE(t.popUp().IsOpen());
    EXPECT_FALSE(t.popUp().canvas->IsActiveAndEnabled());
    EXPECT_EQ(t.engine.QuitRequested(), c.quits);
    EXPECT_EQ(t.builds, 1);
    EXPECT_EQ(t.CurrentPageName(), PageLayout::kMenu);
  }
}

TEST(NavigationTest, BackWhileTheQuestionIsStillOpeningAsksAgainInsteadOfClosing) {
  UIScene s;
  s.PressBack();
  // With the frame inside PressBack() this makes 6 frames, about 0.1 s, so the first 0.2 s zoom is
  // not over and IsOpen() is still false.
  s.Frames(5);
  ASSERT_FALSE(s.popUp().IsOpen());
  s.PressBack();
  s.Frames(2);
  EXPECT_TRUE(s.popUp().canvas->IsActiveAndEnabled());
  EXPECT_EQ(s.FramesUntil([&] { return s.popUp().IsOpen(); }, 20) > 0, true);
  EXPECT_FALSE(s.engine.QuitRequested());
}

TEST(NavigationTest, BackOnASalonPageFadesAndReloadsTheGameScene) {
  // One scene at a time: each registers its own instances.
  for (int which = 0; which < 4; ++which) {
    UIScene s;
    // The list is a temporary, but its pointers lead to members of `s`, so `page` stays valid for
    // the whole pass.
    const engine::Template* page = std::vector<engine::Template*>{&s.manicure, &s.pedicure, &s.purchase, &s.finalResult}[which];
    SCOPED_TRACE(page->name);
    s.ShowAndSettle(*page);
    ASSERT_EQ(s.CurrentPageName(), page->name);
    s.PressBack();
    EXPECT_TRUE(LoadingCanvasShown(s));
    EXPECT_FALSE(s.popUp().canvas->IsActiveAndEnabled()) << "no exit question on a salon page";
    float darkest = 0.0f;
    const int reload = s.FramesUntil([&] {
      // Sampling stops at the second build, because from then on navigation() is the new scene's
      // instance with a panel of its own.
      if (s.builds == 1) darkest = std::max(darkest, s.navigation().panel->color.a);
      return s.builds == 2;
    });
    // 0.6 s of fade at 60 frames a second, plus the frame in which the load lands.
    EXPECT_GE(reload, 35);
    EXPECT_LE(reload, 38);
    EXPECT_FLOAT_EQ(darkest, 1.0f) << "fully covered before the load";
    EXPECT_EQ(s.CurrentPageName(), PageLayout::kMenu);
    EXPECT_TRUE(LoadingCanvasShown(s)) << "the panel covers the new scene as it starts";
    const int hidden = s.FramesUntil([&] { return !LoadingCanvasShown(s); });
    EXPECT_GE(hidden, 35);
    EXPECT_LE(hidden, 38);
    EXPECT_FALSE(s.navigation().IsLoading());
    // Only one navigation answers the back key after the reload.
    s.PressBack();
    EXPECT_TRUE(s.popUp().canvas->IsActiveAndEnabled());
  }
}

TEST(NavigationTest, LoadRequestsDuringALoadAreDropped) {
  UIScene s;
  s.ShowAndSettle(s.manicure);
  s.PressBack();
  s.Frames(10);
  s.PressBack();
  s.navigation().LoadScene(0, true);
  s.navigation().LoadScene(0, false);
  // 180 frames leave room for several loads, so a request that was queued rather than dropped
  // would push `builds` past 2.
  s.Seconds(3.0);
  EXPECT_EQ(s.builds, 2);
  EXPECT_FALSE(s.popUp().IsOpen());
  // Once the fade-out is over, loads go through again.
  s.navigation().LoadScene(0, false);
  s.Frames(1);
  EXPECT_EQ(s.builds, 3);
}

TEST(NavigationTest, BackInAGameOnAnotherPageDoesNothing) {
  UIScene s;
  GlobalData::isInGamePlay = true;
  s.PressBack();
  s.Seconds(0.5);
  // The flag is global and outlives the scene, so it must be put back or later tests would start
  // as if in a game.
  GlobalData::isInGamePlay = false;
  EXPECT_FALSE(s.popUp().canvas->IsActiveAndEnabled());
  EXPECT_EQ(s.builds, 1);
}

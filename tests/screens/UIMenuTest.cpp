// The main menu of the real game scene: the level shown, Play and the settings row.
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "core/GameController.hpp"
#include "layout/GameSceneFixture.hpp"
#include "layout/PageLayout.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"
#include "screens/UIMenuCharacterView.hpp"

namespace {

// Shared base for the menu tests below. Each test fills the store through the seed hook first and
// only then starts the scene, because the menu takes its level and client from stored values.
class MenuTest : public GameSceneFixture {
 protected:
  void StartWith(int level, int manicureComplete) {
    // The values are captured by copy because the hook is kept in the fixture and can run after
    // this function has returned.
    seed = [=](engine::Store& s) {
      s.SetInt("GAME_LEVEL", level);
      // A negative value writes nothing, so the NoKey case (-1) starts with the key absent, which
      // is different from a stored 0.
      if (manicureComplete >= 0) s.SetInt("MANICURE_COMPLETE", manicureComplete);
    };
    Start();
    ASSERT_TRUE(UIMenu::Instance);
  }
};

TEST_F(MenuTest, ShowsTheStoredLevel) {
  StartWith(7, 0);
  ASSERT_TRUE(UIMenu::Instance->levelText);
  EXPECT_EQ(UIMenu::Instance->levelText->text, "Level 7");
}

struct PlayCase {
  const char* name;
  int manicureComplete;  // -1: key absent
  bool pedicure;
};

// GoogleTest finds this overload by argument type and prints the case name in failure messages.
void PrintTo(const PlayCase& c, std::ostream* os) { *os << c.name; }

class MenuPlay : public MenuTest, public ::testing::WithParamInterface<PlayCase> {};

// An absent key and a stored 0 both lead to the manicure; a stored 1 leads to the pedicure.
TEST_P(MenuPlay, StartsTheHalfThatIsNotDoneAndReportsTheLevelStart) {
  StartWith(4, GetParam().manicureComplete);
  // The wait also gives the timer check at the end its force: a timer still running from launch
  // would read at least 3 seconds there, above the limit of 2.
  Seconds(3.0);  // time on the menu does not count towards the level
  PressPlay();
  EXPECT_EQ(GlobalData::isPlayingPedicure, GetParam().pedicure);
  EXPECT_EQ(GlobalData::isPlayingManicure, !GetParam().pedicure);
  EXPECT_EQ(CurrentPage(), GetParam().pedicure ? PageLayout::kPedicure : PageLayout::kManicure);
  const auto starts = Analytics("level_start");
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0]["params"]["level"], 4);
  // The level's start comes first, then its stage's, in either half.
  const auto events = Analytics();
  // This stops the test before the two indexed reads below could run past the end of the list.
  ASSERT_GE(events.size(), 2u);
  ASSERT_EQ(events[0]["event"], "level_start");
  ASSERT_EQ(events[1]["event"], "stage_start");
  EXPECT_EQ(events[1]["params"]["name"], GetParam().pedicure ? "pedicure" : "manicure");
  EXPECT_LT(Controller::Game()->levelFinsihTime, 2.0f) << "the level timer restarts at Play";
}

INSTANTIATE_TEST_SUITE_P(MenuPlayCases, MenuPlay,
                         ::testing::Values(PlayCase{"NoKey", -1, false}, PlayCase{"ManicureOpen", 0, false},
                                           PlayCase{"ManicureDone", 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuTest, TheSettingsButtonShowsAndHidesItsRowAndCloseAlwaysHidesIt) {
  StartWith(1, 0);
  engine::GameObject* settings = Find(UIMenu::Instance->gameObject(), "SettingsButton");
  ASSERT_NE(settings, nullptr);
  engine::GameObject* row = UIMenu::Instance->settingsMoreButton.Get();
  ASSERT_NE(row, nullptr);
  const glm::vec2 at = settings->GetComponent<engine::UIRect>()->ScreenPosition();
  Tap(at);
  EXPECT_TRUE(row->ActiveSelf());
  Tap(at);
  EXPECT_FALSE(row->ActiveSelf());
  // Called on a row that is already hidden, so a close that merely toggled would show it and fail
  // here. The tap after it opens the row again to cover closing from the shown state.
  UIMenu::Instance->CloseSettingsButton();
  EXPECT_FALSE(row->ActiveSelf());
  Tap(at);
  UIMenu::Instance->CloseSettingsButton();
  EXPECT_FALSE(row->ActiveSelf());
}

}  // namespace

namespace {

// The menu page of the real scene: the client preview and the page's animator.
class MenuPage : public MenuTest {
 protected:
  // These flags are static and outlive the scene. A leftover isToMove would send the next test
  // down the animated exit, and the test of the immediate answer relies on it being false.
  void TearDown() override {
    GlobalData::isToMove = false;
    GlobalData::isInGamePlay = false;
    MenuTest::TearDown();
  }

  UIMenuCharacterView& Preview() {
    auto* view = UIMenu::Instance->gameObject().GetComponentInChildren<UIMenuCharacterView>();
    // ASSERT_NE cannot be used here, since it returns without a value and this function must
    // return a reference.
    EXPECT_NE(view, nullptr);
    return *view;
  }

  // Looked up afresh on each call, so the result follows the button while the page slides.
  glm::vec2 PlayOnScreen() {
    return Find(UIMenu::Instance->gameObject(), "PlayButton")->GetComponent<engine::UIRect>()->ScreenPosition();
  }
};

TEST_F(MenuPage, ShowsTheStoredClientInHerSkinHairAndDress) {
  // Sophia (brown skin), the third hairstyle, the fourth dress.
  seed = [](engine::Store& s) {
    s.SetInt("GAME_LEVEL", 4);
    s.SetInt("CLIENT_INDEX", 3);
    s.SetInt("CLIENT_HAIR", 2);
    s.SetInt("CLIENT_DRESS", 3);
  };
  Start();
  ASSERT_TRUE(UIMenu::Instance);
  // Confirms that client index 3 gives the brown skin before the sprites are compared with that
  // skin's pair.
  ASSERT_EQ(Controller::Level()->GetClient()->skinColor, "BROWN_SKIN");
  UIMenuCharacterView& view = Preview();
  EXPECT_EQ(view.body->sprite, view.brownBodySprite);
  EXPECT_EQ(view.closeEye->sprite, view.brownCloseEyeSprite);
  for (size_t i = 0; i < view.hairs.size(); ++i) {
    EXPECT_EQ(view.hairs[i]->gameObject().ActiveSelf(), i == 2) << "hairstyle " << i;
  }
  for (size_t i = 0; i < view.dresses.size(); ++i) {
    EXPECT_EQ(view.dresses[i]->ActiveSelf(), i == 3) << "dress " << i;
  }
  // The tint is chosen by the dress and not by the hairstyle: hair 2 with dress 3 takes
  // hairColors[3].
  EXPECT_EQ(view.hairs[2]->color.r, view.hairColors[3].r);
  EXPECT_EQ(view.hairs[2]->color.g, view.hairColors[3].g);
  EXPECT_EQ(view.hairs[2]->color.b, view.hairColors[3].b);
  EXPECT_FALSE(view.closeEye->gameObject().ActiveSelf()) << "the eyes are open at first";
}

TEST_F(MenuPage, HideHomeSlidesTheHomeSectionAwayAndShowHomeBringsItBack) {
  StartWith(2, 0);
  const glm::vec2 home = PlayOnScreen();
  UIMenu::Instance->HideHome();
  Seconds(0.6);
  EXPECT_LT(PlayOnScreen().y, 0.0f) << "Play has left the screen at the bottom";
  // A second hide while hidden leaves no trigger behind to undo the return.
  UIMenu::Instance->HideHome();
  // Gives the second hide a frame of its own before the show request arrives.
  Frame();
  UIMenu::Instance->ShowHome();
  Seconds(0.6);
  EXPECT_NEAR(PlayOnScreen().x, home.x, 0.5f);
  EXPECT_NEAR(PlayOnScreen().y, home.y, 0.5f);
  EXPECT_TRUE(UIMenu::Instance->mainMenuHolder->ActiveSelf());
  EXPECT_FALSE(UIMenu::Instance->gameSelectHolder->ActiveSelf());
}

TEST_F(MenuPage, WithTheExitAnimationTheHideRequestIsAnsweredOnceAtItsEnd) {
  StartWith(2, 0);
  GlobalData::isToMove = true;
  int answers = 0;
  // Counts only answers that report true. The counter is captured by reference, so it must outlive
  // the pending request.
  UIMenu::Instance->OnUIDisabling([&](bool done) { answers += done ? 1 : 0; });
  Frame();
  EXPECT_EQ(answers, 0) << "the exit is still playing";
  EXPECT_FALSE(GlobalData::isInGamePlay);
  Seconds(1.0);
  EXPECT_EQ(answers, 1);
  EXPECT_TRUE(GlobalData::isInGamePlay);
  // Ends the exit by hand a second time; the count stays at 1, so one request gets one answer.
  UIMenu::Instance->OnExit();
  EXPECT_EQ(answers, 1) << "a second end of the exit answers nothing";
}

// Covers the same animated exit through a real Play press, where the page change has to wait for
// the menu's answer.
TEST_F(MenuPage, PlayWithTheExitAnimationStillReachesTheManicure) {
  StartWith(2, 0);
  GlobalData::isToMove = true;
  PressPlay();
  Seconds(1.0);
  EXPECT_EQ(CurrentPage(), PageLayout::kManicure);
}

TEST_F(MenuPage, WithoutTheExitAnimationTheHideRequestIsAnsweredAtOnce) {
  StartWith(2, 0);
  int answers = 0;
  UIMenu::Instance->OnUIDisabling([&](bool done) { answers += done ? 1 : 0; });
  // No frame runs between the request and this check, so the answer must come from inside the call
  // itself.
  EXPECT_EQ(answers, 1);
  GlobalData::isToMove = true;
  // A page whose animator cannot play (here: removed) would otherwise never answer.
  UIMenu::Instance->anim = nullptr;
  UIMenu::Instance->OnUIDisabling([&](bool done) { answers += done ? 1 : 0; });
  // One answer from each request makes two, the second given although the exit animation was asked
  // for.
  EXPECT_EQ(answers, 2);
}

}  // namespace

// The main menu of the real game scene: the level shown, Play and the settings row.
#include <string>

#include <gtest/gtest.h>

#include "core/GameController.hpp"
#include "layout/GameSceneFixture.hpp"
#include "layout/PageLayout.hpp"
#include "platform/ui/Label.hpp"

namespace {

class MenuTest : public GameSceneFixture {
 protected:
  void StartWith(int level, int manicureComplete) {
    seed = [=](engine::Store& s) {
      s.SetInt("GAME_LEVEL", level);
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

class MenuPlay : public MenuTest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(MenuPlay, StartsTheHalfThatIsNotDoneAndReportsTheLevelStart) {
  StartWith(4, GetParam().manicureComplete);
  Seconds(3.0);  // time on the menu does not count towards the level
  PressPlay();
  EXPECT_EQ(GlobalData::isPlayingPedicure, GetParam().pedicure);
  EXPECT_EQ(GlobalData::isPlayingManicure, !GetParam().pedicure);
  EXPECT_EQ(CurrentPage(), GetParam().pedicure ? PageLayout::kPedicure : PageLayout::kManicure);
  const auto starts = Analytics("level_start");
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0]["params"]["level"], 4);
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
  UIMenu::Instance->CloseSettingsButton();
  EXPECT_FALSE(row->ActiveSelf());
  Tap(at);
  UIMenu::Instance->CloseSettingsButton();
  EXPECT_FALSE(row->ActiveSelf());
}

}  // namespace

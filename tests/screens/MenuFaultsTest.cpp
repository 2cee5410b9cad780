// The menu as a player meets it: its music at launch and after every return, Play and the back
// key while pages change and fade, and the settings (the sound switch, starting over behind a
// question that says what is lost).
#include <string>

#include <gtest/gtest.h>

#include "layout/GameSceneFixture.hpp"
#include "layout/MenuLayout.hpp"
#include "layout/PageLayout.hpp"
#include "platform/ui/Label.hpp"
#include "services/SoundManager.hpp"
#include "ui/Navigation.hpp"
#include "ui/PopUp.hpp"

namespace {

class MenuFaults : public GameSceneFixture {
 protected:
  void TearDown() override {
    SoundManager::isSound = true;
    GameSceneFixture::TearDown();
  }
  bool MusicPlaying() {
    SoundManager* s = SoundManager::Instance.Get();
    return s && s->menuBG && s->menuBG->IsPlaying();
  }
  // Back to the menu as the game goes there: the scene reloads behind the loading fade.
  void ReturnToMenu() {
    Navigation::Instance->LoadScene(0, true);
    Seconds(0.7);
  }
  bool AskedToQuit() { return PopUp::Instance && PopUp::Instance->IsOpen() && PopUp::Instance->details->text == Navigation::kExitQuestion; }
  glm::vec2 PlayOnScreen() { return FindActive("PlayButton")->GetComponent<engine::UIRect>()->ScreenRect().Center(); }
};

TEST_F(MenuFaults, TheMenuMusicPlaysAtLaunchAndAfterEveryReturn) {
  Start();
  EXPECT_TRUE(MusicPlaying()) << "at launch";
  PressPlay();
  EXPECT_TRUE(MusicPlaying()) << "it plays on into the salon";
  ReturnToMenu();
  Seconds(0.5);
  EXPECT_TRUE(MusicPlaying()) << "after a return to the menu";
  ReturnToMenu();
  Seconds(0.5);
  EXPECT_TRUE(MusicPlaying()) << "after a second return";
}

TEST_F(MenuFaults, WithSoundSwitchedOffTheMenuStaysSilentAndSwitchingOnStartsItsMusic) {
  seed = [](engine::Store& s) { s.SetInt("isSound", 1); };
  Start();
  EXPECT_FALSE(MusicPlaying());
  ReturnToMenu();
  Seconds(0.5);
  EXPECT_FALSE(MusicPlaying());
  ASSERT_TRUE(TapButton("SoundButton"));
  EXPECT_TRUE(MusicPlaying());
}

TEST_F(MenuFaults, TheBackKeyJustAfterPlayNeverAsksToQuitOverTheManicure) {
  Start();
  // Each of the first frames after Play, while the menu is still the page being replaced.
  for (int delay = 0; delay < 24; delay += 3) {
    SCOPED_TRACE("back key " + std::to_string(delay) + " frames after Play");
    Quit();
    Start();
    Tap(PlayOnScreen());
    for (int i = 0; i < delay; ++i) Frame();
    engine->input().PushKey(engine::Key::Back);
    Seconds(1.2);
    EXPECT_FALSE(AskedToQuit());
    EXPECT_EQ(CurrentPage(), PageLayout::kManicure);
  }
  // Once the manicure is on screen, the back key leads home.
  engine->input().PushKey(engine::Key::Back);
  Seconds(1.6);
  EXPECT_EQ(CurrentPage(), PageLayout::kMenu);
  EXPECT_FALSE(AskedToQuit());
}

TEST_F(MenuFaults, APlayPressWhileTheMenuFadesInAfterAReturnIsNotLost) {
  Start();
  PressPlay();
  Navigation::Instance->LoadScene(0, true);
  // The panel has covered the screen and the scene has loaded: the menu shows through the fade.
  Seconds(0.7);
  ASSERT_EQ(CurrentPage(), PageLayout::kMenu);
  ASSERT_TRUE(Navigation::Instance->IsLoading()) << "still fading in";
  Tap(PlayOnScreen());
  Seconds(1.2);
  EXPECT_EQ(CurrentPage(), PageLayout::kManicure);
}

TEST_F(MenuFaults, TheBackKeyOnTheMenuAsksPlainlyWhetherToQuit) {
  Start();
  engine->input().PushKey(engine::Key::Back);
  Seconds(0.5);
  ASSERT_TRUE(AskedToQuit());
  EXPECT_EQ(std::string(Navigation::kExitQuestion).find("??"), std::string::npos);
}

TEST_F(MenuFaults, SettingsHoldTheSoundSwitch) {
  Start();
  ASSERT_TRUE(TapButton("SettingsButton"));
  ASSERT_TRUE(TapButton("SoundSetting"));
  EXPECT_FALSE(SoundManager::isSound);
  EXPECT_FALSE(MusicPlaying());
  EXPECT_EQ(store->GetInt("isSound"), 1);
  ASSERT_TRUE(TapButton("SoundSetting"));
  EXPECT_TRUE(SoundManager::isSound);
  EXPECT_TRUE(MusicPlaying());
}

struct ResetCase {
  const char* name;
  const char* answer;
  bool reset;
};

class SettingsReset : public MenuFaults, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(SettingsReset, StartsOverOnlyWhenTheQuestionIsAnsweredAndKeepsCoinsAndItems) {
  seed = [](engine::Store& s) {
    s.SetInt("GAME_LEVEL", 7);
    s.SetInt("CLIENT_INDEX", 3);
    s.SetInt("MANICURE_STEP", 4);
    s.SetInt("VIRTUAL_CURRENCY", 130);
    s.SetInt("char2", 1);
  };
  Start();
  ASSERT_TRUE(TapButton("SettingsButton"));
  ASSERT_TRUE(TapButton("ResetButton"));
  Seconds(0.5);
  ASSERT_TRUE(PopUp::Instance->IsOpen());
  const std::string question = PopUp::Instance->details->text;
  EXPECT_EQ(question, MenuLayout::kResetQuestion);
  EXPECT_NE(question.find("lost"), std::string::npos) << "it says what goes";
  EXPECT_NE(question.find("coins"), std::string::npos) << "and what stays";
  ASSERT_TRUE(TapButton(GetParam().answer));
  Seconds(2.0);
  EXPECT_EQ(store->GetInt("GAME_LEVEL"), GetParam().reset ? 1 : 7);
  EXPECT_EQ(store->GetInt("CLIENT_INDEX"), GetParam().reset ? 0 : 3);
  EXPECT_EQ(store->GetInt("MANICURE_STEP"), GetParam().reset ? 1 : 4);
  EXPECT_EQ(store->GetInt("VIRTUAL_CURRENCY"), 130);
  EXPECT_EQ(store->GetInt("char2"), 1);
  ASSERT_TRUE(UIMenu::Instance);
  EXPECT_EQ(UIMenu::Instance->levelText->text, GetParam().reset ? "Level 1" : "Level 7");
}

INSTANTIATE_TEST_SUITE_P(Answers, SettingsReset,
                         ::testing::Values(ResetCase{"Reset", "Submit", true}, ResetCase{"Keep", "Cancel", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// The game's screens cost what they show: the idle menu draws its client's blinks and nothing
// else, and a page change never waits for art: what it shows was made while it was hidden.
#include <gtest/gtest.h>

#include "GameSceneFixture.hpp"
#include "layout/PageLayout.hpp"
#include "platform/backend/sdl/SdlRenderer.hpp"
#include "platform/ui/Image.hpp"
#include "screens/UIMenuCharacterView.hpp"

namespace {

struct FrameCostTest : GameSceneFixture {
  engine::SdlRenderer& Sdl() { return static_cast<engine::SdlRenderer&>(display->renderer()); }
};

TEST_F(FrameCostTest, IdleMenuDrawsOnlyTheBlinks) {
  std::string error;
  if (!OpenOffscreen(error)) GTEST_SKIP() << "The offscreen video driver cannot start here: " << error;
  // The day's gift taken at the clock's present time: its button does not pulse.
  seed = [](engine::Store& s) {
    s.SetInt("FIRST_TIME_OFFER", 1);
    s.SetString("DAILY_OFFER_TIME", "2024_3_7_9_5_0");
  };
  Start();
  Seconds(2.0);
  ASSERT_TRUE(UIMenu::Instance);
  auto* client = UIMenu::Instance->gameObject().GetComponentInChildren<UIMenuCharacterView>();
  ASSERT_NE(client, nullptr);
  engine::Image* eyes = client->closeEye.Get();
  ASSERT_NE(eyes, nullptr);
  bool shut = eyes->gameObject().ActiveInHierarchy();
  int blinks = 0;
  const long long drawn = Sdl().stats().drawn;
  for (int frame = 0; frame < 600; ++frame) {
    Frame();
    const bool nowShut = eyes->gameObject().ActiveInHierarchy();
    if (nowShut != shut) ++blinks;
    shut = nowShut;
  }
  EXPECT_GE(blinks, 2);
  // Each opening and closing of the eyes is one drawn frame; the other frames draw nothing.
  EXPECT_EQ(Sdl().stats().drawn - drawn, blinks);
  EXPECT_FALSE(Sdl().stats().lastPartial && Sdl().stats().lastFramePixels > 540 * 960 / 4)
      << "a blink redraws about the eyes, not the screen";
}

// On a first start the gift's button pulses, so the menu never shows an unchanged frame: frames
// that change little still prepare hidden art (the loading panel), and the page change itself
// has the coming step's tools made.
TEST_F(FrameCostTest, PlayNeverWaitsForArt) {
  std::string error;
  if (!OpenOffscreen(error)) GTEST_SKIP() << "The offscreen video driver cannot start here: " << error;
  Start();
  Seconds(1.0);
  ASSERT_TRUE(UIMenu::Instance);
  engine::GameObject* play = Find(UIMenu::Instance->gameObject(), "PlayButton");
  ASSERT_NE(play, nullptr);
  // What the menu asked for while it showed, and what the change asked for as it began (the new
  // page, the salon behind the menu), is made now; frames run faster here than a player's clock,
  // which would make it in the background.
  Sdl().sprites().FinishAll();
  const long long waited = Sdl().stats().waited;
  Tap(play->GetComponent<engine::UIRect>()->ScreenPosition());
  Sdl().sprites().FinishAll();
  Seconds(2.0);
  EXPECT_EQ(CurrentPage(), PageLayout::kManicure);
  EXPECT_EQ(Sdl().stats().waited, waited) << "frames of the page change waited for art";
}

}  // namespace

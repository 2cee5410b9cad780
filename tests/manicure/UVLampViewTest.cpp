// The UV lamp on the real game scene: its rise and countdown without a touch, the swipes that
// send it away and bring it back, and the step it ends for the hand and for the foot.
#include <algorithm>
#include <cmath>
#include <cctype>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameController.hpp"
#include "core/PedicureController.hpp"
#include "pedicure/FrontToeView.hpp"
#include "pedicure/FullToeView.hpp"
#include "pedicure/PedicureView.hpp"
#include "pedicure/ToeNailView.hpp"
#include "layout/GameSceneFixture.hpp"
#include "manicure/DragController.hpp"
#include "manicure/PoolerView.hpp"
#include "manicure/ToolPoolerView.hpp"
#include "manicure/UVLampView.hpp"
#include "platform/Collider2D.hpp"
#include "platform/Haptics.hpp"
#include "platform/TextMesh.hpp"
#include "support/FramesUntil.hpp"
#include "util/CelebrationParticleSystem.hpp"

namespace {

// Emma's fifth and last manicure step is the lamp; her pedicure's fifth step is the lamp too.
class UVLampTest : public GameSceneFixture {
 protected:
  void SetUp() override {
    GameSceneFixture::SetUp();
    engine::Haptics::ClearRecent();
  }

  // Presses Play and runs until the lamp has been placed (the frame it was made in).
  void StartAtTheLamp() {
    seed = [](engine::Store& s) { s.SetInt("MANICURE_STEP", 5); };
    Start();
    PressPlayAndWaitForTheLamp();
  }

  void PressPlayAndWaitForTheLamp() {
    ASSERT_TRUE(UIMenu::Instance);
    engine::GameObject* play = Find(UIMenu::Instance->gameObject(), "PlayButton");
    ASSERT_NE(play, nullptr);
    Tap(play->GetComponent<engine::UIRect>()->ScreenPosition());
    for (int i = 0; i < 180 && !Lamp(); ++i) Frame();
    ASSERT_NE(Lamp(), nullptr) << "the lamp is placed when the step starts";
  }

  UVLampView* Lamp() const { return engine->scene().FindComponent<UVLampView>(); }
  float LampY() const { return Lamp()->transform().LocalPosition().y; }
  std::string Display() const { return Lamp()->counterText->text; }
  // The number on the display, or -1 for text.
  int Shown() const {
    const std::string text = Display();
    return !text.empty() && std::isdigit(static_cast<unsigned char>(text[0])) ? std::stoi(text) : -1;
  }
  Step& LampStep() { return Manicure().uvLighting; }
  int StoredStep() { return store->GetInt("MANICURE_STEP"); }

  template <class Done>
  int FramesUntil(Done&& done, int limit) {
    return ::FramesUntil(*engine, kFrame, std::forward<Done>(done), limit);
  }

  // Seconds of frames with the pointer held at `at`.
  void Hold(glm::vec2 at, double seconds) {
    for (double t = 0; t < seconds; t += kFrame) {
      engine->input().PushPointerMove(at);
      Frame();
    }
  }
  void Press(glm::vec2 at) {
    engine->input().PushPointerDown(at);
    Frame();
  }
  void Release(glm::vec2 at) {
    engine->input().PushPointerUp(at);
    Frame();
  }
  // A press in the middle of the screen, slid `dx` pixels over a few frames, held, then lifted.
  void Swipe(float dx) {
    const glm::vec2 start = Middle();
    Press(start);
    for (int i = 1; i <= 5; ++i) Hold(start + glm::vec2(dx * static_cast<float>(i) / 5.0f, 0.0f), kFrame);
    Release(start + glm::vec2(dx, 0.0f));
  }
  static glm::vec2 Middle() { return glm::vec2(engine::Camera::ScreenSize()) * 0.5f; }

  bool Lit(int k) const {
    const engine::Handle<engine::GameObject>* lights[] = {&Lamp()->light1, &Lamp()->light2, &Lamp()->light3};
    return (*lights[k])->ActiveSelf();
  }
  int LitCount() const { return Lit(0) + Lit(1) + Lit(2); }
};

TEST_F(UVLampTest, UntouchedItRisesCountsDownInOneAndAHalfSecondsAndEndsTheStepASecondLater) {
  StartAtTheLamp();
  UVLampView& lamp = *Lamp();
  EXPECT_EQ(Display(), "60");
  EXPECT_FALSE(lamp.particleEffect->ActiveSelf());
  EXPECT_FALSE(lamp.indicator->ActiveSelf());
  EXPECT_EQ(LitCount(), 0);
  EXPECT_EQ(lamp.GetComponent<engine::Collider2D>(), nullptr) << "never picked up by the drag controller";
  // It stands in the middle of the screen, over the fingertips once it is on.
  Frame();
  const glm::vec3 top = lamp.transform().TransformPoint({0.0f, 1.5f, 0.0f});
  EXPECT_LT(Camera().WorldToScreen(top).y, 0.0f) << "snapped low, out of view";

  const int arrival = FramesUntil([&] { return lamp.enableCountDown; }, 60);
  EXPECT_NEAR(arrival, 30, 2) << "a 0.5 s rise";
  EXPECT_FLOAT_EQ(LampY(), UVLampView::kOnY);
  const glm::vec3 onScreen = Camera().WorldToScreen(lamp.transform().Position());
  EXPECT_NEAR(onScreen.x / static_cast<float>(engine::Camera::ScreenSize().x), 0.5f, 0.01f);
  // Its opening (1.5 either side of its middle, from its foot 1.4 below the middle to 0.4 above)
  // holds the nails of the index, middle and ring fingers.
  for (int k = 1; k <= 3; ++k) {
    const glm::vec3 nail = lamp.transform().InverseTransformPoint(Finger(k).transform().Position());
    EXPECT_LT(std::abs(nail.x), 1.5f) << "finger " << k + 1;
    EXPECT_GT(nail.y, -1.4f) << "finger " << k + 1;
    EXPECT_LT(nail.y, 0.4f) << "finger " << k + 1;
  }
  EXPECT_TRUE(lamp.particleEffect->ActiveSelf());
  EXPECT_TRUE(lamp.anim->GetBool("Glow"));

  // The display counts down without ever going up; the three lights take turns, one at a time.
  std::vector<int> shown;
  bool everyLightLit[3] = {false, false, false};
  int mostLit = 0;
  float loudest = 0.0f;
  const int counting = FramesUntil(
      [&] {
        loudest = std::max(loudest, lamp.audio->volume);
        if (Shown() >= 0 && (shown.empty() || shown.back() != Shown())) shown.push_back(Shown());
        for (int k = 0; k < 3; ++k) everyLightLit[k] = everyLightLit[k] || Lit(k);
        mostLit = std::max(mostLit, LitCount());
        return LampStep().isComplete;
      },
      200);
  EXPECT_NEAR(counting, 90, 3) << "60 to 0 in 1.5 s";
  ASSERT_GE(shown.size(), 30u);
  EXPECT_EQ(shown.front(), 60);
  for (size_t i = 1; i < shown.size(); ++i) EXPECT_LT(shown[i], shown[i - 1]);
  EXPECT_TRUE(everyLightLit[0] && everyLightLit[1] && everyLightLit[2]);
  EXPECT_EQ(mostLit, 1);
  EXPECT_EQ(Display(), "finished");
  EXPECT_NEAR(loudest, 1.0f, 1e-4) << "the hum was up while curing";

  // The phone hums along every frame of the countdown and a success pulse closes it.
  const auto& pulses = engine::Haptics::Recent();
  ASSERT_FALSE(pulses.empty());
  EXPECT_EQ(pulses.back().kind, engine::HapticKind::Success);
  EXPECT_EQ(pulses[pulses.size() - 2].kind, engine::HapticKind::Vibrate);

  // It fades out its hum and sinks for a second, then the next step starts.
  for (int i = 0; i < 36; ++i) Frame();
  EXPECT_NEAR(lamp.audio->volume, 0.0f, 1e-4);
  EXPECT_EQ(StoredStep(), 5);
  const int next = FramesUntil([&] { return StoredStep() == 6; }, 120);
  EXPECT_NEAR(36 + next, 60, 2);
  EXPECT_EQ(store->GetInt("MANICURE_COMPLETE"), 1) << "Emma's manicure is done";
}

TEST_F(UVLampTest, ASwipeLeftStopsItAndASwipeRightBringsItBackToCountFromSixtyAgain) {
  StartAtTheLamp();
  UVLampView& lamp = *Lamp();
  ASSERT_GT(FramesUntil([&] { return Shown() >= 0 && Shown() <= 40; }, 120), 0);

  // Held to the left of the press: the display stops where it is and the lamp heads down, but
  // it only arrives (and goes dark) after the finger lifts.
  const glm::vec2 start = Middle();
  Press(start);
  Hold(start - glm::vec2(60.0f, 0.0f), kFrame);
  const std::string frozen = Display();
  Hold(start - glm::vec2(120.0f, 0.0f), 0.8);
  EXPECT_EQ(Display(), frozen);
  EXPECT_FALSE(lamp.enableCountDown);
  EXPECT_GT(LampY(), UVLampView::kAwayY) << "not there while the finger holds";
  EXPECT_TRUE(lamp.anim->GetBool("Glow"));
  Release(start - glm::vec2(120.0f, 0.0f));
  const int away = FramesUntil([&] { return Display() == "60"; }, 60);
  EXPECT_NEAR(away, 30, 2) << "0.5 s after the finger lifts";
  EXPECT_FLOAT_EQ(LampY(), UVLampView::kAwayY);
  EXPECT_TRUE(lamp.indicator->ActiveSelf()) << "the swipe hint shows";
  EXPECT_FALSE(lamp.particleEffect->ActiveSelf());
  EXPECT_FALSE(lamp.anim->GetBool("Glow"));
  Seconds(1.2);
  EXPECT_EQ(LitCount(), 0) << "dark while away";
  EXPECT_FALSE(LampStep().isComplete);

  Swipe(150.0f);
  EXPECT_FALSE(lamp.indicator->ActiveSelf()) << "the press hides the hint";
  const int back = FramesUntil([&] { return lamp.enableCountDown; }, 60);
  EXPECT_NEAR(back, 30, 2);
  EXPECT_FLOAT_EQ(LampY(), UVLampView::kOnY);
  const int counted = FramesUntil([&] { return LampStep().isComplete; }, 200);
  EXPECT_NEAR(counted, 90, 3) << "a fresh countdown from 60";
  EXPECT_EQ(FramesUntil([&] { return StoredStep() == 6; }, 120) >= 0, true);
}

TEST_F(UVLampTest, AwayItsSwipeHintIsDrawnOverTheHand) {
  std::string error;
  if (!OpenOffscreen(error)) GTEST_SKIP() << "The offscreen video driver cannot start here: " << error;
  StartAtTheLamp();
  UVLampView& lamp = *Lamp();
  ASSERT_GE(FramesUntil([&] { return lamp.enableCountDown; }, 60), 0);
  Swipe(-150.0f);
  ASSERT_GE(FramesUntil([&] { return lamp.indicator->ActiveSelf(); }, 60), 0);
  Seconds(0.3);
  renders->DrawFrame(*engine);
  std::vector<std::uint8_t> pixels;
  glm::ivec2 size{0};
  ASSERT_TRUE(display->renderer().ReadPixels(pixels, size));
  const auto file = std::filesystem::temp_directory_path() / "uv_lamp_away.png";
  ASSERT_TRUE(engine::Display::SavePng(file, pixels, size, error)) << error;
  // The white palm of the pointing hand, where the back of the client's hand would be skin.
  const glm::vec3 palm = Camera().WorldToScreen(lamp.indicator->transform().TransformPoint({0.17f, -0.7f, 0.0f}));
  const int x = static_cast<int>(palm.x);
  const int y = size.y - 1 - static_cast<int>(palm.y);
  const std::uint8_t* p = &pixels[(static_cast<size_t>(y) * size.x + x) * 4];
  EXPECT_GT(p[2], 235) << "white, not the skin's #F6CFB5";
}

TEST_F(UVLampTest, HoldingToTheRightKeepsRestartingTheRiseUntilTheFingerLifts) {
  StartAtTheLamp();
  UVLampView& lamp = *Lamp();
  const glm::vec2 start = Middle();
  Press(start);
  Hold(start + glm::vec2(80.0f, 0.0f), 1.5);
  EXPECT_FALSE(lamp.enableCountDown) << "still rising after three rises' time";
  EXPECT_EQ(Display(), "60");
  Release(start + glm::vec2(80.0f, 0.0f));
  const int on = FramesUntil([&] { return lamp.enableCountDown; }, 60);
  EXPECT_NEAR(on, 29, 2) << "0.5 s after the last restart";
}

TEST_F(UVLampTest, APressThatStaysLevelWithItsStartChangesNothing) {
  StartAtTheLamp();
  UVLampView& lamp = *Lamp();
  ASSERT_GT(FramesUntil([&] { return Shown() >= 0 && Shown() <= 50; }, 120), 0);
  const glm::vec2 start = Middle();
  Press(start);
  // Straight up and down: no horizontal move.
  Hold(start + glm::vec2(0.0f, 150.0f), 0.3);
  Hold(start - glm::vec2(0.0f, 150.0f), 0.3);
  EXPECT_TRUE(lamp.enableCountDown);
  EXPECT_FALSE(Controller::instance->dragController()->isDragging) << "the lamp is not a tool to pick up";
  Release(start);
  EXPECT_GE(FramesUntil([&] { return LampStep().isComplete; }, 60), 0) << "the countdown ran on";
}

// Swipes once the step is complete, and a swipe held across the very frame the count runs
// out: the lamp sinks and the game moves on either way (before, a swipe held in that frame
// undid the sink and the lamp stayed up for good, since a complete step ignores swipes).
struct LateSwipe {
  const char* name;
  float dx;
  // Pressed while the display still counts (true) or after it showed "finished".
  bool pressedWhileCounting;
  friend void PrintTo(const LateSwipe& c, std::ostream* os) { *os << c.name; }
};

class UVLampLateSwipe : public UVLampTest, public ::testing::WithParamInterface<LateSwipe> {};

TEST_P(UVLampLateSwipe, TheLampStillSinksAndTheNextStepComes) {
  StartAtTheLamp();
  UVLampView& lamp = *Lamp();
  const LateSwipe& c = GetParam();
  if (c.pressedWhileCounting) {
    ASSERT_GT(FramesUntil([&] { return Shown() >= 0 && Shown() <= 10; }, 150), 0);
    // Pressed and held, level with its start, until the count has run out.
    Press(Middle());
    ASSERT_GE(FramesUntil([&] { return lamp.count <= 0; }, 30), 0);
    engine->input().PushPointerMove(Middle() + glm::vec2(c.dx, 0.0f));
  } else {
    ASSERT_GE(FramesUntil([&] { return LampStep().isComplete; }, 200), 0);
    Press(Middle());
  }
  Hold(Middle() + glm::vec2(c.dx, 0.0f), 1.2);
  EXPECT_EQ(Display(), "finished");
  EXPECT_FALSE(lamp.indicator->ActiveSelf()) << "no hint once the step is complete";
  EXPECT_EQ(StoredStep(), 6) << "sunk and moved on while the finger was still held";
}

INSTANTIATE_TEST_SUITE_P(Manicure, UVLampLateSwipe,
                         ::testing::Values(LateSwipe{"LeftAfterFinished", -150.0f, false},
                                           LateSwipe{"RightAfterFinished", 150.0f, false},
                                           LateSwipe{"LeftAsTheCountRunsOut", -150.0f, true},
                                           LateSwipe{"RightAsTheCountRunsOut", 150.0f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UVLampTest, FinishingTheManicureCelebratesAndTheStepEndBurstsBothThenSwitchOff) {
  StartAtTheLamp();
  GameController& game = *Controller::Game();
  ASSERT_TRUE(game.celebration);
  ASSERT_EQ(game.stepFinishEffects.size(), 2u);
  engine::GameObject& celebration = game.celebration->gameObject();
  engine::GameObject& burst = *game.stepFinishEffects[0];
  engine::GameObject& ring = *game.stepFinishEffects[1];
  EXPECT_FALSE(celebration.ActiveSelf());
  ASSERT_GE(FramesUntil([&] { return LampStep().isComplete; }, 200), 0);
  EXPECT_TRUE(celebration.ActiveSelf()) << "the nails are done";
  EXPECT_FALSE(burst.ActiveSelf() || ring.ActiveSelf()) << "the step ends once the lamp has sunk";
  ASSERT_GE(FramesUntil([&] { return StoredStep() == 6; }, 60), 0);
  EXPECT_TRUE(burst.ActiveSelf() && ring.ActiveSelf());
  EXPECT_GE(FramesUntil([&] { return !ring.ActiveSelf(); }, 40), 0) << "the ring is gone in half a second";
  EXPECT_GE(FramesUntil([&] { return !burst.ActiveSelf(); }, 90), 0) << "the burst is over within a second";
  EXPECT_GE(FramesUntil([&] { return !celebration.ActiveSelf(); }, 150), 0) << "and so is the celebration";
}

TEST_F(UVLampTest, OnTheFootItCuresThePedicureAndEndsTheLevel) {
  // Emma's manicure is done and her pedicure is at its lamp step.
  seed = [](engine::Store& s) {
    s.SetInt("MANICURE_STEP", 6);
    s.SetInt("MANICURE_COMPLETE", 1);
    s.SetInt("PEDICURE_STEP", 5);
  };
  Start();
  PressPlayAndWaitForTheLamp();
  ASSERT_TRUE(GlobalData::isPlayingPedicure);
  // Over the toes.
  Step& step = Controller::Pedicure()->uvLighting;
  UVLampView& lamp = *Lamp();
  EXPECT_NEAR(FramesUntil([&] { return lamp.enableCountDown; }, 60), 30, 2);
  // On, its opening (1.5 either side of its middle, from its foot 1.4 below the middle to 0.4
  // above) holds the toe nails.
  FrontToeView& front = *Controller::Pedicure()->pedicureView->fullToeView->frontToeView;
  for (int k = 0; k < 4; ++k) {
    const glm::vec3 nail = lamp.transform().InverseTransformPoint(front.toeNailViews[static_cast<size_t>(k)]->transform().Position());
    EXPECT_LT(std::abs(nail.x), 1.5f) << "toe " << k + 1;
    EXPECT_GT(nail.y, -1.4f) << "toe " << k + 1;
    EXPECT_LT(nail.y, 0.4f) << "toe " << k + 1;
  }
  EXPECT_NEAR(FramesUntil([&] { return step.isComplete; }, 200), 90, 3);
  // Both halves done: the level is finished and the next one waits.
  EXPECT_NEAR(FramesUntil([&] { return store->GetInt("GAME_LEVEL") == 2; }, 120), 60, 2);
}

}  // namespace

// The automatic player at the UV lamp: it finishes the step through pointer input alone, with
// and without trying the swipes first (its seeded choice).
#include <string>

#include <gtest/gtest.h>

#include "autoplay/AutoPlayer.hpp"
#include "layout/GameSceneFixture.hpp"
#include "manicure/UVLampView.hpp"

namespace {

class AutoPlayUVLamp : public GameSceneFixture {
 protected:
  // Plays Emma's manicure from its lamp step with `seed`; whether the lamp was ever sent away.
  bool PlayFromTheLamp(std::uint64_t seed) {
    this->seed = [](engine::Store& s) {
      s.SetInt("MANICURE_STEP", 5);
      for (int n = 1; n <= 5; ++n) {
        s.SetInt("FINGER_" + std::to_string(n) + "_SHAPE", 1);
        s.SetInt("FINGER_" + std::to_string(n) + "_COLOR", n % 3);
        s.SetInt("FINGER_" + std::to_string(n) + "_PATTERN", -1);
      }
    };
    Start();
    AutoPlayer::Options options;
    options.seed = seed;
    options.halfOnly = true;
    AutoPlayer player(*engine, options);
    bool wentAway = false;
    for (int frame = 0; frame < 1200 && !player.Finished() && !player.Failed(); ++frame) {
      player.BeforeFrame();
      Frame();
      if (UVLampView* lamp = engine->scene().FindComponent<UVLampView>()) {
        wentAway = wentAway || lamp->indicator->ActiveSelf();
      }
    }
    EXPECT_TRUE(player.Finished()) << player.Message();
    EXPECT_EQ(store->GetInt("MANICURE_COMPLETE"), 1);
    EXPECT_EQ(store->GetInt("MANICURE_STEP"), 6);
    EXPECT_EQ(store->GetInt("FINGER_2_COLOR"), 2) << "the finger records are stored again, unchanged";
    TearDown();
    SetUp();
    return wentAway;
  }
};

TEST_F(AutoPlayUVLamp, EverySeedFinishesTheManicureSomeAfterSwipingTheLampAwayAndBack) {
  int swiped = 0;
  const int runs = 6;
  for (std::uint64_t seed = 1; seed <= static_cast<std::uint64_t>(runs); ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    swiped += PlayFromTheLamp(seed) ? 1 : 0;
  }
  EXPECT_GT(swiped, 0);
  EXPECT_LT(swiped, runs);
}

}  // namespace

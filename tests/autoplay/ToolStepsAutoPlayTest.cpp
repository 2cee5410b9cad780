// The automatic player, through pointer input alone, plays the sanitising, cuticle and hangnail
// steps of Isabella, Amelia and Olivia to their end, with either sanitising bottle.
#include <string>

#include <gtest/gtest.h>

#include "autoplay/AutoPlayer.hpp"
#include "core/ManicureController.hpp"
#include "manicure/SpraySanitizerView.hpp"
#include "layout/GameSceneFixture.hpp"

namespace {

struct ClientCase {
  const char* name;
  int level, client;
  // The stored step position of clipping, the first step without these tools.
  int clippingStep;
  std::uint64_t seed;
  // Which sanitising bottle that seed takes: the spray, or the bottle that washes mark by mark.
  bool sprayed;
};

class ToolStepsAutoPlay : public GameSceneFixture, public ::testing::WithParamInterface<ClientCase> {};

TEST_P(ToolStepsAutoPlay, PlaysEveryStepBeforeClippingToItsEnd) {
  const ClientCase& c = GetParam();
  seed = [&](engine::Store& s) {
    s.SetInt("GAME_LEVEL", c.level);
    s.SetInt("CLIENT_INDEX", c.client);
    // Nothing for the player to do in the shell first: the day's gift taken at the clock's
    // present time, every shop item owned (one look at the shop, no seeded choice made there).
    s.SetInt("FIRST_TIME_OFFER", 1);
    s.SetString("DAILY_OFFER_TIME", "2024_3_7_9_5_0");
    s.SetInt("VIRTUAL_CURRENCY", 100);
    for (const char* item : {"char1", "char2", "char3", "char4", "stick1", "stick2", "stick3", "stick4"}) s.SetInt(item, 1);
  };
  Start();
  AutoPlayer::Options options;
  options.seed = c.seed;
  AutoPlayer player(*engine, options);
  // About 25 s of play for the longest; the bound is generous.
  bool sprayed = false;
  for (int frame = 0; frame < 60 * 90 && store->GetInt("MANICURE_STEP") < c.clippingStep; ++frame) {
    player.BeforeFrame();
    Frame();
    ASSERT_FALSE(player.Failed()) << player.Message();
    for (const SpraySanitizerView* spray : engine->scene().FindComponents<SpraySanitizerView>()) {
      sprayed = sprayed || spray->isSprayDone;
    }
  }
  EXPECT_EQ(sprayed, c.sprayed);
  ASSERT_EQ(store->GetInt("MANICURE_STEP"), c.clippingStep) << "stuck at step " << store->GetInt("MANICURE_STEP");
  const auto finishes = Analytics("stage_finish");
  ASSERT_EQ(static_cast<int>(finishes.size()), c.clippingStep - 1);
  for (int stage = 1; stage < c.clippingStep; ++stage) {
    EXPECT_EQ(finishes[static_cast<size_t>(stage - 1)]["params"]["stage"], stage);
    EXPECT_EQ(finishes[static_cast<size_t>(stage - 1)]["params"]["level"], c.level);
  }
  for (const HandFingerStatus& f : Manicure().handFingers) {
    EXPECT_EQ(f.cuticleStage, 2) << "finger " << f.fingerIndex;
    EXPECT_TRUE(f.hangNail) << "finger " << f.fingerIndex;
  }
}

INSTANTIATE_TEST_SUITE_P(Clients, ToolStepsAutoPlay,
                         ::testing::Values(ClientCase{"IsabellaCuticlesSprayed", 2, 1, 3, 3, true},
                                           ClientCase{"AmeliaHangnails", 3, 2, 3, 5, false},
                                           ClientCase{"OliviaBoth", 5, 4, 4, 5, false},
                                           ClientCase{"OliviaBothSprayed", 5, 4, 4, 3, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

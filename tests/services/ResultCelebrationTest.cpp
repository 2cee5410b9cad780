// The result page celebrates (confetti, a ring, "+10 nails") and every effect switches itself
// off; the automatic player shares the finished design once, then goes on to the next client.
#include "autoplay/AutoPlayer.hpp"
#include "layout/EffectsLayout.hpp"
#include "services/LoaderService.hpp"
#include "services/ServicesFixture.hpp"
#include "util/CelebrationParticleSystem.hpp"

namespace {

struct ResultCelebrationTest : ServicesFixture {
  bool Active(const std::string& name) { return Named(name) != nullptr; }
};

TEST_F(ResultCelebrationTest, TheResultCelebratesAndEveryEffectSwitchesItselfOff) {
  StartOnTheResult();
  // Shown two and a half seconds ago: the bursts are coming, the ring has gone, the text is rising.
  EXPECT_TRUE(Active("Confetti"));
  EXPECT_FALSE(Active("Ring"));
  EXPECT_TRUE(Active("Points"));
  int bursting = 0;
  for (int i = 0; i < 6; ++i) bursting += Active("Burst" + std::to_string(i)) ? 1 : 0;
  EXPECT_GT(bursting, 0);
  Seconds(EffectsLayout::kResultCelebrationSeconds + 1.5);
  EXPECT_FALSE(Active("Confetti"));
  EXPECT_FALSE(Active("Points"));
  EXPECT_TRUE(Active("ResultCelebration")) << "the holder stays; its effects are off";
}

TEST_F(ResultCelebrationTest, TheAutomaticPlayerSharesEachResultOnceAndGoesOn) {
  SeedAllStepsDone();
  Start();
  AutoPlayer::Options options;
  options.levels = 1;
  AutoPlayer player(*engine, options);
  for (int i = 0; i < 60 * 120 && !player.Finished() && !player.Failed(); ++i) {
    player.BeforeFrame();
    Frame();
  }
  EXPECT_TRUE(player.Finished()) << player.Message();
  EXPECT_EQ(Album().size(), 1u);
  EXPECT_EQ(engine->store().GetInt(CONSTANT::GAME_LEVEL), 2);
}

TEST_F(ResultCelebrationTest, TheLoadingIndicatorShowsWithoutCounting) {
  Start();
  LoaderService& loader = *LoaderService::Instance.Get();
  ASSERT_TRUE(loader.loader);
  EXPECT_FALSE(loader.loader->ActiveSelf());
  loader.Show();
  loader.Show();
  EXPECT_TRUE(loader.loader->ActiveSelf());
  loader.Hide();
  EXPECT_FALSE(loader.loader->ActiveSelf());
}

}  // namespace

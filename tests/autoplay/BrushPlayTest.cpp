// The automatic player paints Emma's nails through pointer input alone, with choices of its own
// that vary with the seed and repeat with it.
#include <array>
#include <string>

#include <gtest/gtest.h>

#include "autoplay/AutoPlayer.hpp"
#include "layout/GameSceneFixture.hpp"

namespace {

struct Painted {
  std::array<int, 5> colors{};
  std::array<int, 5> patterns{};
  int brushColor = 0;
  bool operator==(const Painted&) const = default;
};

class BrushPlayTest : public GameSceneFixture {
 protected:
  // Emma at stored step 4, painting; the player runs until the step has moved on.
  Painted PlayPainting(std::uint64_t seed) {
    this->seed = [](engine::Store& s) {
      s.SetInt("MANICURE_STEP", 4);
      for (int n = 1; n <= 5; ++n) s.SetInt("FINGER_" + std::to_string(n) + "_SHAPE", n - 1);
    };
    Start();
    AutoPlayer::Options options;
    options.seed = seed;
    options.halfOnly = true;
    AutoPlayer player(*engine, options);
    for (int f = 0; f < 4000 && store->GetInt("MANICURE_STEP") == 4 && !player.Failed(); ++f) {
      player.BeforeFrame();
      Frame();
    }
    EXPECT_FALSE(player.Failed()) << player.Message();
    EXPECT_EQ(store->GetInt("MANICURE_STEP"), 5) << "the brush stopped answering the pointer";
    Painted p;
    for (int n = 1; n <= 5; ++n) {
      p.colors[static_cast<size_t>(n - 1)] = store->GetInt("FINGER_" + std::to_string(n) + "_COLOR", -9);
      p.patterns[static_cast<size_t>(n - 1)] = store->GetInt("FINGER_" + std::to_string(n) + "_PATTERN", -9);
    }
    p.brushColor = store->GetInt("BRUSH_COLOR");
    for (const HandFingerStatus& f : Manicure().handFingers) EXPECT_TRUE(f.isPainted);
    TearDown();
    SetUp();
    return p;
  }
};

TEST_F(BrushPlayTest, PaintsEveryNailWithChoicesThatFollowTheSeed) {
  const Painted first = PlayPainting(7);
  for (int c : first.colors) EXPECT_GE(c, 0);
  EXPECT_EQ(PlayPainting(7), first) << "the same seed plays the same";
  bool varied = false;
  for (std::uint64_t seed : {8u, 9u, 10u}) varied = varied || !(PlayPainting(seed) == first);
  EXPECT_TRUE(varied) << "other seeds choose other colours and patterns";
}

}  // namespace

// The automatic player on Emma's clipping and shaping steps, hand and foot, through pointer input
// alone: it clips the five nails, shapes each one (on the hand with a shape of its own seeded
// choice), and the game stops at painting, whose brush has yet to come. A restart then resumes
// at painting with the shapes the store holds.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "autoplay/AutoPlayer.hpp"
#include "core/PedicureController.hpp"
#include "core/NailView.hpp"
#include "layout/GameSceneFixture.hpp"
#include "platform/SpriteMask.hpp"

namespace {

class NailToolPlays : public GameSceneFixture {
 protected:
  // Plays from the menu until the stored step (of `key`) reaches `step` or the bound runs out.
  bool PlayUntilStep(int step, std::uint64_t seed, int maxFrames, const char* key = "MANICURE_STEP") {
    AutoPlayer::Options options;
    options.seed = seed;
    AutoPlayer player(*engine, options);
    for (int i = 0; i < maxFrames; ++i) {
      if (store->GetInt(key) >= step) return true;
      player.BeforeFrame();
      Frame();
    }
    return false;
  }

  std::vector<int> StoredShapes() const {
    std::vector<int> shapes;
    for (int n = 1; n <= 5; ++n) shapes.push_back(store->GetInt("FINGER_" + std::to_string(n) + "_SHAPE"));
    return shapes;
  }
};

TEST_F(NailToolPlays, ClipAndShapeEmmasNailsThenARestartResumesAtPaintingWithTheStoredShapes) {
  seed = [](engine::Store& s) { s.SetInt("MANICURE_STEP", 2); };
  Start();
  // Clipping takes about seven seconds of play, shaping about twelve.
  ASSERT_TRUE(PlayUntilStep(4, 7, 60 * 60)) << "stuck at step " << store->GetInt("MANICURE_STEP");

  for (const HandFingerStatus& f : Manicure().handFingers) {
    EXPECT_TRUE(f.nailClipped) << "finger " << f.fingerIndex;
    EXPECT_TRUE(f.nailShaped) << "finger " << f.fingerIndex;
  }
  const std::vector<int> shapes = StoredShapes();
  for (int shape : shapes) {
    EXPECT_GE(shape, 0);
    EXPECT_LT(shape, static_cast<int>(Manicure().nails.size()));
  }
  EXPECT_GT(std::set<int>(shapes.begin(), shapes.end()).size(), 1u) << "a choice per nail";
  EXPECT_EQ(store->GetInt(CONSTANT::NAIL_SHAPE_TUTORIAL), 1);
  const auto finished = Analytics("stage_finish");
  ASSERT_EQ(finished.size(), 2u);
  EXPECT_EQ(finished[0]["params"]["stage"], 2);
  EXPECT_EQ(finished[1]["params"]["stage"], 3);

  // The player's finger may be down where it stopped; it lifts before the game starts again.
  engine->input().PushPointerUp({0.0f, 0.0f});
  Frame();
  engine->LoadScene(GameScene::kIndex);
  Frame();
  Frame();
  PressPlay();
  EXPECT_EQ(store->GetInt("MANICURE_STEP"), 4);
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE("finger " + std::to_string(k + 1));
    const HandFingerStatus& f = Manicure().handFingers[static_cast<size_t>(k)];
    EXPECT_TRUE(f.nailClipped);
    EXPECT_TRUE(f.nailShaped);
    EXPECT_EQ(f.nailShapeIndex, shapes[static_cast<size_t>(k)]);
    NailView* nail = Finger(k).nailView.Get();
    ASSERT_TRUE(nail->gameObject().ActiveSelf()) << "the shaped nail shows";
    EXPECT_EQ(nail->GetComponent<engine::SpriteMask>()->sprite, Manicure().nails[static_cast<size_t>(shapes[static_cast<size_t>(k)])]);
  }
}

TEST_F(NailToolPlays, ClipAndShapeEmmasToeNails) {
  seed = [](engine::Store& s) {
    s.SetInt("MANICURE_STEP", 6);
    s.SetInt("MANICURE_COMPLETE", 1);
    s.SetInt("PEDICURE_STEP", 2);
  };
  Start();
  ASSERT_TRUE(PlayUntilStep(4, 3, 60 * 60, "PEDICURE_STEP")) << "stuck at step " << store->GetInt("PEDICURE_STEP");
  for (const ToeFingerStatus& t : Controller::Pedicure()->toeFingers) {
    EXPECT_TRUE(t.nailClipped) << "toe " << t.fingerIndex;
    EXPECT_TRUE(t.nailShaped) << "toe " << t.fingerIndex;
  }
  const auto finished = Analytics("stage_finish");
  ASSERT_EQ(finished.size(), 2u);
  EXPECT_EQ(finished[0]["params"]["name"], "pedicure");
  EXPECT_EQ(finished[1]["params"]["stage"], 3);
}

}  // namespace

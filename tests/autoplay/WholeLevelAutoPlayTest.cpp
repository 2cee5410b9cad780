// The automatic player plays whole visits through pointer input alone: a level of each of the
// five clients, manicure, pedicure and result, and the level advances; and a run stopped at any
// moment resumes where the store says and can still be finished, with nothing chosen lost.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "autoplay/AutoPlayer.hpp"
#include "core/ManicureController.hpp"
#include "core/PedicureController.hpp"
#include "core/StoredKeys.hpp"
#include "layout/GameSceneFixture.hpp"
#include "manicure/BrushController.hpp"
#include "support/TempDir.hpp"

namespace {

struct ClientLevel {
  const char* name;
  int level, client;
  int manicureSteps, pedicureSteps;
  std::uint64_t seed;
};

class WholeLevelAutoPlay : public GameSceneFixture {
 protected:
  // Runs the player until `done` holds; fails the test on a stuck player or after `maxFrames`.
  template <class Done>
  void Play(AutoPlayer& player, Done done, int maxFrames) {
    for (int frame = 0; frame < maxFrames && !done(); ++frame) {
      player.BeforeFrame();
      Frame();
      ASSERT_FALSE(player.Failed()) << player.Message();
    }
    ASSERT_TRUE(done()) << "not done within " << maxFrames << " frames; manicure step "
                        << store->GetInt("MANICURE_STEP") << ", pedicure step " << store->GetInt("PEDICURE_STEP");
  }

  // The stage events of one half, as "start 1", "finish 1", ...
  std::vector<std::string> Stages(const char* half) {
    std::vector<std::string> out;
    for (const auto& e : engine::EventLog::Events()) {
      if (e["sdk"] != "analytics" || !e["params"].contains("stage") || e["params"]["name"] != half) continue;
      const std::string event = e["event"];
      out.push_back(event.substr(6) + " " + std::to_string(e["params"]["stage"].get<int>()));
    }
    return out;
  }

  static std::vector<std::string> InOrder(int steps) {
    std::vector<std::string> out;
    for (int k = 1; k <= steps; ++k) {
      out.push_back("start " + std::to_string(k));
      out.push_back("finish " + std::to_string(k));
    }
    return out;
  }

  // Every stored nail choice: what a restart must not lose.
  std::map<std::string, int> NailChoices() {
    std::map<std::string, int> out;
    for (int n = 1; n <= 5; ++n) {
      for (const char* part : {"SHAPE", "COLOR", "PATTERN"}) {
        const std::string key = StoredKeys::FingerKey(n, part);
        if (store->HasKey(key)) out[key] = store->GetInt(key);
      }
      for (const char* part : {"COLOR", "PATTERN"}) {
        const std::string key = StoredKeys::ToeKey(n, part);
        if (store->HasKey(key)) out[key] = store->GetInt(key);
      }
    }
    return out;
  }
};

class ClientLevels : public WholeLevelAutoPlay, public ::testing::WithParamInterface<ClientLevel> {};

TEST_P(ClientLevels, PlaysTheWholeVisitAndTheLevelAdvances) {
  const ClientLevel& c = GetParam();
  seed = [&](engine::Store& s) {
    s.SetInt("GAME_LEVEL", c.level);
    s.SetInt("CLIENT_INDEX", c.client);
  };
  Start();
  AutoPlayer::Options options;
  options.seed = c.seed;
  AutoPlayer player(*engine, options);
  // Left at the result, the stored level has moved on and the next client is chosen.
  Play(player, [&] { return store->GetInt("GAME_LEVEL") == c.level + 1; }, 60 * 60 * 5);

  EXPECT_EQ(Stages("manicure"), InOrder(c.manicureSteps));
  EXPECT_EQ(Stages("pedicure"), InOrder(c.pedicureSteps));
  ASSERT_EQ(Analytics("level_finish").size(), 1u);
  EXPECT_EQ(Analytics("level_finish")[0]["params"]["level"], c.level);
  EXPECT_EQ(store->GetInt("MANICURE_STEP"), 1);
  EXPECT_EQ(store->GetInt("PEDICURE_STEP"), 1);
  const int next = store->GetInt("CLIENT_INDEX");
  EXPECT_EQ(next, c.level < 5 ? c.level : next) << "the first five levels bring the clients in order";
  EXPECT_NE(c.level >= 5 ? next : -1, c.client) << "never the same client twice in a row";

  // The finished hand and foot: every nail clipped, shaped, painted in a colour of the palette,
  // with a pattern of the table or none, as stored.
  const BrushController& brush = *Controller::Brush();
  const int colours = static_cast<int>(brush.brushColors.size());
  for (const HandFingerStatus& f : Manicure().handFingers) {
    SCOPED_TRACE("finger " + std::to_string(f.fingerIndex));
    EXPECT_TRUE(f.nailClipped && f.nailShaped && f.isPainted && f.hangNail);
    EXPECT_EQ(f.cuticleStage, 2);
    EXPECT_EQ(store->GetInt(StoredKeys::FingerKey(f.fingerIndex, "SHAPE")), f.nailShapeIndex);
    EXPECT_EQ(store->GetInt(StoredKeys::FingerKey(f.fingerIndex, "COLOR")), f.nailColorIndex);
    EXPECT_EQ(store->GetInt(StoredKeys::FingerKey(f.fingerIndex, "PATTERN")), f.nailPatternIndex);
    EXPECT_LT(f.nailColorIndex, colours);
    EXPECT_LT(f.nailPatternIndex, static_cast<int>(brush.manicureNailPatterns.size()));
  }
  for (const ToeFingerStatus& t : Controller::Pedicure()->toeFingers) {
    SCOPED_TRACE("toe " + std::to_string(t.fingerIndex));
    EXPECT_TRUE(t.nailClipped && t.nailShaped && t.isPainted);
    EXPECT_EQ(store->GetInt(StoredKeys::ToeKey(t.fingerIndex, "COLOR")), t.nailColorIndex);
    EXPECT_EQ(store->GetInt(StoredKeys::ToeKey(t.fingerIndex, "PATTERN")), t.nailPatternIndex);
    EXPECT_LT(t.nailColorIndex, colours);
  }
}

INSTANTIATE_TEST_SUITE_P(Clients, ClientLevels,
                         ::testing::Values(ClientLevel{"Emma", 1, 0, 5, 5, 11}, ClientLevel{"Isabella", 2, 1, 6, 6, 12},
                                           ClientLevel{"Amelia", 3, 2, 6, 6, 13}, ClientLevel{"Sophia", 4, 3, 5, 5, 14},
                                           ClientLevel{"Olivia", 5, 4, 7, 7, 15}),
                         [](const auto& info) { return std::string(info.param.name); });

// A game stopped after `frames` of Olivia's visit (the longest) starts again on the same save
// file: it resumes at the stored step with the hand and foot as they were, and the level can
// still be finished with every choice made before the stop kept.
class StopAnywhere : public WholeLevelAutoPlay, public ::testing::WithParamInterface<int> {};

TEST_P(StopAnywhere, ResumesAtTheStoredStepAndFinishesTheLevel) {
  TempDir dir("stop-anywhere");
  UseStoreIn(dir.path());
  seed = [](engine::Store& s) {
    s.SetInt("GAME_LEVEL", 5);
    s.SetInt("CLIENT_INDEX", 4);
  };
  Start();
  {
    AutoPlayer player(*engine, AutoPlayer::Options{});
    int played = 0;
    Play(player, [&] { return ++played > GetParam(); }, GetParam() + 2);
  }
  const int manicureStep = store->GetInt("MANICURE_STEP");
  const int pedicureStep = store->GetInt("PEDICURE_STEP");
  const bool manicureDone = store->GetInt("MANICURE_COMPLETE") == 1;
  const std::map<std::string, int> before = NailChoices();
  ASSERT_EQ(store->GetInt("GAME_LEVEL"), 5) << "stopped before the level's end";
  Quit();

  seed = nullptr;
  UseStoreIn(dir.path());
  Start();
  EXPECT_EQ(store->GetInt("MANICURE_STEP"), manicureStep);
  EXPECT_EQ(store->GetInt("PEDICURE_STEP"), pedicureStep);
  engine::EventLog::Clear();
  AutoPlayer player(*engine, AutoPlayer::Options{});
  // The first stage this session starts is the one stored (a first session stopped early leaves
  // the shell's errands, gift, coins and shop, to this one: some 15 s before Play).
  Play(player, [&] { return !Analytics("stage_start").empty(); }, 60 * 30);
  ASSERT_FALSE(Analytics("stage_start").empty());
  const nlohmann::ordered_json first = Analytics("stage_start")[0]["params"];
  EXPECT_EQ(first["name"], manicureDone ? "pedicure" : "manicure");
  EXPECT_EQ(first["stage"], manicureDone ? pedicureStep : manicureStep);
  // The steps done before the stop show on the hand as they were left (Olivia clips at 4,
  // shapes at 5 and paints at 6, on the hand and on the foot alike).
  const auto doneBefore = [&](const char* half, int step) {
    return std::string(half) == "manicure" ? manicureDone || manicureStep > step : pedicureStep > step;
  };
  // The half being played is the one on screen and restored.
  if (!manicureDone) {
    for (const HandFingerStatus& f : Manicure().handFingers) {
      EXPECT_EQ(f.nailClipped, doneBefore("manicure", 4)) << "finger " << f.fingerIndex;
      if (doneBefore("manicure", 5)) {
        EXPECT_EQ(f.nailShapeIndex, before.at(StoredKeys::FingerKey(f.fingerIndex, "SHAPE")));
      }
    }
  } else {
    for (const ToeFingerStatus& t : Controller::Pedicure()->toeFingers) {
      EXPECT_EQ(t.nailClipped, doneBefore("pedicure", 4)) << "toe " << t.fingerIndex;
      EXPECT_EQ(t.nailShaped, doneBefore("pedicure", 5)) << "toe " << t.fingerIndex;
    }
  }
  Play(player, [&] { return store->GetInt("GAME_LEVEL") == 6; }, 60 * 60 * 5);
  // A choice stored with its step is never changed by what comes after.
  const std::map<std::string, int> after = NailChoices();
  for (const auto& [key, value] : before) {
    const bool toe = key.rfind("TOE_", 0) == 0;
    const bool shape = key.find("SHAPE") != std::string::npos;
    if (doneBefore(toe ? "pedicure" : "manicure", shape ? 5 : 6)) {
      EXPECT_EQ(after.at(key), value) << key;
    }
  }
}

// From the menu's first frames through page changes, mid-step and between steps of both halves.
INSTANTIATE_TEST_SUITE_P(Frames, StopAnywhere, ::testing::Values(5, 40, 200, 900, 1700, 2600, 3900, 5200, 6400, 7600),
                         [](const auto& info) { return "Frame" + std::to_string(info.param); });

}  // namespace

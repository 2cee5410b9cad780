#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CoreSceneFixture.hpp"
#include "core/StoredKeys.hpp"
#include "platform/SqliteStore.hpp"
#include "support/TempDir.hpp"

namespace {

struct GameFlowTest : CoreSceneFixture {
  TempDir dir{"flow"};

  std::vector<nlohmann::ordered_json> ReadEventFile() const {
    std::vector<nlohmann::ordered_json> out;
    std::ifstream in(dir.path() / "events.jsonl");
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::ordered_json::parse(line));
    return out;
  }
};

// The keys of an event's parameters, in order, each with its JSON type.
std::string Shape(const nlohmann::ordered_json& params) {
  std::string out;
  for (auto it = params.begin(); it != params.end(); ++it) {
    const auto& v = it.value();
    out += it.key() + ":" + (v.is_number_integer() ? "int" : v.is_number_float() ? "float" : v.is_string() ? "string" : "other") + " ";
  }
  return out;
}

}  // namespace

// Play on the menu starts the level, then its first stage; each step then finishes and starts
// the next, and the level's end comes last.
TEST_F(GameFlowTest, AWholeLevelLeavesExactlyItsLevelAndStageEvents) {
  ASSERT_TRUE(engine::EventLog::Open(dir.path()));
  Load();
  Seconds(1.0);  // time on the menu counts towards the first step
  PressPlay();
  ASSERT_TRUE(GlobalData::isPlayingManicure);
  while (GlobalData::isPlayingManicure) {
    Seconds(0.3);
    FinishManicureStep();
  }
  ASSERT_TRUE(GlobalData::isPlayingPedicure);
  EXPECT_EQ(store->GetInt("MANICURE_STEP"), 6);
  EXPECT_EQ(store->GetInt("MANICURE_COMPLETE"), 1);
  EXPECT_EQ(store->GetInt("AUTO_PLAY"), 1);
  while (GlobalData::isPlayingPedicure) {
    Seconds(0.3);
    FinishPedicureStep();
  }
  engine::EventLog::Flush();

  // Level 1 is Emma: five manicure and five pedicure steps.
  std::vector<std::string> expected = {"level_start 1"};
  for (const char* half : {"manicure", "pedicure"}) {
    expected.push_back(std::string("stage_start 1 1 ") + half);
    for (int k = 1; k <= 5; ++k) {
      expected.push_back("stage_finish 1 " + std::to_string(k) + " " + half);
      if (k < 5) expected.push_back("stage_start 1 " + std::to_string(k + 1) + " " + half);
    }
  }
  expected.push_back("level_finish 1");

  std::vector<std::string> seen;
  int gameStarts = 0;
  for (const auto& e : ReadEventFile()) {
    if (e["sdk"] == "social") {
      gameStarts += e["event"] == "game_start" ? 1 : 0;
      continue;
    }
    ASSERT_EQ(e["sdk"], "analytics");
    const std::string name = e["event"];
    const auto& p = e["params"];
    std::string line = name + " " + std::to_string(p["level"].get<int>());
    if (p.contains("stage")) {
      // Appended piece by piece: GCC 12 at -O2 warns falsely about a temporary's length.
      line += ' ';
      line += std::to_string(p["stage"].get<int>());
      line += ' ';
      line += p["name"].get<std::string>();
    }
    seen.push_back(line);
    SCOPED_TRACE(line);
    if (name == "level_start") {
      EXPECT_EQ(Shape(p), "level:int time:int ");
    }
    if (name == "level_finish") {
      EXPECT_EQ(Shape(p), "level:int time:float ");
    }
    if (name == "stage_start") {
      EXPECT_EQ(Shape(p), "level:int stage:int name:string time:int ");
    }
    if (name == "stage_finish") {
      EXPECT_EQ(Shape(p), "level:int stage:int name:string time:float ");
      EXPECT_GT(p["time"].get<double>(), 0.0);
    }
    if (name.ends_with("_start")) {
      EXPECT_EQ(p["time"], 0);
    }
  }
  ASSERT_GE(seen.size(), 2u);
  EXPECT_EQ(seen[0], "level_start 1") << "the level starts before anything happens in it";
  EXPECT_EQ(seen[1], "stage_start 1 1 manicure");
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(gameStarts, 1);

  // The result is on screen and the store already holds the next level's start.
  EXPECT_FALSE(GlobalData::isPlayingManicure || GlobalData::isPlayingPedicure);
  EXPECT_EQ(store->GetInt("GAME_LEVEL"), 2);
  EXPECT_EQ(store->GetInt("CLIENT_INDEX"), 1);
  EXPECT_EQ(store->GetInt("MANICURE_STEP"), 1);
  EXPECT_EQ(store->GetInt("PEDICURE_STEP"), 1);
  EXPECT_EQ(store->GetInt("MANICURE_COMPLETE"), 0);
}

// The frame loop saves: nothing here commits the store by hand, and the game is still running
// when a second store looks at the file, as a process started after a crash would.
TEST_F(GameFlowTest, AFinishedStepIsInTheSaveFileOnceItsFrameHasRun) {
  UseStoreIn(dir.path());
  Load();
  PressPlay();
  ASSERT_TRUE(GlobalData::isPlayingManicure);
  manicure->handFingers[2].nailShapeIndex = 3;
  FinishManicureStep();  // Emma's sanitising
  Frame();
  engine::SqliteStore afterACrash(dir.path());
  EXPECT_EQ(afterACrash.GetInt("MANICURE_STEP"), 2);
  EXPECT_EQ(afterACrash.GetInt("FINGER_3_SHAPE"), 3);
  EXPECT_EQ(afterACrash.GetInt("GAME_LEVEL"), 1);
}

TEST_F(GameFlowTest, ResultViewAdvancesTheLevelOnceAndIsHiddenOnTheMenu) {
  store->SetInt("MANICURE_STEP", 6);
  store->SetInt("MANICURE_COMPLETE", 1);
  store->SetInt("PEDICURE_STEP", 5);
  Load();
  ASSERT_NE(result, nullptr);
  EXPECT_FALSE(result->gameObject().ActiveSelf());
  PressPlay();  // the manicure is done: Play goes on with the pedicure's last step
  ASSERT_TRUE(GlobalData::isPlayingPedicure);
  FinishPedicureStep();
  EXPECT_TRUE(result->gameObject().ActiveSelf());
  EXPECT_EQ(store->GetInt("GAME_LEVEL"), 2);
  result->UpdateResult();
  EXPECT_EQ(store->GetInt("GAME_LEVEL"), 2);
  EXPECT_EQ(Analytics("level_finish").size(), 1u);
}

TEST_F(GameFlowTest, NextStepOnAnOpenStepOnlyReportsTheSameStageAgain) {
  store->SetInt("MANICURE_STEP", 2);
  Load();
  PressPlay();
  ASSERT_TRUE(GlobalData::isPlayingManicure);
  engine::EventLog::Clear();
  game->NextManicureStep();
  EXPECT_EQ(store->GetInt("MANICURE_STEP"), 2);
  EXPECT_FALSE(store->HasKey("FINGER_1_SHAPE"));
  ASSERT_EQ(Analytics().size(), 1u);
  EXPECT_EQ(Analytics()[0]["event"], "stage_start");
  EXPECT_EQ(Analytics()[0]["params"]["stage"], 2);
}

TEST_F(GameFlowTest, PedicureFirstHandsOverToTheManicure) {
  Load();
  game->PlayPedicure();
  EXPECT_TRUE(GlobalData::isPlayingPedicure);
  EXPECT_FALSE(GlobalData::isPlayingManicure);
  while (GlobalData::isPlayingPedicure) FinishPedicureStep();
  EXPECT_TRUE(GlobalData::isPlayingManicure);
  EXPECT_EQ(store->GetInt("PEDICURE_STEP"), 6);
  EXPECT_EQ(store->GetInt("PEDICURE_COMPLETE"), 1);
  EXPECT_EQ(store->GetInt("MANICURE_COMPLETE"), 0);
  EXPECT_EQ(store->GetInt("MANICURE_STEP"), 1);
}

TEST_F(GameFlowTest, ReviveReportsAndReloadsTheScene) {
  Load();
  Frame();  // the social service is up from the frame after start
  engine->time().timeScale = 0.0;
  const engine::Handle<Controller> before(hub);
  game->DoRevive();
  EXPECT_TRUE(GlobalData::isReviveTaken);
  EXPECT_EQ(engine->time().timeScale, 1.0);
  EXPECT_EQ(engine::EventLog::Events().back()["event"], "revival_scene");
  EXPECT_EQ(engine::EventLog::Events().back()["sdk"], "social");
  // Behind the loading fade the game scene is built anew.
  Seconds(2.0);
  EXPECT_FALSE(before);
  EXPECT_TRUE(Controller::instance);
}

// Play on a half that was finished before (the scene reloaded between the half's end and the
// level's): nothing stored is overwritten, no stage past the list is reported, and the game goes
// straight on with what is left: the other half, or the result.
TEST_F(GameFlowTest, PlayOnAHalfFinishedBeforeKeepsTheNailChoicesAndGoesOn) {
  struct Case {
    const char* name;
    int manicureStep, pedicureStep, manicureDone, pedicureDone;
    // What Play leads to: the pedicure or the manicure from its first step, or the result.
    const char* next;
  };
  const Case cases[] = {
      {"ManicureDoneFlagLost", 6, 1, 0, 0, "pedicure"},
      {"BothDoneManicureFlagged", 6, 6, 1, 0, "result"},
      {"BothDonePedicureFlagged", 6, 6, 0, 1, "result"},
      {"PedicureDoneFirst", 1, 6, 0, 1, "manicure"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    store->SetInt("MANICURE_STEP", c.manicureStep);
    store->SetInt("PEDICURE_STEP", c.pedicureStep);
    store->SetInt("MANICURE_COMPLETE", c.manicureDone);
    store->SetInt("PEDICURE_COMPLETE", c.pedicureDone);
    for (int n = 1; n <= 5; ++n) {
      store->SetInt(StoredKeys::FingerKey(n, "SHAPE"), 4);
      store->SetInt(StoredKeys::FingerKey(n, "COLOR"), n);
      store->SetInt(StoredKeys::FingerKey(n, "PATTERN"), n - 2);
      store->SetInt(StoredKeys::ToeKey(n, "COLOR"), 6 - n);
      store->SetInt(StoredKeys::ToeKey(n, "PATTERN"), 1);
    }
    Load();
    PressPlay();
    for (int n = 1; n <= 5; ++n) {
      EXPECT_EQ(store->GetInt(StoredKeys::FingerKey(n, "SHAPE")), 4);
      EXPECT_EQ(store->GetInt(StoredKeys::FingerKey(n, "COLOR")), n);
      EXPECT_EQ(store->GetInt(StoredKeys::FingerKey(n, "PATTERN")), n - 2);
      EXPECT_EQ(store->GetInt(StoredKeys::ToeKey(n, "COLOR")), 6 - n);
      EXPECT_EQ(store->GetInt(StoredKeys::ToeKey(n, "PATTERN")), 1);
    }
    // Emma's lists have five steps each.
    for (const auto& e : Analytics()) {
      if (e["params"].contains("stage")) {
        EXPECT_LE(e["params"]["stage"].get<int>(), 5) << e.dump();
      }
      EXPECT_NE(e["event"], "stage_finish") << "nothing was finished by Play";
    }
    const std::string next = GlobalData::isPlayingPedicure   ? "pedicure"
                             : GlobalData::isPlayingManicure ? "manicure"
                             : result->gameObject().ActiveSelf() ? "result"
                                                                 : "nothing";
    EXPECT_EQ(next, c.next);
    if (next == "pedicure") {
      EXPECT_EQ(store->GetInt("PEDICURE_STEP"), 1);
      EXPECT_EQ(store->GetInt("MANICURE_COMPLETE"), 1);
    }
    if (next == "result") {
      EXPECT_EQ(store->GetInt("GAME_LEVEL"), 2);
    }
    TearDown();
  }
}

/*
 * Checks how LevelController turns stored progress into a current client and a current step for
 * each half, and how it writes progress back. A test usually puts values in `store`, calls Load(),
 * acts on `level`, then reads the store, the step objects and the recorded analytics events.
 * Start-up reads the store, so progress to be resumed must be set before Load(). Stored steps
 * count from 1, while CLIENT_INDEX counts from 0.
 */
#include <set>
#include <string>
#include <vector>

#include "CoreSceneFixture.hpp"

namespace {

struct LevelControllerTest : CoreSceneFixture {
  std::vector<std::string> Names(const std::vector<ManicureStep*>& steps) {
    std::vector<std::string> out;
    for (auto* s : steps) out.push_back(s->name);
    return out;
  }
  std::vector<std::string> Names(const std::vector<PedicureStep*>& steps) {
    std::vector<std::string> out;
    for (auto* s : steps) out.push_back(s->name);
    return out;
  }
  // Marks the current client's steps only. Clients share the step objects held by the two
  // controllers, so a step finished here also reads as finished for another client whose list has
  // it.
  void CompleteAllSteps() {
    for (auto* s : level->GetClient()->manicureSteps) s->isComplete = true;
    for (auto* s : level->GetClient()->pedicureSteps) s->isComplete = true;
  }
};

}  // namespace

TEST_F(LevelControllerTest, BuildsTheFiveClientsWithTheirSkinsAndStepLists) {
  Load();
  ManicureController& m = *manicure;
  PedicureController& p = *pedicure;
  struct Row {
    const char* name;
    const char* skin;
    // Rows hold addresses, not names, so the test proves that clients point at the controllers'
    // own step objects, in this order.
    std::vector<const Step*> manicureSteps;
    std::vector<const Step*> pedicureSteps;
  };
  const std::vector<Row> rows = {
      {"Emma", "WHITE_SKIN", {&m.handSanitize, &m.nailCliping, &m.nailShaping, &m.nailPaint, &m.uvLighting},
       {&p.LegWashing, &p.nailCliping, &p.nailShaping, &p.nailPaint, &p.uvLighting}},
      {"Isabella", "BLACK_SKIN",
       {&m.handSanitize, &m.cuticleRemoving, &m.nailCliping, &m.nailShaping, &m.nailPaint, &m.uvLighting},
       {&p.LegWashing, &p.blisterRemoving, &p.nailCliping, &p.nailShaping, &p.nailPaint, &p.uvLighting}},
      {"Amelia", "WHITE_SKIN",
       {&m.handSanitize, &m.hangnailRemoving, &m.nailCliping, &m.nailShaping, &m.nailPaint, &m.uvLighting},
       {&p.LegWashing, &p.calluseRemoving, &p.nailCliping, &p.nailShaping, &p.nailPaint, &p.uvLighting}},
      {"Sophia", "BROWN_SKIN", {&m.handSanitize, &m.nailCliping, &m.nailShaping, &m.nailPaint, &m.uvLighting},
       {&p.LegWashing, &p.nailCliping, &p.nailShaping, &p.nailPaint, &p.uvLighting}},
      {"Olivia", "BLACK_SKIN",
       {&m.handSanitize, &m.hangnailRemoving, &m.cuticleRemoving, &m.nailCliping, &m.nailShaping, &m.nailPaint,
        &m.uvLighting},
       {&p.LegWashing, &p.blisterRemoving, &p.calluseRemoving, &p.nailCliping, &p.nailShaping, &p.nailPaint,
        &p.uvLighting}},
  };
  ASSERT_EQ(level->clients.size(), rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(rows[i].name);
    const Client& c = *level->clients[i];
    EXPECT_EQ(c.name, rows[i].name);
    EXPECT_EQ(c.skinColor, rows[i].skin);
    // Vectors of different element types do not compare, so the range constructor first converts
    // the client's derived step pointers to `const Step*`.
    EXPECT_EQ(std::vector<const Step*>(c.manicureSteps.begin(), c.manicureSteps.end()), rows[i].manicureSteps);
    EXPECT_EQ(std::vector<const Step*>(c.pedicureSteps.begin(), c.pedicureSteps.end()), rows[i].pedicureSteps);
  }
  // Names tell the steps apart, so they must be unique within a procedure.
  const auto olivia = Names(level->clients[4]->manicureSteps);
  // A set drops repeats, so equal sizes mean no name occurs twice. Olivia is enough: her lists
  // contain each step found in the other rows.
  EXPECT_EQ(std::set<std::string>(olivia.begin(), olivia.end()).size(), olivia.size());
  const auto oliviaFeet = Names(level->clients[4]->pedicureSteps);
  EXPECT_EQ(std::set<std::string>(oliviaFeet.begin(), oliviaFeet.end()).size(), oliviaFeet.size());
  EXPECT_EQ(p.blisterRemoving.name, "BlisterRemoving");
}

TEST_F(LevelControllerTest, FirstStartIsEmmaAtHerFirstSteps) {
  Load();
  EXPECT_EQ(level->GetClient()->name, "Emma");
  EXPECT_EQ(level->GetManicureStep(), &manicure->handSanitize);
  EXPECT_EQ(level->GetPedicureStep(), &pedicure->LegWashing);
  EXPECT_FALSE(manicure->handSanitize.isComplete);
}

TEST_F(LevelControllerTest, RestartMidLevelMarksTheEarlierStepsComplete) {
  store->SetInt("CLIENT_INDEX", 1);  // Isabella, at nail clipping
  store->SetInt("GAME_LEVEL", 2);
  // Isabella's list is sanitise, cuticles, clipping, so 3 is clipping and the two before it must
  // come back complete. In the pedicure, 2 is blister removal, which leaves only the washing done.
  store->SetInt("MANICURE_STEP", 3);
  store->SetInt("PEDICURE_STEP", 2);
  Load();
  EXPECT_EQ(level->GetClient()->name, "Isabella");
  EXPECT_TRUE(manicure->handSanitize.isComplete);
  EXPECT_TRUE(manicure->cuticleRemoving.isComplete);
  EXPECT_FALSE(manicure->nailCliping.isComplete);
  EXPECT_EQ(level->GetManicureStep(), &manicure->nailCliping);
  EXPECT_TRUE(pedicure->LegWashing.isComplete);
  EXPECT_FALSE(pedicure->blisterRemoving.isComplete);
}

TEST_F(LevelControllerTest, StepAdvanceStopsOneAfterTheLastStep) {
  store->SetInt("MANICURE_STEP", 5);  // Emma's UV lamp
  Load();
  // Emma has five manicure steps, so 5 is her last. The advance stores 6, which has no step of its
  // own: GetManicureStep() still returns the last step, and a further advance leaves the 6 alone.
  level->GoToNextManicureStep(false);
  EXPECT_EQ(store->GetInt("MANICURE_STEP"), 6);
  EXPECT_EQ(level->GetManicureStep(), &manicure->uvLighting);
  EXPECT_TRUE(manicure->uvLighting.isComplete);
  level->GoToNextManicureStep(false);
  EXPECT_EQ(store->GetInt("MANICURE_STEP"), 6);
}

TEST_F(LevelControllerTest, GoToNextLevelRefusesWhileAStepIsOpen) {
  Load();
  CompleteAllSteps();
  // One open step in either half is enough to refuse the advance; level, client and analytics then
  // stay untouched.
  pedicure->nailPaint.isComplete = false;
  level->GoToNextLevel();
  EXPECT_EQ(store->GetInt("GAME_LEVEL"), 1);
  EXPECT_EQ(store->GetInt("CLIENT_INDEX"), 0);
  EXPECT_TRUE(Analytics().empty());

  pedicure->nailPaint.isComplete = true;
  // Moved away from their start values, so the checks below show that the advance resets them.
  store->SetInt("MANICURE_STEP", 6);
  store->SetInt("MANICURE_COMPLETE", 1);
  // 42.5 has an exact binary form, so the float equals the double in the event. The event must
  // carry the time as it was before being cleared to 0.
  game->levelFinsihTime = 42.5f;
  level->GoToNextLevel();
  EXPECT_EQ(store->GetInt("GAME_LEVEL"), 2);
  EXPECT_EQ(store->GetInt("CLIENT_INDEX"), 1);
  EXPECT_EQ(store->GetInt("MANICURE_STEP"), 1);
  EXPECT_EQ(store->GetInt("MANICURE_COMPLETE"), 0);
  EXPECT_EQ(game->levelFinsihTime, 0.0f);
  ASSERT_EQ(Analytics().size(), 1u);
  EXPECT_EQ(Analytics()[0]["event"], "level_finish");
  EXPECT_EQ(Analytics()[0]["params"]["time"], 42.5);
  const int dress = store->GetInt("CLIENT_DRESS");
  const int hair = store->GetInt("CLIENT_HAIR");
  EXPECT_TRUE(dress >= 0 && dress <= 3) << dress;
  EXPECT_TRUE(hair >= 0 && hair <= 2) << hair;
}

TEST_F(LevelControllerTest, ClientsComeInOrderThenNeverTwiceInARow) {
  Load();
  CompleteAllSteps();  // the in-memory client stays complete across the advances below
  std::set<int> seen;
  // Finishing levels 1 to 4 leads to clients 1 to 4 in turn, so level 4 brings index 4, Olivia.
  // From level 5 on the next client is drawn and must differ from the one just served.
  for (int finished = 1; finished <= 60; ++finished) {
    const int before = store->GetInt("CLIENT_INDEX");
    level->GoToNextLevel();
    const int after = store->GetInt("CLIENT_INDEX");
    ASSERT_EQ(store->GetInt("GAME_LEVEL"), finished + 1);
    if (finished < 5) {
      EXPECT_EQ(after, finished) << "after level " << finished;
    } else {
      EXPECT_NE(after, before) << "after level " << finished;
      EXPECT_TRUE(after >= 0 && after <= 4) << after;
      // Only drawn clients go in, so the ordered first round cannot fill the set. Levels 5 to 60
      // give 56 draws, which makes a client missing by chance very unlikely.
      seen.insert(after);
    }
  }
  // The draw is random, not stuck on two clients.
  EXPECT_EQ(seen.size(), 5u);
}

TEST_F(LevelControllerTest, ResetAllKeepsCoinsAndNailChoices) {
  store->SetInt("GAME_LEVEL", 7);
  store->SetInt("CLIENT_INDEX", 3);
  store->SetInt("MANICURE_STEP", 4);
  store->SetInt("MANICURE_COMPLETE", 1);
  store->SetInt("NAIL_SHAPE_TUTORIAL", 1);
  store->SetInt("VIRTUAL_CURRENCY", 250);
  store->SetInt("FINGER_2_COLOR", 2);
  store->SetInt("char0", 1);
  Load();
  level->ResetAll();
  for (const char* key : {"GAME_LEVEL", "MANICURE_STEP", "PEDICURE_STEP"}) EXPECT_EQ(store->GetInt(key), 1) << key;
  for (const char* key : {"CLIENT_INDEX", "MANICURE_COMPLETE", "NAIL_SHAPE_TUTORIAL", "AUTO_PLAY"}) {
    EXPECT_EQ(store->GetInt(key), 0) << key;
  }
  EXPECT_EQ(store->GetInt("VIRTUAL_CURRENCY"), 250);
  EXPECT_EQ(store->GetInt("FINGER_2_COLOR"), 2);
  EXPECT_EQ(store->GetInt("char0"), 1);
}

// Values the game never writes (hand edits, damaged files) are repaired at start-up, one value
// at a time; everything else in the store stays as it was, and Play then starts the half that
// is open at its step.
TEST_F(LevelControllerTest, OutOfRangeStoredProgressIsRepairedAtStart) {
  struct Case {
    const char* label;
    std::vector<std::pair<const char*, int>> ints;
    std::vector<std::pair<const char*, const char*>> texts;
    std::vector<std::pair<const char*, int>> expected;
    const char* half;  // what Play starts, and at which stage
    int stage;
  };
  // A bad client index is replaced according to the level: level 3 gives 2, the third client in
  // order, while level 12 lies past the ordered round and gives 0. Step 40 depends on whether the
  // half is done: without MANICURE_COMPLETE it returns to 1; with it, it becomes 6, one past
  // Emma's five steps, and Play goes on to the pedicure at stage 2.
  const std::vector<Case> cases = {
      {"client 9 at level 3", {{"CLIENT_INDEX", 9}, {"GAME_LEVEL", 3}}, {}, {{"CLIENT_INDEX", 2}, {"GAME_LEVEL", 3}}, "manicure", 1},
      {"negative client late", {{"CLIENT_INDEX", -1}, {"GAME_LEVEL", 12}}, {}, {{"CLIENT_INDEX", 0}}, "manicure", 1},
      {"level 0", {{"GAME_LEVEL", 0}, {"CLIENT_INDEX", 0}}, {}, {{"GAME_LEVEL", 1}, {"CLIENT_INDEX", 0}}, "manicure", 1},
      {"level as text", {}, {{"GAME_LEVEL", "seven"}}, {{"GAME_LEVEL", 1}}, "manicure", 1},
      {"manicure step 40, half open",
       {{"MANICURE_STEP", 40}, {"PEDICURE_STEP", 3}},
       {},
       {{"MANICURE_STEP", 1}, {"PEDICURE_STEP", 3}},
       "manicure",
       1},
      {"manicure step 40, half done",
       {{"MANICURE_STEP", 40}, {"MANICURE_COMPLETE", 1}, {"PEDICURE_STEP", 2}},
       {},
       {{"MANICURE_STEP", 6}, {"MANICURE_COMPLETE", 1}, {"PEDICURE_STEP", 2}},
       "pedicure",
       2},
      {"negative pedicure step",
       {{"PEDICURE_STEP", -3}, {"MANICURE_STEP", 2}},
       {},
       {{"PEDICURE_STEP", 1}, {"MANICURE_STEP", 2}},
       "manicure",
       2},
      {"pedicure step as text", {}, {{"PEDICURE_STEP", "x"}}, {{"PEDICURE_STEP", 1}}, "manicure", 1},
      {"flag 5, dress 9, hair -2",
       {{"AUTO_PLAY", 5}, {"CLIENT_DRESS", 9}, {"CLIENT_HAIR", -2}},
       {},
       {{"AUTO_PLAY", 0}, {"CLIENT_DRESS", 0}, {"CLIENT_HAIR", 0}},
       "manicure",
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Each case starts on a newly set-up fixture, so the loop calls SetUp() and TearDown() by
    // hand. GoogleTest also runs them around the whole body, so both must bear being called twice
    // in a row.
    SetUp();
    store->SetInt("VIRTUAL_CURRENCY", 77);
    for (const auto& [k, v] : c.ints) store->SetInt(k, v);
    for (const auto& [k, v] : c.texts) store->SetString(k, v);
    Load();
    for (const auto& [k, v] : c.expected) EXPECT_EQ(store->GetInt(k), v) << k;
    EXPECT_EQ(store->GetInt("VIRTUAL_CURRENCY"), 77);
    ASSERT_NE(level->GetManicureStep(), nullptr);
    ASSERT_NE(level->GetPedicureStep(), nullptr);
    PressPlay();
    EXPECT_EQ(GlobalData::isPlayingPedicure, std::string(c.half) == "pedicure");
    const auto starts = Analytics("stage_start");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0]["params"]["name"], c.half);
    EXPECT_EQ(starts[0]["params"]["stage"], c.stage);
    TearDown();
  }
}

// The score of a run and the best score, on the real game scene.
#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "economy/ScoreManager.hpp"
#include "economy/UIVideoOffer.hpp"
#include "layout/GameSceneFixture.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"
#include "screens/UIGameOver.hpp"
#include "screens/UIGamePlay.hpp"
#include "services/AdService.hpp"

namespace {

// Checks how a run's score grows, is shown and becomes the best score, on the real game scene, and
// then the countdown of a video offer on a small scene built by hand. Finished steps add to a
// static score, which the gameplay screen writes out and SetBestScore compares with the stored
// best. As the score is static, it outlives a scene change. The offer's tests advance fixed frames
// and count its callbacks.
class ScoreTest : public GameSceneFixture {};

struct BestCase {
  const char* name;
  int best;  // INT_MIN: no key
  double score;
  int stored;
  // Whether the callback receives true. A first score is stored without it.
  bool celebrated;
};

class BestScore : public ScoreTest, public ::testing::WithParamInterface<BestCase> {};

TEST_P(BestScore, IsStoredCutToAWholeNumberOnlyWhenBeaten) {
  const BestCase& c = GetParam();
  seed = [&c](engine::Store& s) {
    // Without a key the store is left untouched, so the first-score case meets a missing entry and
    // not a stored zero.
    if (c.best != INT_MIN) s.SetInt("best_score_key", c.best);
  };
  Start();
  ScoreManager::score = c.score;
  int calls = 0;
  // Only calls with true are counted; a call with false would leave the count at 0.
  ScoreManager::Instance->SetBestScore([&](bool done) { calls += done ? 1 : 0; });
  EXPECT_EQ(ScoreManager::GetBestScore(), c.stored);
  EXPECT_EQ(calls, c.celebrated ? 1 : 0);
}

// A best of 40 met by 40.0 is not beaten. 12.75 beats 10 and is stored as 12, cut and not rounded
// to 13.
INSTANTIATE_TEST_SUITE_P(Cases, BestScore,
                         ::testing::Values(BestCase{"FirstSmallScore", INT_MIN, 3.0, 3, false},
                                           BestCase{"Equal", 40, 40.0, 40, false}, BestCase{"Beaten", 40, 50.0, 50, true},
                                           BestCase{"Fraction", 10, 12.75, 12, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScoreTest, EachFinishedStepRaisesTheScoreByTenOnTheSalonScreen) {
  Start();
  ScoreManager::Instance->IncreaseScore(7);
  EXPECT_EQ(ScoreManager::score, 0.0) << "no gameplay screen on the menu";
  PressPlay();
  ASSERT_TRUE(UIGamePlay::Instance);
  FinishManicureStep();
  FinishManicureStep();
  EXPECT_EQ(ScoreManager::score, 20.0);
  EXPECT_EQ(UIGamePlay::Instance->score->text, "20");
  // The argument is ignored: 20 becomes 30, not 27.
  ScoreManager::Instance->IncreaseScore(7);
  EXPECT_EQ(ScoreManager::score, 30.0) << "a raise is ten, whatever is asked";
}

TEST_F(ScoreTest, ThePedicuresStepsCountAfterTheManicuresAndTheScoreLastsTheRun) {
  // Emma's last manicure step: its end brings the pedicure screen in place of the manicure's.
  seed = [](engine::Store& s) { s.SetInt("MANICURE_STEP", 5); };
  Start();
  PressPlay();
  FinishManicureStep();
  // A second of frames lets the pedicure screen take over before the flag is read.
  Seconds(1.0);
  ASSERT_TRUE(GlobalData::isPlayingPedicure);
  EXPECT_EQ(ScoreManager::score, 10.0);
  FinishPedicureStep();
  EXPECT_EQ(ScoreManager::score, 20.0);
  // Loading the scene again replaces its objects, but the score stays at 20, so the next step
  // makes 30 and the new screen's label must show the whole total.
  engine->LoadScene(0);
  Seconds(0.2);
  PressPlay();
  FinishPedicureStep();
  EXPECT_EQ(ScoreManager::score, 30.0) << "a return to the menu keeps the run's score";
  EXPECT_EQ(UIGamePlay::Instance->score->text, "30");
}

TEST_F(ScoreTest, TheDisplaysWriteWhatTheyShowAndDoNothingWithoutAnInstance) {
  Start();
  // No game-over screen exists on the menu, so both calls return null. After PressPlay the
  // gameplay display exists and its call returns something.
  EXPECT_EQ(UIGameOverScore::UpdateBestScore(120), nullptr);
  EXPECT_EQ(UIGameOverScore::UpdateCurrentScore(5.0), nullptr);
  PressPlay();
  ASSERT_NE(UIGamePlayScore::UpdateCurrentScore(12.5), nullptr);
  EXPECT_EQ(UIGamePlayScore::Instance->currentScoreText->text, "12.5");
  EXPECT_EQ(UIGamePlayScore::Format(40.0), "40");
}

// The countdown of a video offer: 8 seconds, its skip button from 3.2 seconds on.
struct VideoOfferFixture : ::testing::Test {
  engine::Engine engine;
  UIVideoOffer* offer = nullptr;
  engine::GameObject* skip = nullptr;
  int closed = 0, started = 0, paid = 0;

  // The offer gets its image, skip button and callbacks between BeginBuild and EndBuild, so all of
  // them are in place before the first frame runs.
  void SetUp() override {
    engine.scene().BeginBuild();
    auto& o = engine.scene().CreateObject("VideoOffer");
    offer = &o.AddComponent<UIVideoOffer>();
    skip = &engine.scene().CreateObject("Skip", o);
    auto& fill = engine.scene().CreateObject("Fill", o);
    fill.AddComponent<engine::UIRect>();
    offer->fillImage = &fill.AddComponent<engine::Image>();
    offer->skipButton = skip;
    offer->onClosed.push_back([this] { ++closed; });
    offer->onVideoStarted.push_back([this] { ++started; });
    offer->onVideoFinished.push_back([this] { ++paid; });
    engine.scene().CreateObject("Ads").AddComponent<AdService>();
    engine.scene().EndBuild();
  }
  void Seconds(double s) {
    // The small margin absorbs rounding: ten additions of 0.1 give slightly less than 1.0, which
    // would otherwise run an eleventh frame.
    for (double t = 0; t < s - 1e-9; t += 0.1) engine.Frame(0.1);
  }
};

TEST_F(VideoOfferFixture, RunsEightSecondsShowsSkipAfterThreeAndAFifthAndThenCloses) {
  // 3.1 seconds stop just short of the skip button's 3.2; the next two frames pass it.
  Seconds(3.1);
  EXPECT_FALSE(skip->ActiveSelf());
  Seconds(0.2);
  EXPECT_TRUE(skip->ActiveSelf());
  // The bar loses an eighth per second, so after 3.3 seconds 0.5875 of it is left.
  EXPECT_NEAR(offer->fillImage->FillAmount(), 1.0f - 0.125f * 3.3f, 1e-3f);
  // This brings the total to 8.0 seconds, with the offer still open; at 8.2 it has closed.
  Seconds(4.7);
  EXPECT_EQ(closed, 0);
  Seconds(0.2);
  EXPECT_EQ(closed, 1);
  Seconds(1.0);
  EXPECT_EQ(closed, 1) << "closed once";
}

TEST_F(VideoOfferFixture, ItsButtonAsksForAVideoThatNeverComesSoNothingIsPaid) {
  offer->Click();
  // Ten seconds outlast the whole countdown, so an offer still counting would have closed by now.
  Seconds(10.0);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(paid, 0);
  EXPECT_EQ(closed, 0) << "the countdown stopped at the click";
}

}  // namespace

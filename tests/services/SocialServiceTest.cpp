// The games service as the player meets it: signing in (and trying again after a failure), the
// best scores on the leaderboard, achievements reached by their exact scores once, and the
// windows and messages the buttons open.
#include <algorithm>
#include <cmath>
#include <limits>

#include "economy/ScoreManager.hpp"
#include "platform/GamesService.hpp"
#include "services/ServicesFixture.hpp"
#include "services/SocialService.hpp"
#include "services/UIBanner.hpp"
#include "services/UIGamesServiceView.hpp"

namespace {

using engine::GamesService;

struct SocialServiceTest : ServicesFixture {
  // The score is static and outlives the game a test ran, so it goes back to zero here. Otherwise
  // the next test would start with the points of the last one.
  void TearDown() override {
    ScoreManager::score = 0.0;
    ServicesFixture::TearDown();
  }
  SocialService& Social() { return *SocialService::Instance.Get(); }
  std::vector<GamesService::Score> Leaderboard() { return GamesService::Scores(CONSTANT::LEADERBOARD_ID); }
  // The fixed text stands for "no date yet", so tests can compare two states as plain strings. A
  // score that has no achievement makes at() throw, which fails the test instead of passing
  // quietly.
  std::string Reached(int score) {
    const auto at = GamesService::ReachedAt(Social().ACHIEVEMENT_IDS.at(score));
    return at ? *at : "not reached";
  }
  int Stored(const char* key) { return engine->store().GetInt(key); }
};

TEST_F(SocialServiceTest, SignsInAtStartUnlessThePlayerSignedOutAndTriesAgainAfterAFailure) {
  struct Case {
    const char* what;
    int storedStatus;  // -1: no key
    int storedFailure;
    bool signInFails;
    bool signedIn;
    // The stored status is inverted: 0 goes with a player who is signed in, 1 with one who is not.
    int statusAfter;
    // Tells the two reasons for a status of 1 apart. With a failure of 1 the next start tries
    // again; with 0, or no key at all, the player chose to stay out and the start respects that.
    int failureAfter;
  };
  const Case cases[] = {
      {"first start", -1, -1, false, true, 0, 0},
      {"first start, no service", -1, -1, true, false, 1, 1},
      {"the last sign-in failed", 1, 1, false, true, 0, 0},
      {"the last sign-in failed and this one too", 1, 1, true, false, 1, 1},
      {"the player signed out", 1, 0, false, false, 1, 0},
      {"the player signed out (older save)", 1, -1, false, false, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Several games run inside this one test, so each case begins from a fresh process state. The
    // failure switch and the seed are set after this and before Start, because the sign-in under
    // test happens while the game starts.
    ResetProcessState();
    GamesService::SetSignInFails(c.signInFails);
    // A value of -1 writes nothing, which keeps "key missing" distinct from a stored 0. The case
    // is captured by reference, so the seed is only good within its own turn of the loop.
    seed = [&](engine::Store& s) {
      if (c.storedStatus >= 0) s.SetInt(SocialService::IS_LOGGED_IN, c.storedStatus);
      if (c.storedFailure >= 0) s.SetInt(SocialService::LOGIN_FAILED, c.storedFailure);
    };
    Start();
    EXPECT_EQ(GamesService::IsAuthenticated(), c.signedIn);
    EXPECT_EQ(Stored(SocialService::IS_LOGGED_IN), c.statusAfter);
    EXPECT_EQ(Stored(SocialService::LOGIN_FAILED), c.failureAfter);
    Quit();
  }
}

TEST_F(SocialServiceTest, AServiceSwitchedOffNeitherSignsInNorReports) {
  replaceSeams = [](engine::Scene& s) { s.FindComponent<SocialService>()->isEnabled = false; };
  Start();
  EXPECT_FALSE(GamesService::IsAuthenticated());
  // An explicit sign-in still works with the component disabled. Being signed in matters here: the
  // empty leaderboard below then comes from the switch and not from a missing sign-in.
  SocialService::Login([](bool) {});
  ASSERT_TRUE(GamesService::IsAuthenticated());
  SocialService::SetScore(40);
  EXPECT_TRUE(Leaderboard().empty());
}

TEST_F(SocialServiceTest, TheLeaderboardKeepsTheTenBestScoresOnceEachWithTheDayTheyWereReached) {
  GamesService::SetSignInFails(true);
  seed = [](engine::Store& s) { s.SetInt(CONSTANT::BEST_SCORE_KEY, 40); };
  Start();
  // This score is dropped, not queued: after the later sign-in the board holds one entry, the
  // stored 40, and no 70.
  SocialService::SetScore(70);
  EXPECT_TRUE(Leaderboard().empty()) << "not signed in: nothing is sent";

  GamesService::SetSignInFails(false);
  SocialService::Login([](bool) {});
  // The stored best goes up with the sign-in.
  ASSERT_EQ(Leaderboard().size(), 1u);
  EXPECT_EQ(Leaderboard()[0].score, 40);
  EXPECT_EQ(Leaderboard()[0].date, "2024-03-07 09:05:12");

  // A day later, so that the date shows whether the 40 reported again below kept its first entry
  // or got a new one.
  clock->Set({2024, 3, 8, 9, 5, 12});
  // With the 40 already there this makes twelve different scores: 5, and 10 to 110 in tens. The
  // ten best are 20 to 110, so 10 is pushed out, and 5, arriving last at a full board, finds no
  // place.
  for (int score : {10, 70, 40, 20, 30, 50, 60, 80, 90, 100, 110, 5}) SocialService::SetScore(score);
  const auto scores = Leaderboard();
  ASSERT_EQ(scores.size(), static_cast<size_t>(GamesService::kKeptScores));
  EXPECT_EQ(scores.front().score, 110);
  EXPECT_EQ(scores.back().score, 20);
  // Strictly greater, so this checks the order and the absence of duplicates together.
  for (size_t i = 1; i < scores.size(); ++i) EXPECT_GT(scores[i - 1].score, scores[i].score);
  const auto forty = std::find_if(scores.begin(), scores.end(), [](const auto& s) { return s.score == 40; });
  ASSERT_NE(forty, scores.end());
  EXPECT_EQ(forty->date, "2024-03-07 09:05:12") << "a score reported again keeps its first day";

  // A new best score of the game goes up with it.
  ScoreManager::score = 130.75;
  ScoreManager::Instance->SetBestScore([](bool) {});
  EXPECT_EQ(Leaderboard().front().score, 130);
  EXPECT_EQ(engine->store().GetInt(CONSTANT::BEST_SCORE_KEY), 130);

  // Committed with the frame: the next session finds them.
  Frame();
  engine::Store& s = engine->store();
  // Still ten: the 130 came in at the top and the lowest score made room for it.
  EXPECT_EQ(GamesService::Scores(CONSTANT::LEADERBOARD_ID).size(), 10u);
  // Looks at the stored text itself, since reading through the service alone would not show in
  // what form the list was written.
  EXPECT_NE(s.GetString(GamesService::LeaderboardKey(CONSTANT::LEADERBOARD_ID)).find("\"score\":130"), std::string::npos);
}

TEST_F(SocialServiceTest, ADamagedLeaderboardIsKeptAsideBeforeANewScoreReplacesIt) {
  const std::string key = GamesService::LeaderboardKey(CONSTANT::LEADERBOARD_ID);
  // The first entry is well formed and only the tail is broken. The list still reads as empty: no
  // part of a damaged text is used.
  seed = [&](engine::Store& s) { s.SetString(key, "[{\"score\": 12, \"date\": \"x\"}, garbage"); };
  Start();
  EXPECT_TRUE(Leaderboard().empty());
  SocialService::SetScore(30);
  ASSERT_EQ(Leaderboard().size(), 1u);
  // The old text is kept character for character under a second key, while the new list takes over
  // the usual one.
  EXPECT_EQ(engine->store().GetString(key + "_DAMAGED"), "[{\"score\": 12, \"date\": \"x\"}, garbage");
}

TEST_F(SocialServiceTest, AnAchievementIsReachedByItsExactScoreOnce) {
  struct Case {
    double score;
    int reaches;  // the achievement's score, or 0 for none
  };
  // The fraction is dropped first and then the whole number must match exactly: 75.9 reaches 75,
  // 76.0 reaches nothing, and 4.99 counts as 4. NaN and 1e12 have no int value, so converting them
  // unchecked would be undefined; they must reach nothing.
  const Case cases[] = {{75.9, 75}, {76.0, 0},   {5.0, 5},  {4.99, 0}, {1000.0, 1000}, {-5.0, 0},
                        {std::nan(""), 0}, {1e12, 0}, {500.5, 500}, {50.0, 50}, {200.0, 200}, {100.0, 100}};
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score);
    std::map<int, std::string> before;
    // Taken anew for each case, because achievements from earlier cases stay reached. Everything
    // but the expected one must look the same after the call.
    for (const auto& [score, id] : Social().ACHIEVEMENT_IDS) before[score] = Reached(score);
    ScoreManager::score = c.score;
    Social().UnlockAchievement();
    for (const auto& [score, id] : Social().ACHIEVEMENT_IDS) {
      if (score == c.reaches) {
        EXPECT_EQ(Reached(score), "2024-03-07 09:05:12");
      } else {
        EXPECT_EQ(Reached(score), before[score]) << "achievement " << score;
      }
    }
  }

  // Reaching one again changes nothing and greets nobody (once the six greetings are over).
  for (int i = 0; i < 60 * 30 && UIBanner::Instance->IsShowing(); ++i) Frame();
  ASSERT_FALSE(UIBanner::Instance->IsShowing());
  // An hour later, so a second unlocking of 75 would show up as a changed time.
  clock->Set({2024, 3, 7, 10, 5, 12});
  ScoreManager::score = 75;
  Social().UnlockAchievement();
  EXPECT_EQ(Reached(75), "2024-03-07 09:05:12");
  Frame();
  EXPECT_FALSE(UIBanner::Instance->IsShowing());
}

TEST_F(SocialServiceTest, ReachingAnAchievementShowsABannerAndItsWindowShowsTheMoment) {
  Start();
  ScoreManager::score = 50;
  Social().UnlockAchievement();
  Frame();
  ASSERT_TRUE(UIBanner::Instance->IsShowing());
  EXPECT_EQ(UIBanner::Instance->ShownTitle(), "ACHIEVEMENT REACHED!");
  EXPECT_EQ(UIBanner::Instance->detail->text, "Score 50");
  // Sliding in, holding and sliding out, with 0.2 s to spare.
  Seconds(UIBanner::kHoldSeconds + 2 * UIBanner::kSlideSeconds + 0.2);
  EXPECT_FALSE(UIBanner::Instance->IsShowing());

  SocialService::ShowAchievement();
  UIAchievementsView& window = *UIAchievementsView::Instance.Get();
  ASSERT_TRUE(window.IsOpen());
  // In score order: 5, 50, 75, ...
  EXPECT_EQ(window.rows[0].text->text, "Score 5");
  EXPECT_EQ(window.rows[0].detail->text, "Reach a score of 5");
  // The score was set straight to 50, so 5 was never met and stays locked: a higher score does not
  // grant the lower achievements.
  EXPECT_EQ(window.rows[0].medal->sprite, window.lockedSprite);
  EXPECT_EQ(window.rows[1].detail->text, "Reached 7 Mar 2024, 09:05");
  EXPECT_EQ(window.rows[1].medal->sprite, window.reachedSprite);
  EXPECT_EQ(window.rows[6].text->text, "Score 1,000");
  // The back key closes it.
  engine->input().PushKey(engine::Key::Back);
  Frame();
  EXPECT_FALSE(window.IsOpen());
}

TEST_F(SocialServiceTest, WithoutTheServiceTheButtonsSayThereIsANetworkProblem) {
  GamesService::SetSignInFails(true);
  Start();
  SocialService::ShowAchievement();
  Seconds(0.5);
  ASSERT_TRUE(Box().IsOpen());
  EXPECT_EQ(BoxText(), SocialService::kNetworkProblem);
  EXPECT_EQ(BoxButton(true), "") << "no submit button";
  EXPECT_EQ(BoxButton(false), "OK");
  EXPECT_FALSE(UIAchievementsView::Instance->IsOpen());
}

TEST_F(SocialServiceTest, AGamesServiceButtonSignsInAgainAfterAFailedStart) {
  GamesService::SetSignInFails(true);
  StartOnTheResult();
  ASSERT_FALSE(GamesService::IsAuthenticated());
  // The service is back, but nothing signs in by itself. The tap on the button below does it, and
  // the same tap goes on to open the window.
  GamesService::SetSignInFails(false);
  // The trophy buttons are on the visit's summary, after the result.
  TapButton("NextClientButton");
  Seconds(1.5);
  TapButton("LeaderboardButton");
  EXPECT_TRUE(GamesService::IsAuthenticated());
  EXPECT_EQ(Stored(SocialService::IS_LOGGED_IN), 0);
  UILeaderboardView& window = *UILeaderboardView::Instance.Get();
  ASSERT_TRUE(window.IsOpen());
  EXPECT_TRUE(window.emptyNote->ActiveSelf()) << "no best score yet";
  // The connection line answers on a later frame: offline, here.
  Frame();
  Frame();
  EXPECT_EQ(window.statusText->text, "Offline: everything is kept on this device");
  TapButton("CloseButton");
  EXPECT_FALSE(window.IsOpen());
}

TEST_F(SocialServiceTest, TheLeaderboardWindowRanksTheScoresWithOrdinals) {
  // The sign-in at the start sends the stored best, so 12345 takes first place without a SetScore
  // call.
  seed = [](engine::Store& s) { s.SetInt(CONSTANT::BEST_SCORE_KEY, 12345); };
  Start();
  for (int score : {20, 3}) SocialService::SetScore(score);
  SocialService::ShowLeaderBoard();
  UILeaderboardView& window = *UILeaderboardView::Instance.Get();
  ASSERT_TRUE(window.IsOpen());
  EXPECT_EQ(window.rows[0].medalText->text, "1st");
  // 12345 is 12.345 thousand, shown with one decimal.
  EXPECT_EQ(window.rows[0].text->text, "12.3K points");
  EXPECT_EQ(window.rows[1].medalText->text, "2nd");
  EXPECT_EQ(window.rows[2].medalText->text, "3rd");
  EXPECT_EQ(window.rows[2].detail->text, "7 Mar 2024, 09:05");
  // Three scores fill three rows; a row without a score is hidden, not left blank.
  EXPECT_FALSE(window.rows[3].root->ActiveSelf());
  EXPECT_FALSE(window.emptyNote->ActiveSelf());
}

}  // namespace

// In play the score rises by ten a step; the achievements it steps over are reached on the way.
TEST_F(SocialServiceTest, FinishedStepsReachTheAchievementsTheScorePasses) {
  Start();
  PressPlay();
  // Checks both directions: the listed achievements are reached and the others are not.
  const auto expectReached = [&](std::vector<int> reached) {
    SCOPED_TRACE(ScoreManager::score);
    for (const auto& [score, id] : Social().ACHIEVEMENT_IDS) {
      const bool expected = std::find(reached.begin(), reached.end(), score) != reached.end();
      EXPECT_EQ(Reached(score) != "not reached", expected) << "achievement " << score;
    }
  };
  // The score is now 10. A look at 10 alone would find no achievement, so 5 has to be met on the
  // way up.
  FinishManicureStep();
  expectReached({5});
  // Four more steps bring the score to 50, this time landing on the achievement itself.
  for (int i = 0; i < 4; ++i) FinishManicureStep();
  expectReached({5, 50});
  // The last manicure step brings the pedicure, whose steps count on.
  Seconds(1.0);
  // From 50 to 80, which passes 75 and stays below 100.
  for (int i = 0; i < 3; ++i) FinishPedicureStep();
  expectReached({5, 50, 75});
}

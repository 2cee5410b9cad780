// The rating prompt's turn, with the fake wall clock, and its answers, on the real game scene.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GlobalData.hpp"
#include "economy/RateService.hpp"
#include "layout/GameOverLayout.hpp"
#include "layout/GameSceneFixture.hpp"
#include "platform/ui/Label.hpp"
#include "services/AdService.hpp"
#include "ui/PopUp.hpp"

namespace {

// Checks when the rating prompt gets its turn and what its answers leave behind. Each test seeds
// the store, starts the game scene, asks the rule, moves the fake clock and compares the time text
// kept under kKey. The first ask of a run is refused whatever is stored, so several tests spend
// one ask before the one they check. The later tests show the prompt and tap its buttons, or play
// up to the end-of-visit page.
constexpr long long kHour = 3600;
constexpr const char* kKey = "DAILY_RATE_TIME";

class RateTest : public GameSceneFixture {
 protected:
  RateService& Rate() { return *RateService::Instance.Get(); }
  bool Ask() { return Rate().IsToShowDailyRating(); }
  // The seed is set before Start so that the scene comes up on the prepared store; nullptr leaves
  // a fresh install. It returns void because ASSERT_TRUE needs that.
  void StartWith(std::function<void(engine::Store&)> s) {
    seed = std::move(s);
    Start();
    ASSERT_TRUE(RateService::Instance);
  }
};

TEST_F(RateTest, TheFirstAskOfARunIsNeverItsTurnAndTouchesNothing) {
  StartWith([](engine::Store& s) { s.SetString(kKey, "2024_3_1_9_0_0"); });
  EXPECT_FALSE(Ask());
  EXPECT_EQ(store->GetString(kKey), "2024_3_1_9_0_0");
  EXPECT_TRUE(Ask()) << "six days after it was offered, the second ask is its turn";
}

TEST_F(RateTest, OnAFreshInstallTheWaitStartsAtTheSecondAskAndLastsFourHours) {
  StartWith(nullptr);
  EXPECT_FALSE(Ask());
  EXPECT_FALSE(store->HasKey(kKey));
  // The second ask finds no stamp, so it writes the present time, 9:05:00, and the wait counts
  // from there.
  EXPECT_FALSE(Ask());
  EXPECT_EQ(store->GetString(kKey), "2024_3_7_9_5_0");
  // 14340 seconds bring the clock to 13:04:00, a minute short. The next 60 make it exactly four
  // hours, which already counts as enough.
  clock->Advance(4 * kHour - 60);
  EXPECT_FALSE(Ask());
  clock->Advance(60);
  EXPECT_TRUE(Ask());
  EXPECT_TRUE(Ask()) << "the turn stays until the prompt is shown";
  // Showing the prompt, not answering it, renews the stamp, so the next ask is refused again.
  Rate().ShowRatingPopUp();
  EXPECT_EQ(store->GetString(kKey), "2024_3_7_13_5_0");
  EXPECT_FALSE(Ask());
}

struct BrokenStampCase {
  const char* name;
  const char* stamp;
};

class RateBrokenStamp : public RateTest, public ::testing::WithParamInterface<BrokenStampCase> {};

TEST_P(RateBrokenStamp, AnUnreadableOrFutureStampStartsTheWaitAgainFromNow) {
  StartWith([](engine::Store& s) { s.SetString(kKey, GetParam().stamp); });
  // This spends the run's first ask; only the second one looks at the stamp.
  Ask();
  EXPECT_FALSE(Ask());
  EXPECT_EQ(store->GetString(kKey), "2024_3_7_9_5_0");
  clock->Advance(4 * kHour);
  EXPECT_TRUE(Ask());
}

// 30 February has the right form but is no real date. The 2025 stamp lies ahead of the clock, and
// honouring it would hold the prompt back for almost ten months.
INSTANTIATE_TEST_SUITE_P(Cases, RateBrokenStamp,
                         ::testing::Values(BrokenStampCase{"Unreadable", "2024_2_30_9_0_0"},
                                           BrokenStampCase{"Text", "soon"},
                                           BrokenStampCase{"ClockTurnedBack", "2025_1_1_0_0_0"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RateTest, OnceAcceptedAnyNonZeroFlagEndsItsTurnsForGood) {
  for (int flag : {1, 7, -3}) {
    SCOPED_TRACE(flag);
    StartWith([flag](engine::Store& s) {
      // The wait since 2020 is long over, so from the second ask on only the flag can cause a
      // refusal.
      s.SetInt("ALREADY_RATED", flag);
      s.SetString(kKey, "2020_1_1_0_0_0");
    });
    // The count is static, so it is put back to zero to make every round begin like a new run.
    RateService::RATE_SHOW_COUNT = 0;
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Ask());
    EXPECT_EQ(store->GetString(kKey), "2020_1_1_0_0_0");
    Quit();
  }
}

TEST_F(RateTest, InDebugTheWaitIsFourSeconds) {
  // The stamp is three seconds before the clock's 9:05:00, so one more second completes the four.
  StartWith([](engine::Store& s) { s.SetString(kKey, "2024_3_7_9_4_57"); });
  Rate().debug = true;
  Ask();
  EXPECT_FALSE(Ask());
  clock->Advance(1);
  EXPECT_TRUE(Ask());
}

TEST_F(RateTest, YesStoresTheFlagThenOpensTheStorePageAndTheTurnNeverComesAgain) {
  StartWith(nullptr);
  Rate().ShowRatingPopUp();
  Seconds(0.5);
  ASSERT_TRUE(PopUp::Instance->IsOpen());
  EXPECT_EQ(PopUp::Instance->details->text, RateService::kQuestion);
  EXPECT_EQ(store->GetString(kKey), "2024_3_7_9_5_0") << "stored when offered";
  ASSERT_TRUE(TapButton("Submit"));
  Seconds(0.6);
  EXPECT_EQ(store->GetInt("ALREADY_RATED"), 1);
  ASSERT_EQ(openedUrls.size(), 1u);
  EXPECT_EQ(openedUrls[0], CONSTANT::RATE_URL);
  // Thirty days outlast the wait. The first of the three asks would be refused anyway; the other
  // two show that the flag decides.
  clock->Advance(30 * 24 * kHour);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(Ask());
}

TEST_F(RateTest, NoStoresNothingButTheOfferTime) {
  StartWith(nullptr);
  // With the first ask spent here, the last one depends on the wait alone.
  Ask();
  Rate().ShowRatingPopUp();
  Seconds(0.5);
  ASSERT_TRUE(TapButton("Cancel"));
  Seconds(0.6);
  EXPECT_FALSE(store->HasKey("ALREADY_RATED"));
  EXPECT_TRUE(openedUrls.empty());
  EXPECT_EQ(store->GetString(kKey), "2024_3_7_9_5_0");
  clock->Advance(4 * kHour);
  EXPECT_TRUE(Ask()) << "asked again four hours later";
}

// The end-of-visit page asks the rule when its menu opens: its turn shows the prompt, otherwise
// one advert opportunity is counted.
struct EndOfVisitCase {
  const char* name;
  // Goes into RATE_SHOW_COUNT: 0 makes the page's own ask the first of the run, 1 makes it a later
  // one.
  int askedBefore;
  bool prompt;
};

class RateAtEndOfVisit : public RateTest, public ::testing::WithParamInterface<EndOfVisitCase> {};

TEST_P(RateAtEndOfVisit, ThePromptsTurnOrOneAdvertOpportunity) {
  StartWith([](engine::Store& s) {
    s.SetInt("MANICURE_STEP", 6);
    s.SetInt("PEDICURE_STEP", 6);
    s.SetInt("MANICURE_COMPLETE", 1);
    // A day-old stamp is past the four hours, so only the number of earlier asks separates the two
    // cases.
    s.SetString(kKey, "2024_3_6_9_0_0");
  });
  RateService::RATE_SHOW_COUNT = GetParam().askedBefore;
  // Read after the start, so that the comparison at the end sees only what this visit adds.
  const int count = AdService::Instance->CURRENT_COUNT;
  PressPlay();
  Seconds(2.0);
  ASSERT_TRUE(TapButton("NextClientButton"));
  Seconds(2.5);
  ASSERT_EQ(CurrentPage(), GameOverLayout::kPage);
  EXPECT_EQ(PopUp::Instance->IsOpen(), GetParam().prompt);
  EXPECT_EQ(AdService::Instance->CURRENT_COUNT, GetParam().prompt ? count : count + 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, RateAtEndOfVisit,
                         ::testing::Values(EndOfVisitCase{"FirstOfTheRun", 0, false}, EndOfVisitCase{"Later", 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

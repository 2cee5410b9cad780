// The automatic player between levels, on the real game scene through pointer input only: it
// takes the free gift when one is offered, collects coins from the coin offer until an item is
// affordable, buys one in the item shop, answers the rating prompt, and goes on to the next
// client. Emma's visit is stored as done, so Play leads straight to her result.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "autoplay/AutoPlayer.hpp"
#include "layout/GameSceneFixture.hpp"
#include "economy/RateService.hpp"
#include "layout/ShopLayout.hpp"
#include "ui/PopUp.hpp"

namespace {

class ShellPlays : public GameSceneFixture {
 protected:
  // Runs the player until it has finished `levels` levels (or gives up); true when it finished.
  bool Autoplay(int levels, std::uint64_t seedValue = 7) {
    AutoPlayer::Options options;
    options.levels = levels;
    options.seed = seedValue;
    options.frameBoundPerLevel = 60 * 90;
    player = std::make_unique<AutoPlayer>(*engine, options);
    for (long long f = 0; f < 60LL * 120 * levels && !player->Finished() && !player->Failed(); ++f) {
      player->BeforeFrame();
      Frame();
    }
    return player->Finished();
  }

  static void VisitDone(engine::Store& s) {
    s.SetInt("MANICURE_STEP", 6);
    s.SetInt("PEDICURE_STEP", 6);
    s.SetInt("MANICURE_COMPLETE", 1);
  }

  int OwnedItems() {
    int owned = 0;
    for (const ShopLayout::Item& item : ShopLayout::Items()) owned += store->GetInt(item.id) == 1 ? 1 : 0;
    return owned;
  }

  std::unique_ptr<AutoPlayer> player;
};

TEST_F(ShellPlays, TakesTheFirstGiftCollectsCoinsBuysAnItemAndGoesOnToTheNextClient) {
  seed = VisitDone;
  Start();
  ASSERT_TRUE(Autoplay(1)) << player->Message();
  EXPECT_EQ(store->GetInt("GAME_LEVEL"), 2);
  EXPECT_EQ(store->GetInt("FIRST_TIME_OFFER"), 1) << "the first gift was taken";
  EXPECT_EQ(OwnedItems(), 3) << "the two first items and one bought";
  // 20 from the gift box, 50 per collection until 100 is reached (two), less 100 for the item.
  EXPECT_EQ(store->GetInt("VIRTUAL_CURRENCY"), 20);
}

TEST_F(ShellPlays, TakesTheDailyGiftSixHoursAfterTheLastAndAnswersTheRatingPrompt) {
  seed = [](engine::Store& s) {
    VisitDone(s);
    s.SetInt("FIRST_TIME_OFFER", 1);
    // Seven hours before the clock's 2024-03-07 09:05.
    s.SetString("DAILY_OFFER_TIME", "2024_3_7_2_5_0");
    s.SetString("DAILY_RATE_TIME", "2024_3_6_9_5_0");
    s.SetInt("VIRTUAL_CURRENCY", 500);
    s.SetInt("char1", 1);
  };
  // This run's end-of-visit page is the rating rule's second ask.
  RateService::RATE_SHOW_COUNT = 1;
  Start();
  ASSERT_TRUE(Autoplay(1)) << player->Message();
  EXPECT_EQ(store->GetString("DAILY_OFFER_TIME"), "2024_3_7_9_5_0") << "the gift was taken now";
  EXPECT_EQ(store->GetString("DAILY_RATE_TIME"), "2024_3_7_9_5_0") << "the prompt was shown";
  EXPECT_FALSE(PopUp::Instance && PopUp::Instance->IsOpen()) << "and answered";
  // 500 + 20 from the gift, less the one item bought.
  EXPECT_EQ(store->GetInt("VIRTUAL_CURRENCY"), 420);
  EXPECT_EQ(OwnedItems(), 4);
}

}  // namespace

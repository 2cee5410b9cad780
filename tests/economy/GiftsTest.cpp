// Gifts and offers on the real game scene, with the fake wall clock: when the free gift is
// offered (and when it waits), what opening it pays, the coin offer and the character gift.
#include <string>

#include <gtest/gtest.h>

#include "core/TimeStamp.hpp"
#include "economy/CoinWallet.hpp"
#include "economy/IncentivePopUp.hpp"
#include "economy/IncentiveService.hpp"
#include "economy/ItemInfo.hpp"
#include "economy/UICharacterGift.hpp"
#include "economy/UIFreeGift.hpp"
#include "layout/GameOverLayout.hpp"
#include "layout/GameSceneFixture.hpp"
#include "layout/IncentiveLayout.hpp"
#include "layout/ShopLayout.hpp"
#include "platform/ui/Label.hpp"
#include "services/AdService.hpp"
#include "ui/PopUp.hpp"

namespace {

constexpr const char* kCoins = "VIRTUAL_CURRENCY";
constexpr long long kHour = 3600;

class GiftTest : public GameSceneFixture {
 protected:
  bool GiftOffered() { return FindActive("FreeGiftButton") != nullptr; }
  // The menu starts again (a return to it), with the clock where it is.
  void ReturnToMenu() {
    engine->LoadScene(0);
    Frame();
    Frame();
  }
  int Coins() { return store->GetInt(kCoins); }
  std::string Message() {
    IncentivePopUp* p = IncentivePopUp::Instance.Get();
    return p && p->details ? p->details->text : "";
  }
  // Emma's visit done, so Play leads to her result, and from there to the end-of-visit page.
  static void VisitDone(engine::Store& s) {
    s.SetInt("MANICURE_STEP", 6);
    s.SetInt("PEDICURE_STEP", 6);
    s.SetInt("MANICURE_COMPLETE", 1);
  }
  // Taps the button `child` of the active object `parent` (an offer box's own button).
  void TapChild(const char* parent, const char* child) {
    engine::GameObject* o = FindActive(parent);
    ASSERT_NE(o, nullptr) << parent;
    engine::Transform* t = o->transform().Find(child);
    ASSERT_NE(t, nullptr) << child;
    Tap(t->gameObject().GetComponent<engine::UIRect>()->ScreenRect().Center());
  }
  void GoToEndOfVisit() {
    PressPlay();
    Seconds(2.0);
    ASSERT_TRUE(TapButton("NextClientButton"));
    Seconds(1.5);
    ASSERT_EQ(CurrentPage(), GameOverLayout::kPage);
  }
};

// The free gift's turn. `stamp` is what "DAILY_OFFER_TIME" holds at start ("" absent), the
// first-time gift having been used; the clock is moved by `later` seconds before the menu is
// shown again.
struct TurnCase {
  const char* name;
  const char* stamp;
  long long later;
  bool offeredAtStart;
  bool offeredLater;
};

class FreeGiftTurn : public GiftTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(FreeGiftTurn, ComesSixHoursAfterItWasTakenAndNeverEarly) {
  const TurnCase& c = GetParam();
  seed = [&c](engine::Store& s) {
    s.SetInt("FIRST_TIME_OFFER", 1);
    if (*c.stamp) s.SetString("DAILY_OFFER_TIME", c.stamp);
  };
  Start();
  Frame();
  EXPECT_EQ(GiftOffered(), c.offeredAtStart);
  clock->Advance(c.later);
  ReturnToMenu();
  EXPECT_EQ(GiftOffered(), c.offeredLater);
  // Whatever was stored, a readable stamp no later than the clock is left behind.
  const auto stored = TimeStamp::Read(*store, "DAILY_OFFER_TIME");
  ASSERT_TRUE(stored.has_value()) << store->GetString("DAILY_OFFER_TIME");
  EXPECT_LE(*stored, clock->Now());
}

// The clock starts at 2024-03-07 09:05:00.
INSTANTIATE_TEST_SUITE_P(
    Cases, FreeGiftTurn,
    ::testing::Values(TurnCase{"JustTaken", "2024_3_7_9_5_0", 6 * kHour - 60, false, false},
                      TurnCase{"SixHoursAfter", "2024_3_7_9_5_0", 6 * kHour, false, true},
                      TurnCase{"ADayLater", "2024_3_6_9_5_0", 0, true, true},
                      // The clock was turned back: the stamp lies ahead. The wait starts again
                      // from now instead of lasting until the clock catches up, or never.
                      TurnCase{"ClockTurnedBack", "2024_3_8_20_0_0", 6 * kHour - 60, false, false},
                      TurnCase{"ClockTurnedBackThenSixHours", "2024_3_8_20_0_0", 6 * kHour, false, true},
                      // An unreadable stamp is no gift: the wait starts from now.
                      TurnCase{"Unreadable", "2024_13_40_9_5_0", 6 * kHour - 60, false, false},
                      TurnCase{"UnreadableThenSixHours", "yesterday", 6 * kHour, false, true},
                      // No stamp at all (an older store): it is written now, the wait begins.
                      TurnCase{"NoStamp", "", 6 * kHour, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GiftTest, TheFirstGiftComesAtOnceAndOpeningItPaysOnceAndStartsTheWait) {
  Start();
  Frame();
  ASSERT_TRUE(GiftOffered()) << "a new player's first gift does not wait";
  ASSERT_TRUE(TapButton("FreeGiftButton"));
  Seconds(0.6);
  UIFreeGift* gift = UIFreeGift::Instance.Get();
  ASSERT_NE(gift, nullptr);
  ASSERT_TRUE(TapButton("GiftBox"));
  // Taken the moment the box is tapped, before it opens.
  EXPECT_EQ(store->GetString("DAILY_OFFER_TIME"), "2024_3_7_9_5_0");
  EXPECT_EQ(store->GetInt("FIRST_TIME_OFFER"), 1);
  EXPECT_EQ(Coins(), 0);
  // A second tap while the lid lifts opens nothing more.
  ASSERT_TRUE(TapButton("GiftBox"));
  Seconds(1.5);
  EXPECT_EQ(Coins(), 20);
  EXPECT_EQ(gift->UIGiftValue->text, "20");
  ASSERT_TRUE(TapButton("BackButton"));
  Seconds(0.6);
  EXPECT_EQ(FindActive(IncentiveLayout::kFreeGiftPanel), nullptr);
  EXPECT_FALSE(GiftOffered()) << "the menu's gift button goes once the gift is taken";
  EXPECT_EQ(Coins(), 20);
}

TEST_F(GiftTest, TheBackKeyClosesTheGiftPanelOnlyWhileTheBoxIsNotOpening) {
  Start();
  Frame();
  ASSERT_TRUE(TapButton("FreeGiftButton"));
  Seconds(0.6);
  ASSERT_TRUE(TapButton("GiftBox"));
  engine->input().PushKey(engine::Key::Back);
  Frame();
  EXPECT_NE(FindActive(IncentiveLayout::kFreeGiftPanel), nullptr) << "the coins are on their way";
  Seconds(1.5);
  engine->input().PushKey(engine::Key::Back);
  Seconds(0.6);
  EXPECT_EQ(FindActive(IncentiveLayout::kFreeGiftPanel), nullptr);
  EXPECT_FALSE(PopUp::Instance->IsOpen()) << "and no exit question";
}

TEST_F(GiftTest, TheEndOfVisitFreeGiftPaysTwentyFiveAndStartsTheWait) {
  seed = VisitDone;
  Start();
  GoToEndOfVisit();
  ASSERT_NE(FindActive("FreeGiftOffer"), nullptr);
  TapChild("FreeGiftOffer", "Button");
  Seconds(0.5);
  EXPECT_EQ(Coins(), 25);
  EXPECT_EQ(Message(), "25 COINS!");
  EXPECT_EQ(store->GetInt("FIRST_TIME_OFFER"), 1);
  EXPECT_EQ(store->GetString("DAILY_OFFER_TIME"), "2024_3_7_9_5_0");
  EXPECT_EQ(FindActive("FreeGiftOffer"), nullptr) << "the box is gone";
  ASSERT_TRUE(TapButton("OkButton"));
  Seconds(0.6);
  EXPECT_FALSE(IncentivePopUp::Instance->IsOpen());
}

TEST_F(GiftTest, TheCoinOfferGivesFiftyAndShowsNoVideoButton) {
  Start();
  Frame();
  ASSERT_FALSE(AdService::IsVideoAvailable()) << "no advert network is connected";
  ASSERT_TRUE(TapButton("CoinDisplay"));
  Seconds(0.5);
  ASSERT_TRUE(IncentivePopUp::Instance->IsCoinOfferShown());
  EXPECT_EQ(FindActive("WatchAdButton"), nullptr);
  ASSERT_TRUE(TapButton("CoinButton"));
  Seconds(0.5);
  EXPECT_EQ(Coins(), 50);
  EXPECT_EQ(Message(), "50 COINS!");
  EXPECT_FALSE(IncentivePopUp::Instance->IsCoinOfferShown()) << "the message replaces the offer";
  EXPECT_EQ(FindActive("CoinDisplay")->transform().Find("Balance")->gameObject().GetComponent<engine::Label>()->text, "50");
  // The back key closes the message as well as its button would.
  engine->input().PushKey(engine::Key::Back);
  Seconds(0.6);
  EXPECT_FALSE(IncentivePopUp::Instance->IsOpen());
  EXPECT_FALSE(PopUp::Instance->IsOpen());
}

TEST_F(GiftTest, TheCharacterGiftBuysARandomItemOnceAndClosingSelectsIt) {
  seed = [](engine::Store& s) {
    VisitDone(s);
    s.SetInt(kCoins, 150);
  };
  Start();
  GoToEndOfVisit();
  engine::GameObject* offer = FindActive("UnlockItemOffer");
  ASSERT_NE(offer, nullptr) << "150 coins can buy a surprise";
  TapChild("UnlockItemOffer", "Button");
  Seconds(0.6);
  UICharacterGift* gift = UICharacterGift::Instance.Get();
  ASSERT_NE(gift, nullptr);
  ASSERT_TRUE(TapButton("UseCoinButton"));
  Frame();
  // Pressed again while the box opens: one purchase only.
  gift->OpenGiftBox();
  Seconds(2.0);
  EXPECT_EQ(Coins(), 50);
  ASSERT_TRUE(gift->info);
  const std::string won = gift->info->Id();
  EXPECT_TRUE(CoinWallet::IsPurchased(won));
  EXPECT_NE(won, "char0");
  EXPECT_NE(won, "stick0");
  int owned = 0;
  for (const ShopLayout::Item& item : ShopLayout::Items()) owned += CoinWallet::IsPurchased(item.id) ? 1 : 0;
  EXPECT_EQ(owned, 3);
  ASSERT_TRUE(TapButton("BackButton"));
  Seconds(0.6);
  EXPECT_EQ(store->GetString(gift->info->key), won) << "closing the gift selects the new item";
  EXPECT_EQ(FindActive(IncentiveLayout::kCharacterGiftPanel), nullptr);
  EXPECT_EQ(FindActive("UnlockItemOffer"), nullptr) << "50 coins buy no further surprise";
}

TEST_F(GiftTest, ACharacterGiftTheCoinsCannotPayOpensTheCoinOfferInstead) {
  seed = [](engine::Store& s) { s.SetInt(kCoins, 40); };
  Start();
  IncentiveLayout::OpenCharacterGift();
  Seconds(0.6);
  ASSERT_TRUE(TapButton("UseCoinButton"));
  Seconds(0.5);
  EXPECT_EQ(Coins(), 40);
  EXPECT_FALSE(UICharacterGift::Instance->info);
  EXPECT_TRUE(IncentivePopUp::Instance->IsCoinOfferShown());
}

}  // namespace

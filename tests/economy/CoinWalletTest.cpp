// The coin wallet and purchases on the real game scene: balances never go below zero, a refused
// purchase changes nothing, and what is bought in the item shop stays owned across restarts.
#include <climits>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "economy/CoinWallet.hpp"
#include "economy/IncentivePopUp.hpp"
#include "economy/ItemInfo.hpp"
#include "economy/PurchaseManager.hpp"
#include "layout/GameSceneFixture.hpp"
#include "layout/PageLayout.hpp"
#include "layout/ShopLayout.hpp"
#include "platform/ui/Label.hpp"
#include "screens/UIPurchase.hpp"
#include "services/SoundManager.hpp"
#include "support/TempDir.hpp"

namespace {

constexpr const char* kCoins = "VIRTUAL_CURRENCY";

// Base for the wallet tests. A test seeds the store and starts the scene, calls Watch() if it
// needs the announcements, then works through CoinWallet or by tapping the shop. Watch() comes
// after the start, so `changes` holds only what the test itself causes.
class WalletTest : public GameSceneFixture {
 protected:
  void StartWithCoins(int coins) {
    // The seed is stored now and used by Start(), so `coins` is captured by value; a reference
    // would depend on this call's parameter still being alive.
    seed = [coins](engine::Store& s) { s.SetInt(kCoins, coins); };
    Start();
  }
  // Every wallet change as it is announced: (id, success).
  void Watch() {
    changes.clear();
    token = CoinWallet::OnWalletChanged.Subscribe([this](const std::string& id, bool ok) { changes.emplace_back(id, ok); });
  }
  void TearDown() override {
    // OnWalletChanged is static and the subscribed lambda holds `this`, so it must be removed
    // before the fixture is destroyed, or a later change would call into a dead object.
    CoinWallet::OnWalletChanged.Unsubscribe(token);
    GameSceneFixture::TearDown();
  }
  void OpenShop() {
    // A failed ASSERT in a helper leaves only the helper; the calling test still runs on.
    ASSERT_TRUE(TapButton("ShopButton"));
    Seconds(1.2);
    ASSERT_EQ(CurrentPage(), PageLayout::kPurchase);
  }
  engine::GameObject* Card(const std::string& id) { return FindActive(id); }
  // A card that is not active counts as not locked.
  bool Locked(const std::string& id) {
    engine::GameObject* card = Card(id);
    return card && card->GetComponent<ItemInfo>()->locker->ActiveSelf();
  }
  // Gives an empty text when the display or its "Balance" child is not found, so a comparison with
  // an amount fails instead of crashing.
  std::string Shown(const char* display) {
    engine::GameObject* o = FindActive(display);
    engine::Transform* t = o ? o->transform().Find("Balance") : nullptr;
    return t ? t->gameObject().GetComponent<engine::Label>()->text : "";
  }
  // `slot` is a pointer to member that picks which of the manager's sources to ask. It gives false
  // when the manager or that source is absent.
  bool Played(SoundManager::Source SoundManager::*slot) {
    SoundManager* sounds = SoundManager::Instance.Get();
    return sounds && (sounds->*slot) && (sounds->*slot)->IsPlaying();
  }

  std::vector<std::pair<std::string, bool>> changes;
  int token = 0;
};

struct GrantCase {
  const char* name;
  int stored;  // INT_MIN: no key
  int amount;
  int expected;
  bool success;
};

class WalletGrant : public WalletTest, public ::testing::WithParamInterface<GrantCase> {};

TEST_P(WalletGrant, NeverLeavesABalanceBelowZeroOrPastTheLargestNumber) {
  const GrantCase& c = GetParam();
  // INT_MIN serves as a marker, never as a balance: the scene starts without seeding the coins
  // key.
  if (c.stored == INT_MIN) {
    Start();
  } else {
    StartWithCoins(c.stored);
  }
  Watch();
  CoinWallet::GiveProduct(kCoins, c.amount);
  EXPECT_EQ(store->GetInt(kCoins), c.expected);
  EXPECT_GE(CoinWallet::GetBalance(kCoins), 0);
  // A refusal is announced too, once and with success false, so listeners hear of both outcomes.
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0], std::make_pair(std::string(kCoins), c.success));
}

// A negative amount spends: 80 - 50 leaves 30, while 40 - 50 would fall below zero, so the 40
// stays. INT_MAX - 5 plus 10 would overflow and is refused whole, not cut down to the limit. The
// damaged -30 counts as 0, so a gift of 25 gives 25, not -5.
INSTANTIATE_TEST_SUITE_P(
    Cases, WalletGrant,
    ::testing::Values(GrantCase{"FreshInstall", INT_MIN, 25, 25, true}, GrantCase{"Spend", 80, -50, 30, true},
                      GrantCase{"SpendMoreThanThere", 40, -50, 40, false},
                      GrantCase{"PastTheLargestNumber", INT_MAX - 5, 10, INT_MAX - 5, false},
                      // A damaged negative balance counts as empty and is never paid out.
                      GrantCase{"DamagedNegative", -30, 25, 25, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct BuyCase {
  const char* name;
  int balance;
  const char* id;
  bool bought;
  int balanceAfter;
};

class WalletBuy : public WalletTest, public ::testing::WithParamInterface<BuyCase> {};

TEST_P(WalletBuy, PaysTheCataloguePriceOrChangesNothing) {
  const BuyCase& c = GetParam();
  StartWithCoins(c.balance);
  Watch();
  EXPECT_EQ(CoinWallet::Buy(c.id), c.bought);
  EXPECT_EQ(store->GetInt(kCoins), c.balanceAfter);
  // The first pet is owned without being bought, so it reads as purchased although Buy() refuses
  // it.
  EXPECT_EQ(CoinWallet::IsPurchased(c.id), c.bought || std::string(c.id) == "char0");
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].second, c.bought);
}

// The items cost 100: 150 leaves 50, exactly 100 leaves 0, and 99 is refused. The last three cases
// have coins enough and fail on the id alone.
INSTANTIATE_TEST_SUITE_P(Cases, WalletBuy,
                         ::testing::Values(BuyCase{"Enough", 150, "char1", true, 50}, BuyCase{"Exactly", 100, "stick3", true, 0},
                                           BuyCase{"Short", 99, "char1", false, 99},
                                           BuyCase{"IdIsCaseSensitive", 150, "CHAR1", false, 150},
                                           BuyCase{"NotForSale", 150, "char0", false, 150},
                                           BuyCase{"Unknown", 150, "char9", false, 150}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WalletTest, OnlyTheStoredValueOneMeansOwned) {
  seed = [](engine::Store& s) {
    // Neither another number nor the text "1" counts as ownership; only the integer 1 does.
    s.SetInt("char2", 2);
    s.SetString("char3", "1");
  };
  Start();
  EXPECT_TRUE(CoinWallet::IsPurchased("char0")) << "the first pet is owned from the start";
  EXPECT_TRUE(CoinWallet::IsPurchased("stick0")) << "so is the first brush";
  EXPECT_FALSE(CoinWallet::IsPurchased("char2"));
  EXPECT_FALSE(CoinWallet::IsPurchased("char3"));
}

TEST_F(WalletTest, TappingALockedItemWithEnoughCoinsBuysSelectsAndShowsIt) {
  StartWithCoins(150);
  OpenShop();
  EXPECT_EQ(Shown("CoinDisplay"), "150");
  ASSERT_TRUE(Locked("char1"));
  ASSERT_TRUE(TapButton("char1"));
  Seconds(0.5);
  // The price of 100 is taken from 150, and ownership and selection are stored by the same tap.
  EXPECT_EQ(store->GetInt(kCoins), 50);
  EXPECT_EQ(store->GetInt("char1"), 1);
  EXPECT_EQ(store->GetString(ShopLayout::kPlayerKey), "char1");
  EXPECT_FALSE(Locked("char1"));
  EXPECT_EQ(Shown("CoinDisplay"), "50") << "the wallet's change refreshes the page's counter";
  EXPECT_TRUE(Played(&SoundManager::celebrate));
  // The strip brings the bought item to its middle, with the selection frame on it.
  engine::GameObject* frame = FindActive("PlayerSelected");
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->transform().Parent(), &Card("char1")->transform());
}

TEST_F(WalletTest, AnItemTheCoinsCannotPayChangesNothingAndOffersCoins) {
  StartWithCoins(99);
  OpenShop();
  UIPurchase* page = UIPurchase::Instance.Get();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(TapButton("char1"));
  // One frame is enough for the sound to start, and it is checked before time moves on.
  Frame();
  EXPECT_TRUE(Played(&SoundManager::notEnoughVC));
  // A second refusal while the counter still shakes starts the shake again.
  ASSERT_TRUE(TapButton("stick1"));
  // Samples the counter in the middle of the shake; the full second afterwards lets it finish, so
  // the later check sees it at rest.
  Seconds(0.1);
  EXPECT_NE(page->coinRoot->LocalPosition().x, 0.0f) << "the coin counter shakes";
  Seconds(1.0);
  EXPECT_EQ(store->GetInt(kCoins), 99);
  EXPECT_FALSE(CoinWallet::IsPurchased("char1"));
  EXPECT_FALSE(CoinWallet::IsPurchased("stick1"));
  EXPECT_EQ(store->GetString(ShopLayout::kPlayerKey), "char0") << "the strip's selection is still the owned pet";
  EXPECT_TRUE(Locked("char1"));
  EXPECT_FLOAT_EQ(page->coinRoot->LocalPosition().x, 0.0f) << "and comes back to rest";
  ASSERT_TRUE(IncentivePopUp::Instance);
  EXPECT_TRUE(IncentivePopUp::Instance->IsCoinOfferShown());
}

TEST_F(WalletTest, WhatIsBoughtStaysOwnedAfterARestart) {
  TempDir dir("wallet");
  UseStoreIn(dir.path());
  seed = [](engine::Store& s) { s.SetInt(kCoins, 250); };
  Start();
  OpenShop();
  ASSERT_TRUE(TapButton("stick1"));
  Seconds(0.5);
  Quit();

  UseStoreIn(dir.path());
  // Without this the second start would seed 250 coins again. The 150 read below must come from
  // the first run's store in the same directory: 250 less the 100 paid for the brush.
  seed = nullptr;
  Start();
  EXPECT_TRUE(CoinWallet::IsPurchased("stick1"));
  EXPECT_EQ(CoinWallet::GetBalance(kCoins), 150);
  EXPECT_EQ(Shown("CoinDisplay"), "150") << "the menu shows the balance";
  OpenShop();
  EXPECT_FALSE(Locked("stick1"));
  // Buying one brush must not unlock its neighbour.
  EXPECT_TRUE(Locked("stick2"));
  EXPECT_EQ(store->GetString(ShopLayout::kStickKey), "stick1");
  // The strip opens on the stored choice.
  Seconds(0.5);
  engine::GameObject* frame = FindActive("StickSelected");
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->transform().Parent(), &Card("stick1")->transform());
}

}  // namespace

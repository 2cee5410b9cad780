// Coins and the item shop: on the menu, the player collects coins from the coin offer until an
// item is affordable, then opens the shop and buys one locked item (its own seeded choice).
#include <charconv>
#include <string>
#include <vector>

#include "autoplay/plays/Plays.hpp"
#include "platform/GameObject.hpp"
#include "platform/Transform.hpp"
#include "platform/ui/Button.hpp"

namespace {

// What the shop asks for an item, as its cards say.
constexpr int kItemPrice = 100;
// Coin collections a person bothers with in one game.
constexpr int kMostCollections = 6;

// The balance the coin counter shows, or -1 when none is on screen.
int Balance(AutoPlayer& player) {
  const std::string text = player.TextOn("CoinDisplay", "Balance");
  int value = -1;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() ? value : -1;
}

// The coin offer's "take 50" button, when it can be tapped.
engine::Button* CoinButton(AutoPlayer& player) {
  engine::GameObject* box = player.Find("CoinOfferBox");
  engine::Transform* row = box ? box->transform().Find("Buttons") : nullptr;
  engine::Transform* b = row ? row->Find("CoinButton") : nullptr;
  engine::Button* button = b ? b->gameObject().GetComponent<engine::Button>() : nullptr;
  return button && player.Tappable(*button) ? button : nullptr;
}

bool OnMenu(AutoPlayer& player) { return player.TappableButton("PlayButton") != nullptr; }

// Cards of the shop whose lock is still on, and that a tap would reach.
std::vector<engine::Button*> LockedCards(AutoPlayer& player) {
  std::vector<engine::Button*> out;
  for (engine::GameObject* content : player.FindAllNamed("PutItemsUnderThisObject")) {
    for (engine::Transform* card : content->transform().Children()) {
      engine::Transform* lock = card->Find("Locker");
      engine::Button* button = card->gameObject().GetComponent<engine::Button>();
      if (lock && lock->gameObject().ActiveSelf() && button && player.Tappable(*button)) out.push_back(button);
    }
  }
  return out;
}

}  // namespace

// Whether the player still means to buy something: not once an item is bought, nor once the
// shop was seen with nothing left to buy.
bool WantsToBuy(AutoPlayer& player) { return player.Memory("bought") == 0 && player.Memory("nothing to buy") == 0; }

bool CollectCoinsWants(AutoPlayer& player, engine::GameObject& seen) {
  const int balance = Balance(player);
  return OnMenu(player) && WantsToBuy(player) && balance >= 0 && balance < kItemPrice &&
         player.Memory("coin collections") < kMostCollections && TappableWants(player, seen);
}

AutoTask CollectCoinsPlay(AutoPlayer& player, engine::GameObject& seen) {
  co_await player.Wait(15);
  engine::Button* counter = seen.GetComponent<engine::Button>();
  co_await player.TapButton(counter);
  std::function<bool()> offered = [&player] { return CoinButton(player) != nullptr; };
  co_await player.WaitUntil(offered, 90);
  co_await player.Wait(15);
  if (engine::Button* take = CoinButton(player)) {
    co_await player.TapButton(take);
    player.Memory("coin collections")++;
  }
  co_await player.Wait(20);
}

bool ShopWants(AutoPlayer& player, engine::GameObject& seen) {
  return OnMenu(player) && WantsToBuy(player) && Balance(player) >= kItemPrice && TappableWants(player, seen);
}

AutoTask ShopPlay(AutoPlayer& player, engine::GameObject& seen) {
  co_await player.Wait(15);
  engine::Button* shop = seen.GetComponent<engine::Button>();
  co_await player.TapButton(shop);
  std::function<bool()> arrived = [&player] { return player.Find("ItemShopPage") && player.TappableButtonIn("ItemShopPage", "BackButton"); };
  co_await player.WaitUntil(arrived, 150);
  // The strips settle; a person looks at the items first.
  co_await player.Wait(40);
  engine::GameObject* page = player.Find("ItemShopPage");
  if (page) co_await ShopPagePlay(player, *page);
}

bool ShopPageWants(AutoPlayer& player, engine::GameObject&) { return player.TappableButtonIn("ItemShopPage", "BackButton") != nullptr; }

AutoTask ShopPagePlay(AutoPlayer& player, engine::GameObject&) {
  if (WantsToBuy(player) && Balance(player) >= kItemPrice) {
    std::vector<engine::Button*> cards = LockedCards(player);
    // Every item is owned already: nothing to come back for.
    if (cards.empty()) player.Memory("nothing to buy")++;
    if (!cards.empty()) {
      engine::Button* card = cards[static_cast<size_t>(player.Pick(static_cast<int>(cards.size())))];
      const int before = Balance(player);
      co_await player.TapButton(card);
      // The strip glides the card to the middle and the counter shows what is left.
      co_await player.Wait(60);
      if (Balance(player) >= 0 && Balance(player) < before) {
        player.Memory("bought")++;
      } else {
        // Refused (the price is more than the counter showed): not tried again this game.
        player.Memory("nothing to buy")++;
      }
      player.Midway();
      co_await player.Wait(30);
    }
  }
  if (engine::Button* back = player.TappableButtonIn("ItemShopPage", "BackButton")) co_await player.TapButton(back);
  co_await player.Wait(30);
}

// Gifts and coin messages: the free gift when the menu offers it, the end-of-visit page's free
// gift, the coin messages' OK, and closing a gift panel opened by mistake.
#include "autoplay/plays/Plays.hpp"
#include "platform/GameObject.hpp"
#include "platform/Transform.hpp"
#include "platform/ui/Button.hpp"

// Each check here only asks whether a button can be tapped at this moment, and its play then waits
// a little, finds the button and taps it. The free gift runs through two plays: FreeGiftPlay opens
// the panel and hands over to FreeGiftPanelPlay, which can also start by itself on a panel that is
// already open. Gifts taken are tallied under the player's "free gifts" memory, by
// FreeGiftPanelPlay and GiftOfferPlay.
bool TappableWants(AutoPlayer& player, engine::GameObject& seen) {
  const engine::Button* button = seen.GetComponent<engine::Button>();
  return button && player.Tappable(*button);
}

AutoTask FreeGiftPlay(AutoPlayer& player, engine::GameObject& seen) {
  co_await player.Wait(15);
  engine::Button* gift = seen.GetComponent<engine::Button>();
  co_await player.TapButton(gift);
  std::function<bool()> boxLanded = [&player] { return player.TappableButtonIn("FreeGiftPanel", "GiftBox") != nullptr; };
  co_await player.WaitUntil(boxLanded, 120);
  // The box drops in; a person taps it once it has landed.
  co_await player.Wait(25);
  // The panel play taps the box and raises the tally, so doing either here as well would count one
  // gift twice.
  co_await FreeGiftPanelPlay(player, seen);
}

// Either button will do: with the box already opened, BackButton alone still gives the play
// something to close.
bool FreeGiftPanelWants(AutoPlayer& player, engine::GameObject&) {
  return player.TappableButtonIn("FreeGiftPanel", "GiftBox") || player.TappableButtonIn("FreeGiftPanel", "BackButton");
}

AutoTask FreeGiftPanelPlay(AutoPlayer& player, engine::GameObject&) {
  if (engine::Button* box = player.TappableButtonIn("FreeGiftPanel", "GiftBox")) {
    co_await player.TapButton(box);
    player.Memory("free gifts")++;
    std::function<bool()> paid = [&player] { return player.TappableButtonIn("FreeGiftPanel", "BackButton") != nullptr; };
    co_await player.WaitUntil(paid, 180);
    // The coins burst out; a person looks at the amount before closing.
    co_await player.Wait(40);
  }
  // Looked up afresh because the box branch may have been skipped; without a tappable BackButton
  // only the final wait runs.
  if (engine::Button* back = player.TappableButtonIn("FreeGiftPanel", "BackButton")) co_await player.TapButton(back);
  co_await player.Wait(30);
}

// Unlike TappableWants, the button is not on the seen object itself but on its child named
// "Button".
bool GiftOfferWants(AutoPlayer& player, engine::GameObject& seen) {
  engine::Transform* t = seen.transform().Find("Button");
  const engine::Button* button = t ? t->gameObject().GetComponent<engine::Button>() : nullptr;
  return button && player.Tappable(*button);
}

AutoTask GiftOfferPlay(AutoPlayer& player, engine::GameObject& seen) {
  co_await player.Wait(20);
  engine::Transform* t = seen.transform().Find("Button");
  engine::Button* take = t ? t->gameObject().GetComponent<engine::Button>() : nullptr;
  co_await player.TapButton(take);
  player.Memory("free gifts")++;
  co_await player.Wait(30);
}

bool CoinMessageWants(AutoPlayer& player, engine::GameObject&) {
  return player.TappableButtonIn("MessageBox", "OkButton") || player.TappableButtonIn("CoinOfferBox", "CloseButton");
}

AutoTask CoinMessagePlay(AutoPlayer& player, engine::GameObject&) {
  co_await player.Wait(25);
  engine::Button* answer = player.TappableButtonIn("MessageBox", "OkButton");
  // The message's OK goes first when both boxes can be answered; the coin offer is closed, not
  // taken up.
  if (!answer) answer = player.TappableButtonIn("CoinOfferBox", "CloseButton");
  co_await player.TapButton(answer);
  co_await player.Wait(30);
}

bool CharacterGiftPanelWants(AutoPlayer& player, engine::GameObject&) {
  return player.TappableButtonIn("CharacterGiftPanel", "BackButton") != nullptr;
}

// Only backs out of the panel, so the gift tally stays as it was.
AutoTask CharacterGiftPanelPlay(AutoPlayer& player, engine::GameObject&) {
  co_await player.Wait(20);
  engine::Button* back = player.TappableButtonIn("CharacterGiftPanel", "BackButton");
  co_await player.TapButton(back);
  co_await player.Wait(30);
}

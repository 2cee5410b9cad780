#pragma once

#include "platform/Component.hpp"
#include "platform/GameObject.hpp"

// The one vocabulary of button actions: every button of every screen is bound to one of these
// (the layout binds them, sometimes together with showing or closing a panel). Most play the
// button click first; each forwards to the part of the game that owns the work. Holds no state.
class UIButton : public engine::Component {
 public:
  // The games service's achievements and leaderboard views (signing in first when needed).
  void Achievements();
  // The back key's action; then the finger or toe statuses of a procedure in progress are
  // stored and both play flags are cleared.
  void Back();
  void CloseSettingsButton();
  void DeactiveButton(engine::GameObject& g);
  // Back to the menu: the scene reloads behind the loading fade.
  void Home();
  void Leaderboard();
  // Opens the studio's social page.
  void Like();
  void More();
  void NextLevel();
  void OpenFreeGiftPanel();
  void OpenCharacterGiftPanel();
  void Play();
  void PlayButtonSound();
  // Shows the item shop page.
  void Purchase();
  // Opens the coin offer.
  void PurchasePopUp();
  // Shares the screen (into the player's album here), asking for the storage permission first.
  void Share();
  void Rank();
  void Rate();
  void Revive();
  void Replay();
  // Would pay a revive for a rewarded video; no video network is connected, so nothing follows.
  void Skip();
  void Settings();
  void ShowHome();
  void ToggleSound();
  // Would pay 50 coins for a rewarded video; no video network is connected, so nothing follows.
  void WatchAd();
  // The coin button: 50 coins and their message.
  void GiveCoin();
  // Takes the free gift: 25 coins and their message; the gift's wait starts again.
  void FreeGift();
  void UnlockItem(bool isBall);
  void DisableButton(engine::GameObject& b);
  void ActivateManicure();
  void ActivatePedicure();
  void NextStep();
  void ViewFullHand();
  void FinishFinger();
  void ChangeBrushColor(float r) { (void)r; }
  // Resets the progress (level, clients, steps); coins and items stay.
  void ResetAll();

  static constexpr int kCoinButtonAmount = 50;
  static constexpr int kFreeGiftAmount = 25;
};

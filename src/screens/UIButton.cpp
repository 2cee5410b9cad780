/*
 * Holds the actions behind the game's buttons and passes each press on to navigation, the menu, a
 * controller or a service. Instances are looked up at the time of the press, and a step whose
 * target is null is skipped. The isPlayingManicure and isPlayingPedicure flags decide which
 * controller or view Back, NextStep and FinishFinger reach. Coin rewards share CoinMessage, which
 * pays and then announces the amount; a reward for a video waits for the ad's callback.
 */
#include "screens/UIButton.hpp"

#include "core/Controller.hpp"
#include "core/GameController.hpp"
#include "core/GlobalData.hpp"
#include "core/LevelController.hpp"
#include "core/ManicureController.hpp"
#include "core/ManicureView.hpp"
#include "core/PedicureController.hpp"
#include "economy/CoinWallet.hpp"
#include "economy/IncentivePopUp.hpp"
#include "economy/IncentiveService.hpp"
#include "pedicure/FullToeView.hpp"
#include "pedicure/PedicureView.hpp"
#include "platform/DeviceServices.hpp"
#include "platform/Engine.hpp"
#include "screens/UIGameOver.hpp"
#include "screens/UIMenu.hpp"
#include "services/AdService.hpp"
#include "services/AnalyticsService.hpp"
#include "services/SocialService.hpp"
#include "services/SoundManager.hpp"
#include "services/UISound.hpp"
#include "ui/Navigation.hpp"
#include "ui/UI.hpp"

namespace {

// Takes a pointer to member, so callers can name a sound without having a SoundManager. The slot
// is read only once the instance is known to exist.
void PlaySlot(SoundManager::Source SoundManager::*slot) {
  if (SoundManager* sounds = SoundManager::Instance.Get()) sounds->PlaySound(sounds->*slot);
}

void Click() { PlaySlot(&SoundManager::button); }

void CoinMessage(int amount) {
  // The coins are granted before the pop-up is looked up, so the player gets them even when there
  // is no pop-up to show. An amount of 50 would read "50 COINS!".
  CoinWallet::GiveProduct(CoinWallet::VIRTUAL_CURRENCY, amount);
  if (IncentivePopUp* popUp = IncentivePopUp::Instance.Get()) {
    popUp->Open(std::to_string(amount) + " COINS!", "OK", false, [](bool) {});
  }
}

void ReloadMenu(engine::Engine& e) {
  // Scene 0 is loaded through Navigation when it exists; the engine call is the fallback, so the
  // button works without it.
  if (Navigation* nav = Navigation::Instance.Get()) {
    nav->LoadScene(0, true);
  } else {
    e.LoadScene(0);
  }
}

ManicureView* HandView() {
  ManicureController* mc = Controller::Manicure();
  return mc ? mc->manicureView.Get() : nullptr;
}

}  // namespace

void UIButton::Achievements() {
  Click();
  SocialService::ShowAchievement();
}

void UIButton::Back() {
  Click();
  if (Navigation* nav = Navigation::Instance.Get()) nav->Back();
  if (GlobalData::isPlayingManicure) {
    if (ManicureController* mc = Controller::Manicure()) mc->StoreFingerStatus();
  }
  if (GlobalData::isPlayingPedicure) {
    if (PedicureController* pc = Controller::Pedicure()) pc->StoreFingerStatus();
  }
  // Cleared last because the checks above use these flags to choose whose finger status to store.
  // Clearing them earlier would skip that save. They are reset even if the controller was null.
  GlobalData::isPlayingManicure = false;
  GlobalData::isPlayingPedicure = false;
}

void UIButton::CloseSettingsButton() {
  if (UIMenu* menu = UIMenu::Instance.Get()) menu->CloseSettingsButton();
}

void UIButton::DeactiveButton(engine::GameObject& g) { g.SetActive(false); }

void UIButton::Home() {
  Click();
  ReloadMenu(engine());
}

void UIButton::Leaderboard() {
  Click();
  SocialService::ShowLeaderBoard();
}

void UIButton::Like() {
  AnalyticsService::ReportToFacebook(AnalyticsService::FB_LIKE_CLICKED);
  Click();
  engine::OpenUrl(CONSTANT::FB_PAGE);
}

void UIButton::More() { Click(); }

void UIButton::NextLevel() {
  Click();
  Home();
}

void UIButton::OpenFreeGiftPanel() { Click(); }

void UIButton::OpenCharacterGiftPanel() { Click(); }

void UIButton::Play() {
  if (UIMenu* menu = UIMenu::Instance.Get()) menu->Play();
}

void UIButton::PlayButtonSound() { Click(); }

void UIButton::Purchase() {
  // Set before the page is shown, so code that runs during Show already sees the flag.
  GlobalData::isInPurchasePage = true;
  Click();
  if (UI* ui = UI::Instance.Get()) ui->Show(ui->purchaseTemplate, true, false);
}

void UIButton::PurchasePopUp() {
  if (IncentivePopUp* popUp = IncentivePopUp::Instance.Get()) popUp->OpenCoinPopUp();
}

void UIButton::Share() {
  AnalyticsService::ReportToFacebook(AnalyticsService::SHARE_BUTTON_CLICKED);
  Click();
  if (SocialService* social = SocialService::Instance.Get()) social->Share(true);
}

void UIButton::Rank() { Click(); }

void UIButton::Rate() {
  AnalyticsService::ReportToFacebook(AnalyticsService::RATE_CLICKED);
  Click();
}

void UIButton::Revive() {
  if (GameController* game = Controller::Game()) game->DoRevive();
}

void UIButton::Replay() {
  Click();
  if (GameController* game = Controller::Game()) game->DoReplay();
}

void UIButton::Skip() {
  Click();
  AdService* ads = AdService::Instance.Get();
  if (!ads) return;
  // The game controller is looked up inside the callback rather than captured, so no pointer from
  // the time of the press is kept while the ad runs. Without a reward nothing is revived.
  ads->ShowVideoAd([](bool rewarded) {
    if (!rewarded) return;
    if (GameController* game = Controller::Game()) game->DoRevive();
  });
}

void UIButton::Settings() {
  if (UIMenu* menu = UIMenu::Instance.Get()) menu->OpenSettingsButton();
  Click();
}

void UIButton::ShowHome() {
  Click();
  if (UIMenu* menu = UIMenu::Instance.Get()) menu->ShowHome();
}

void UIButton::ToggleSound() {
  SoundManager* sounds = SoundManager::Instance.Get();
  if (!sounds) return;
  // The click and the icon update are left to the callback, which supplies the on state that the
  // icon needs. With no manager neither happens.
  sounds->ToggleSound([](bool on) {
    Click();
    UISound::UpdateSoundIcon(on);
  });
}

void UIButton::WatchAd() {
  Click();
  // This pointer serves twice: it gives access to the offer box to hide, and at the end its
  // presence selects which analytics event is sent. A null one is reported as the purchase page.
  UIGameOver* gameOver = UIGameOver::Instance.Get();
  if (gameOver) {
    if (engine::GameObject* box = gameOver->watchAd.Get()) box->SetActive(false);
  }
  if (AdService* ads = AdService::Instance.Get()) {
    // The callback captures nothing from the game-over screen, so it does not depend on that
    // screen still existing. Coins are paid only when rewarded is true.
    ads->ShowVideoAd([](bool rewarded) {
      if (rewarded) CoinMessage(kCoinButtonAmount);
    });
  }
  // Sent without regard to the ad's result, and also when there is no ad service.
  AnalyticsService::ReportToFacebook(gameOver ? AnalyticsService::COIN_VIDEO_TAKEN_FROM_GAMEOVER
                                              : AnalyticsService::COIN_VIDEO_OFFERED_FROM_PURCHASE_PAGE);
}

void UIButton::GiveCoin() { CoinMessage(kCoinButtonAmount); }

void UIButton::FreeGift() {
  Click();
  AnalyticsService::ReportToFacebook(AnalyticsService::FREE_GIFT_TAKEN);
  CoinMessage(kFreeGiftAmount);
  // The claim time and the first-offer flag are stored right after the payment, before the sound
  // and the box. Those last two steps depend on objects that may be null, while the stored state
  // does not.
  IncentiveService::SaveCurrentTime(IncentiveService::DAILY_OFFER_TIME);
  IncentiveService::SetFlagToFirstTimeOffer();
  PlaySlot(&SoundManager::unlock);
  if (UIGameOver* gameOver = UIGameOver::Instance.Get()) {
    if (engine::GameObject* box = gameOver->freeGift.Get()) box->SetActive(false);
  }
}

// The parameter is unnamed because the same event is reported for either value.
void UIButton::UnlockItem(bool) { AnalyticsService::ReportToFacebook(AnalyticsService::CHARACTER_UNLOCK_OFFER_TAKEN); }

void UIButton::DisableButton(engine::GameObject& b) { b.SetActive(false); }

void UIButton::ActivateManicure() {
  Click();
  if (GameController* game = Controller::Game()) game->PlayManicure();
}

void UIButton::ActivatePedicure() {
  Click();
  if (GameController* game = Controller::Game()) game->PlayPedicure();
}

void UIButton::NextStep() {
  Click();
  GameController* game = Controller::Game();
  if (!game) return;
  // The flags are tested one by one, not as alternatives: if both were set, both treatments would
  // advance. If neither is set, the press only clicks.
  if (GlobalData::isPlayingManicure) game->NextManicureStep();
  if (GlobalData::isPlayingPedicure) game->NextPedicureStep();
}

void UIButton::ViewFullHand() {
  if (!GlobalData::isPlayingManicure) return;
  if (ManicureView* view = HandView()) view->ShowFullHand();
}

void UIButton::FinishFinger() {
  // Manicure returns to the full hand, while pedicure goes through its view to the foot and shows
  // the front toe. Each link of that chain is tested before use, so a view that is not there turns
  // the press into a no-op.
  if (GlobalData::isPlayingManicure) {
    if (ManicureView* view = HandView()) view->ShowFullHand();
  }
  if (GlobalData::isPlayingPedicure) {
    PedicureController* pc = Controller::Pedicure();
    if (pc && pc->pedicureView) {
      if (FullToeView* foot = pc->pedicureView->fullToeView.Get()) foot->ShowFrontToe();
    }
  }
}

void UIButton::ResetAll() {
  if (LevelController* lc = Controller::Level()) lc->ResetAll();
}

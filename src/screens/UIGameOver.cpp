/*
 * Fills the end-of-visit page and its score card. The page starts with its buttons and result
 * marks hidden and the balance, banner and score in place; ShowGameOverMenu later opens the
 * animated menu and decides whether the rating prompt or the advert count gets this turn. The
 * score comes from ScoreManager's static value, and the card is written through static functions
 * that return null while no card exists.
 */
#include "screens/UIGameOver.hpp"

#include <string>

#include "core/GlobalData.hpp"
#include "economy/CoinWallet.hpp"
#include "economy/IncentiveService.hpp"
#include "economy/RateService.hpp"
#include "economy/ScoreManager.hpp"
#include "platform/Animator.hpp"
#include "platform/ui/Label.hpp"
#include "screens/UIGamePlay.hpp"
#include "screens/UIPurchase.hpp"
#include "services/AdService.hpp"
#include "services/SoundManager.hpp"

namespace {

void Hide(engine::Handle<engine::GameObject>& object) {
  if (engine::GameObject* o = object.Get()) o->SetActive(false);
}

// The balance is read once, so the purchase page's display and the gameplay display are given the
// same number.
void ShowBalance() {
  const int balance = CoinWallet::GetBalance(CoinWallet::VIRTUAL_CURRENCY);
  UIPurchasePageCurrency::UpdateCurrency(balance);
  UIGamePlayCurrency::UpdateCurrency(balance);
}

}  // namespace

void UIGameOver::OnStart() {
  // An animator set in the scene is kept; the lookup only fills an empty handle.
  if (!anim) anim = GetComponent<engine::Animator>();
  Hide(winParticle);
  if (SoundManager* sounds = SoundManager::Instance.Get()) sounds->PlaySound(sounds->gameOver);
  ShowBalance();
  for (auto* button : {&reviveButton, &coinVideoButtonl, &nextButton, &retryButton, &finished, &failed}) Hide(*button);
  AdService::ShowBanner();
  if (engine::Label* text = score.Get()) text->text = UIGamePlayScore::Format(ScoreManager::score);
}

void UIGameOver::ShowGameOverMenu() {
  // While this flag is true, UIMenu::OnUIDisabling answers at once and skips its exit animation,
  // so it is cleared for the next page change.
  GlobalData::isReviveTaken = false;
  if (engine::Animator* animator = anim.Get()) animator->SetBool(kIsToShow, true);
  GlobalData::isToShowGameOverUI = true;
  // Comes before GetBestScore below, so a record made on this visit can already appear as the
  // best.
  if (ScoreManager* scores = ScoreManager::Instance.Get()) scores->SetBestScore([](bool) {});
  UIGameOverScore::UpdateCurrentScore(ScoreManager::score);
  UIGameOverScore::UpdateBestScore(ScoreManager::GetBestScore());
  ShowBalance();
  RateService* rate = RateService::Instance.Get();
  // Asked once and kept, so the advert decision and the onMenuShown callback act on the same
  // answer. Without a RateService it is false, and the advert opportunity is counted.
  const bool ratingTurn = rate && rate->IsToShowDailyRating();
  if (!ratingTurn) {
    if (AdService* ads = AdService::Instance.Get()) ads->CheckToShowFullScreenAd();
  }
  if (IncentiveService* incentives = IncentiveService::Instance.Get()) incentives->CheckOffer();
  if (onMenuShown) onMenuShown(ratingTurn);
}

void UIGameOver::WinParticle() {
  if (SoundManager* sounds = SoundManager::Instance.Get()) sounds->PlaySound(sounds->win);
  if (engine::GameObject* particles = winParticle.Get()) particles->SetActive(true);
}

void UIGameOver::OnUIDisabling(std::function<void(bool)> callback) {
  if (callback) callback(true);
}

void UIGameOver::ResetAdservice() {
  if (AdService* ads = AdService::Instance.Get()) ads->ResetCount();
}

// Returns the main text, not the shadow. A card without a main text also gives null, although its
// shadow has been written by then.
engine::Label* UIGameOverScore::UpdateCurrentScore(double score) {
  UIGameOverScore* card = Instance.Get();
  if (!card) return nullptr;
  const std::string text = UIGamePlayScore::Format(score);
  if (engine::Label* shadow = card->currentScoreText2.Get()) shadow->text = text;
  engine::Label* main = card->currentScoreText.Get();
  if (main) main->text = text;
  return main;
}

engine::Label* UIGameOverScore::UpdateBestScore(int score) {
  UIGameOverScore* card = Instance.Get();
  if (!card) return nullptr;
  const std::string text = "BEST " + std::to_string(score);
  if (engine::Label* shadow = card->bestScoreText2.Get()) shadow->text = text;
  engine::Label* main = card->bestScoreText.Get();
  if (main) main->text = text;
  return main;
}

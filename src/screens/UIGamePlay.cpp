/*
 * Starts the gameplay page and writes its score, best score and coin texts. The static updates
 * find their display through its Instance slot and return quietly when it is empty, so other pages
 * can call them at any time. Format is shared with the game-over page, which keeps a score looking
 * the same on both.
 */
#include "screens/UIGamePlay.hpp"

#include <cmath>
#include <sstream>

#include "core/GlobalData.hpp"
#include "economy/CoinWallet.hpp"
#include "economy/ScoreManager.hpp"
#include "platform/GameObject.hpp"
#include "platform/ui/Label.hpp"
#include "services/AdService.hpp"
#include "services/SoundManager.hpp"

void UIGamePlay::OnStart() {
  Instance.Offer(this);
  UIGamePlayCurrency::UpdateCurrency(CoinWallet::GetBalance(CoinWallet::VIRTUAL_CURRENCY));
  GlobalData::isInGamePlay = true;
  UpdateScore();
  AdService::HideBanner();
}

void UIGamePlay::UpdateScore() {
  if (engine::Label* text = score.Get()) text->text = UIGamePlayScore::Format(ScoreManager::score);
}

void UIGamePlay::OnUIDisabling(std::function<void(bool)> callback) {
  if (callback) callback(true);
}

void UIGamePlay::GoToGameOver() {
  if (SoundManager* sounds = SoundManager::Instance.Get()) sounds->PlaySound(sounds->button);
}

void UIGamePlay::OnExit() {
  if (isFinished) isFinished(true);
}

std::string UIGamePlayScore::Format(double score) {
  // 1250.0 becomes "1250". The finite and size tests keep the cast within the range of long long;
  // infinity, NaN and huge values go to the stream below.
  if (std::isfinite(score) && score == std::trunc(score) && std::fabs(score) < 1e15) {
    return std::to_string(static_cast<long long>(score));
  }
  std::ostringstream out;
  // With the stream's default of six digits, 12345.67 would read "12345.7".
  out.precision(15);
  out << score;
  return out.str();
}

engine::Label* UIGamePlayScore::UpdateCurrentScore(double score) {
  UIGamePlayScore* display = Instance.Get();
  if (!display) return nullptr;
  engine::Label* text = display->currentScoreText.Get();
  if (text) text->text = Format(score);
  return text;
}

engine::Label* UIGamePlayScore::UpdateBestScore(std::int32_t score) {
  UIGamePlayScore* display = Instance.Get();
  if (!display) return nullptr;
  engine::Label* text = display->bestScoreText.Get();
  if (text) text->text = std::to_string(score);
  return text;
}

void UIGamePlayCurrency::UpdateCurrency(std::int32_t balance) {
  UIGamePlayCurrency* display = Instance.Get();
  if (!display) return;
  if (engine::Label* text = display->currencyText.Get()) text->text = std::to_string(balance);
}

void UIGameInfo::Hide() { gameObject().SetActive(false); }

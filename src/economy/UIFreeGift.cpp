/*
 * Runs the free-gift panel: enabling it drops the box in, and the first tap starts the routine
 * that records the gift as taken, waits for the lid, pays the coins and shows the amount. Two
 * flags guard it. opened_ stays set until the panel is next enabled and so limits the payout,
 * while isToClose is false only during the opening and holds back the closing click.
 */
#include "economy/UIFreeGift.hpp"

#include <string>

#include "economy/CoinWallet.hpp"
#include "economy/IncentiveService.hpp"
#include "economy/ScoreManager.hpp"
#include "platform/Animator.hpp"
#include "platform/Engine.hpp"
#include "platform/ui/Label.hpp"
#include "services/SoundManager.hpp"
#include "util/Actions.hpp"

namespace {

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

void SetRubyShown(bool shown) {
  if (ScoreManager* scores = ScoreManager::Instance.Get()) SetActive(scores->rubyParent, shown);
}

}  // namespace

void UIFreeGift::OnEnable() {
  Instance.Force(this);
  isToClose = true;
  opened_ = false;
  StartRoutine(DropIn());
  SetRubyShown(false);
}

void UIFreeGift::OnDisable() {
  // Another panel may have taken the slot already; it must not be cleared then.
  if (Instance.Get() == this) Instance.Force(nullptr);
  SetRubyShown(true);
}

engine::Routine UIFreeGift::DropIn() {
  SetActive(UIGiftBox, true);
  if (engine::Label* value = UIGiftValue.Get()) value->gameObject().SetActive(false);
  SetActive(amountHolder, false);
  engine::GameObject* holder = UIGiftBoxHolder.Get();
  if (!holder) co_return;
  // Starts the box 530 above its resting place, so each showing repeats the fall.
  holder->transform().SetLocalPosition({0.0f, 530.0f, 0.0f});
  StartRoutine(Actions::Move(*holder, {0.0f, 0.0f, 0.0f}, 0.2f));
  co_await engine::WaitSeconds{0.17};
  for (const glm::vec3& scale : {glm::vec3(1.0f, 0.75f, 0.0f), glm::vec3(1.0f, 1.0f, 0.0f)}) {
    // The holder is checked again before each squash because it may vanish during a wait.
    if (!UIGiftBoxHolder) co_return;
    engine::RoutineHandle squash = StartRoutine(Actions::ZoomTo(*UIGiftBoxHolder, scale, 0.1f));
    co_await squash;
  }
}

void UIFreeGift::OpenGiftBox() {
  // A second tap on the box while it opens would pay the gift twice.
  if (opened_) return;
  opened_ = true;
  StartRoutine(Opening());
}

engine::Routine UIFreeGift::Opening() {
  // Recorded ahead of the wait below, so the offer counts as taken even if the routine is cut
  // short before the payout.
  IncentiveService::SaveCurrentTime(IncentiveService::DAILY_OFFER_TIME);
  IncentiveService::SetFlagToFirstTimeOffer();
  isToClose = false;
  SetActive(tutorial, false);
  SetActive(backButton, false);
  if (engine::Animator* animator = UIGiftBoxAnimator.Get()) animator->SetTrigger(kOpenTrigger);
  co_await engine::WaitSeconds{1.0};
  if (SoundManager* sounds = SoundManager::Instance.Get()) sounds->PlaySound(sounds->celebrate);
  SetActive(UIGiftBox, false);
  // Picks an entry at random; with the default values {20, 20} either index pays 20.
  const int amount = giftvalues[static_cast<size_t>(engine().random().Range(0, static_cast<int>(giftvalues.size())))];
  CoinWallet::GiveProduct(CoinWallet::VIRTUAL_CURRENCY, amount);
  if (engine::Label* value = UIGiftValue.Get()) {
    value->text = std::to_string(amount);
    value->gameObject().SetActive(true);
  }
  SetActive(amountHolder, true);
  if (engine::GameObject* coins = coinParticleSystem.Get()) {
    coins->SetActive(false);
    coins->SetActive(true);
  }
  SetActive(backButton, true);
  isToClose = true;
}

void UIFreeGift::Back() {
  if (!isToClose) return;
  if (SoundManager* sounds = SoundManager::Instance.Get()) sounds->PlaySound(sounds->button);
}

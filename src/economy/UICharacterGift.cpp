/*
 * Plays the gift panel's sequence as routines: enabling it brings the scooter in, and OpenGiftBox
 * moves the box onto the panel, sends the scooter away and swaps the box for the character.
 * isToClose ties the steps together, as it is false while the box opens and blocks both another
 * opening and Back. Scene objects are looked up again after waits because they may disappear
 * meanwhile.
 */
#include "economy/UICharacterGift.hpp"

#include "economy/ItemInfo.hpp"
#include "economy/PurchaseManager.hpp"
#include "economy/ScoreManager.hpp"
#include "platform/Animator.hpp"
#include "platform/Transform.hpp"
#include "platform/ui/UIRect.hpp"
#include "services/SoundManager.hpp"
#include "util/Actions.hpp"

namespace {

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

void SetRubyShown(bool shown) {
  if (ScoreManager* scores = ScoreManager::Instance.Get()) SetActive(scores->rubyParent, shown);
}

void PlaySound(SoundManager::Source SoundManager::*slot) {
  if (SoundManager* sounds = SoundManager::Instance.Get()) sounds->PlaySound(sounds->*slot);
}

}  // namespace

void UICharacterGift::OnEnable() {
  Instance.Force(this);
  isToClose = true;
  isFinished = false;
  StartRoutine(Arrive());
  SetRubyShown(false);
}

void UICharacterGift::OnDisable() {
  // Clears the slot only if it still holds this panel, so another one that has taken it over stays
  // registered.
  if (Instance.Get() == this) Instance.Force(nullptr);
}

engine::Routine UICharacterGift::Arrive() {
  SetActive(UIGiftBox, true);
  engine::GameObject* car = UICar.Get();
  if (!car) co_return;
  StartRoutine(Actions::Move(*car, {0.0f, 0.0f, 0.0f}, 0.2f));
  // Slightly shorter than the 0.2 move, so the squash begins just as the scooter comes to rest.
  co_await engine::WaitSeconds{0.17};
  for (const glm::vec3& scale : {glm::vec3(0.9f, 1.0f, 0.0f), glm::vec3(1.0f, 1.0f, 0.0f)}) {
    if (!UICar) co_return;
    engine::RoutineHandle squash = StartRoutine(Actions::ZoomTo(*UICar, scale, 0.1f));
    co_await squash;
  }
}

void UICharacterGift::OpenGiftBox() {
  if (!isToClose) return;
  isToClose = false;
  StartRoutine(Opening());
}

engine::Routine UICharacterGift::Opening() {
  SetActive(UIBackButton, false);
  SetActive(UIUseCoinButton, false);
  if (engine::GameObject* box = UIGiftBox.Get()) {
    // Off the scooter and onto the panel, staying where it is on screen.
    engine::UIRect* rect = box->GetComponent<engine::UIRect>();
    const glm::vec2 before = rect ? rect->CanvasPosition() : glm::vec2(0.0f);
    box->transform().SetParent(&transform());
    box->transform().SetLocalPosition(glm::vec3(0.0f));
    // With the box at the new parent's origin, the difference between old and new canvas positions
    // is the offset that puts it back. If it was at (300, 200) and now reads (100, 50), the local
    // position becomes (200, 150).
    if (rect) box->transform().SetLocalPosition(glm::vec3(before - rect->CanvasPosition(), 0.0f));
  }
  if (UICar) {
    engine::RoutineHandle nudge = StartRoutine(Actions::Move(*UICar, {20.0f, 0.0f, 0.0f}, 0.2f));
    co_await nudge;
  }
  // These two are not awaited, so the box centres and grows while the scooter drives off.
  if (UIGiftBox) StartRoutine(Actions::Move(*UIGiftBox, {0.0f, 0.0f, 0.0f}, 0.2f));
  if (UIGiftBoxHolder) StartRoutine(Actions::ZoomTo(*UIGiftBoxHolder, {1.5f, 1.5f, 0.0f}, 0.2f));
  if (UICar) {
    engine::RoutineHandle away = StartRoutine(Actions::Move(*UICar, {-850.0f, 0.0f, 0.0f}, 0.2f));
    co_await away;
  }
  if (engine::Animator* animator = UIGiftBoxAnimator.Get()) animator->SetTrigger(kOpenTrigger);
  co_await engine::WaitSeconds{1.0};
  PlaySound(&SoundManager::celebrate);
  if (engine::GameObject* confetti = particle.Get()) {
    confetti->SetActive(false);
    confetti->SetActive(true);
  }
  SetActive(UIGiftBox, false);
  SetActive(UICharacterShowCase, true);
  SetActive(UIBackButton, true);
  isToClose = true;
  isFinished = true;
}

void UICharacterGift::Back() {
  if (!isToClose) return;
  PlaySound(&SoundManager::button);
  if (ItemInfo* won = info.Get()) {
    // Passing true for ignoreBuying means that closing the panel never spends coins: an unowned
    // item is simply left unselected.
    if (PurchaseManager* manager = PurchaseManager::Instance.Get()) manager->Select(*won, true);
  }
  SetRubyShown(true);
}

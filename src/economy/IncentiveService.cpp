/*
 * Decides which offer boxes the game-over page shows and stores the flags and time stamps behind
 * those decisions. CheckOffer gathers the answers and switches each box, while SaveCurrentTime and
 * the flag setters change what the next check will find. Asking about a timed offer can itself
 * write a stamp, since WaitIsOver starts the wait when it finds no usable one.
 */
#include "economy/IncentiveService.hpp"

#include <cmath>

#include "core/TimeStamp.hpp"
#include "economy/PurchaseManager.hpp"
#include "economy/ScoreManager.hpp"
#include "platform/Engine.hpp"
#include "screens/UIGameOver.hpp"
#include "services/AdService.hpp"

namespace {

// True once `hours` have passed since the stamp under `key` (see TimeStamp::SecondsSince for
// absent, damaged and future stamps).
bool WaitIsOver(engine::Engine& e, const char* key, int hours) {
  const auto seconds = TimeStamp::SecondsSince(e.store(), key, e.clock().Now());
  // With 24 hours the limit is 86400 seconds, and exactly 86400 counts as over. A wait that is
  // over is not restamped here, so it stays over until SaveCurrentTime is called with that key.
  return seconds && *seconds >= hours * 3600LL;
}

void SetActive(engine::Handle<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

bool IsActive(const engine::Handle<engine::GameObject>& object) {
  const engine::GameObject* o = object.Get();
  return o && o->ActiveSelf();
}

}  // namespace

void IncentiveService::CheckOffer() {
  UIGameOver* page = UIGameOver::Instance.Get();
  if (!page) return;
  const PurchaseManager* shop = PurchaseManager::Instance.Get();
  SetActive(page->freeGift, IsFreeGiftDue());
  SetActive(page->unlockItem, shop && shop->IsCharacterAvailable());
  SetActive(page->fbLike, !IsFBLiked());
  SetActive(page->watchAd, AdService::IsVideoAvailable());
}

void IncentiveService::SaveCurrentTime(const std::string& key) {
  if (engine::Engine* e = engine::Engine::Current()) TimeStamp::Write(e->store(), key, e->clock().Now());
}

void IncentiveService::SetFlagToFirstTimeOffer() {
  if (engine::Engine* e = engine::Engine::Current()) e->store().SetInt(FIRST_TIME_OFFER, 1);
}

bool IncentiveService::IsFBLiked() {
  engine::Engine* e = engine::Engine::Current();
  return e && e->store().GetInt(IS_LIKED) == 1;
}

void IncentiveService::SetFlagToFBLiked() {
  if (engine::Engine* e = engine::Engine::Current()) e->store().SetInt(IS_LIKED, 1);
}

// The remainder is 0 for 20 and 5 for 25, so multiples of ten pass, and so does a score of 0.
bool IncentiveService::IsToGiveStar() { return std::fmod(ScoreManager::score, 10.0) == 0.0; }

// The daily check is skipped while the first-time offer stands, so this call does not start the
// daily wait until that flag is set.
bool IncentiveService::IsFreeGiftDue() { return IsToShowFirstTimeOffer() || IsToShowDailyOffer(); }

bool IncentiveService::IsToShowDailyOffer() { return WaitIsOver(engine(), DAILY_OFFER_TIME, MAX_HOURS_TO_SHOW_DAILY_OFFER); }

bool IncentiveService::IsToShowRateOffer() { return WaitIsOver(engine(), DAILY_RATE_TIME, MAX_HOURS_TO_SHOW_DAILY_OFFER); }

bool IncentiveService::IsToShowFirstTimeOffer() const { return engine().store().GetInt(FIRST_TIME_OFFER) == 0; }

bool IncentiveService::IsAllDisabled() const {
  const UIGameOver* page = UIGameOver::Instance.Get();
  if (!page) return true;
  return !IsActive(page->freeGift) && !IsActive(page->watchAd) && !IsActive(page->unlockItem) && !IsActive(page->fbLike);
}

void IncentiveService::DisableOfferBoxes() {
  UIGameOver* page = UIGameOver::Instance.Get();
  if (!page) return;
  SetActive(page->freeGift, false);
  SetActive(page->watchAd, false);
  SetActive(page->unlockItem, false);
}

// Each call flips the side for the next one: with isLeft true the first call gives x = 400 and the
// second x = -400.
glm::vec3 IncentiveService::GetInitPosition() {
  const glm::vec3 position = isLeft ? glm::vec3(400.0f, 0.0f, 0.0f) : glm::vec3(-400.0f, 0.0f, 0.0f);
  isLeft = !isLeft;
  return position;
}

/*
 * Decides when the rating prompt is due from a per-run count and two stored values, then shows it
 * and records a YES.
 */
#include "economy/RateService.hpp"

#include "core/TimeStamp.hpp"
#include "economy/IncentiveService.hpp"
#include "platform/DeviceServices.hpp"
#include "platform/Engine.hpp"
#include "platform/Handle.hpp"
#include "ui/PopUp.hpp"

bool RateService::IsToShowDailyRating() {
  ++RATE_SHOW_COUNT;
  if (RATE_SHOW_COUNT < 2) return false;
  if (IsAlreadyRated()) return false;
  const auto seconds = TimeStamp::SecondsSince(engine().store(), DAILY_RATE_TIME, engine().clock().Now());
  if (!seconds) return false;
  // The wait is compared in seconds: 4 in debug, otherwise 4 * 3600 = 14400.
  const long long wait = debug ? MAX_HOURS_TO_SHOW_DAILY_RATE : MAX_HOURS_TO_SHOW_DAILY_RATE * 3600LL;
  return *seconds >= wait;
}

void RateService::ShowRatingPopUp() {
  // Stored before the pop-up is looked up, so the wait restarts even when none exists or the
  // player answers NO.
  SaveCurrentTime(DAILY_RATE_TIME);
  PopUp* popUp = PopUp::Instance.Get();
  if (!popUp) return;
  // Copied so that the YES callback does not depend on this component still existing.
  const std::string address = storePageAddress;
  popUp->Open(
      "", kQuestion, "YES", "NO", false,
      [address](bool) {
        SetFlagToRate();
        engine::OpenUrl(address);
      },
      [](bool) {});
  popUp->ShowPicture(true);
}

void RateService::SetFlagToRate() {
  if (engine::Engine* e = engine::Engine::Current()) e->store().SetInt(ALREADY_RATED, 1);
}

void RateService::SaveCurrentTime(const std::string& key) { IncentiveService::SaveCurrentTime(key); }

bool RateService::IsAlreadyRated() const { return engine().store().GetInt(ALREADY_RATED) != 0; }

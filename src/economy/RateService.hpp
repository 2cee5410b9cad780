#pragma once

#include <cstdint>
#include <string>

#include "platform/Component.hpp"
#include "platform/Handle.hpp"

// When it is the rating prompt's turn, and the prompt itself ("Enjoying the game? Leave us a
// review!"), whose YES opens the game's store page. The turn is asked each time the end-of-visit
// menu opens: never on the first ask of a run, never again once the player said yes, otherwise
// once four hours have passed since the prompt was last offered (the same wall-clock rule as the
// free gift for unreadable or future time stamps).
class RateService : public engine::Component {
 public:
  static inline engine::InstanceSlot<RateService> Instance;

  // Set in the scene: count the wait in seconds instead of hours.
  bool debug = false;
  // Set in the scene: the store page.
  std::string storePageAddress;

  static constexpr const char* DAILY_RATE_TIME = "DAILY_RATE_TIME";
  static constexpr int MAX_HOURS_TO_SHOW_DAILY_RATE = 4;
  static constexpr const char* ALREADY_RATED = "ALREADY_RATED";
  static constexpr const char* kQuestion = "Enjoying the game? Leave us a review!";
  // Asks of the turn rule in this run (not stored).
  static inline std::int32_t RATE_SHOW_COUNT = 0;

  bool IsToShowDailyRating();
  // Stores the offer time and opens the prompt.
  void ShowRatingPopUp();
  static void SetFlagToRate();
  static void SaveCurrentTime(const std::string& key);
  static void RequestReview() {}

 protected:
  void OnCreate() override { Instance.Offer(this); }

 private:
  bool IsAlreadyRated() const;
};

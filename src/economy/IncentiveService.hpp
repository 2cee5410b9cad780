#pragma once

#include <string>

#include <glm/glm.hpp>

#include "platform/Component.hpp"
#include "platform/Handle.hpp"
#include "platform/WallClock.hpp"

// The bookkeeping of offers: when the free gift was last taken, whether the first-time gift has
// been used, whether the player liked the social page, and the offer rules built on them.
//
// Time stamps are written and read through the engine's wall clock. The free gift is due when it
// has never been taken, or when six hours have passed since it last was. A stored time that
// cannot be read, or that lies in the future (the clock was turned back), starts the six hours
// again from now, so a broken clock never hands out gifts one after another.
class IncentiveService : public engine::Component {
 public:
  static inline engine::InstanceSlot<IncentiveService> Instance;

  static constexpr const char* DAILY_OFFER_TIME = "DAILY_OFFER_TIME";
  static constexpr const char* FIRST_TIME_OFFER = "FIRST_TIME_OFFER";
  static constexpr int MAX_HOURS_TO_SHOW_DAILY_OFFER = 6;
  static constexpr const char* DAILY_RATE_TIME = "DAILY_RATE_TIME";
  static constexpr const char* IS_LIKED = "incentive_is_liked";

  bool isLeft = false;

  // Shows the game-over page's offer boxes by the offer rules: the free gift when due, the item
  // unlock when coins can buy one, the like until the page was liked, the video never while no
  // video can be had.
  void CheckOffer();
  static void SaveCurrentTime(const std::string& key);
  static void SetFlagToFirstTimeOffer();
  static bool IsFBLiked();
  static void SetFlagToFBLiked();
  static bool IsToGiveStar();
  void ShowCoinGetEffect() {}

  // The free gift may be taken now (never taken, or the daily wait is over).
  bool IsFreeGiftDue();
  bool IsToShowDailyOffer();
  bool IsToShowRateOffer();
  bool IsToShowFirstTimeOffer() const;
  bool IsAllDisabled() const;
  void DisableOfferBoxes();
  glm::vec3 GetInitPosition();

 protected:
  void OnCreate() override { Instance.Offer(this); }
};

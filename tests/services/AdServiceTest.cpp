/*
 * Checks that full-screen ad requests are counted while the score is below 200 and the count drops
 * to 0 at 200, and that rewarded videos never call back.
 */
#include <gtest/gtest.h>

#include "economy/ScoreManager.hpp"
#include "platform/Engine.hpp"
#include "platform/Log.hpp"
#include "services/AdService.hpp"

TEST(AnalyticsAdService, PacingCountsUntilTheScoreReaches200) {
  engine::Engine engine;
  auto& ads = engine.scene().CreateObject("Ads").AddComponent<AdService>();
  ScoreManager::score = 150;
  ads.CheckToShowFullScreenAd();
  ads.CheckToShowFullScreenAd();
  EXPECT_EQ(ads.CURRENT_COUNT, 3);
  engine::Log::SetQuiet(true);
  ScoreManager::score = 200;
  ads.CheckToShowFullScreenAd();
  engine::Log::SetQuiet(false);
  EXPECT_EQ(ads.CURRENT_COUNT, 0);
  // The score is static and outlives this engine, so it is put back for later tests.
  ScoreManager::score = 0;
}

TEST(AnalyticsAdService, RewardedVideosNeverPayAndAvailabilityFollowsTheSwitch) {
  engine::Engine engine;
  EXPECT_FALSE(AdService::IsVideoAvailable());
  auto& ads = engine.scene().CreateObject("Ads").AddComponent<AdService>();
  bool called = false;
  // Neither the request nor the finished signal may run this callback.
  ads.ShowVideoAd([&](bool) { called = true; });
  ads.OnRewardedAdFinished();
  EXPECT_FALSE(called);
  EXPECT_FALSE(AdService::IsVideoAvailable());
  ads.enable = true;
  EXPECT_TRUE(AdService::IsVideoAvailable());
}

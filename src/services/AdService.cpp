/*
 * Keeps the advert calls working without a network: loading only waits, events are ignored, and
 * what remains is paying a pending handler and counting opportunities.
 */
#include "services/AdService.hpp"

#include "economy/ScoreManager.hpp"
#include "platform/Log.hpp"

engine::Routine AdService::LoadInterstitialAdAgain() { co_await engine::WaitSeconds{2.0}; }

engine::Routine AdService::LoadRewardedAdAgain() { co_await engine::WaitSeconds{2.0}; }

void AdService::OnInterstitialAdLoaded(const void* sender, const AdEventArgs& e) {
  (void)sender;
  (void)e;
}

void AdService::OnRewardedAdClosed(const void* sender, const AdEventArgs& e) {
  (void)sender;
  (void)e;
}

void AdService::OnRewardedAdFinished() {
  if (!isRewarded) return;
  // Moved out and cleared before the call, so a handler stored during it is not wiped.
  auto handler = std::move(isRewarded);
  isRewarded = nullptr;
  handler(true);
}

void AdService::ShowVideoAd(std::function<void(bool)> handler) { (void)handler; }

bool AdService::IsVideoAvailable() { return Instance && Instance->enable; }

void AdService::CheckToShowFullScreenAd() {
  ++CURRENT_COUNT;
  // At 199 the count keeps growing; at 200 it returns to 0.
  if (ScoreManager::score >= 200.0) {
    engine::Log::Debug("SHOW AD");
    CURRENT_COUNT = 0;
  }
}

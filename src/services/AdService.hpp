#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/Component.hpp"
#include "platform/Handle.hpp"
#include "platform/Routine.hpp"

// What an advert network would pass with its events.
struct AdEventArgs {
  std::string message;
};

// The facade every screen asks for adverts. No advert network is connected: the facade keeps
// the operations, the availability switch and the pacing count, and the operations that would
// load or show an advert do nothing (a rewarded-video handler is never called). This is the seam
// where a network would be attached.
class AdService : public engine::Component {
 public:
  static inline engine::InstanceSlot<AdService> Instance;

  std::int32_t MAX_COUNT_TO_SHOW_FULLSCREEN_AD = 2;
  // Full-screen advert opportunities counted since the last reset.
  std::int32_t CURRENT_COUNT = 1;
  bool bannerShowing = false;
  // The pending rewarded-video handler; nothing stores one here.
  std::function<void(bool)> isRewarded;
  // Whether rewarded videos count as available.
  bool enable = false;

  void Init() {}
  void InitBanner() {}
  void InitInterstitial() {}
  void InitRewardedAd() {}
  engine::Routine LoadInterstitialAdAgain();
  engine::Routine LoadRewardedAdAgain();
  void OnInterstitialAdLoaded(const void* sender, const AdEventArgs& e);
  void OnRewardedAdClosed(const void* sender, const AdEventArgs& e);
  // Pays a pending handler (true) and clears it.
  void OnRewardedAdFinished();

  static void ShowBanner() {}
  static void HideBanner() {}
  void ShowInterstitialAd() {}
  // The handler is neither kept nor called: no reward follows.
  void ShowVideoAd(std::function<void(bool)> isRewarded);
  static bool IsVideoAvailable();
  bool IsInterstitalAvailable() const { return false; }
  // Counts one opportunity; from a score of 200 it would show one ("SHOW AD") and starts over.
  void CheckToShowFullScreenAd();
  void ResetCount() { CURRENT_COUNT = 0; }

 protected:
  void OnCreate() override { Instance.Offer(this); }
};

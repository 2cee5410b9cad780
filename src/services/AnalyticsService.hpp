#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/Component.hpp"

// One analytics parameter value: the type is sent as given (an int stays an integer).
using AnalyticsValue = std::variant<int, float, std::string>;
// Parameters in the order they are sent.
using AnalyticsParams = std::vector<std::pair<std::string, AnalyticsValue>>;

// The game's one door to analytics. Plain named events go to the social network's app events;
// level and stage progress, with parameters, go to the analytics service, each sent at once.
// Every reporting operation is class-wide. One component per game starts the social service
// at creation and reports "game_start" once it is up.
class AnalyticsService : public engine::Component {
 public:
  static constexpr const char* MENU_SCENE = "menu_scene";
  static constexpr const char* GAME_OVER_SCENE = "game_over_scene";
  static constexpr const char* GAME_PLAY_SCENE = "game_play_scene";
  static constexpr const char* PAUSE_SCENE = "pause_scene";
  static constexpr const char* REVIVIAL_SCENE = "revival_scene";
  static constexpr const char* PURCHASE_SCENE = "purchase_scene";
  static constexpr const char* RATE_OFFERED = "rate_offered";
  static constexpr const char* CHARACTER_UNLOCK_OFFERED = "character_unlock_offered";
  static constexpr const char* CHARACTER_UNLOCK_OFFER_TAKEN = "character_unlocked";
  static constexpr const char* FREE_GIFT_OFFERED = "free_gift_offered";
  static constexpr const char* FREE_GIFT_TAKEN = "free_gift_taken";
  static constexpr const char* COIN_VIDEO_OFFERED_FROM_GAMEOVER = "coin_video_offered_from_gameover";
  static constexpr const char* COIN_VIDEO_TAKEN_FROM_GAMEOVER = "coin_video_taken_from_gameover";
  static constexpr const char* RATE_CLICKED = "rate_clicked";
  static constexpr const char* CHARACTED_PURCHASED = "character_purchased";
  static constexpr const char* SHARE_BUTTON_CLICKED = "share_button_clicked";
  static constexpr const char* COIN_VIDEO_OFFERED_FROM_PURCHASE_PAGE = "coin_video_offered_from_purchase_page";
  static constexpr const char* COIN_VIDEO_TAKEN_FROM_PURCHASE_PAGE = "coin_video_taken_from_purchase_page";
  static constexpr const char* FB_LIKE_OFFERED = "fb_like_offered";
  static constexpr const char* FB_LIKE_CLICKED = "fb_like_clicked";
  static constexpr const char* BANNER_SHOWN = "banner_shown";
  static constexpr const char* LEVEL_ACHIEVED = "level_finish";
  static constexpr const char* LEVEL_STARTED = "level_start";
  static constexpr const char* GAME_START = "game_start";
  static constexpr const char* AD_SHOWN_INTERSTITIAL = "ad_shown_interstitial";
  static constexpr const char* OMC_SHOWN = "omc_shown";

  static void Report(const std::string& sceneName);
  // A plain app event to the social network. Events raised while its service is still starting
  // are queued by it and delivered once it is up.
  static void ReportToFacebook(const std::string& eventName);
  static void ReportToFirebase(const std::string& eventName);
  // Sends the event to the analytics service and flushes its buffer at once.
  static void ReportToAppMetric(const std::string& eventName, const AnalyticsParams& param);
  static void LogAchievedLevelEvent(const std::string& level);
  static void LevelStart(int levelIndex);
  // finsihTime: seconds on the level.
  static void LevelFinish(int levelIndex, float finsihTime);
  static void StageStart(int levelIndex, int stageIndex, const std::string& name);
  static void StageFinish(int levelIndex, int stageIndex, const std::string& name, float finsihTime);
  static void LevelProgress(int levelIndex);

 protected:
  void OnCreate() override;

 private:
  static void InitCallback();
};

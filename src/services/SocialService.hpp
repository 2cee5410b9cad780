#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "platform/Component.hpp"
#include "platform/Handle.hpp"
#include "platform/Routine.hpp"

// The games service (sign-in, the best-score leaderboard, seven score achievements) and the
// screenshot share with its storage permission dialogue.
//
// Sign-in status is remembered under "CS_IS_LOGGED_IN", read inverted: 0 (or no key) means the
// player is signed in or was never asked, so the game signs in at start; 1 means the player
// signed out or the last sign-in failed. A failed sign-in is also marked under "CS_LOGIN_FAILED",
// so the next start tries again (a player who signed out is left alone); a games-service button
// always tries.
//
// The share reads the finished frame, hands it to the native plugin (the player's album here)
// and tells the player where it went, or why it could not be saved.
class SocialService : public engine::Component {
 public:
  static constexpr const char* IS_LOGGED_IN = "CS_IS_LOGGED_IN";
  static constexpr const char* LOGIN_FAILED = "CS_LOGIN_FAILED";

  static constexpr const char* kShareTitle = "#TamsorinGame";
  static constexpr const char* kShareMessage = "Hey!! Download this awesome game now!! #TamsorinGame";
  static constexpr const char* kNetworkProblem = "THERE WAS A PROBLEM CONNECTING TO NETWORK!";
  static constexpr const char* kPermissionQuestion = "TO SHARE SCREENSHOT WE NEED READ AND WRITE PERMISSION!";

  static inline engine::InstanceSlot<SocialService> Instance;

  // Score → achievement id, for the scores 5, 50, 75, 100, 200, 500 and 1000. The ids are
  // settings of the games service.
  std::map<std::int32_t, std::string> ACHIEVEMENT_IDS;
  // When false the service neither signs in at start nor reports scores.
  bool isEnabled = true;
  // The leaderboard's id, a setting of the games service.
  std::string leaderboardId;

  SocialService();

  // Signs in at start unless the player signed out.
  void CheckLogin();
  static void Login(std::function<void(bool)> success);
  // Remembers that the player signed out; the service itself stays signed in.
  static void LogOut();
  static void SetScore(std::int32_t score);
  // The achievement whose score is the current score cut to a whole number, if any.
  void UnlockAchievement();
  // The score rose from `from` to `to`: every achievement whose score lies in (from, to] is
  // reached, so a raise that steps over a score (5 or 75 with raises of ten) still reaches it.
  static void ReachAchievementsPassed(double from, double to);
  static void UnlockAchievement(const std::string& id);
  static void ShowLeaderBoard();
  static void ShowAchievement();

  // With `requestPermission`, asks for the storage permission first when it is not granted.
  void Share(bool requestPermission);
  void Share(const std::string& title, const std::string& message);

  static void ShareOnFacebook(std::function<void(bool)> success) { (void)success; }
  static void InviteOnFacebook(std::function<void(bool)> success) { (void)success; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  engine::Routine ShareScreenshot(std::string title, std::string message);
  void OnPermissionGranted(const std::string& permission);
  void OnPermissionDeniedOnce(const std::string& permission);
  void OnPermissionDeniedForever(const std::string& permission);
  static void ShowView(bool leaderboard);
  bool IsAchievementAlreadyUnlocked(const std::string& id) const;

  int grantedToken_ = 0;
  int deniedOnceToken_ = 0;
  int deniedForeverToken_ = 0;
};

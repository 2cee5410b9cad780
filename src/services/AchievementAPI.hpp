#pragma once

#include <string>

// An achievement operation of an older games-service bridge, kept for its callers: it does
// nothing (achievements go through SocialService).
class AchievementAPI {
 public:
  static void UnlockAchievement(const std::string& achievementID, float progress) {
    (void)achievementID;
    (void)progress;
  }
};

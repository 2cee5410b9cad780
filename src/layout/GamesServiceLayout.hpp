#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

// The games service's windows (the leaderboard's best scores, the seven achievements) and the two
// buttons that open them.
struct GamesServiceLayout {
  static constexpr const char* kLeaderboardWindow = "LeaderboardWindow";
  static constexpr const char* kAchievementsWindow = "AchievementsWindow";
  static constexpr const char* kLeaderboardButton = "LeaderboardButton";
  static constexpr const char* kAchievementsButton = "AchievementsButton";

  static void Build(engine::Scene& scene);
  // The leaderboard and achievements buttons, one under the other from `parent`'s centre down.
  static void MenuButtons(engine::GameObject& parent);
};

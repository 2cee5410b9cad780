#pragma once

namespace engine {
class Scene;
}  // namespace engine

// The games service's windows: the leaderboard's best scores and the seven achievements. The
// end-of-visit page's trophy buttons open them through the button actions.
struct GamesServiceLayout {
  static constexpr const char* kLeaderboardWindow = "LeaderboardWindow";
  static constexpr const char* kAchievementsWindow = "AchievementsWindow";

  static void Build(engine::Scene& scene);
};

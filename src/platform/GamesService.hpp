#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The platform's games service (sign-in, leaderboards, achievements), as it runs here: a local
// player who signs in at once, and leaderboards and achievements kept in the key-value store,
// so they are committed with the frame that reached them and survive restarts:
//   "GS_LEADERBOARD_<id>": JSON, the best kKeptScores scores, best first,
//     [{"score": 50, "date": "2024-03-07 09:05:12"}, ...]; each score once, with the moment it
//     was first reported;
//   "GS_ACHIEVEMENT_<id>": the moment the achievement was reached ("2024-03-07 09:05:12").
// A stored value that cannot be read is kept aside under the same key + "_DAMAGED" before a new
// report replaces it, so nothing is lost without a trace.
//
// The views (leaderboard, achievements) and the banner that greets a reached achievement are
// drawn by the game: it registers them here, as a phone's service draws its own over the game.
// Sign-in survives scene loads (it is the device's session); the process starts signed out.
class GamesService {
 public:
  static constexpr int kKeptScores = 10;

  struct Score {
    std::int64_t score = 0;
    // "YYYY-MM-DD HH:MM:SS" of the local clock.
    std::string date;
  };
  enum class View { Leaderboard, Achievements };

  static bool IsAuthenticated();
  // Answers at once: true and signed in, or false when sign-in fails (SetSignInFails).
  static void Authenticate(std::function<void(bool)> done);

  // Needs a signed-in player (else `done(false)`); `done` may be empty. A score of 0 or less is
  // accepted and not kept: it is no score reached.
  static void ReportScore(std::int64_t score, const std::string& leaderboardId, std::function<void(bool)> done);
  // Progress of 100 or more reaches the achievement: the first time, its moment is kept and the
  // reached-listener hears of it; later reports change nothing. Needs a signed-in player.
  static void ReportProgress(const std::string& achievementId, double progress, std::function<void(bool)> done);

  static std::vector<Score> Scores(const std::string& leaderboardId);
  // The moment the achievement was reached, or nothing when it has not been.
  static std::optional<std::string> ReachedAt(const std::string& achievementId);

  // Opens the view through the game's opener (nothing without one, with a log line).
  static void ShowUI(View view);
  using ViewOpener = std::function<void(View)>;
  static void SetViewOpener(ViewOpener opener);
  // Told the id of an achievement the moment it is reached.
  using ReachedListener = std::function<void(const std::string& achievementId)>;
  static void SetReachedListener(ReachedListener listener);

  static std::string LeaderboardKey(const std::string& leaderboardId);
  static std::string AchievementKey(const std::string& achievementId);

  // For tests: make sign-in fail (a phone without the service, a player who says no), and start
  // over signed out with no views or listener, as a new process would.
  static void SetSignInFails(bool fails);
  static void ResetForTests();
};

}  // namespace engine

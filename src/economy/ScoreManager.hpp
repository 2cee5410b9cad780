#pragma once

#include <cstdint>
#include <functional>

#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Handle.hpp"
#include "platform/Routine.hpp"

namespace engine {
class Label;
}

// The score of the current run and the best score ever reached ("best_score_key"). The score is
// a class-wide number other parts read directly; it starts at 0 with the program and is cut to
// an integer (toward zero) whenever it is stored.
class ScoreManager : public engine::Component {
 public:
  static inline engine::InstanceSlot<ScoreManager> Instance;

  // Set in the scene.
  engine::Handle<engine::GameObject> celebration;
  // The in-game coin counter's holder, hidden by the gift panels while they are open.
  engine::Handle<engine::GameObject> rubyParent;
  engine::Handle<engine::Label> UIGamePlayRuby;
  engine::Handle<engine::GameObject> circle;

  static inline double score = 0.0;
  static inline std::int32_t currentRuby = 0;
  static inline bool isCelebrated = false;
  static inline bool isShownInGameCelebration = false;

  static constexpr const char* BEST_SCORE_KEY = "best_score_key";
  // What one raise adds, whatever the caller asks.
  static constexpr double kPointsPerRaise = 10.0;

  void ResetScore() { score = 0.0; }
  // +10 while the gameplay screen exists (its score text shows the new value); otherwise nothing.
  void IncreaseScore(std::int32_t s);
  static int GetBestScore();
  // Reports a score above the best to the leaderboard and stores it; calls
  // `isToCelebrate(true)` when it is above 5.
  void SetBestScore(std::function<void(bool)> isToCelebrate);
  engine::Routine CelebrateBestScore();
  engine::Routine HideCelebration();
  void StopCelebration() {}
  void ShowBestScoreCelebration() {}
  void HideBestScoreCelebration() {}
  void SetScoreToGameOverUI() {}

 protected:
  void OnCreate() override { Instance.Offer(this); }
};

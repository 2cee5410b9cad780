/*
 * Raises the run's score in fixed steps, passing each change to the score text and the
 * achievements, and at the end compares it with the stored best. A new best goes to the
 * leaderboard and the store as the same whole number.
 */
#include "economy/ScoreManager.hpp"

#include <climits>
#include <cmath>

#include "platform/Engine.hpp"
#include "screens/UIGamePlay.hpp"
#include "services/SocialService.hpp"
#include "services/SoundManager.hpp"

namespace {

// The score as stored: the fraction dropped, kept inside the stored integer's range.
int CutScore(double s) {
  // Written as a negated test so that NaN also becomes 0. Together with the upper limit this keeps
  // the cast in range; 25.7 becomes 25.
  if (!(s > 0.0)) return 0;
  if (s >= static_cast<double>(INT_MAX)) return INT_MAX;
  return static_cast<int>(std::trunc(s));
}

}  // namespace

void ScoreManager::IncreaseScore(std::int32_t) {
  if (!UIGamePlay::Instance) return;
  const double before = score;
  score += kPointsPerRaise;
  UIGamePlayScore::UpdateCurrentScore(score);
  // Both values are passed so that thresholds crossed by this raise can be told from earlier ones.
  SocialService::ReachAchievementsPassed(before, score);
}

int ScoreManager::GetBestScore() {
  engine::Engine* e = engine::Engine::Current();
  return e ? e->store().GetInt(BEST_SCORE_KEY, 0) : 0;
}

void ScoreManager::SetBestScore(std::function<void(bool)> isToCelebrate) {
  const int best = GetBestScore();
  // Equalling the best is not a new best.
  if (!(score > static_cast<double>(best))) return;
  SocialService::SetScore(CutScore(score));
  engine().store().SetInt(BEST_SCORE_KEY, CutScore(score));
  if (score > 5.0 && isToCelebrate) isToCelebrate(true);
}

engine::Routine ScoreManager::CelebrateBestScore() {
  isCelebrated = true;
  if (SoundManager* sounds = SoundManager::Instance.Get()) sounds->PlaySound(sounds->celebrate);
  co_await engine::WaitSeconds{4.0};
}

engine::Routine ScoreManager::HideCelebration() { co_await engine::NextFrame{}; }

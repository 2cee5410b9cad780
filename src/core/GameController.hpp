#pragma once

#include <vector>

#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Handle.hpp"
#include "platform/Routine.hpp"

class CelebrationParticleSystem;
class FinalResultView;

// Runs the flow of a level: starts the manicure or the pedicure, moves on when a tool reports
// its step finished, hands over between the halves through the level check, shows the final
// result and reloads the scene for replays and revives. It also times each step and the level
// for the analytics reports.
//
// Tools finish a step by first setting the step's isComplete and then calling
// NextManicureStep() / NextPedicureStep(); those only advance a complete step.
class GameController : public engine::Component {
 public:
  engine::Handle<FinalResultView> finalResultView;
  // Seconds on the current step; back to 0 whenever a step ends. Runs from the scene load, so
  // the first step's time includes the menu.
  float stageFinishTime = 0.0f;
  // Seconds on the current level; zeroed by Play on the menu and by the level advance.
  float levelFinsihTime = 0.0f;
  // What the flow plays when work is done (any may be absent): the step-finish effects (objects
  // whose effects switch them off when they are over), switched on whenever a step ends, and the
  // celebration when a tool finishes the last step of a half (Celebrate()).
  std::vector<engine::Handle<engine::GameObject>> stepFinishEffects;
  engine::Handle<CelebrationParticleSystem> celebration;
  static constexpr float kCelebrationSeconds = 1.6f;

  void PlayManicure();
  void PlayPedicure();
  void NextManicureStep();
  void NextPedicureStep();
  void FinalResult();
  void BackToMenu();
  void DoReplay();
  void DoRevive();
  void DoPlay();
  void DoReset();
  void DoPause() {}
  void DoGameOver() {}
  // Starts the celebration afresh; it stops firing bursts after kCelebrationSeconds and switches
  // itself off once the last one is over.
  void Celebrate();

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void PlayStepFinishEffect();
  engine::Routine EndCelebration();
  engine::RoutineHandle celebrating_;
};

/*
 * Moves a level through its two halves and on to the final result. PlayManicure and PlayPedicure
 * set the play flags, swap the views and call the matching next-step method, which resumes the
 * stored step or, when that step is complete, reports it and advances. After the last step of a
 * half, the level controller's check calls back into this class to start the other half or show
 * the result. Progress is kept in the store and the play flags are static, so both outlast a scene
 * reload.
 */
#include "core/GameController.hpp"

#include "core/Controller.hpp"
#include "core/FinalResultView.hpp"
#include "core/FullHandView.hpp"
#include "core/GlobalData.hpp"
#include "core/LevelController.hpp"
#include "core/ManicureController.hpp"
#include "core/ManicureView.hpp"
#include "core/PedicureController.hpp"
#include "pedicure/FrontToeView.hpp"
#include "pedicure/FullToeView.hpp"
#include "pedicure/PedicureView.hpp"
#include "platform/Engine.hpp"
#include "platform/Log.hpp"
#include "services/AnalyticsService.hpp"
#include "services/SoundManager.hpp"
#include "ui/Navigation.hpp"
#include "ui/UI.hpp"
#include "util/CelebrationParticleSystem.hpp"

namespace {

FullToeView* FootView() {
  PedicureController* pc = Controller::Pedicure();
  return pc && pc->pedicureView ? pc->pedicureView->fullToeView.Get() : nullptr;
}

void SetViewActive(engine::Component* view, bool active) {
  if (view) view->gameObject().SetActive(active);
}

void PlayLevelCompleteSound() {
  if (SoundManager::Instance) SoundManager::Instance->PlaySound(SoundManager::Instance->levelComplete);
}

}  // namespace

void GameController::OnStart() {
  DoReset();
  SetViewActive(finalResultView.Get(), false);
}

void GameController::OnUpdate() {
  // Developer shortcut: restart the game scene.
  if (engine().input().KeyDown(engine::Key::R)) engine().LoadScene(0);
  const float dt = engine().time().DeltaTime();
  levelFinsihTime += dt;
  stageFinishTime += dt;
}

void GameController::PlayStepFinishEffect() {
  for (const auto& effect : stepFinishEffects) {
    if (!effect) continue;
    // From the start again when the previous step's is still playing.
    effect->SetActive(false);
    effect->SetActive(true);
  }
}

void GameController::Celebrate() {
  if (!celebration) return;
  // The earlier timer has to go first, or it would cut the new celebration short: a second call
  // 1.0 s after the first would be ended after only 0.6 s.
  StopRoutine(celebrating_);
  engine::GameObject& object = celebration->gameObject();
  object.SetActive(false);
  object.SetActive(true);
  celebrating_ = StartRoutine(EndCelebration());
}

engine::Routine GameController::EndCelebration() {
  co_await engine::WaitSeconds{kCelebrationSeconds};
  // Tested again because the object may have gone during the wait.
  if (celebration) celebration->Disable();
}

void GameController::DoReset() {
  // These flags are static and survive a scene load, so OnStart clears them through here.
  // isReviveTaken is not touched, which lets the value set by DoRevive reach the reloaded scene.
  GlobalData::isInGamePlay = false;
  GlobalData::isPlayingPedicure = false;
  GlobalData::isPlayingManicure = false;
}

void GameController::DoPlay() { GlobalData::isInGamePlay = true; }

void GameController::PlayManicure() {
  // Both flags are set before any other call, because UpdateClient and CheckLevel use them to tell
  // which half is being played.
  GlobalData::isPlayingManicure = true;
  GlobalData::isPlayingPedicure = false;
  if (UI::Instance) UI::Instance->Show(UI::Instance->manicureGamePlayTemplate, true, false);
  ManicureController* mc = Controller::Manicure();
  PedicureController* pc = Controller::Pedicure();
  SetViewActive(mc ? mc->manicureView.Get() : nullptr, true);
  SetViewActive(pc ? pc->pedicureView.Get() : nullptr, false);
  SetViewActive(finalResultView.Get(), false);
  // If the manicure is already over, this call goes through CheckLevel into PlayPedicure or
  // FinalResult before it returns. The UpdateClient below then follows the flags as they stand by
  // that time, not the ones set above.
  NextManicureStep();
  if (LevelController* lc = Controller::Level()) lc->UpdateClient(true);
}

void GameController::PlayPedicure() {
  GlobalData::isPlayingPedicure = true;
  GlobalData::isPlayingManicure = false;
  if (UI::Instance) UI::Instance->Show(UI::Instance->pedicureGamePlayTemplate, true, false);
  ManicureController* mc = Controller::Manicure();
  PedicureController* pc = Controller::Pedicure();
  SetViewActive(pc ? pc->pedicureView.Get() : nullptr, true);
  SetViewActive(mc ? mc->manicureView.Get() : nullptr, false);
  SetViewActive(finalResultView.Get(), false);
  NextPedicureStep();
  if (LevelController* lc = Controller::Level()) lc->UpdateClient(true);
}

void GameController::NextManicureStep() {
  LevelController* lc = Controller::Level();
  // The position is clamped to the list, so a finished half still yields its last step here. With
  // 5 steps and a stored position of 6 this is step 5, which is why the position itself is
  // compared with the count before isComplete is looked at.
  Step* s = lc ? lc->GetManicureStep() : nullptr;
  if (!s) {
    engine::Log::Write("No current manicure step; the game scene is missing its level controller or steps");
    return;
  }
  engine::Store& store = engine().store();
  const int m = store.GetInt(CONSTANT::MANICURE_STEP);
  const int level = store.GetInt(CONSTANT::GAME_LEVEL);
  ManicureController* mc = Controller::Manicure();
  // A half finished before (a reload between its end and the level's end): the records in
  // memory are fresh defaults, so storing them would wipe the player's choices, and there is no
  // stage left to report. Only the level check is still owed.
  if (m > static_cast<int>(lc->GetClient()->manicureSteps.size())) {
    lc->CheckLevel();
    return;
  }
  if (s->isComplete) {
    PlayLevelCompleteSound();
    PlayStepFinishEffect();
    if (mc) mc->StoreFingerStatus();
    // The time is reported before it is zeroed, and with the position read before the advance.
    AnalyticsService::StageFinish(level, m, "manicure", stageFinishTime);
    stageFinishTime = 0.0f;
    if (m >= static_cast<int>(lc->GetClient()->manicureSteps.size())) {
      engine::Log::Write("All Manicures Steps are completed!");
      // On the last step, say position 5 of 5, this stores 6 and runs the level check, which may
      // already have shown the other half or the result. Returning keeps the code below from
      // redrawing the hand and reporting a new manicure stage.
      lc->GoToNextManicureStep(true);
      return;
    }
    lc->GoToNextManicureStep(false);
  } else {
    // An incomplete step is not advanced, so PlayManicure can call this method to resume at the
    // stored step.
    lc->UpdateClient(false);
  }
  if (mc && mc->manicureView) {
    mc->manicureView->ShowFullHand();
    if (mc->manicureView->fullHandView) mc->manicureView->fullHandView->UpdateFingers(true);
  }
  // The position is read from the store again because m still holds the one from before the
  // advance.
  AnalyticsService::StageStart(level, store.GetInt(CONSTANT::MANICURE_STEP), "manicure");
}

void GameController::NextPedicureStep() {
  FullToeView* foot = FootView();
  // Cleared ahead of the early returns, so it happens even when there is no step to go to.
  if (foot && foot->frontToeView) foot->frontToeView->isZoomedIn = false;

  LevelController* lc = Controller::Level();
  Step* s = lc ? lc->GetPedicureStep() : nullptr;
  if (!s) {
    engine::Log::Write("No current pedicure step; the game scene is missing its level controller or steps");
    return;
  }
  engine::Store& store = engine().store();
  const int p = store.GetInt(CONSTANT::PEDICURE_STEP);
  const int level = store.GetInt(CONSTANT::GAME_LEVEL);
  if (p > static_cast<int>(lc->GetClient()->pedicureSteps.size())) {
    lc->CheckLevel();
    return;
  }
  if (s->isComplete) {
    PlayLevelCompleteSound();
    PlayStepFinishEffect();
    if (PedicureController* pc = Controller::Pedicure()) pc->StoreFingerStatus();
    AnalyticsService::StageFinish(level, p, "pedicure", stageFinishTime);
    stageFinishTime = 0.0f;
    if (p >= static_cast<int>(lc->GetClient()->pedicureSteps.size())) {
      engine::Log::Write("All Pedicure Steps are completed!");
      lc->GoToNextPedicureStep(true);
      return;
    }
    lc->GoToNextPedicureStep(false);
  } else {
    lc->UpdateClient(false);
  }
  // Fetched again after the advance, since s may be the step that has just ended. When a step has
  // both toe views the front one wins; with neither, the foot stays as it was.
  PedicureStep* next = lc->GetPedicureStep();
  if (foot && next) {
    if (next->frontToeView) {
      foot->ShowFrontToe();
      if (foot->frontToeView) foot->frontToeView->ZoomOut(false);
    } else if (next->backToeView) {
      foot->ShowBackToe();
    }
  }
  AnalyticsService::StageStart(level, store.GetInt(CONSTANT::PEDICURE_STEP), "pedicure");
}

void GameController::FinalResult() {
  // With both flags off, the UpdateClient call made by the level advance leaves the two halves'
  // own status and progress bars alone.
  GlobalData::isPlayingManicure = false;
  GlobalData::isPlayingPedicure = false;
  if (UI::Instance) UI::Instance->Show(UI::Instance->finalResultUITemplate, true, false);
  ManicureController* mc = Controller::Manicure();
  PedicureController* pc = Controller::Pedicure();
  SetViewActive(mc ? mc->manicureView.Get() : nullptr, false);
  SetViewActive(pc ? pc->pedicureView.Get() : nullptr, false);
  if (finalResultView) {
    // Enabling the view draws the result and advances the stored level; drawing again here
    // does not advance it twice.
    finalResultView->gameObject().SetActive(true);
    if (finalResultView) finalResultView->UpdateResult();
  } else if (LevelController* lc = Controller::Level()) {
    // Without a result view the level would stay finished-but-not-advanced for good.
    engine::Log::Write("No final result view in the game scene; advancing the level without showing it");
    // This advances only when the client's steps are all complete; otherwise it returns false and
    // stores nothing.
    lc->GoToNextLevel();
  }
}

void GameController::BackToMenu() {
  engine().LoadScene(0);
  GlobalData::isPlayingManicure = false;
  GlobalData::isPlayingPedicure = false;
}

void GameController::DoReplay() {
  if (Navigation::Instance) {
    Navigation::Instance->LoadScene(0, true);
  } else {
    engine().LoadScene(0);
  }
}

void GameController::DoRevive() {
  AnalyticsService::ReportToFacebook(AnalyticsService::REVIVIAL_SCENE);
  // Set before the load so the menu of the reloaded scene can see it. The time scale is put back
  // to 1 as well, so that scene runs at normal speed.
  GlobalData::isReviveTaken = true;
  engine().time().timeScale = 1.0;
  if (Navigation::Instance) {
    Navigation::Instance->LoadScene(0, true);
  } else {
    engine().LoadScene(0);
  }
}

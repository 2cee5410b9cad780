/*
 * Polls the live cuticle machine and the hand's cuticle views to decide which nozzle arrow shows,
 * and moves play along when a finger or the step is done. The nozzle buttons only pass the choice
 * to the machine; the arrows follow from its nozzle field in OnUpdate. The arrows and
 * GoToNextFinger work from manicure data, whereas ZoomOut handles a foot as well.
 */
#include "manicure/UICuticleView.hpp"

#include "core/Controller.hpp"
#include "core/FingerView.hpp"
#include "core/FullHandView.hpp"
#include "core/GameController.hpp"
#include "core/GlobalData.hpp"
#include "core/ManicureController.hpp"
#include "core/ManicureView.hpp"
#include "core/PedicureController.hpp"
#include "manicure/CuticleMachineView.hpp"
#include "manicure/CuticleView.hpp"
#include "pedicure/FrontToeView.hpp"
#include "pedicure/FullToeView.hpp"
#include "pedicure/PedicureView.hpp"
#include "pedicure/ToeNailView.hpp"
#include "services/SoundManager.hpp"

namespace {

void SetShown(const engine::Handle<engine::GameObject>& o, bool shown) {
  if (o) o->SetActive(shown);
}

void PlayButton() {
  if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySound(sound->button);
}

FullHandView* Hand() {
  ManicureController* mc = Controller::Manicure();
  return mc ? mc->FullHand() : nullptr;
}

// Any link on the way to the foot may be missing; the result is then null, and ZoomOut skips both
// the toe redraw and the zoom.
FrontToeView* FrontOfFoot() {
  PedicureController* pc = Controller::Pedicure();
  FullToeView* foot = pc && pc->pedicureView ? pc->pedicureView->fullToeView.Get() : nullptr;
  return foot ? foot->frontToeView.Get() : nullptr;
}

// Whether the cuticle of every finger view (`all`) or of any (`!all`) has its first stage done
// exactly when `firstStageDone`.
bool Cuticles(bool all, bool firstStageDone) {
  FullHandView* hand = Hand();
  if (!hand) return false;
  bool any = false;
  for (auto& fv : hand->fingerViews) {
    // A finger without a view or a cuticle matches neither stage: it fails the `all` question and
    // adds nothing to the other.
    const CuticleView* cuticle = fv ? fv->cuticleView.Get() : nullptr;
    const bool matches = cuticle && cuticle->isCuticle2 == firstStageDone;
    if (all && !matches) return false;
    any = any || matches;
  }
  // With isCuticle2 true, true, false, the call (true, true) has already returned false at the
  // third finger, while (false, false) finds its match there and gives true.
  return all || any;
}

}  // namespace

void UICuticleView::OnEnable() {
  SetShown(slimeNozzleArrow, false);
  SetShown(roundNozzleArrow, false);
}

void UICuticleView::OnUpdate() {
  ManicureController* mc = Controller::Manicure();
  const Step* step = mc ? mc->CurrentManicureStep() : nullptr;
  if (step && step->isComplete) {
    SetShown(slimeNozzleArrow, false);
    SetShown(roundNozzleArrow, false);
    return;
  }
  CuticleMachineView* machine = CuticleMachineView::instance.Get();
  if (!machine) return;
  if (machine->nozzle == CuticleMachineView::slimNozzle) {
    SetShown(slimeNozzleArrow, false);
    // The round nozzle is pointed at only after every cuticle has isCuticle2 set; this branch
    // never hides that arrow again, which happens on taking the nozzle or completing the step.
    if (Cuticles(true, true)) SetShown(roundNozzleArrow, true);
    return;
  }
  if (machine->nozzle == CuticleMachineView::roundNozzle) {
    SetShown(roundNozzleArrow, false);
    // A single finger with isCuticle2 still false is enough to point back to the slim nozzle.
    if (Cuticles(false, false)) SetShown(slimeNozzleArrow, true);
  }
}

void UICuticleView::SlimNozzle() {
  PlayButton();
  if (CuticleMachineView* machine = CuticleMachineView::instance.Get()) machine->SlimNozzleMode();
}

void UICuticleView::RoundNozzle() {
  PlayButton();
  if (CuticleMachineView* machine = CuticleMachineView::instance.Get()) machine->RoundNozzleMode();
}

void UICuticleView::GoToNextFinger() {
  if (!GlobalData::isPlayingManicure) return;
  ManicureController* mc = Controller::Manicure();
  if (!mc || !mc->manicureView) return;
  // The first finger whose cuticle is not removed (stage 0 or 1).
  if (mc->manicureView->ZoomToFirstFingerWithWork()) return;
  // Reached only when the zoom found no finger with work left.
  if (Step* step = mc->CurrentManicureStep()) step->isComplete = true;
  if (GameController* game = Controller::Game()) game->NextManicureStep();
}

void UICuticleView::ZoomOut() {
  PlayButton();
  GameController* game = Controller::Game();
  if (GlobalData::isPlayingManicure) {
    ManicureController* mc = Controller::Manicure();
    if (!mc) return;
    if (FingerView* fv = mc->CurrentFingerView()) fv->UpdateFinger(false);
    const Step* step = mc->CurrentManicureStep();
    if (step && step->isComplete) {
      // Unlike an open step, a complete one never returns to the whole hand: without a game
      // controller nothing more happens.
      if (game) game->NextManicureStep();
    } else if (mc->manicureView) {
      mc->manicureView->ShowFullHand();
    }
    return;
  }
  if (!GlobalData::isPlayingPedicure) return;
  PedicureController* pc = Controller::Pedicure();
  FrontToeView* front = FrontOfFoot();
  if (!pc) return;
  // fingerIndex counts from 1 and the vector from 0, so toe 3 reads element 2; index 0 or one
  // beyond the size skips the redraw.
  if (front && pc->fingerIndex >= 1 && pc->fingerIndex <= static_cast<int>(front->toeNailViews.size())) {
    if (ToeNailView* toe = front->toeNailViews[static_cast<size_t>(pc->fingerIndex - 1)].Get()) toe->UpdateNail(false);
  }
  const Step* step = pc->CurrentPedicureStep();
  if (step && step->isComplete) {
    if (game) game->NextPedicureStep();
  } else if (front) {
    front->ZoomOut(true);
  }
}

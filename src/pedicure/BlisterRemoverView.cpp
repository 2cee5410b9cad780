/*
 * Pops blisters under the tool's tip while the tool is held. The first drag step of a hold starts
 * the pick-up, whose end sets canWork; later drag steps probe under the tip and lower
 * totalBlisters for each hit. At zero the step is marked complete once and a routine waits before
 * moving the game on. OnUpdate watches for the release, which clears the hold and brings the tool
 * back to rest.
 */
#include "pedicure/BlisterRemoverView.hpp"

#include "core/Controller.hpp"
#include "core/GameController.hpp"
#include "core/GlobalData.hpp"
#include "core/ManicureController.hpp"
#include "core/PedicureController.hpp"
#include "manicure/ToolMotion.hpp"
#include "manicure/ToolTip.hpp"
#include "pedicure/BackToeView.hpp"
#include "pedicure/BlisterView.hpp"
#include "pedicure/FullToeView.hpp"
#include "pedicure/PedicureView.hpp"
#include "platform/Collider2D.hpp"
#include "platform/Engine.hpp"
#include "platform/Haptics.hpp"
#include "services/SoundManager.hpp"

namespace {

constexpr float kRestAngle = 77.0f;

// Null if a link on the way from the controller to the sole is empty.
BackToeView* Sole() {
  PedicureController* pc = Controller::Pedicure();
  FullToeView* foot = pc && pc->pedicureView ? pc->pedicureView->fullToeView.Get() : nullptr;
  return foot ? foot->backToeView.Get() : nullptr;
}

// The step being played is already done: a tool left in the hand does nothing more.
bool StepDone() {
  if (GlobalData::isPlayingPedicure) {
    PedicureController* pc = Controller::Pedicure();
    const Step* s = pc ? pc->CurrentPedicureStep() : nullptr;
    // Having no current step counts as not done.
    return s && s->isComplete;
  }
  if (GlobalData::isPlayingManicure) {
    ManicureController* mc = Controller::Manicure();
    const Step* s = mc ? mc->CurrentManicureStep() : nullptr;
    return s && s->isComplete;
  }
  return false;
}

}  // namespace

void BlisterRemoverView::OnEnable() {
  if (indicator) indicator->SetActive(true);
  if (GlobalData::isPlayingPedicure) {
    BackToeView* sole = Sole();
    // Counted once on enabling; from then on Dragging only lowers it.
    totalBlisters = sole ? static_cast<int>(sole->blisterViews.size()) : 0;
  }
  ToolMotion::Arrive(transform());
}

void BlisterRemoverView::Dragging() {
  engine::TweenManager& tweens = engine().tweens();
  // True only on the first drag step of a hold, so the pick-up is not restarted on each one.
  if (!isDragging) {
    if (indicator) indicator->SetActive(false);
    isDragging = true;
    tweens.KillTarget(transform());
    engine::Handle<BlisterRemoverView> self(this);
    ToolMotion::PickUp(transform(), 0.0f).OnComplete([self] {
      if (self) self->canWork = true;
    });
  }
  // Tested after the pick-up, so the tool still follows the hand when the step is done but pops
  // nothing.
  if (StepDone() || !canWork) return;

  engine::Collider2D* hit = UnderToolTip(engine(), rayPoint.Get());
  if (hit && hit->gameObject().CompareTag("Blister")) {
    // Popping switches the blister's circle collider off, so the next drag step does not find it
    // and the count drops once per blister.
    if (BlisterView* blister = hit->GetComponent<BlisterView>()) blister->RemoveBlister();
    --totalBlisters;
    if (SoundManager* sound = SoundManager::Instance.Get()) {
      sound->PlaySound(sound->pimple);
      sound->PlaySound(sound->success);
    }
    engine::Haptics::Success();
  }
  // finished_ keeps a second routine from starting even when there is no step to carry the
  // complete flag.
  if (totalBlisters <= 0 && GlobalData::isPlayingPedicure && !finished_) {
    finished_ = true;
    PedicureController* pc = Controller::Pedicure();
    if (Step* s = pc ? pc->CurrentPedicureStep() : nullptr) s->isComplete = true;
    tweens.KillTarget(transform());
    StartRoutine(NextStepAfter(2.0));
  }
}

engine::Routine BlisterRemoverView::NextStepAfter(double seconds) {
  co_await engine::WaitSeconds{seconds};
  // Looked up after the wait, since the controller may have changed during it.
  if (GameController* game = Controller::Game()) game->NextPedicureStep();
}

void BlisterRemoverView::OnUpdate() {
  if (!isDragging || !engine().input().PointerUp()) return;
  isDragging = false;
  // The next hold must wait for its own pick-up before the tip works.
  canWork = false;
  engine::TweenManager& tweens = engine().tweens();
  tweens.KillTarget(transform());
  tweens.Scale(transform(), glm::vec3(ToolMotion::kRestScale), 0.3f);
  tweens.MoveLocal(transform(), glm::vec3(0.0f), 0.3f);
  engine::Handle<BlisterRemoverView> self(this);
  // The marker returns once the tool is back at rest, and stays hidden if the step was finished in
  // this hold.
  tweens.Rotate(transform(), ToolMotion::ZAngle(kRestAngle), 0.3f).OnComplete([self] {
    if (self && self->indicator && !StepDone()) self->indicator->SetActive(true);
  });
}

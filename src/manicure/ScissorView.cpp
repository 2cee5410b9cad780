/*
 * Turns drag steps with the scissors into hangnail cuts and keeps the count of hangnails left on
 * the current finger. Dragging cuts at most one hangnail per call, then holds further cuts back
 * until a timer has run out. The cut that brings the count to zero marks the finger done and
 * starts a delayed routine, which asks the finger panel to move on and then counts afresh.
 * OnUpdate deals only with the release. The count and the finger it belongs to are taken together
 * in TakeCurrentFinger, so they must not be set separately.
 */
#include "manicure/ScissorView.hpp"

#include "core/Controller.hpp"
#include "core/FingerView.hpp"
#include "core/GlobalData.hpp"
#include "core/ManicureController.hpp"
#include "manicure/HangnailView.hpp"
#include "manicure/HangnailsView.hpp"
#include "manicure/ToolMotion.hpp"
#include "manicure/ToolTip.hpp"
#include "manicure/UIHangNailView.hpp"
#include "manicure/UIManicureView.hpp"
#include "platform/Collider2D.hpp"
#include "platform/Engine.hpp"
#include "platform/Haptics.hpp"
#include "services/SoundManager.hpp"

namespace {

constexpr float kHeldAngle = -70.0f;
constexpr float kMoveSeconds = 0.3f;

// False without a controller, so the hint stays visible and cutting stays allowed in that case.
bool CurrentFingerDone() {
  ManicureController* mc = Controller::Manicure();
  return mc && mc->CurrentFingerStatus().hangNail;
}

const Step* CurrentStep() {
  ManicureController* mc = Controller::Manicure();
  return mc ? mc->CurrentManicureStep() : nullptr;
}

void Play(SoundManager::Source SoundManager::*slot) {
  if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySound(sound->*slot);
}

}  // namespace

// The two pictures are switched as a pair, so the blades are never shown both open and shut.
void ScissorView::ShowOpen(bool opened) {
  if (open) open->SetActive(opened);
  if (close) close->SetActive(!opened);
}

void ScissorView::TakeCurrentFinger() {
  ManicureController* mc = Controller::Manicure();
  FingerView* finger = mc ? mc->CurrentFingerView() : nullptr;
  hangnailsView = finger ? finger->hangnailsView.Get() : nullptr;
  // Only those still on the finger: a finger left half done and zoomed onto again (or reached by
  // the panel) must still come to zero.
  if (HangnailsView* view = hangnailsView.Get()) hangnailCount = view->Remaining();
}

void ScissorView::OnEnable() {
  ShowOpen(false);
  if (GlobalData::isPlayingManicure) TakeCurrentFinger();
  if (indicator && CurrentFingerDone()) indicator->SetActive(false);
  ToolMotion::Arrive(transform());
}

void ScissorView::Dragging() {
  if (!initalOpen) {
    ShowOpen(true);
    initalOpen = true;
  }
  engine::TweenManager& tweens = engine().tweens();
  if (!isDragging) {
    isDragging = true;
    if (indicator) indicator->SetActive(false);
    // Entry or put-down tweens may still be running; left alive, they would work against the new
    // scale and angle and pull the position away from the drag.
    tweens.KillTarget(transform());
    tweens.Scale(transform(), 1.0f, kMoveSeconds);
    tweens.RotateLocal(transform(), ToolMotion::ZAngle(kHeldAngle), kMoveSeconds);
  }
  const Step* step = CurrentStep();
  // The pick-up above has already run by now, so in a completed step the scissors can still be
  // lifted and turned.
  if (GlobalData::isPlayingManicure && !CurrentFingerDone() && step && step->isComplete) return;

  engine::Collider2D* hit = UnderToolTip(engine(), rayPoint.Get());
  bool snip = hit && hit->gameObject().CompareTag("HangNail") && !hangnailCutted;
  // Only the hangnails of the finger the camera is on: they are what the count and the finger's
  // record stand for, so a neighbour's hangnail at the screen's edge would leave that finger one
  // short and its count could never reach zero.
  const HangnailsView* owner = snip ? hit->GetComponentInParent<HangnailsView>() : nullptr;
  // Only a different owner is refused: a hangnail with no HangnailsView above it can still be cut.
  if (owner && owner != hangnailsView.Get()) snip = false;
  if (snip) {
    if (HangnailView* hangnail = hit->GetComponent<HangnailView>()) {
      hangnail->Cut();
      // With two left, the first cut leaves 1 and the second leaves 0, which starts the finger
      // change below.
      if (hangnailCount > 0) --hangnailCount;
    }
    ShowOpen(false);
    hangnailCutted = true;
    Play(&SoundManager::scissor);
    Play(&SoundManager::success);
    engine::Haptics::Success();
    if (hangnailCount == 0 && GlobalData::isPlayingManicure) {
      if (ManicureController* mc = Controller::Manicure()) mc->CurrentFingerStatus().hangNail = true;
      StartRoutine(NextFingerAfter(kNextFingerSeconds));
    }
  }
  if (hangnailCutted) {
    // The step that snips is counted too. If DeltaTime is 0.02, the blades open again after about
    // ten steps.
    time += engine().time().DeltaTime();
    if (time >= kShutSeconds) {
      ShowOpen(true);
      hangnailCutted = false;
      time = 0.0f;
    }
  }
}

// The recount has to follow GoNextFinger, because TakeCurrentFinger reads whichever finger the
// controller holds at that moment.
engine::Routine ScissorView::NextFingerAfter(double seconds) {
  co_await engine::WaitSeconds{seconds};
  UIManicureView* screen = UIManicureView::instance.Get();
  engine::GameObject* panel = screen ? screen->fingerViewUI() : nullptr;
  if (UIHangNailView* ui = panel ? panel->GetComponentInChildren<UIHangNailView>() : nullptr) ui->GoNextFinger();
  // The finger the camera has moved to.
  if (GlobalData::isPlayingManicure) TakeCurrentFinger();
}

void ScissorView::OnUpdate() {
  // Acts only on the release that ends a hold; a pointer lifted elsewhere leaves the resting
  // scissors alone.
  if (!isDragging || !engine().input().PointerUp()) return;
  isDragging = false;
  initalOpen = false;
  hangnailCutted = false;
  ShowOpen(false);
  engine::TweenManager& tweens = engine().tweens();
  tweens.KillTarget(transform());
  tweens.Scale(transform(), ToolMotion::kRestScale, kMoveSeconds);
  // The pooler can destroy the tool before the turn ends, so the callback goes through a handle
  // instead of keeping a raw pointer.
  engine::Handle<ScissorView> self(this);
  tweens.RotateLocal(transform(), ToolMotion::ZAngle(0.0f), kMoveSeconds).OnComplete([self] {
    ScissorView* scissors = self.Get();
    if (scissors && scissors->indicator && !CurrentFingerDone()) scissors->indicator->SetActive(true);
  });
  tweens.MoveLocal(transform(), glm::vec3(0.0f), kMoveSeconds);
  const Step* step = CurrentStep();
  // The sink takes 0.5 s against 0.3 s for the move home, so it finishes last and leaves the
  // scissors at kHiddenY.
  if (GlobalData::isPlayingManicure && step && step->isComplete) ToolMotion::Sink(transform());
}

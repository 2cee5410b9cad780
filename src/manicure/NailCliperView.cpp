/*
 * Runs the clipper's timed cut for both hand and foot and ends the clipping step. Drag steps add
 * up held time until Snap tests the jaw, cuts the nail found there, records it for the finger or
 * toe and counts down; the last cut calls ClipAll, which completes the step. OnUpdate handles the
 * release: it resets the rhythm, sends the clipper home and, once the step is complete, sinks it
 * before asking for the next step. The first drag step sets isDragging and the release clears it.
 */
#include "manicure/NailCliperView.hpp"

#include "core/Controller.hpp"
#include "core/FingerView.hpp"
#include "core/FullHandView.hpp"
#include "core/GameController.hpp"
#include "core/GlobalData.hpp"
#include "core/ManicureController.hpp"
#include "core/PedicureController.hpp"
#include "core/Step.hpp"
#include "manicure/CuttableNailView.hpp"
#include "manicure/ToolFlow.hpp"
#include "manicure/ToolMotion.hpp"
#include "manicure/ToolTip.hpp"
#include "pedicure/FrontToeView.hpp"
#include "pedicure/ToeNailView.hpp"
#include "platform/Collider2D.hpp"
#include "platform/Engine.hpp"
#include "platform/Haptics.hpp"

namespace {

// The jaw stays shut this long before it snaps open and cuts.
constexpr float kClosedSeconds = 0.2f;
constexpr float kHeldAngle = -90.0f;

void SetShown(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

// Finger and toe indices start at 1: index 1 gives records[0], while 0 or N + 1 gives null.
template <class Record, size_t N>
Record* RecordOf(std::array<Record, N>& records, int index) {
  return index >= 1 && index <= static_cast<int>(N) ? &records[static_cast<size_t>(index - 1)] : nullptr;
}

void EnableNailCollider(CuttableNailView* nail) {
  if (!nail) return;
  if (auto* collider = nail->GetComponent<engine::CapsuleCollider2D>()) collider->SetEnabled(true);
}

}  // namespace

void NailCliperView::OnEnable() {
  SetShown(indicator.Get(), false);
  SetShown(particleEffect.Get(), false);
  ShowOpen(true);
  ToolMotion::Arrive(transform());
}

void NailCliperView::ShowOpen(bool open) {
  SetShown(clipperClose.Get(), !open);
  SetShown(clipperOpen.Get(), open);
}

void NailCliperView::StartCutting() {
  if (!isDragging) {
    // Stops the return begun by an earlier release, which would otherwise keep pulling the clipper
    // home while it is held.
    engine().tweens().KillTarget(transform());
    ToolMotion::PickUp(transform(), kHeldAngle);
    isDragging = true;
    SetShown(indicator.Get(), false);
  }
  // After the last cut the clipper only follows the finger.
  if (ToolFlow::PlayedStepComplete()) return;
  time += engine().time().DeltaTime();
  // By default the jaw shuts at 3.0 s of holding and snaps at 3.2 s, then the count restarts, hit
  // or miss.
  if (time < timeNeededToCut) return;
  // Shut from here until the snap, wherever the clipper is moved.
  ShowOpen(false);
  if (time < timeNeededToCut + kClosedSeconds) return;
  Snap();
}

void NailCliperView::Snap() {
  ToolFlow::Play(&SoundManager::nailClip);
  ShowOpen(true);
  time = 0.0f;

  engine::Collider2D* hit = UnderToolTip(engine(), rayPoint.Get());
  // A cut nail's collider is off, so a second snap over it finds the skin (or nothing) instead.
  if (!hit || !hit->gameObject().CompareTag("Nail")) return;
  CuttableNailView* nail = hit->GetComponent<CuttableNailView>();
  if (!nail) return;

  nail->Cut(true);
  // Cut() switches off the nail's own capsule; this covers the collider that was hit, in case it
  // is another one.
  hit->SetEnabled(false);
  --totalNailToCut;
  ToolFlow::Play(&SoundManager::success);
  engine::Haptics::Success();

  if (GlobalData::isPlayingManicure) {
    ManicureController* mc = Controller::Manicure();
    FingerView* finger = nail->GetComponentInParent<FingerView>();
    if (mc && finger) {
      if (HandFingerStatus* status = RecordOf(mc->handFingers, finger->index)) status->nailClipped = true;
      finger->UpdateFinger(true);
    }
  } else if (GlobalData::isPlayingPedicure) {
    PedicureController* pc = Controller::Pedicure();
    ToeNailView* toe = nail->GetComponentInParent<ToeNailView>();
    if (pc && toe) {
      if (ToeFingerStatus* status = RecordOf(pc->toeFingers, toe->index)) status->nailClipped = true;
      toe->UpdateNail(true);
    }
  }

  if (totalNailToCut <= 0) ClipAll();
}

void NailCliperView::ClipAll() {
  Step* step = ToolFlow::PlayedStep();
  if (GlobalData::isPlayingManicure) {
    if (ManicureController* mc = Controller::Manicure()) {
      // Marks every record, even one that Snap could not match to a finger.
      for (HandFingerStatus& f : mc->handFingers) f.nailClipped = true;
    }
    // The clipped nails are the targets of the later whole-hand steps again.
    if (FullHandView* hand = ToolFlow::Hand()) {
      // Runs after Cut() has switched the last nail's capsule off, so that one comes back on with
      // the rest.
      for (auto& fv : hand->fingerViews) {
        if (fv) EnableNailCollider(fv->cuttableNailView.Get());
      }
    }
    if (step) step->isComplete = true;
  } else if (GlobalData::isPlayingPedicure) {
    if (step) step->isComplete = true;
    if (PedicureController* pc = Controller::Pedicure()) {
      for (ToeFingerStatus& t : pc->toeFingers) t.nailClipped = true;
    }
    if (FrontToeView* front = ToolFlow::FrontToe()) {
      for (auto& toe : front->toeNailViews) {
        if (toe) EnableNailCollider(toe->cuttableNailView.Get());
      }
    }
  }
}

void NailCliperView::OnUpdate() {
  const bool playing = GlobalData::isPlayingManicure || GlobalData::isPlayingPedicure;
  if (isDragging && engine().input().PointerUp()) {
    time = 0.0f;
    isDragging = false;
    engine::TweenManager& tweens = engine().tweens();
    tweens.KillTarget(transform());
    tweens.MoveLocal(transform(), glm::vec3(0.0f), 0.3f);
    engine::Handle<NailCliperView> self(this);
    ToolMotion::PutDown(transform()).OnComplete([self] {
      NailCliperView* clipper = self.Get();
      const bool stillPlaying = GlobalData::isPlayingManicure || GlobalData::isPlayingPedicure;
      // Read when the turn ends, not at the release: a clipper held again, a completed step or a
      // mode no longer being played keeps the hint hidden.
      if (clipper && stillPlaying && !clipper->isDragging && !ToolFlow::PlayedStepComplete()) {
        SetShown(clipper->indicator.Get(), true);
      }
    });
    if (playing && ToolFlow::PlayedStepComplete()) {
      // Copied at the release, so the callback advances the mode that was played even if the flags
      // change while the clipper sinks.
      const bool manicure = GlobalData::isPlayingManicure;
      // Made after the move back, so its height wins while both run.
      ToolMotion::Sink(transform()).OnComplete([manicure] {
        GameController* game = Controller::Game();
        if (!game) return;
        if (manicure) {
          game->NextManicureStep();
        } else {
          game->NextPedicureStep();
        }
      });
    }
    SetShown(particleEffect.Get(), false);
    ShowOpen(true);
  }
  // The hint shows once, in the first frame after the clipper was placed.
  if (!checkIfNailCliped && playing && !isDragging && !ToolFlow::PlayedStepComplete()) {
    SetShown(indicator.Get(), true);
    // OnEnable hides the hint but leaves this flag set, so a clipper enabled again does not show
    // it before a release.
    checkIfNailCliped = true;
  }
}

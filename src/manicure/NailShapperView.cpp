/*
 * Files the current nail by turning sideways rubbing into strokes that shrink its mask. Dragging
 * checks the finger's record, measures pointer movement while the tip is over a nail, and calls
 * Stroke once enough rubbing time has gathered. Stroke shrinks the mask and, when it began small
 * enough, sets the record and starts the routine that calls the panel's GoNextFinger. OnUpdate
 * handles the release and, in the manicure, keeps the file locked until a shape is chosen. A
 * stored key decides whether the tutorial still plays.
 */
#include "manicure/NailShapperView.hpp"

#include <array>

#include "core/Controller.hpp"
#include "core/FingerView.hpp"
#include "core/FullHandView.hpp"
#include "core/GlobalData.hpp"
#include "core/ManicureController.hpp"
#include "core/PedicureController.hpp"
#include "manicure/CuttableNailView.hpp"
#include "manicure/ToolFlow.hpp"
#include "manicure/ToolMotion.hpp"
#include "manicure/ToolTip.hpp"
#include "manicure/UIManicureView.hpp"
#include "manicure/UINailShapeView.hpp"
#include "pedicure/FrontToeView.hpp"
#include "pedicure/ToeNailView.hpp"
#include "pedicure/UIPedicureView.hpp"
#include "platform/Collider2D.hpp"
#include "platform/Engine.hpp"
#include "platform/Haptics.hpp"
#include "platform/ParticleSystem.hpp"
#include "platform/audio/AudioSource.hpp"

namespace {

constexpr float kRestAngle = 35.0f;
constexpr float kWorkAngle = 90.0f;
// Screen pixels the pointer must move sideways since the last counted movement to count.
constexpr float kRubPixels = 10.0f;
// Seconds of rubbing that make one stroke.
constexpr float kStrokeSeconds = 0.1f;

// Zero until the first nail is finished; NextFingerAfter then stores 1, and the tutorial is hidden
// instead of played.
int TutorialKey(engine::Engine& engine) { return engine.store().GetInt(CONSTANT::NAIL_SHAPE_TUTORIAL); }

int SelectedShape() {
  const ManicureController* mc = Controller::Manicure();
  return mc ? mc->SelectedShapeIndex : -1;
}

// Indices start at 1: index 1 gives views[0], and 0 or N + 1 gives null.
template <class View, size_t N>
View* ViewOf(const std::array<engine::Handle<View>, N>& views, int index) {
  return index >= 1 && index <= static_cast<int>(N) ? views[static_cast<size_t>(index - 1)].Get() : nullptr;
}

// The shaping record of the finger (toe) the camera is on; null for a toe when none is zoomed.
bool* CurrentShaped() {
  if (GlobalData::isPlayingManicure) {
    ManicureController* mc = Controller::Manicure();
    return mc ? &mc->CurrentFingerStatus().nailShaped : nullptr;
  }
  if (GlobalData::isPlayingPedicure) {
    PedicureController* pc = Controller::Pedicure();
    ToeFingerStatus* toe = pc ? pc->CurrentToeFingerStatus() : nullptr;
    return toe ? &toe->nailShaped : nullptr;
  }
  return nullptr;
}

}  // namespace

engine::AudioSource* NailShapperView::Audio() const { return GetComponent<engine::AudioSource>(); }

void NailShapperView::FadeAudio(float volume, float seconds) {
  if (engine::AudioSource* audio = Audio()) {
    // Ends a fade still running, so that two fades never pull the volume to different targets.
    engine().tweens().KillTarget(*audio);
    audio->VolumeTo(volume, seconds);
  }
}

void NailShapperView::PlayDust(bool play) {
  engine::GameObject* dust = particles.Get();
  engine::ParticleSystem* system = dust ? dust->GetComponent<engine::ParticleSystem>() : nullptr;
  if (!system) return;
  if (play) {
    system->Play();
  } else {
    system->Stop();
  }
}

engine::GameObject* NailShapperView::Tutorial() const {
  UINailShapeView* panel = uINailShapeView.Get();
  return panel ? panel->TutorialObject() : nullptr;
}

void NailShapperView::OnEnable() {
  if (indicator) indicator->SetActive(false);
  engine().tweens().RotateLocal(transform(), ToolMotion::ZAngle(kRestAngle), 0.2f);
  ToolMotion::Arrive(transform());
  if (engine::AudioSource* audio = Audio()) {
    engine().tweens().KillTarget(*audio);
    audio->volume = 0.0f;
    // The rasp runs silent from the start; rubbing only fades it in. The sound switch decides
    // whether it runs at all.
    if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySound(audio);
  }
  if (GlobalData::isPlayingManicure && UIManicureView::instance) {
    uINailShapeView = UIManicureView::instance->GetComponentInChildren<UINailShapeView>();
  } else if (GlobalData::isPlayingPedicure && UIPedicureView::instance) {
    uINailShapeView = UIPedicureView::instance->GetComponentInChildren<UINailShapeView>();
  }
  if (particles) {
    // The object stays active and just its system is stopped, so rubbing can start the dust with
    // Play() alone.
    particles->SetActive(true);
    PlayDust(false);
  }
}

void NailShapperView::OnUpdate() {
  if (isDragging && engine().input().PointerUp()) {
    engine::TweenManager& tweens = engine().tweens();
    tweens.KillTarget(transform());
    FadeAudio(0.0f, 0.1f);
    tweens.MoveLocal(transform(), glm::vec3(0.0f), 0.3f);
    tweens.Scale(transform(), glm::vec3(ToolMotion::kRestScale), 0.3f);
    PlayDust(false);
    engine::Handle<NailShapperView> self(this);
    // The key is read when the turn ends, so a nail finished in the meantime already counts as
    // taught.
    tweens.RotateLocal(transform(), ToolMotion::ZAngle(kRestAngle), 0.2f).OnComplete([self] {
      NailShapperView* file = self.Get();
      if (!file) return;
      engine::GameObject* tutorial = file->Tutorial();
      if (TutorialKey(file->engine()) != 0) {
        if (tutorial) tutorial->SetActive(false);
      } else if (UINailShapeView* panel = file->uINailShapeView.Get(); panel && panel->tutorialAnim) {
        panel->tutorialAnim->SetBool("MoveFill", false);
      }
    });
    if (ToolFlow::PlayedStepComplete()) ToolMotion::Sink(transform());
    isDragging = false;
  }

  if (!isNailShapeSelected) {
    if (GlobalData::isPlayingManicure) {
      const bool chosen = SelectedShape() >= 0;
      // Locked until a shape is chosen: with its capsules off the drag controller cannot pick
      // it up.
      for (engine::CapsuleCollider2D* grip : gameObject().GetComponents<engine::CapsuleCollider2D>()) grip->SetEnabled(chosen);
      // Once this is set the block is skipped, so the capsules stay on even if the selection is
      // cleared later. The pedicure needs no choice and leaves them as they are.
      if (chosen) {
        isNailShapeSelected = true;
        if (TutorialKey(engine()) == 0) {
          if (engine::GameObject* tutorial = Tutorial()) tutorial->SetActive(true);
        }
      }
    } else if (GlobalData::isPlayingPedicure) {
      isNailShapeSelected = true;
    }
  }
}

void NailShapperView::Dragging() {
  if (GlobalData::isPlayingManicure && SelectedShape() < 0) return;
  const bool* shaped = CurrentShaped();
  // A shaped nail takes no more strokes. This also covers the 0.2 s between finishing a nail and
  // GoNextFinger.
  if (!shaped || *shaped) return;

  if (!isDragging) {
    engine::TweenManager& tweens = engine().tweens();
    tweens.KillTarget(transform());
    tweens.Scale(transform(), glm::vec3(1.0f), 0.3f);
    tweens.RotateLocal(transform(), ToolMotion::ZAngle(kWorkAngle), 0.3f);
    if (indicator) indicator->SetActive(false);
    isDragging = true;
    if (TutorialKey(engine()) == 0) {
      if (UINailShapeView* panel = uINailShapeView.Get(); panel && panel->tutorialAnim) panel->tutorialAnim->SetBool("MoveFill", true);
    } else if (engine::GameObject* tutorial = Tutorial()) {
      tutorial->SetActive(false);
    }
  }

  engine::Collider2D* hit = UnderToolTip(engine(), rayPoint.Get());
  // Beside the nail: sound and dust stay as they are.
  if (!hit || !hit->gameObject().CompareTag("Nail")) return;

  const glm::vec2 pointer = engine().input().PointerPosition();
  // Opens a stroke. The start point is the pointer itself, so dx is 0 and this first step always
  // ends in the quiet branch below.
  if (!mouseDown) {
    mouseDown = true;
    prevPos = glm::vec3(pointer, 0.0f);
    time = 0.0f;
  }
  // Measured from the last counted position, not the last step, so slow rubbing adds up: at 4
  // pixels a step, 4 and 8 stay quiet and 12 counts. Exactly 10 is still quiet.
  const float dx = pointer.x - prevPos.x;
  if (dx >= -kRubPixels && dx <= kRubPixels) {
    // Held still (or moved up and down): quiet, no dust, but the stroke's time so far is kept.
    FadeAudio(0.0f, 0.1f);
    PlayDust(false);
    return;
  }
  prevPos = glm::vec3(pointer, 0.0f);
  if (engine::AudioSource* audio = Audio()) audio->VolumeTo(1.0f, 0.2f);
  time += engine().time().DeltaTime();
  // Each counted movement starts its own timer, so the tutorial goes one second after the first of
  // them and later timers repeat the hiding.
  StartRoutine(HideTutorialAfter(1.0));
  PlayDust(true);
  // With 0.02 s steps a stroke takes about five counted movements; quiet steps in between add
  // nothing.
  if (time < kStrokeSeconds) return;
  mouseDown = false;
  time = 0.0f;
  Stroke();
}

void NailShapperView::Stroke() {
  CuttableNailView* nail = nullptr;
  float shrink = kManicureStroke;
  ToeNailView* toe = nullptr;
  if (GlobalData::isPlayingManicure) {
    const ManicureController* mc = Controller::Manicure();
    FullHandView* hand = ToolFlow::Hand();
    FingerView* finger = mc && hand ? ViewOf(hand->fingerViews, mc->fingerIndex) : nullptr;
    nail = finger ? finger->cuttableNailView.Get() : nullptr;
  } else if (GlobalData::isPlayingPedicure) {
    const PedicureController* pc = Controller::Pedicure();
    FrontToeView* front = ToolFlow::FrontToe();
    toe = pc && front ? ViewOf(front->toeNailViews, pc->fingerIndex) : nullptr;
    nail = toe ? toe->cuttableNailView.Get() : nullptr;
    shrink = kPedicureStroke;
  }
  engine::SpriteMask* mask = nail ? nail->mask.Get() : nullptr;
  if (!mask) return;

  engine::Transform& shape = mask->transform();
  // A shrink still running stops where it is: quick strokes shrink by less.
  engine().tweens().KillTarget(shape);
  // The shrink is taken from the scale reached so far. Supposing a stroke of 0.1, a mask at 1.05
  // goes to 0.95 without finishing; the next stroke begins at 0.95, below 1, and finishes the
  // nail.
  const glm::vec3 s = shape.LocalScale();
  engine().tweens().Scale(shape, s - glm::vec3(shrink), 0.2f);
  // Judged on the scale the stroke began with.
  if (s.x >= 1.0f) return;

  if (engine::AudioSource* audio = Audio()) {
    // The fade-in started by this same drag step would raise the volume again if it were left
    // running.
    engine().tweens().KillTarget(*audio);
    audio->volume = 0.0f;
  }
  engine::Haptics::Success();
  ToolFlow::Play(&SoundManager::success);
  // Set before the wait below starts; otherwise further strokes in those 0.2 s could finish the
  // nail again and call GoNextFinger twice.
  if (bool* shaped = CurrentShaped()) *shaped = true;
  // The finished toe shows its shaped nail at once, in a puff of dust.
  if (toe) toe->SmoothNail();
  StartRoutine(NextFingerAfter(0.2));
}

engine::Routine NailShapperView::HideTutorialAfter(double seconds) {
  co_await engine::WaitSeconds{seconds};
  if (engine::GameObject* tutorial = Tutorial()) tutorial->SetActive(false);
}

engine::Routine NailShapperView::NextFingerAfter(double seconds) {
  co_await engine::WaitSeconds{seconds};
  // Stored even when no panel is found, so the tutorial counts as done after one finished nail on
  // a hand or a foot.
  engine().store().SetInt(CONSTANT::NAIL_SHAPE_TUTORIAL, 1);
  if (UINailShapeView* panel = uINailShapeView.Get()) panel->GoNextFinger();
}

/*
 * Runs a powered tool whose tip, held on a cuticle, gathers time until a stage comes off. OnStart
 * prepares the hum, the nozzle and the current cuticle; each StartMachine call does one drag step,
 * and OnUpdate undoes the pick-up on release. Finished stages go to CuticleView and to the
 * finger's record, and two delayed routines swap the nozzle, the second also asking the panel for
 * the next finger. These paths share time, nozzle and cuticleView, so a change to one must keep
 * the three in step.
 */
#include "manicure/CuticleMachineView.hpp"

#include "core/Controller.hpp"
#include "core/FingerView.hpp"
#include "core/GameController.hpp"
#include "core/GlobalData.hpp"
#include "core/ManicureController.hpp"
#include "manicure/CuticleView.hpp"
#include "manicure/ToolMotion.hpp"
#include "manicure/ToolTip.hpp"
#include "manicure/UICuticleView.hpp"
#include "manicure/UIManicureView.hpp"
#include "platform/Collider2D.hpp"
#include "platform/Engine.hpp"
#include "platform/Haptics.hpp"
#include "services/SoundManager.hpp"

namespace {

constexpr float kRestAngle = 75.0f;
constexpr float kMoveSeconds = 0.3f;
constexpr float kHumFadeSeconds = 0.5f;

// The cuticle of the finger the camera is on.
CuticleView* CurrentCuticle() {
  ManicureController* mc = Controller::Manicure();
  FingerView* finger = mc ? mc->CurrentFingerView() : nullptr;
  return finger ? finger->cuticleView.Get() : nullptr;
}

Step* CurrentStep() {
  ManicureController* mc = Controller::Manicure();
  return mc ? mc->CurrentManicureStep() : nullptr;
}

}  // namespace

void CuticleMachineView::OnStart() {
  instance.Offer(this);
  machineSound = GetComponent<engine::AudioSource>();
  if (!sr) sr = GetComponentInChildren<engine::SpriteRenderer>();
  SetParticles(false);
  if (indicator) indicator->SetActive(true);

  ToolMotion::Arrive(transform());
  transform().SetLocalEulerAngles(ToolMotion::ZAngle(kRestAngle));

  if (engine::AudioSource* hum = machineSound.Get()) {
    hum->volume = 0.0f;
    // Silent until picked up; started here so picking up only fades it in, and through the
    // sound manager so the player's sound switch holds.
    if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySound(machineSound);
  }

  ManicureController* mc = Controller::Manicure();
  // Stage 0 is an untouched cuticle, 1 means the full cuticle is gone and 2 that both stages are
  // done, so a machine started at stage 1 begins with the round nozzle.
  if (mc && mc->CurrentFingerStatus().cuticleStage != 0) {
    RoundNozzleMode();
  } else {
    SlimNozzleMode();
  }
  cuticleView = CurrentCuticle();
}

void CuticleMachineView::SlimNozzleMode() {
  nozzle = slimNozzle;
  if (sr) sr->sprite = slimNozzleSprite;
}

void CuticleMachineView::RoundNozzleMode() {
  nozzle = roundNozzle;
  if (sr) sr->sprite = roundNozzleSprite;
}

void CuticleMachineView::ShowCuticleHint(bool shown) {
  CuticleView* cuticle = cuticleView.Get();
  if (cuticle && cuticle->indicatorAnim) cuticle->indicatorAnim->SetActive(shown);
}

void CuticleMachineView::SetParticles(bool shown) {
  if (particleEffect) particleEffect->SetActive(shown);
}

void CuticleMachineView::StartMachine() {
  engine::TweenManager& tweens = engine().tweens();
  if (!isDragging) {
    if (indicator) indicator->SetActive(false);
    tweens.RotateLocal(transform(), ToolMotion::ZAngle(0.0f), kMoveSeconds);
    tweens.Scale(transform(), 1.0f, kMoveSeconds);
    if (engine::AudioSource* hum = machineSound.Get()) {
      // A fade-out from a release just before still runs.
      tweens.KillTarget(*hum);
      hum->VolumeTo(1.0f, kHumFadeSeconds);
    }
    ShowCuticleHint(true);
    isDragging = true;
  }
  const Step* step = CurrentStep();
  // A held machine can still get drag steps once the step is done; this return keeps it from
  // removing more or ending the step twice.
  if (endedStep_ || (GlobalData::isPlayingManicure && step && step->isComplete)) return;
  if (sr) sr->orderInLayer = kWorkingNozzleOrder;

  engine::Collider2D* hit = UnderToolTip(engine(), rayPoint.Get());
  CuticleView* found = hit && hit->gameObject().CompareTag("Cuticle") ? hit->GetComponent<CuticleView>() : nullptr;
  // The stages are written to the record of the finger the camera is on; the other fingers'
  // cuticles lie under their own tap targets, so the tip only ever finds this finger's.
  if (found) {
    cuticleView = found;
    const bool fits = (nozzle == slimNozzle && !found->isCuticle2) ||
                      (nozzle == roundNozzle && found->isCuticle2 && particleEffect);
    if (fits) {
      engine::Haptics::Vibrate();
      SetParticles(true);
      // Adds up the length of each step in contact: at 0.02 s a step, the default 1 s takes about
      // 50 steps.
      time += engine().time().DeltaTime();
    }
    if (time >= timeToRemoveCuticle) {
      ManicureController* mc = Controller::Manicure();
      if (nozzle == slimNozzle && !found->isCuticle2) {
        found->EnableCuticleTwo();
        if (GlobalData::isPlayingManicure && mc) mc->CurrentFingerStatus().cuticleStage = 1;
        // Until the swap, the slim nozzle meets a cuticle already at its second stage, so no time
        // is gathered and the first stage cannot be removed twice.
        StartRoutine(RoundNozzleAfter(kNozzleChangeSeconds));
      } else if (nozzle == roundNozzle && found->isCuticle2) {
        --totalCuticle;
        // This switches the cuticle's collider off. isCuticle2 stays true and the round nozzle
        // stays on during the wait, so only the missing hit prevents a second removal.
        found->RemoveCuticle();
        ShowCuticleHint(false);
        StartRoutine(SlimNozzleAfter(kNozzleChangeSeconds));
      }
      engine::Haptics::Success();
      time = 0.0f;
      SetParticles(false);
    }
  } else {
    time = 0.0f;
    SetParticles(false);
  }

  // With the default of 5, the count reaches 0 on the fifth second stage. The flag is set before
  // the game advances, so later drag steps return early.
  if (totalCuticle <= 0 && GlobalData::isPlayingManicure) {
    endedStep_ = true;
    if (Step* current = CurrentStep()) current->isComplete = true;
    if (GameController* game = Controller::Game()) game->NextManicureStep();
  }
}

engine::Routine CuticleMachineView::RoundNozzleAfter(double seconds) {
  co_await engine::WaitSeconds{seconds};
  RoundNozzleMode();
}

engine::Routine CuticleMachineView::SlimNozzleAfter(double seconds) {
  co_await engine::WaitSeconds{seconds};
  SlimNozzleMode();
  if (!GlobalData::isPlayingManicure) co_return;
  // Must come before GoToNextFinger: CurrentFingerStatus follows the current finger, and after the
  // move the 2 could land in the next finger's record.
  if (ManicureController* mc = Controller::Manicure()) mc->CurrentFingerStatus().cuticleStage = 2;
  UIManicureView* screen = UIManicureView::instance.Get();
  if (UICuticleView* panel = screen ? screen->GetComponentInChildren<UICuticleView>() : nullptr) panel->GoToNextFinger();
  // The finger the camera is on now.
  cuticleView = CurrentCuticle();
  // The pick-up block does not run again while the machine stays held, so the new cuticle's hint
  // has to be shown here.
  if (isDragging) ShowCuticleHint(true);
}

void CuticleMachineView::OnUpdate() {
  if (!isDragging || !engine().input().PointerUp()) return;
  isDragging = false;
  ShowCuticleHint(false);
  engine::TweenManager& tweens = engine().tweens();
  // Stops the pick-up tweens before the return starts; the hum is a separate tween target and
  // needs its own kill.
  tweens.KillTarget(transform());
  if (engine::AudioSource* hum = machineSound.Get()) {
    tweens.KillTarget(*hum);
    hum->VolumeTo(0.0f, kHumFadeSeconds);
  }
  tweens.RotateLocal(transform(), ToolMotion::ZAngle(kRestAngle), kMoveSeconds);
  tweens.Scale(transform(), ToolMotion::kRestScale, kMoveSeconds);
  tweens.MoveLocal(transform(), glm::vec3(0.0f), kMoveSeconds);
  // Letting go discards partial work: 0.9 s of contact counts for nothing at the next pick-up.
  time = 0.0f;
  SetParticles(false);
}

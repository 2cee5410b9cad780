/*
 * Grinds calluses by contact time while the tool is held. Each drag step probes under the tip,
 * adds to time while a callus is there and shows the wear on it; leaving the calluses resets both.
 * A callus that reaches the limit is destroyed and lowers totalCalluses, and at zero the step is
 * only marked complete. The hand-over waits for OnUpdate to see the release, which also quiets the
 * hum and returns the tool.
 */
#include "pedicure/CallusesRemoverView.hpp"

#include "core/Controller.hpp"
#include "core/GameController.hpp"
#include "core/GlobalData.hpp"
#include "core/ManicureController.hpp"
#include "core/PedicureController.hpp"
#include "manicure/ToolMotion.hpp"
#include "manicure/ToolTip.hpp"
#include "pedicure/BackToeView.hpp"
#include "pedicure/CalluseView.hpp"
#include "pedicure/FullToeView.hpp"
#include "pedicure/PedicureView.hpp"
#include "platform/Collider2D.hpp"
#include "platform/Engine.hpp"
#include "platform/Haptics.hpp"
#include "platform/audio/AudioSource.hpp"
#include "services/SoundManager.hpp"

namespace {

constexpr float kRestAngle = 75.0f;

BackToeView* Sole() {
  PedicureController* pc = Controller::Pedicure();
  FullToeView* foot = pc && pc->pedicureView ? pc->pedicureView->fullToeView.Get() : nullptr;
  return foot ? foot->backToeView.Get() : nullptr;
}

// Lost contact time shows: a callus left before its time looks whole again.
void ShowWearOf(const engine::Handle<engine::GameObject>& callus, float fraction) {
  // A disabled collider means the callus is already ground away; it keeps its worn look while
  // fading instead of turning whole again.
  if (!callus || !callus->GetComponent<engine::Collider2D>() || !callus->GetComponent<engine::Collider2D>()->Enabled()) return;
  if (CalluseView* view = callus->GetComponent<CalluseView>()) view->ShowWear(fraction);
}

Step* PedicureStepNow() {
  PedicureController* pc = Controller::Pedicure();
  return pc ? pc->CurrentPedicureStep() : nullptr;
}

}  // namespace

void CallusesRemoverView::OnEnable() {
  instance.Offer(this);
  if (particleEffect) particleEffect->SetActive(false);
  if (indicator) indicator->SetActive(true);
  transform().SetLocalEulerAngles(ToolMotion::ZAngle(kRestAngle));
  ToolMotion::Arrive(transform());
  BackToeView* sole = Sole();
  totalCalluses = sole ? static_cast<int>(sole->calluses.size()) : 0;
  if (auto* hum = GetComponent<engine::AudioSource>()) {
    // The machine sound runs silently from the start, and holding or releasing the tool only fades
    // its volume.
    hum->volume = 0.0f;
    if (!hum->IsPlaying()) hum->Play();
  }
}

void CallusesRemoverView::StartMachine() {
  engine::TweenManager& tweens = engine().tweens();
  if (!isDragging) {
    isDragging = true;
    if (indicator) indicator->SetActive(false);
    tweens.KillTarget(transform());
    ToolMotion::PickUp(transform(), 0.0f);
  }
  const Step* step = PedicureStepNow();
  // Tested after the pick-up, so a tool held once the step is complete can still be released, and
  // the release is what moves the game on.
  if (step && step->isComplete) return;
  if (auto* hum = GetComponent<engine::AudioSource>()) hum->VolumeTo(1.0f, 0.5f);

  engine::Collider2D* hit = UnderToolTip(engine(), rayPoint.Get());
  if (hit && hit->gameObject().CompareTag("Calluse")) {
    // Sliding straight onto a neighbour makes the old callus whole but keeps the time: with a
    // limit of 0.5 s, 0.3 s on the first leaves 0.2 s for the second.
    if (calluse.Get() != &hit->gameObject()) ShowWearOf(calluse, 0.0f);
    calluse = &hit->gameObject();
    time += DragStepSeconds(engine());
    // At 0.25 s of 0.5 s the fraction is 0.5.
    ShowWearOf(calluse, time / timeToRemoveCuticle);
    if (particleEffect) particleEffect->SetActive(true);
    engine::Haptics::Vibrate();
    // A hair under the limit still counts: physics steps add up in floats.
    if (time >= timeToRemoveCuticle - 1e-4f) {
      engine::Haptics::Success();
      // This also switches the callus's colliders off, so it is not found, and counted, a second
      // time.
      if (CalluseView* view = calluse->GetComponent<CalluseView>()) view->DestroyMe();
      // The next callus needs its full time again.
      time = 0.0f;
      --totalCalluses;
      if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySound(sound->success);
      if (particleEffect) particleEffect->SetActive(false);
    }
  } else {
    time = 0.0f;
    ShowWearOf(calluse, 0.0f);
    if (particleEffect) particleEffect->SetActive(false);
  }
  if (totalCalluses <= 0) {
    if (GlobalData::isPlayingManicure) {
      ManicureController* mc = Controller::Manicure();
      // In a manicure the step is only marked here; the release below moves on pedicure steps
      // alone.
      if (Step* s = mc ? mc->CurrentManicureStep() : nullptr) s->isComplete = true;
    }
    if (GlobalData::isPlayingPedicure) {
      if (Step* s = PedicureStepNow()) s->isComplete = true;
    }
  }
}

void CallusesRemoverView::OnUpdate() {
  if (!isDragging || !engine().input().PointerUp()) return;
  isDragging = false;
  engine::TweenManager& tweens = engine().tweens();
  tweens.KillTarget(transform());
  auto* hum = GetComponent<engine::AudioSource>();
  if (hum) {
    // Stops the fade-in a drag step may have left running, which would work against the fade-out.
    tweens.KillTarget(*hum);
    hum->VolumeTo(0.0f, 0.5f);
  }
  tweens.Scale(transform(), glm::vec3(ToolMotion::kRestScale), 0.3f);
  tweens.Rotate(transform(), ToolMotion::ZAngle(kRestAngle), 0.3f);
  engine::Handle<CallusesRemoverView> self(this);
  tweens.MoveLocal(transform(), glm::vec3(0.0f), 0.3f).OnComplete([self] {
    // No marker once the last callus is gone.
    if (self && self->indicator && self->totalCalluses > 0) self->indicator->SetActive(true);
  });
  // Letting go counts as losing contact, so the next hold starts from zero.
  time = 0.0f;
  ShowWearOf(calluse, 0.0f);
  if (particleEffect) particleEffect->SetActive(false);
  const Step* step = PedicureStepNow();
  if (GlobalData::isPlayingPedicure && step && step->isComplete) {
    // The callback uses nothing of the tool, so it does not depend on the tool still being there.
    ToolMotion::Sink(transform()).OnComplete([] {
      if (GameController* game = Controller::Game()) game->NextPedicureStep();
    });
  }
}

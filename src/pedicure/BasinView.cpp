/*
 * Runs the leg wash as a chain of moves and flags. The entrance ends by showing the marker, a tap
 * on the basin lifts it to the foot, and the end of that lift sets startTimer, which lets OnUpdate
 * count ticks. Each tick lowers washTime and refills the panel's ring against maxValue. At zero
 * the step is marked complete, which stops OnUpdate, and the basin sinks before the next step is
 * asked for.
 */
#include "pedicure/BasinView.hpp"

#include <string>

#include "core/Controller.hpp"
#include "core/GameController.hpp"
#include "core/GlobalData.hpp"
#include "core/PedicureController.hpp"
#include "pedicure/UIBasinView.hpp"
#include "pedicure/UIPedicureView.hpp"
#include "platform/Collider2D.hpp"
#include "platform/Engine.hpp"
#include "platform/Haptics.hpp"
#include "platform/Tween.hpp"
#include "platform/WorldPick.hpp"
#include "platform/audio/AudioSource.hpp"
#include "services/SoundManager.hpp"
#include "util/UIRadialProgressBarView.hpp"

namespace {

PedicureStep* CurrentStep() {
  PedicureController* pc = Controller::Pedicure();
  return pc ? pc->CurrentPedicureStep() : nullptr;
}

// x and z are fixed at the moment of the call; only y travels.
engine::Tween MoveWorldY(engine::Transform& t, float y, float seconds) {
  const glm::vec3 p = t.Position();
  return t.gameObject().scene().engine().tweens().Move(t, {p.x, y, p.z}, seconds);
}

// The ring of the leg-washing panel now on screen, if any.
UIRadialProgressBarView* Ring() {
  engine::GameObject* panel = UIPedicureView::instance ? UIPedicureView::instance->toeViewUI() : nullptr;
  UIBasinView* basinPanel = panel ? panel->GetComponentInChildren<UIBasinView>(true) : nullptr;
  return basinPanel ? basinPanel->uIRadialProgressBarView.Get() : nullptr;
}

std::string Ticks(float value) { return std::to_string(static_cast<int>(value)); }

}  // namespace

void BasinView::OnEnable() {
  if (indicator) indicator->SetActive(false);
  // Kept before the first tick, because the ring's fraction needs the full count while washTime
  // shrinks.
  maxValue = washTime;
  // Rises from below the screen into view, then asks for the tap.
  const glm::vec3 p = transform().Position();
  transform().SetPosition({p.x, -15.0f, p.z});
  engine::Handle<BasinView> self(this);
  MoveWorldY(transform(), -7.0f, 0.4f).OnComplete([self] {
    if (self && self->indicator) self->indicator->SetActive(true);
  });
  if (auto* water = GetComponent<engine::AudioSource>()) {
    // The water starts silent and already playing, so the tap only has to fade its volume up.
    water->volume = 0.0f;
    if (!water->IsPlaying()) water->Play();
  }
}

void BasinView::OnUpdate() {
  PedicureStep* step = CurrentStep();
  // FinishWash leaves startTimer set; this return is what keeps it from running again on the next
  // frame.
  if (step && step->isComplete) {
    if (indicator) indicator->SetActive(false);
    return;
  }
  if (startTimer) {
    time += engine().time().DeltaTime();
    if (time >= 0.025f) {
      // The excess is dropped: a tick comes on the first frame that gathers 0.025 s.
      time = 0.0f;
      // At 60 frames a second a tick comes every second frame (0.033 s), so 60 ticks take about 2
      // s.
      Tick();
      if (washTime <= 0.0f) {
        FinishWash();
        // Leaving here keeps a press in this same frame from killing the closing move FinishWash
        // has just started.
        return;
      }
    }
  }
  if (!engine().input().PointerDown()) return;
  engine::Collider2D* hit = engine::PickWorld(engine(), engine().input().PointerPosition());
  if (!hit || !hit->gameObject().CompareTag("Basin")) return;
  if (indicator) indicator->SetActive(false);
  // An early tap drops the entrance, whose end would otherwise show the marker again.
  engine().tweens().KillTarget(transform());
  if (auto* water = GetComponent<engine::AudioSource>()) water->VolumeTo(0.2f, 0.5f);
  engine::Handle<BasinView> self(this);
  MoveWorldY(transform(), 0.0f, 0.5f).OnComplete([self] {
    if (self) self->startTimer = true;
  });
}

void BasinView::Tick() {
  washTime -= 1.0f;
  // With maxValue 60 and washTime down to 45, the ring shows 15 / 60 = 0.25 and the text "45".
  if (UIRadialProgressBarView* ring = Ring()) ring->SetValue((maxValue - washTime) / maxValue, Ticks(washTime));
}

void BasinView::FinishWash() {
  engine::Haptics::Success();
  if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySound(sound->success);
  if (PedicureStep* step = CurrentStep()) step->isComplete = true;
  if (UIRadialProgressBarView* ring = Ring()) ring->SetValue((maxValue - washTime) / maxValue, "Done");
  if (auto* water = GetComponent<engine::AudioSource>()) water->VolumeTo(0.0f, 0.5f);
  engine::Handle<BasinView> self(this);
  // A half-second pause at the foot, then down and away.
  MoveWorldY(transform(), 0.0f, 0.5f).OnComplete([self] {
    if (!self) return;
    MoveWorldY(self->transform(), -10.0f, 1.0f).OnComplete([self] {
      // If the pedicure has been left meanwhile, neither the step nor the basin is touched.
      if (!self || !GlobalData::isPlayingPedicure) return;
      if (GameController* game = Controller::Game()) game->NextPedicureStep();
      // Checked again because the step change runs first and could already have removed the basin.
      if (self) self->scene().Destroy(self->gameObject());
    });
  });
}

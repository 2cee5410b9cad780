/*
 * Washes germ marks while the bottle is dragged and moves the manicure on when none are left.
 * OnStart counts the hand's marks; each drag step then tests what lies under the nozzle, adds to
 * or clears the spraying time, and lowers the count when a mark is washed. The step is marked
 * complete during dragging, but moving on waits for a release, which OnUpdate watches for.
 */
#include "manicure/HandSanitizerView.hpp"

#include "core/Controller.hpp"
#include "core/FullHandView.hpp"
#include "core/GameController.hpp"
#include "core/GlobalData.hpp"
#include "core/LevelController.hpp"
#include "core/ManicureController.hpp"
#include "core/ManicureView.hpp"
#include "manicure/DartView.hpp"
#include "manicure/ToolMotion.hpp"
#include "manicure/ToolTip.hpp"
#include "platform/Collider2D.hpp"
#include "platform/Engine.hpp"
#include "platform/Haptics.hpp"
#include "services/SoundManager.hpp"

namespace {

FullHandView* Hand() {
  ManicureController* mc = Controller::Manicure();
  return mc && mc->manicureView ? mc->manicureView->fullHandView.Get() : nullptr;
}

Step* CurrentStep() {
  LevelController* lc = Controller::Level();
  return lc ? lc->GetManicureStep() : nullptr;
}

void Play(SoundManager::Source SoundManager::*slot) {
  if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySound(sound->*slot);
}

}  // namespace

void HandSanitizerView::OnEnable() {
  if (particleEffet) particleEffet->SetActive(false);
  anim = GetComponent<engine::Animator>();
  ShowIndicator(true);
  ToolMotion::Arrive(transform());
}

void HandSanitizerView::OnStart() {
  FullHandView* hand = Hand();
  totalSanitizableDarts = hand ? static_cast<int>(hand->handDarts.size()) : 0;
}

void HandSanitizerView::ShowIndicator(bool shown) {
  if (indicator) indicator->SetActive(shown);
}

void HandSanitizerView::StopSpraying() {
  dart.Reset();
  time = 0.0f;
  if (particleEffet) particleEffet->SetActive(false);
}

void HandSanitizerView::OnDragStep() {
  DoSanitize();
  if (!GlobalData::isPlayingManicure) return;
  if (FullHandView* hand = Hand()) {
    for (auto& mark : hand->handDarts) {
      if (mark) mark->EnableIndicator();
    }
  }
}

void HandSanitizerView::DoSanitize() {
  ShowIndicator(false);
  engine().tweens().Rotate(transform(), ToolMotion::ZAngle(15.0f), 0.8f);

  engine::Collider2D* hit = UnderToolTip(engine(), sprayPoint.Get());
  if (hit && hit->gameObject().CompareTag("SanitizableDart")) {
    dart = &hit->gameObject();
    time += DragStepSeconds(engine());
    if (anim) anim->SetBool("isSpraying", true);
    if (particleEffet) particleEffet->SetActive(true);
    if (!sanitizeAudioPlaying) {
      sanitizeAudioPlaying = true;
      Play(&SoundManager::sanitize);
    }
    // At 0.02 s per physics step, the default 0.6 s takes about 30 steps.
    if (time >= timeToWash) {
      sanitizeAudioPlaying = false;
      if (anim) anim->SetBool("isSpraying", false);
      if (DartView* mark = hit->GetComponent<DartView>()) mark->RemoveDart();
      // The washed mark stays for its 0.3 s fade, but the time restarts from zero. With timeToWash
      // at 0.6 it is gone before it could be counted twice; a value below 0.3 would allow that.
      --totalSanitizableDarts;
      Play(&SoundManager::success);
      engine::Haptics::Success();
      StopSpraying();
    }
  } else {
    sanitizeAudioPlaying = false;
    StopSpraying();
  }

  // Tested on every drag step, so a hand with no marks completes on the first one.
  if (totalSanitizableDarts <= 0 && GlobalData::isPlayingManicure) {
    if (Step* step = CurrentStep()) step->isComplete = true;
  }
}

void HandSanitizerView::OnUpdate() {
  // Any release counts, held bottle or not, button or not.
  if (!engine().input().PointerUp()) return;
  StopSpraying();
  engine::TweenManager& tweens = engine().tweens();
  // Ends the tilt that each drag step starts, which would pull against the turn back. The sink
  // below must start after this, or it would be stopped too.
  tweens.KillTarget(transform());
  engine::Handle<HandSanitizerView> self(this);
  tweens.Rotate(transform(), ToolMotion::ZAngle(0.0f), 0.2f).OnComplete([self] {
    HandSanitizerView* bottle = self.Get();
    const Step* step = CurrentStep();
    if (bottle && !(step && step->isComplete)) bottle->ShowIndicator(true);
  });
  const Step* step = CurrentStep();
  if (GlobalData::isPlayingManicure && step && step->isComplete) {
    ToolMotion::Sink(transform()).OnComplete([] {
      if (GameController* game = Controller::Game()) game->NextManicureStep();
    });
  }
}

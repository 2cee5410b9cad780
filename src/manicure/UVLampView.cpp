#include "manicure/UVLampView.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Controller.hpp"
#include "core/GameController.hpp"
#include "core/GlobalData.hpp"
#include "core/LevelController.hpp"
#include "platform/Engine.hpp"
#include "platform/Haptics.hpp"
#include "platform/Transform.hpp"
#include "platform/Tween.hpp"
#include "services/SoundManager.hpp"

namespace {

// The step the lamp cures: the manicure's while a manicure is played, else the pedicure's.
Step* CurrentStep() {
  LevelController* lc = Controller::Level();
  if (!lc) return nullptr;
  if (GlobalData::isPlayingManicure) return lc->GetManicureStep();
  if (GlobalData::isPlayingPedicure) return lc->GetPedicureStep();
  return nullptr;
}

bool StepComplete() {
  const Step* step = CurrentStep();
  return step && step->isComplete;
}

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void UVLampView::OnEnable() {
  ShowLights(false, false, false);
  if (counterText) counterText->text = std::to_string(kStartCount);
  SetShown(particleEffect, false);
  anim = GetComponent<engine::Animator>();

  engine::TweenManager& tweens = engine().tweens();
  tweens.KillTarget(transform());
  // The pool sets the lamp's place right after this handler, so the snap is a zero-length move
  // that lands at the next tween update, just before the rise starts from it.
  engine::Sequence rise = tweens.Sequence();
  rise.Append(tweens.MoveLocalY(transform(), kPlacedY, 0.0f)).Append(RiseTween());
  if (audio) {
    tweens.KillTarget(*audio);
    audio->volume = 0.0f;
    // The hum runs silent until the lamp is on; the sound switch keeps it off altogether.
    if (SoundManager::isSound && audio->IsActiveAndEnabled()) audio->Play();
  }
  ShowIndicator(false);
  timerStarted = false;
}

engine::Tween UVLampView::RiseTween() {
  engine::Handle<UVLampView> self(this);
  return engine().tweens().MoveLocalY(transform(), kOnY, kMoveSeconds).OnComplete([self] {
    if (UVLampView* lamp = self.Get()) lamp->Arrival();
  });
}

void UVLampView::Rise() {
  engine().tweens().KillTarget(transform());
  RiseTween();
}

void UVLampView::GoAway() {
  engine::TweenManager& tweens = engine().tweens();
  tweens.KillTarget(transform());
  engine::Handle<UVLampView> self(this);
  tweens.MoveLocalY(transform(), kAwayY, kMoveSeconds).OnComplete([self] {
    if (UVLampView* lamp = self.Get()) lamp->Departure();
  });
}

void UVLampView::Arrival() {
  enableCountDown = true;
  enableBlinking = true;
  if (anim) anim->SetBool("Glow", true);
  SetShown(particleEffect, true);
  FadeHum(1.0f);
}

void UVLampView::Departure() {
  StopRoutine(countDown_);
  countDown_ = {};
  timerStarted = false;
  count = kStartCount;
  enableBlinking = false;
  lightBlinking = false;
  // A link still waiting would find the chain switched off; stopping it keeps a quick return from
  // running two chains side by side.
  StopRoutine(lightChain_);
  lightChain_ = {};
  // Away, the lamp is dark.
  ShowLights(false, false, false);
  if (counterText) counterText->text = std::to_string(kStartCount);
  SetShown(particleEffect, false);
  if (anim) anim->SetBool("Glow", false);
  if (!StepComplete()) ShowIndicator(true);
}

void UVLampView::OnUpdate() {
  if (StepComplete()) {
    ShowIndicator(false);
    return;
  }
  if (enableBlinking && !lightBlinking) {
    lightBlinking = true;
    lightChain_ = StartRoutine(LightChain(0.2f, 1));
  }
  if (enableCountDown) {
    engine::Haptics::Vibrate();
    if (!timerStarted) countDown_ = StartRoutine(CountDown());
    if (count <= 0) {
      Finish();
      // The sink to the next step is under way: a swipe held in this very frame must not undo it
      // (the lamp would stop for good, since a complete step ignores every later swipe).
      return;
    }
    if (counterText) counterText->text = std::to_string(count);
  }

  const engine::Input& input = engine().input();
  if (input.PointerDown()) {
    isDragging = true;
    mousePrevX = input.PointerPosition().x;
    ShowIndicator(false);
  }
  if (input.PointerUp()) {
    isDragging = false;
  } else if (isDragging) {
    const float x = input.PointerPosition().x;
    if (mousePrevX < x) {
      Rise();
    } else if (mousePrevX > x) {
      enableCountDown = false;
      FadeHum(0.0f);
      GoAway();
    }
  }
}

void UVLampView::Finish() {
  count = kStartCount;
  if (counterText) counterText->text = "finished";
  FadeHum(0.0f);
  enableCountDown = false;
  if (Step* step = CurrentStep()) step->isComplete = true;
  const bool manicure = GlobalData::isPlayingManicure;
  engine::TweenManager& tweens = engine().tweens();
  tweens.KillTarget(transform());
  tweens.MoveLocalY(transform(), kGoneY, kSinkSeconds).OnComplete([manicure] {
    GameController* game = Controller::Game();
    if (!game) return;
    if (manicure) {
      game->NextManicureStep();
    } else {
      game->NextPedicureStep();
    }
  });
  engine::Haptics::Success();
  // The lamp ends a half of the visit: the nails are done.
  if (GameController* game = Controller::Game()) game->Celebrate();
}

engine::Routine UVLampView::CountDown() {
  timerStarted = true;
  float t = 0.0f;
  while (t < 1.0f) {
    t += engine().time().DeltaTime() / kCountSeconds;
    count = static_cast<int>(std::trunc(static_cast<float>(kStartCount) * (1.0f - std::clamp(t, 0.0f, 1.0f))));
    co_await engine::NextFrame{};
  }
}

engine::Routine UVLampView::LightChain(float delay, int lightIndex) {
  // One link per light: each waits its delay and lights the next one; a chain switched off ends.
  for (;;) {
    co_await engine::WaitSeconds{delay};
    if (!enableBlinking) co_return;
    switch (lightIndex) {
      case 0:
        ShowLights(false, false, false);
        delay = 0.5f;
        break;
      case 1:
        ShowLights(true, false, false);
        delay = 0.2f;
        break;
      case 2:
        ShowLights(false, true, false);
        delay = 0.2f;
        break;
      default:
        ShowLights(false, false, true);
        delay = 0.2f;
        break;
    }
    lightIndex = (lightIndex + 1) % 4;
  }
}

void UVLampView::ShowLights(bool first, bool second, bool third) {
  SetShown(light1, first);
  SetShown(light2, second);
  SetShown(light3, third);
}

void UVLampView::ShowIndicator(bool shown) { SetShown(indicator, shown); }

void UVLampView::FadeHum(float volume) {
  if (!audio) return;
  engine().tweens().KillTarget(*audio);
  audio->VolumeTo(volume, kMoveSeconds);
}

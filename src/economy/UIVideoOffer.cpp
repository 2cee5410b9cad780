/*
 * Runs a timed video offer: a fill image drains from 1 to 0, and the offer closes itself unless
 * the player clicks or closes it first. Each outcome is passed on through lists of callbacks.
 */
#include "economy/UIVideoOffer.hpp"

#include "platform/Engine.hpp"
#include "platform/ui/Image.hpp"
#include "services/AdService.hpp"
#include "services/SoundManager.hpp"

namespace {

void Call(const UIVideoOffer::Event& event) {
  // A copy: a call may change the lists (close the offer, say).
  const UIVideoOffer::Event calls = event;
  for (const auto& call : calls) {
    if (call) call();
  }
}

}  // namespace

void UIVideoOffer::OnEnable() {
  isRunning = true;
  deltaTime = 1.0f;
  if (engine::GameObject* skip = skipButton.Get()) skip->SetActive(false);
}

void UIVideoOffer::OnUpdate() {
  if (!isRunning) return;
  if (deltaTime > 0.0f) {
    deltaTime -= kShareLostPerSecond * engine().time().DeltaTime();
    // The skip button stays hidden until the remaining share falls below this limit.
    if (deltaTime < kSkipShownBelow) {
      if (engine::GameObject* skip = skipButton.Get()) skip->SetActive(true);
    }
    if (engine::Image* fill = fillImage.Get()) fill->SetFillAmount(deltaTime);
    return;
  }
  // Reached on the update after the share ran out. Clearing the flag first keeps later updates
  // from announcing the close again.
  isRunning = false;
  Call(onClosed);
}

void UIVideoOffer::Click() {
  isRunning = false;
  Call(onVideoStarted);
  if (SoundManager* sounds = SoundManager::Instance.Get()) sounds->PlaySound(sounds->button);
  AdService* ads = AdService::Instance.Get();
  if (!ads) return;
  // The ad's result may come after the offer is gone; the handle then drops it.
  engine::Handle<UIVideoOffer> self(this);
  ads->ShowVideoAd([self](bool watched) {
    UIVideoOffer* offer = self.Get();
    if (!offer) return;
    Call(watched ? offer->onVideoFinished : offer->onVideoNotFinished);
  });
}

void UIVideoOffer::Close() {
  isRunning = false;
  Call(onClosed);
}

/*
 * Drives the message box from one message to the next. Open fills in the text and buttons and
 * starts Opening; a button or Close starts Closing, and FinishClose resets the state and runs the
 * stored callback. Open, and a Close that is accepted, first stop the tracked routines and take a
 * new generation number, which both routines compare after their waits before touching the state.
 * Where a routine cannot start, the end state is set directly.
 */
#include "ui/PopUp.hpp"

#include <utility>

#include "platform/Engine.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"
#include "services/SoundManager.hpp"
#include "ui/BoxZoom.hpp"
#include "ui/CanvasSwitch.hpp"
#include "util/Actions.hpp"

namespace {

const glm::vec3& kFull = BoxZoom::kFull;

// Takes a member pointer, so callers can name a sound without holding a SoundManager; with none
// registered nothing plays.
void Play(SoundManager::Source SoundManager::*slot) {
  if (SoundManager* sounds = SoundManager::Instance.Get()) sounds->PlaySound(sounds->*slot);
}

}  // namespace

void PopUp::OnCreate() {
  // A second message box is left alone: it is neither registered nor hidden.
  if (!Instance.Offer(this)) return;
  if (engine::Canvas* c = canvas.Get()) SetCanvasShown(*c, *this, false);
  engine::Handle<PopUp> self(this);
  // The click holds a handle, not `this`, so a press after the message box is gone does nothing.
  auto wire = [&self](engine::GameObject* buttonObject, void (PopUp::*click)()) {
    if (!buttonObject) return;
    if (auto* b = buttonObject->GetComponent<engine::Button>()) {
      b->AddClickAction([self, click] {
        if (PopUp* p = self.Get()) (p->*click)();
      });
    }
  };
  wire(submit.Get(), &PopUp::Submit);
  wire(cancel.Get(), &PopUp::Cancel);
}

void PopUp::Track(engine::RoutineHandle handle) { animations_.Add(std::move(handle)); }

void PopUp::StopAnimations() { animations_.StopAll(*this); }

void PopUp::SetPanelAlpha(float alpha) {
  if (engine::Image* image = panel.Get()) image->color.a = alpha;
}

void PopUp::Open(const std::string& title, const std::string& details, const std::string& submitTextValue,
                 const std::string& cancelTextValue, bool cancelAnimation, Callback isSubmitClicked,
                 Callback isCancelClicked) {
  (void)title;
  // The message being closed was answered already: its callback still runs, once.
  Callback answered;
  if (closing_) {
    answered = std::move(pendingClose_);
    pendingClose_ = nullptr;
    closing_ = false;
  }
  StopAnimations();
  const unsigned generation = ++generation_;
  shown_ = true;

  if (engine::GameObject* box = popUpBox.Get()) box->SetActive(true);
  ShowPicture(false);
  Play(&SoundManager::popUp);

  this->isSubmitClicked = std::move(isSubmitClicked);
  this->isCancelClicked = std::move(isCancelClicked);
  this->cancelAnimation = cancelAnimation;
  if (engine::Label* text = this->details.Get()) text->text = details;

  // Both start hidden, so a one-button message does not inherit the previous message's second
  // button.
  if (engine::GameObject* b = submit.Get()) b->SetActive(false);
  if (engine::GameObject* b = cancel.Get()) b->SetActive(false);
  if (!submitTextValue.empty()) {
    if (engine::Label* label = this->submitTextValue.Get()) label->text = submitTextValue;
    if (engine::GameObject* b = submit.Get()) b->SetActive(true);
  }
  if (!cancelTextValue.empty()) {
    if (engine::Label* label = this->cancelTextValue.Get()) label->text = cancelTextValue;
    if (engine::GameObject* b = cancel.Get()) b->SetActive(true);
  }

  if (cancelAnimation) {
    if (engine::Canvas* c = canvas.Get()) SetCanvasShown(*c, *this, true);
    SetPanelAlpha(kDimAlpha);
    if (engine::GameObject* box = popUpBox.Get()) box->transform().SetLocalScale(kFull);
    isOpen = true;
  } else {
    engine::RoutineHandle opening = StartRoutine(Opening(generation));
    if (opening) {
      Track(opening);
    } else {
      // An inactive message box cannot animate; show the message at once instead of never.
      if (engine::Canvas* c = canvas.Get()) SetCanvasShown(*c, *this, true);
      SetPanelAlpha(kDimAlpha);
      if (engine::GameObject* box = popUpBox.Get()) box->transform().SetLocalScale(kFull);
      isOpen = true;
    }
  }

  // Runs last, when the new message is fully set up; if this callback opens a message itself, that
  // one replaces the new one.
  if (answered) answered(true);
}

engine::Routine PopUp::Opening(unsigned generation) {
  if (engine::Canvas* c = canvas.Get()) SetCanvasShown(*c, *this, true);
  // Not awaited: the dimming runs beside the growth, so the panel reaches 0.7 about when the box
  // reaches 1.1.
  if (engine::Image* image = panel.Get()) Track(StartRoutine(Actions::FadeTo(*image, kDimAlpha, kStepSeconds)));
  if (engine::GameObject* box = popUpBox.Get()) box->transform().SetLocalScale(BoxZoom::kGone);
  engine::RoutineHandle grow = BoxZoom::Step(*this, popUpBox, BoxZoom::kOvershoot);
  Track(grow);
  co_await grow;
  if (generation != generation_) co_return;
  // Not awaited either, so the box counts as open while it settles; tracked so that a later Open
  // or Close can stop it.
  if (engine::GameObject* settled = popUpBox.Get()) Track(StartRoutine(Actions::ZoomTo(*settled, kFull, kStepSeconds)));
  isOpen = true;
}

void PopUp::ShowPicture(bool shown) {
  if (engine::GameObject* p = picture.Get()) p->SetActive(shown);
}

void PopUp::Close(Callback isClicked) {
  // One answer per message: the close already under way keeps its callback.
  if (closing_) return;
  StopAnimations();
  const unsigned generation = ++generation_;
  // Both fields are set before the routine starts, because FinishClose may run at once below and
  // takes its callback from pendingClose_.
  closing_ = true;
  pendingClose_ = std::move(isClicked);
  engine::RoutineHandle closing = StartRoutine(Closing(generation));
  if (closing) {
    Track(closing);
  } else {
    FinishClose();
  }
}

engine::Routine PopUp::Closing(unsigned generation) {
  if (engine::Image* image = panel.Get()) Track(StartRoutine(Actions::FadeTo(*image, 0.0f, kStepSeconds)));
  // Each step takes 0.2 s, so the box is gone after 0.4 s, while the panel has cleared after the
  // first 0.2 s.
  for (const glm::vec3& scale : {BoxZoom::kOvershoot, BoxZoom::kGone}) {
    engine::RoutineHandle zoom = BoxZoom::Step(*this, popUpBox, scale);
    Track(zoom);
    co_await zoom;
  }
  if (generation != generation_) co_return;
  FinishClose();
}

void PopUp::FinishClose() {
  if (engine::Canvas* c = canvas.Get()) SetCanvasShown(*c, *this, false);
  isOpen = false;
  closing_ = false;
  shown_ = false;
  // Moved out and cleared after the flags are reset, so a callback that calls Open finds the box
  // idle and starts afresh.
  Callback callback = std::move(pendingClose_);
  pendingClose_ = nullptr;
  if (callback) callback(true);
}

void PopUp::Submit() {
  // Tests shown_, not isOpen, so a press already counts during the first 0.2 s of the opening
  // zoom.
  if (!shown_ || closing_) return;
  Play(&SoundManager::button);
  // After an animated opening the callback waits about 0.4 s for the close; after an instant one
  // it runs below, as soon as the close has begun.
  if (!cancelAnimation) {
    Close(isSubmitClicked);
    return;
  }
  // Closed first, so a callback that opens a new message is not closed straight away.
  Callback callback = isSubmitClicked;
  Close(nullptr);
  if (callback) callback(true);
}

void PopUp::Cancel() {
  if (!shown_ || closing_) return;
  Play(&SoundManager::button);
  Close(isCancelClicked);
}

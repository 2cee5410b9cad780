/*
 * Runs two boxes on one canvas, a message and a coin offer, with routines that zoom the box and
 * fade the panel. The opening calls first take over the answer of a close still under way, then
 * stop its animations and start Opening. The closing calls go through StartClosing, which keeps
 * the callback in pendingClose_ until FinishClose runs it. While closing_ is set, further closing
 * calls return at once, so one close gives one answer.
 */
#include "economy/IncentivePopUp.hpp"

#include <utility>

#include "platform/Engine.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"
#include "services/AdService.hpp"
#include "services/SoundManager.hpp"
#include "ui/BoxZoom.hpp"
#include "ui/CanvasSwitch.hpp"
#include "util/Actions.hpp"

namespace {

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

void IncentivePopUp::OnCreate() {
  if (!Instance.Offer(this)) return;
  ShowCanvas(false);
}

void IncentivePopUp::OnUpdate() {
  if (Instance.Get() == this && engine().input().KeyDown(engine::Key::C)) OpenCoinPopUp();
}

void IncentivePopUp::ShowCanvas(bool shown) {
  if (engine::Canvas* c = canvas.Get()) SetCanvasShown(*c, *this, shown);
}

void IncentivePopUp::Track(engine::RoutineHandle handle) { animations_.Add(std::move(handle)); }

void IncentivePopUp::StopAnimations() { animations_.StopAll(*this); }

bool IncentivePopUp::IsCoinOfferShown() const {
  // Closing turns the canvas off but leaves the box active, so isOpen has to be checked as well.
  const engine::GameObject* box = coinPopUpBox.Get();
  return isOpen && box && box->ActiveSelf();
}

void IncentivePopUp::Open(const std::string& text, const std::string& buttonText, bool isToActiveCharacterHolder,
                          Callback isButtonClicked) {
  if (engine::Image* image = characterImage.Get()) image->gameObject().SetActive(false);
  if (SoundManager* sounds = SoundManager::Instance.Get()) sounds->PlaySound(sounds->popUp);
  // A message closing meanwhile was answered already: its callback still runs, once.
  Callback answered = TakeClosingAnswer();
  isSubmitClicked = std::move(isButtonClicked);
  if (engine::Label* label = details.Get()) {
    label->text = text;
    label->gameObject().SetActive(true);
  }
  SetActive(characterHolder, false);
  if (isToActiveCharacterHolder) ActiveCharacterHolder();
  if (!buttonText.empty()) {
    if (engine::Label* label = buttonTextValue.Get()) label->text = buttonText;
  }
  StopAnimations();
  Track(StartRoutine(Opening(popUpBox, false)));
  // Runs last, once the new message and its callback are in place, so an answer that opens yet
  // another message replaces this one.
  if (answered) answered(true);
}

void IncentivePopUp::OpenCoinPopUp() {
  Callback answered = TakeClosingAnswer();
  StopAnimations();
  Track(StartRoutine(Opening(coinPopUpBox, true)));
  if (answered) answered(true);
}

IncentivePopUp::Callback IncentivePopUp::TakeClosingAnswer() {
  // StopAnimations ends the Closing routine before it reaches FinishClose, so closing_ is cleared
  // here; left set, it would make ButtonAction, Cancel and Close ignore the new message.
  if (!closing_) return nullptr;
  closing_ = false;
  Callback answered = std::move(pendingClose_);
  pendingClose_ = nullptr;
  return answered;
}

void IncentivePopUp::ActiveCharacterHolder() {
  SetActive(characterHolder, true);
  if (engine::Label* label = details.Get()) label->gameObject().SetActive(false);
}

engine::Routine IncentivePopUp::Opening(engine::Handle<engine::GameObject> box, bool coinBox) {
  ShowCanvas(true);
  if (engine::Image* image = panel.Get()) Track(StartRoutine(Actions::FadeTo(*image, kDimAlpha, kStepSeconds)));
  // Both boxes go to the gone scale before either is activated, so a size left by an interrupted
  // animation does not show.
  for (const auto* b : {&popUpBox, &coinPopUpBox}) {
    if (engine::GameObject* o = b->Get()) o->transform().SetLocalScale(BoxZoom::kGone);
  }
  SetActive(popUpBox, !coinBox);
  SetActive(coinPopUpBox, coinBox);
  if (coinBox) SetActive(watchAd, AdService::IsVideoAvailable());
  engine::RoutineHandle grow = BoxZoom::Step(*this, box, BoxZoom::kOvershoot);
  // The zoom is a routine of its own and is tracked separately so that StopAnimations reaches it
  // as well.
  Track(grow);
  co_await grow;
  // The settle ends in (1, 1, 1): the boxes hold buttons that must stay tappable.
  if (engine::GameObject* o = box.Get()) Track(StartRoutine(Actions::ZoomTo(*o, glm::vec3(1.0f), kStepSeconds)));
  isOpen = true;
}

void IncentivePopUp::ButtonAction() {
  if (closing_) return;
  StartClosing(popUpBox, isSubmitClicked);
}

void IncentivePopUp::Cancel(bool isCoinPopUp) {
  if (closing_) return;
  StartClosing(isCoinPopUp ? coinPopUpBox : popUpBox, isSubmitClicked);
}

void IncentivePopUp::Close(bool isClicked) {
  if (closing_) return;
  Callback kept = isSubmitClicked;
  // FinishClose passes true to its callback, so this wrapper drops that value and hands on
  // isClicked: Close(false) answers with false.
  StartClosing(popUpBox, [kept, isClicked](bool) {
    if (kept) kept(isClicked);
  });
}

void IncentivePopUp::CloseFromBackKey() {
  if (closing_) return;
  // Closing by the back key does not answer isSubmitClicked.
  StartClosing(popUpBox, [](bool) {});
}

void IncentivePopUp::StartClosing(engine::Handle<engine::GameObject> box, Callback callback) {
  StopAnimations();
  closing_ = true;
  pendingClose_ = std::move(callback);
  engine::RoutineHandle closing = StartRoutine(Closing(box));
  // A routine that already finished inside StartRoutine has run FinishClose and cleared closing_;
  // testing closing_ keeps the close from being finished twice.
  if (closing.IsRunning()) {
    Track(closing);
  } else if (closing_) {
    // An inactive pop-up cannot animate; it still closes and answers.
    FinishClose();
  }
}

engine::Routine IncentivePopUp::Closing(engine::Handle<engine::GameObject> box) {
  if (engine::Image* image = panel.Get()) Track(StartRoutine(Actions::FadeTo(*image, 0.0f, kStepSeconds)));
  for (const glm::vec3& scale : {BoxZoom::kOvershoot, BoxZoom::kGone}) {
    engine::RoutineHandle zoom = BoxZoom::Step(*this, box, scale);
    Track(zoom);
    co_await zoom;
  }
  FinishClose();
}

void IncentivePopUp::FinishClose() {
  ShowCanvas(false);
  isOpen = false;
  closing_ = false;
  // The state is reset and the callback moved out before the call, so a message opened by the
  // callback is not undone afterwards.
  Callback callback = std::move(pendingClose_);
  pendingClose_ = nullptr;
  if (callback) callback(true);
  if (engine::GameObject* shown = showedCharacter.Get()) scene().Destroy(*shown);
}

/*
 * Switches the pedicure screen between its whole-foot and single-toe slots. Enabling the screen
 * starts with the whole foot and refreshes the progress bar. Each switch shows one slot, hides the
 * other and refills the shown one from the current step's template, so the step must be set in the
 * controller before the switch.
 */
#include "pedicure/UIPedicureView.hpp"

#include <utility>

#include "core/Controller.hpp"
#include "core/PedicureController.hpp"
#include "manicure/UIManicureView.hpp"
#include "platform/Scene.hpp"
#include "util/UIProgressBarView.hpp"
#include "util/UIRadialProgressBarView.hpp"

namespace {

const Step* CurrentStep() {
  PedicureController* pc = Controller::Pedicure();
  return pc ? pc->CurrentPedicureStep() : nullptr;
}

void SetShown(engine::Transform* t, bool shown) {
  if (t) t->gameObject().SetActive(shown);
}

}  // namespace

void UIPedicureView::OnEnable() {
  instance.Offer(this);
  EnableToeViewUI();
  if (UIRadialProgressBarView* ring = uIRadialProgressBarView.Get()) ring->gameObject().SetActive(false);
  if (UIProgressBarView* bar = uIProgressBarView.Get()) bar->UpdateProgressBar();
}

void UIPedicureView::EnableToeViewUI() {
  if (UIRadialProgressBarView* ring = uIRadialProgressBarView.Get()) ring->gameObject().SetActive(false);
  SetShown(fingerViewUISpawner.Get(), false);
  SetShown(handViewUISpawner.Get(), true);
  const Step* step = CurrentStep();
  // With no controller or no current step, an empty template is passed instead.
  UIManicureView::Refill(scene(), toeViewUI_, step ? step->handUITemplate : engine::Template{}, handViewUISpawner.Get());
}

void UIPedicureView::EnableFingerViewUI() {
  SetShown(fingerViewUISpawner.Get(), true);
  SetShown(handViewUISpawner.Get(), false);
  const Step* step = CurrentStep();
  UIManicureView::Refill(scene(), toeFingerViewUI_, step ? step->fingerUITemplate : engine::Template{},
                         fingerViewUISpawner.Get());
}

void UIPedicureView::OnUIDisabling(std::function<void(bool)> callback) {
  // Kept after this immediate call, so OnExit can report through the same callback; an empty one
  // is skipped, as calling it would throw.
  isFinished_ = std::move(callback);
  if (isFinished_) isFinished_(true);
}

void UIPedicureView::OnExit() {
  if (isFinished_) isFinished_(true);
}

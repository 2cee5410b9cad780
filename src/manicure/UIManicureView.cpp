/*
 * Fills the hand slot or the finger slot with a copy of the current step's panel, showing that
 * slot's container and hiding the other. Both switches look the step up afresh and go through
 * Refill, which works on its arguments alone.
 */
#include "manicure/UIManicureView.hpp"

#include <utility>

#include "core/Controller.hpp"
#include "core/LevelController.hpp"
#include "platform/Scene.hpp"
#include "util/UIProgressBarView.hpp"
#include "util/UIRadialProgressBarView.hpp"

namespace {

const Step* CurrentStep() {
  LevelController* lc = Controller::Level();
  return lc ? lc->GetManicureStep() : nullptr;
}

void SetShown(engine::Transform* t, bool shown) {
  if (t) t->gameObject().SetActive(shown);
}

void SetShown(UIRadialProgressBarView* ring, bool shown) {
  if (ring) ring->gameObject().SetActive(shown);
}

}  // namespace

void UIManicureView::Refill(engine::Scene& scene, engine::Handle<engine::GameObject>& slot, const engine::Template& page,
                            engine::Transform* spawner) {
  // The old copy goes first and the handle is cleared, so a step without a page leaves the slot
  // empty.
  if (engine::GameObject* old = slot.Get()) scene.Destroy(*old);
  slot.Reset();
  if (page && spawner) slot = &scene.Instantiate(page, spawner);
}

void UIManicureView::OnEnable() {
  instance.Offer(this);
  EnableHandViewUI();
  SetShown(uIRadialProgressBarView.Get(), false);
  if (UIProgressBarView* bar = uIProgressBarView.Get()) bar->UpdateProgressBar();
}

void UIManicureView::EnableHandViewUI() {
  SetShown(fingerViewUISpawner.Get(), false);
  SetShown(uIRadialProgressBarView.Get(), false);
  // The container is activated before the copy is made, so the new panel starts under a shown
  // parent.
  SetShown(handViewUISpawner.Get(), true);
  const Step* step = CurrentStep();
  Refill(scene(), handViewUI_, step ? step->handUITemplate : engine::Template{}, handViewUISpawner.Get());
}

void UIManicureView::EnableFingerViewUI() {
  SetShown(fingerViewUISpawner.Get(), true);
  SetShown(handViewUISpawner.Get(), false);
  const Step* step = CurrentStep();
  Refill(scene(), fingerViewUI_, step ? step->fingerUITemplate : engine::Template{}, fingerViewUISpawner.Get());
}

void UIManicureView::OnUIDisabling(std::function<void(bool)> callback) {
  isFinished = std::move(callback);
  // The callback stays stored, so OnExit can call it again.
  if (isFinished) isFinished(true);
}

void UIManicureView::OnExit() {
  if (isFinished) isFinished(true);
}

#include "manicure/SpraySanitizerView.hpp"

#include "core/Controller.hpp"
#include "core/FullHandView.hpp"
#include "core/GameController.hpp"
#include "core/ManicureController.hpp"
#include "core/ManicureView.hpp"
#include "manicure/DartView.hpp"
#include "manicure/ToolMotion.hpp"
#include "manicure/ToolTip.hpp"
#include "platform/Collider2D.hpp"
#include "platform/Engine.hpp"

namespace {

FullHandView* Hand() {
  ManicureController* mc = Controller::Manicure();
  return mc && mc->manicureView ? mc->manicureView->fullHandView.Get() : nullptr;
}

}  // namespace

void SpraySanitizerView::OnEnable() {
  ToolMotion::Arrive(transform());
  if (particleEffect) particleEffect->SetActive(false);
}

void SpraySanitizerView::Dragging() {
  if (isSprayDone) return;
  engine::Collider2D* hit = UnderToolTip(engine(), rayPoint.Get());
  if (!hit || !hit->gameObject().CompareTag("Hand")) return;
  if (particleEffect) particleEffect->SetActive(true);
  WashRemainingMarks();
  StartRoutine(SinkAndFinish());
  isSprayDone = true;
}

// The mist covers the whole hand, so the germ marks go with it: left on the hand they would
// stay for the rest of the visit, since nothing else washes them once the step is over.
void SpraySanitizerView::WashRemainingMarks() {
  FullHandView* hand = Hand();
  if (!hand) return;
  for (auto& mark : hand->handDarts) {
    if (mark) mark->RemoveDart();
  }
}

engine::Routine SpraySanitizerView::SinkAndFinish() {
  co_await engine::WaitSeconds{kWaitAfterSpray};
  engine::Tween sink = ToolMotion::Sink(transform());
  co_await sink;
  ManicureController* mc = Controller::Manicure();
  if (Step* step = mc ? mc->CurrentManicureStep() : nullptr) step->isComplete = true;
  if (FullHandView* hand = Hand()) {
    if (hand->sanitizeIndicator) hand->sanitizeIndicator->SetActive(false);
  }
  if (GameController* game = Controller::Game()) game->NextManicureStep();
}

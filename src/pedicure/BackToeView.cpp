/*
 * Switches on the indicator of each blister on the sole, but only while the current step is
 * "BlisterRemoving" and not yet complete.
 */
#include "pedicure/BackToeView.hpp"

#include "core/Controller.hpp"
#include "core/PedicureController.hpp"
#include "pedicure/BlisterView.hpp"

void BackToeView::UpdateBackToe() {
  PedicureController* pc = Controller::Pedicure();
  const PedicureStep* step = pc ? pc->CurrentPedicureStep() : nullptr;
  if (!step || step->name != "BlisterRemoving" || step->isComplete) return;
  for (auto& blister : blisterViews) {
    if (blister && blister->indicator) blister->indicator->SetActive(true);
  }
}

/*
 * Gives the zoomed finger the nail shape tapped in the shop. A choice that fails one of the checks
 * changes no status and leaves the shop open; a valid one is stored in the finger's status, put on
 * its nail, and followed by a redraw of the whole hand.
 */
#include "screens/UINailShopView.hpp"

#include "core/Controller.hpp"
#include "core/FingerView.hpp"
#include "core/FullHandView.hpp"
#include "core/ManicureController.hpp"
#include "manicure/CuttableNailView.hpp"
#include "manicure/ToolFlow.hpp"
#include "platform/GameObject.hpp"
#include "platform/Log.hpp"

void UINailShopView::Select(int index) {
  ToolFlow::Play(&SoundManager::button);
  ManicureController* mc = Controller::Manicure();
  // No finger zoomed yet: there is no current nail to shape.
  if (!mc || mc->fingerIndex < 1 || mc->fingerIndex > 5) return;
  // fingerIndex counts from 1 and the array from 0, so finger 3 uses entry 2.
  HandFingerStatus& status = mc->handFingers[static_cast<size_t>(mc->fingerIndex - 1)];
  // A nail is shaped only once it is clipped; the shop stays open.
  if (!status.nailClipped) return;
  if (index < 0 || index >= static_cast<int>(mc->nails.size())) {
    engine::Log::Write("Nail shop: shape " + std::to_string(index) + " is not one of the " +
                       std::to_string(mc->nails.size()) + " nail shapes");
    return;
  }
  status.nailShapeIndex = index;
  FullHandView* hand = ToolFlow::Hand();
  if (hand) {
    FingerView* finger = hand->fingerViews[static_cast<size_t>(mc->fingerIndex - 1)].Get();
    if (CuttableNailView* nail = finger ? finger->cuttableNailView.Get() : nullptr) {
      nail->SetNailShape(mc->nails[static_cast<size_t>(index)], false);
    }
  }
  // Set before the redraw, so the hand is updated with the new choice already in place.
  mc->SelectedShapeIndex = index;
  if (hand) hand->UpdateFingers(false);
  ToolFlow::Play(&SoundManager::success);
  gameObject().SetActive(false);
}

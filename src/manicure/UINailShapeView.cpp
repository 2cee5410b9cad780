/*
 * Runs the shaping panel: the shop button and its arrow for a manicure, and the walk from one
 * unshaped nail to the next for both procedures. The arrow follows the controller's
 * SelectedShapeIndex, which OnUpdate polls during a manicure. GoNextFinger reads the nailShaped
 * flags; once none is left unset it stores 1 under the tutorial key, completes the step and calls
 * the game controller.
 */
#include "manicure/UINailShapeView.hpp"

#include "core/Controller.hpp"
#include "core/FullHandView.hpp"
#include "core/GameController.hpp"
#include "core/GlobalData.hpp"
#include "core/ManicureController.hpp"
#include "core/ManicureView.hpp"
#include "core/PedicureController.hpp"
#include "core/Step.hpp"
#include "manicure/ToolFlow.hpp"
#include "pedicure/FrontToeView.hpp"
#include "platform/Engine.hpp"
#include "screens/UINailShopView.hpp"

namespace {

// Any negative index means no choice, so shape 0 already counts as chosen; a missing controller
// also reads as nothing chosen.
bool NoShapeChosen() {
  const ManicureController* mc = Controller::Manicure();
  return !mc || mc->SelectedShapeIndex < 0;
}

void SetShown(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

void CompleteStep() {
  if (Step* step = ToolFlow::PlayedStep()) step->isComplete = true;
}

}  // namespace

engine::GameObject* UINailShapeView::TutorialObject() const {
  return tutorialAnim ? &tutorialAnim->gameObject() : nullptr;
}

void UINailShapeView::OnEnable() {
  // Has to come first: HideShop may turn the arrow on, and the pedicure branch below must have the
  // last word to switch it off.
  HideShop();
  SetShown(nailShopButton.Get(), true);
  if (GlobalData::isPlayingManicure) {
    SetShown(nailShopButton.Get(), true);
    SetShown(arrowIndicator.Get(), NoShapeChosen());
  } else if (GlobalData::isPlayingPedicure) {
    // Toes take no shape of their own: nothing to choose.
    SetShown(arrowIndicator.Get(), false);
    SetShown(nailShopButton.Get(), false);
  }
  engine::Store& store = engine().store();
  if (!store.HasKey(CONSTANT::NAIL_SHAPE_TUTORIAL)) store.SetInt(CONSTANT::NAIL_SHAPE_TUTORIAL, 0);
  SetShown(TutorialObject(), false);
}

void UINailShapeView::OnUpdate() {
  if (GlobalData::isPlayingManicure) SetShown(arrowIndicator.Get(), NoShapeChosen());
}

void UINailShapeView::ShowShop() {
  ToolFlow::Play(&SoundManager::button);
  if (uiNailShopView) uiNailShopView->gameObject().SetActive(true);
  SetShown(arrowIndicator.Get(), false);
}

void UINailShapeView::HideShop() {
  ToolFlow::Play(&SoundManager::button);
  if (uiNailShopView) uiNailShopView->gameObject().SetActive(false);
  if (NoShapeChosen()) SetShown(arrowIndicator.Get(), true);
}

void UINailShapeView::Back() {
  ToolFlow::Play(&SoundManager::button);
  if (GlobalData::isPlayingManicure) {
    ManicureController* mc = Controller::Manicure();
    if (mc && mc->manicureView) mc->manicureView->ShowFullHand();
  } else if (GlobalData::isPlayingPedicure) {
    if (FrontToeView* front = ToolFlow::FrontToe()) front->ZoomOut(true);
  }
}

void UINailShapeView::GoNextFinger() {
  GameController* game = Controller::Game();
  if (GlobalData::isPlayingManicure) {
    ManicureController* mc = Controller::Manicure();
    FullHandView* hand = ToolFlow::Hand();
    // Without the controller the nails' state is unknown, so the step is left open.
    if (!mc) return;
    for (const HandFingerStatus& f : mc->handFingers) {
      if (f.nailShaped) continue;
      if (mc->manicureView && hand && f.fingerIndex >= 1 && f.fingerIndex <= 5) {
        // Finger indices count from 1 and the views from 0: finger 4 is element 3.
        mc->manicureView->ZoomToHandNail(hand->fingerViews[static_cast<size_t>(f.fingerIndex - 1)].Get(), false);
      }
      // Returns even when the zoom could not run, because one unshaped nail must keep the step
      // from completing.
      return;
    }
    engine().store().SetInt(CONSTANT::NAIL_SHAPE_TUTORIAL, 1);
    CompleteStep();
    if (game) game->NextManicureStep();
  } else if (GlobalData::isPlayingPedicure) {
    PedicureController* pc = Controller::Pedicure();
    FrontToeView* front = ToolFlow::FrontToe();
    if (!pc) return;
    // The same walk for toes: with flags true, true, false it stops at the third record, and the
    // completion below is not reached.
    for (const ToeFingerStatus& t : pc->toeFingers) {
      if (t.nailShaped) continue;
      if (front && t.fingerIndex >= 1 && t.fingerIndex <= 5) {
        front->ZoomToToeNail(front->toeNailViews[static_cast<size_t>(t.fingerIndex - 1)].Get(), false);
      }
      return;
    }
    engine().store().SetInt(CONSTANT::NAIL_SHAPE_TUTORIAL, 1);
    CompleteStep();
    if (game) game->NextPedicureStep();
  }
}

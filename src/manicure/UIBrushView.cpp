/*
 * Runs the painting panel for a manicure or a pedicure, picking the procedure from the GlobalData
 * flags at each call. The painted and pattern flags live in the controllers' finger records:
 * OnUpdate polls them for the pattern button and its arrow, while the move buttons change through
 * UpdateButton, on enabling and after moves. MoveToFinger settles completion for the finger being
 * left, then zooms, then reads the finger index again for the buttons. Finish and ZoomOut pass a
 * completed step on to the game controller.
 */
#include "manicure/UIBrushView.hpp"

#include "core/Controller.hpp"
#include "core/FingerView.hpp"
#include "core/GameController.hpp"
#include "core/GlobalData.hpp"
#include "core/ManicureController.hpp"
#include "core/ManicureView.hpp"
#include "core/PedicureController.hpp"
#include "manicure/BrushController.hpp"
#include "manicure/BrushTargets.hpp"
#include "manicure/BrushView.hpp"
#include "manicure/UIBrushColorShopView.hpp"
#include "pedicure/FrontToeView.hpp"
#include "pedicure/ToeNailView.hpp"
#include "screens/UIPatternShopView.hpp"
#include "services/SoundManager.hpp"

namespace {

void PlayButton() {
  if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySound(sound->button);
}

// Reaches the object through the component, so views and buttons share this helper; an unset
// handle is skipped. patternArrow is a handle to the object itself and is switched directly
// instead.
template <class T>
void SetShown(const engine::Handle<T>& part, bool shown) {
  if (part) part->gameObject().SetActive(shown);
}

// The step being played and the finger or toe the camera is on (0: none yet).
Step* PlayedStep() {
  if (GlobalData::isPlayingManicure) {
    ManicureController* mc = Controller::Manicure();
    return mc ? mc->CurrentManicureStep() : nullptr;
  }
  if (GlobalData::isPlayingPedicure) {
    PedicureController* pc = Controller::Pedicure();
    return pc ? pc->CurrentPedicureStep() : nullptr;
  }
  return nullptr;
}

// 0 also stands for a missing controller or no procedure being played; UpdateButton treats it like
// the first finger.
int PlayedFinger() {
  if (GlobalData::isPlayingManicure) {
    ManicureController* mc = Controller::Manicure();
    return mc ? mc->fingerIndex : 0;
  }
  if (GlobalData::isPlayingPedicure) {
    PedicureController* pc = Controller::Pedicure();
    return pc ? pc->fingerIndex : 0;
  }
  return 0;
}

// A missing step counts as not complete, so Finish stops there and ZoomOut goes back to the whole
// hand or foot.
bool StepComplete() {
  const Step* step = PlayedStep();
  return step && step->isComplete;
}

void ResetBrushCount() {
  if (BrushView* brush = BrushView::instance.Get()) brush->brushCount = 0;
}

}  // namespace

void UIBrushView::OnEnable() {
  SetShown(uIBrushColorShopView, false);
  SetShown(uIPatternShopView, false);
  SetShown(finish, false);
  if (patternArrow) patternArrow->SetActive(false);
  if (patternUIButton) patternUIButton->interactable = false;
  // With no finger yet, the move buttons keep the state they had.
  if (const int n = PlayedFinger(); n > 0) UpdateButton(n, false);
}

void UIBrushView::OnUpdate() {
  bool painted = false;
  bool patterned = false;
  if (GlobalData::isPlayingManicure) {
    if (ManicureController* mc = Controller::Manicure()) {
      const HandFingerStatus& finger = mc->CurrentFingerStatus();
      painted = finger.isPainted;
      patterned = finger.hasNailPattern;
    }
  } else if (GlobalData::isPlayingPedicure) {
    // Without a controller or a current toe both flags stay false, which disables the pattern
    // button and hides the arrow.
    PedicureController* pc = Controller::Pedicure();
    if (const ToeFingerStatus* toe = pc ? pc->CurrentToeFingerStatus() : nullptr) {
      painted = toe->isPainted;
      patterned = toe->hasNailPattern;
    }
  }
  if (patternUIButton) patternUIButton->interactable = painted;
  // The arrow needs painted true and patterned false; comparing with ActiveSelf first limits
  // SetActive to the frames where that answer flips.
  if (patternArrow && patternArrow->ActiveSelf() != (painted && !patterned)) patternArrow->SetActive(painted && !patterned);
}

void UIBrushView::OpenShop() {
  PlayButton();
  SetShown(uIBrushColorShopView, true);
}

void UIBrushView::CloseShop() {
  PlayButton();
  SetShown(uIBrushColorShopView, false);
}

void UIBrushView::OpenPatternShop() {
  PlayButton();
  SetShown(uIPatternShopView, true);
}

void UIBrushView::ClosePatternShop() {
  PlayButton();
  SetShown(uIPatternShopView, false);
}

void UIBrushView::ChangeBrushSize(int index) {
  PlayButton();
  BrushController* brush = Controller::Brush();
  if (!brush) return;
  if (index == 1) brush->brushSize = brush->brushSize1;
  if (index == 2) brush->brushSize = brush->brushSize2;
  if (index == 3) brush->brushSize = brush->brushSize3;
}

// Finger 1 gets only next, finger 3 gets both moves with finish hidden, and finger 5 gets
// previous, plus finish when isDone.
void UIBrushView::UpdateButton(int index, bool isDone) {
  if (index < 5) {
    SetShown(next, true);
    if (index > 1) {
      SetShown(previous, true);
      SetShown(finish, false);
    } else {
      SetShown(previous, false);
    }
  } else {
    SetShown(next, false);
    SetShown(previous, true);
    // With isDone false, finish keeps its state here; OnEnable and a refresh for fingers 2 to 4
    // are what hide it.
    if (isDone) SetShown(finish, true);
  }
}

void UIBrushView::CheckIfAllComplete(bool updateFinger) {
  const int n = PlayedFinger();
  // One unpainted finger is enough to keep the step open, yet the redraw of the current finger
  // still happens.
  bool allPainted = true;
  if (GlobalData::isPlayingManicure) {
    ManicureController* mc = Controller::Manicure();
    if (!mc) return;
    if (FingerView* fv = updateFinger ? BrushTargets::Finger(n) : nullptr) fv->UpdateFinger(true);
    for (const HandFingerStatus& f : mc->handFingers) allPainted = allPainted && f.isPainted;
  } else if (GlobalData::isPlayingPedicure) {
    PedicureController* pc = Controller::Pedicure();
    if (!pc) return;
    if (ToeNailView* toe = updateFinger ? BrushTargets::Toe(n) : nullptr) toe->UpdateNail(false);
    for (const ToeFingerStatus& t : pc->toeFingers) allPainted = allPainted && t.isPainted;
  } else {
    return;
  }
  if (!allPainted) return;
  if (Step* step = PlayedStep()) step->isComplete = true;
  // Finish appears only if n is 5: when the last unpainted finger was finger 2, the button waits
  // until MoveToFinger reaches the fifth.
  UpdateButton(n, true);
}

void UIBrushView::MoveToFinger(int target) {
  ResetBrushCount();
  // Must run before the zoom, so that the redraw is aimed at the finger being left; a step already
  // complete skips both the redraw and the check.
  if (!StepComplete()) CheckIfAllComplete(true);
  if (target >= 1 && target <= 5) {
    if (GlobalData::isPlayingManicure) {
      ManicureView* hand = BrushTargets::HandScene();
      FingerView* fv = BrushTargets::Finger(target);
      if (hand && fv) hand->ZoomToHandNail(fv, false);
    } else if (GlobalData::isPlayingPedicure) {
      FrontToeView* foot = BrushTargets::Foot();
      ToeNailView* toe = BrushTargets::Toe(target);
      if (foot && toe) foot->ZoomToToeNail(toe, false);
    }
  }
  // The index is read again rather than taken from target, because target may be 0 and the zoom is
  // skipped when a view is missing.
  UpdateButton(PlayedFinger(), StepComplete());
}

void UIBrushView::NextFinger() {
  const int n = PlayedFinger();
  // From finger 2 the target is 3; from 5 it is 0, which moves nothing but still runs the
  // completion check.
  MoveToFinger(n < 5 ? n + 1 : 0);
}

void UIBrushView::PreviousFinger() {
  const int n = PlayedFinger();
  MoveToFinger(n > 1 ? n - 1 : 0);
}

void UIBrushView::Finish() {
  ResetBrushCount();
  if (!StepComplete()) return;
  GameController* game = Controller::Game();
  if (!game) return;
  if (GlobalData::isPlayingManicure) {
    game->NextManicureStep();
  } else if (GlobalData::isPlayingPedicure) {
    game->NextPedicureStep();
  }
}

// Does not check the fingers itself: only a step already marked complete moves on from here.
void UIBrushView::ZoomOut() {
  PlayButton();
  const int n = PlayedFinger();
  GameController* game = Controller::Game();
  if (GlobalData::isPlayingManicure) {
    if (FingerView* fv = BrushTargets::Finger(n)) fv->UpdateFinger(false);
    // A complete step without a game controller falls through to the whole hand, so the button
    // still leads somewhere.
    if (StepComplete() && game) {
      game->NextManicureStep();
    } else if (ManicureView* hand = BrushTargets::HandScene()) {
      hand->ShowFullHand();
    }
  } else if (GlobalData::isPlayingPedicure) {
    if (ToeNailView* toe = BrushTargets::Toe(n)) toe->UpdateNail(false);
    if (StepComplete() && game) {
      game->NextPedicureStep();
    } else if (FrontToeView* foot = BrushTargets::Foot()) {
      foot->ZoomOut(true);
    }
  }
}

/*
 * Moves the hangnail step along by asking the manicure view for a finger with work and ending the
 * step when there is none, while Back returns to the whole hand.
 */
#include "manicure/UIHangNailView.hpp"

#include "core/Controller.hpp"
#include "core/GameController.hpp"
#include "core/GlobalData.hpp"
#include "core/ManicureController.hpp"
#include "core/ManicureView.hpp"
#include "services/SoundManager.hpp"

void UIHangNailView::GoNextFinger() {
  if (!GlobalData::isPlayingManicure) {
    Back();
    return;
  }
  ManicureController* mc = Controller::Manicure();
  if (!mc || !mc->manicureView) return;
  // The first finger whose hangnails are still there.
  if (mc->manicureView->ZoomToFirstFingerWithWork()) return;
  if (Step* step = mc->CurrentManicureStep()) step->isComplete = true;
  if (GameController* game = Controller::Game()) game->NextManicureStep();
}

void UIHangNailView::Back() {
  if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySound(sound->button);
  // The click has already played by now; without a manicure controller or view it is the only
  // effect.
  ManicureController* mc = Controller::Manicure();
  if (mc && mc->manicureView) mc->manicureView->ShowFullHand();
}

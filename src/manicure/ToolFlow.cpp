/*
 * Looks up the played step, the hand and the front of the foot through the controllers on each
 * call and keeps nothing between calls, so callers see the state of that moment. A missing link on
 * the way gives null, false or no sound.
 */
#include "manicure/ToolFlow.hpp"

#include "core/Controller.hpp"
#include "core/GlobalData.hpp"
#include "core/LevelController.hpp"
#include "core/ManicureController.hpp"
#include "core/ManicureView.hpp"
#include "core/PedicureController.hpp"
#include "pedicure/FullToeView.hpp"
#include "pedicure/PedicureView.hpp"

namespace ToolFlow {

Step* PlayedStep() {
  LevelController* lc = Controller::Level();
  if (!lc) return nullptr;
  // The manicure flag is tested first, so it wins if both flags are set.
  if (GlobalData::isPlayingManicure) return lc->GetManicureStep();
  if (GlobalData::isPlayingPedicure) return lc->GetPedicureStep();
  return nullptr;
}

bool PlayedStepComplete() {
  const Step* step = PlayedStep();
  return step && step->isComplete;
}

FullHandView* Hand() {
  ManicureController* mc = Controller::Manicure();
  return mc && mc->manicureView ? mc->manicureView->fullHandView.Get() : nullptr;
}

FrontToeView* FrontToe() {
  PedicureController* pc = Controller::Pedicure();
  FullToeView* foot = pc && pc->pedicureView ? pc->pedicureView->fullToeView.Get() : nullptr;
  return foot ? foot->frontToeView.Get() : nullptr;
}

void Play(SoundManager::Source SoundManager::*slot) {
  if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySound(sound->*slot);
}

}  // namespace ToolFlow

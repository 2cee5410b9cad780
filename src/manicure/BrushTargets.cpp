/*
 * Walks from the controllers or screen instances down to scene objects, testing each handle on the
 * way, so one absent link makes the whole lookup null. Finger and Toe build on Hand and Foot.
 * Nothing is cached: each call follows the handles afresh, so callers must test every result.
 */
#include "manicure/BrushTargets.hpp"

#include "core/Controller.hpp"
#include "core/FingerView.hpp"
#include "core/FullHandView.hpp"
#include "core/GlobalData.hpp"
#include "core/ManicureController.hpp"
#include "core/ManicureView.hpp"
#include "core/PedicureController.hpp"
#include "manicure/UIBrushView.hpp"
#include "manicure/UIManicureView.hpp"
#include "pedicure/FrontToeView.hpp"
#include "pedicure/FullToeView.hpp"
#include "pedicure/PedicureView.hpp"
#include "pedicure/ToeNailView.hpp"
#include "pedicure/UIPedicureView.hpp"

ManicureView* BrushTargets::HandScene() {
  ManicureController* mc = Controller::Manicure();
  return mc ? mc->manicureView.Get() : nullptr;
}

FullHandView* BrushTargets::Hand() {
  ManicureView* view = HandScene();
  return view ? view->fullHandView.Get() : nullptr;
}

FrontToeView* BrushTargets::Foot() {
  PedicureController* pc = Controller::Pedicure();
  PedicureView* view = pc ? pc->pedicureView.Get() : nullptr;
  FullToeView* foot = view ? view->fullToeView.Get() : nullptr;
  return foot ? foot->frontToeView.Get() : nullptr;
}

FingerView* BrushTargets::Finger(int n) {
  FullHandView* hand = Hand();
  // n counts from 1: with five entries, n = 5 reads index 4, while 0 and 6 give null. The range is
  // tested before the cast, because n - 1 for n = 0 would wrap to a huge size_t.
  if (!hand || n < 1 || n > static_cast<int>(hand->fingerViews.size())) return nullptr;
  return hand->fingerViews[static_cast<size_t>(n - 1)].Get();
}

ToeNailView* BrushTargets::Toe(int n) {
  FrontToeView* foot = Foot();
  if (!foot || n < 1 || n > static_cast<int>(foot->toeNailViews.size())) return nullptr;
  return foot->toeNailViews[static_cast<size_t>(n - 1)].Get();
}

UIBrushView* BrushTargets::OpenPanel() {
  // Manicure is tested first, so it wins should both flags be set.
  if (GlobalData::isPlayingManicure) {
    UIManicureView* screen = UIManicureView::instance.Get();
    return screen ? screen->GetComponentInChildren<UIBrushView>() : nullptr;
  }
  if (GlobalData::isPlayingPedicure) {
    UIPedicureView* screen = UIPedicureView::instance.Get();
    return screen ? screen->GetComponentInChildren<UIBrushView>() : nullptr;
  }
  return nullptr;
}

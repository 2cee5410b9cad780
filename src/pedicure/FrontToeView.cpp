#include "pedicure/FrontToeView.hpp"

void FrontToeView::ZoomOut(bool animate) {
  (void)animate;
  isZoomedIn = false;
}

void FrontToeView::UpdateFrontToe(bool updateIndicators) { (void)updateIndicators; }

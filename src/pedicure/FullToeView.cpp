#include "pedicure/FullToeView.hpp"

void FullToeView::ShowFrontToe() { frontInView = true; }

void FullToeView::ShowBackToe() { frontInView = false; }

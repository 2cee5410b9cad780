/*
 * Stores the callback before answering it, so OnExit can hand it true later.
 */
#include "core/UIFinalResultView.hpp"

#include <utility>

void UIFinalResultView::OnUIDisabling(std::function<void(bool)> isFinished) {
  isFinished_ = std::move(isFinished);
  if (isFinished_) isFinished_(true);
}

void UIFinalResultView::OnExit() {
  if (isFinished_) isFinished_(true);
}

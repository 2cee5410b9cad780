/*
 * Looks up the foot view below this object on enabling, unless the handle is already set.
 */
#include "pedicure/PedicureView.hpp"

#include "pedicure/FullToeView.hpp"

void PedicureView::OnEnable() {
  if (!fullToeView) fullToeView = GetComponentInChildren<FullToeView>(true);
}

#include "manicure/UIManicureView.hpp"

void UIManicureView::EnableHandViewUI() {}

void UIManicureView::EnableFingerViewUI() {}

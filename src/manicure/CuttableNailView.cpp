#include "manicure/CuttableNailView.hpp"

void CuttableNailView::Cut(bool animate) {
  (void)animate;
  isCut = true;
}

void CuttableNailView::SetNailShape(const engine::Sprite& shape, bool animate) {
  (void)animate;
  shape_ = shape;
}

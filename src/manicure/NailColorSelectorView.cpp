#include "manicure/NailColorSelectorView.hpp"

#include "core/Controller.hpp"
#include "manicure/BrushController.hpp"

void NailColorSelectorView::OnUpdate() {
  BrushController* brush = Controller::Brush();
  if (!brush) return;
  nailColor = brush->BrushColor();
  // Only a real change touches the image, so a still panel stays still.
  if (colorImage && colorImage->color != nailColor) colorImage->color = nailColor;
}

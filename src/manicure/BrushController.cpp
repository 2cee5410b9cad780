/*
 * Restores the brush size and the stored palette index when the component is enabled, and looks
 * colours up behind a bounds check, so a bad index yields null or white.
 */
#include "manicure/BrushController.hpp"

#include "core/GlobalData.hpp"
#include "core/StoredKeys.hpp"
#include "platform/Engine.hpp"

void BrushController::OnEnable() {
  brushSize = brushSize1;
  engine::Store& store = engine().store();
  if (!store.HasKey(CONSTANT::BRUSH_COLOR)) store.SetInt(CONSTANT::BRUSH_COLOR, 0);
  // An empty palette gives the range 0..0 rather than 0..-1; twelve colours give 0..11.
  const int last = brushColors.empty() ? 0 : static_cast<int>(brushColors.size()) - 1;
  brushColorIndex = StoredKeys::ReadRepaired(store, CONSTANT::BRUSH_COLOR, 0, last, 0, 0);
}

const engine::Color* BrushController::ColorAt(int index) const {
  if (index < 0 || index >= static_cast<int>(brushColors.size())) return nullptr;
  return &brushColors[static_cast<size_t>(index)];
}

engine::Color BrushController::BrushColor() const {
  const engine::Color* c = ColorAt(brushColorIndex);
  return c ? *c : engine::kWhite;
}

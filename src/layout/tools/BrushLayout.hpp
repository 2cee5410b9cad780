#pragma once

#include "platform/Scene.hpp"

// The brush of the painting step and its paint stamp (its panel: BrushPanelLayout). The same
// templates serve the toes.
struct BrushLayout {
  static engine::Template Brush();
  // One paint stamp: a soft blob tinted with the brush colour, drawn inside the nail's mask.
  static engine::Template Stamp();
};

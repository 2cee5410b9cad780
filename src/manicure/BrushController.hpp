#pragma once

#include <vector>

#include "platform/Color.hpp"
#include "platform/Component.hpp"
#include "platform/Sprite.hpp"

// The colour palette, the nail pattern tables and the brush settings, referred to everywhere by
// index. The chosen colour is kept across sessions under "BRUSH_COLOR".
class BrushController : public engine::Component {
 public:
  // Set in the scene; nothing reads it.
  engine::Color defalutNailColor = engine::kWhite;
  std::vector<engine::Color> brushColors;
  // The current brush colour: an index into brushColors.
  int brushColorIndex = 0;
  std::vector<engine::Sprite> manicureNailPatterns;
  std::vector<engine::Sprite> pedicureNailPatterns;
  // The current stamp scale, one of the three offered.
  float brushSize = 1.0f;
  float brushSize1 = 1.0f;
  float brushSize2 = 1.0f;
  float brushSize3 = 1.0f;

  // brushColors[brushColorIndex]; white while the index names no colour.
  engine::Color BrushColor() const;
  // The palette colour `index`, or null when there is none.
  const engine::Color* ColorAt(int index) const;

 protected:
  // Starts with the smallest brush and the stored colour ("BRUSH_COLOR", created as 0). A stored
  // value that names no palette colour (a damaged store) is repaired to 0 with one log line.
  void OnEnable() override;
};

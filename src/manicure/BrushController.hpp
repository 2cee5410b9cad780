#pragma once

#include <vector>

#include "platform/Color.hpp"
#include "platform/Component.hpp"
#include "platform/Sprite.hpp"

// The colour palette and the nail pattern tables, referred to everywhere by index.
class BrushController : public engine::Component {
 public:
  std::vector<engine::Color> brushColors;
  std::vector<engine::Sprite> manicureNailPatterns;
  std::vector<engine::Sprite> pedicureNailPatterns;
};

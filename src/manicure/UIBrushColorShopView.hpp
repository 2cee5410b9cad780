#pragma once

#include <vector>

#include "platform/Component.hpp"
#include "platform/Handle.hpp"

class UIBrushColorButton;

// The colour chooser of the painting panel: one button per palette colour. Its buttons close it.
class UIBrushColorShopView : public engine::Component {
 public:
  std::vector<engine::Handle<UIBrushColorButton>> uIBrushColorButton;
};

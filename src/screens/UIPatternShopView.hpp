#pragma once

#include <vector>

#include "platform/Component.hpp"
#include "platform/Handle.hpp"

class UIPatternButtionView;

// The free pattern shop of the painting panel: one button per pattern. Its buttons close it.
class UIPatternShopView : public engine::Component {
 public:
  std::vector<engine::Handle<UIPatternButtionView>> uIPatternButtionViews;
};

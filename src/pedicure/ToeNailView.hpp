#pragma once

#include "platform/Component.hpp"
#include "platform/Handle.hpp"

class CuttableNailView;

// One toe nail on the front of the foot.
class ToeNailView : public engine::Component {
 public:
  engine::Handle<CuttableNailView> cuttableNailView;
};

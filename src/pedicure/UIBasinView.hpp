#pragma once

#include "platform/Component.hpp"
#include "platform/Handle.hpp"

class UIRadialProgressBarView;

// The leg-washing panel's part that holds the wash ring.
class UIBasinView : public engine::Component {
 public:
  engine::Handle<UIRadialProgressBarView> uIRadialProgressBarView;
};

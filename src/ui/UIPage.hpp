#pragma once

#include <functional>

#include "platform/Component.hpp"

// Put by the page manager on every page it shows; carries the close request to the page's own
// components.
class UIPage : public engine::Component {
 public:
  // Sends OnUIDisabling(isFinished) to every component of this page's own object that takes it.
  // A page without one is not an error: nothing answers, and the change waits.
  void Hide(std::function<void(bool)> isFinished);
};

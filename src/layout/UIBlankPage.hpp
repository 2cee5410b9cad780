#pragma once

#include <functional>

#include "platform/Component.hpp"
#include "ui/UIDisabling.hpp"

// The page protocol for a page that has no screen component of its own yet: agrees to close at
// once, so a change away from it never leaves the loading panel up.
class UIBlankPage : public engine::Component, public UIDisabling {
 public:
  void OnUIDisabling(std::function<void(bool)> isFinished) override {
    if (isFinished) isFinished(true);
  }
};

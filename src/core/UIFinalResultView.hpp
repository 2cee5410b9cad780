#pragma once

#include <functional>

#include "platform/Component.hpp"
#include "ui/UIDisabling.hpp"

// The final result page: the finished hand and foot are on screen behind it.
class UIFinalResultView : public engine::Component, public UIDisabling {
 public:
  // Answered at once: the page has no hide animation.
  void OnUIDisabling(std::function<void(bool)> isFinished) override;
  // The end of an exit animation: hands the kept callback true.
  void OnExit();

 private:
  std::function<void(bool)> isFinished_;
};

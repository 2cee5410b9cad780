#pragma once

#include <functional>

// The page protocol. Every page has at least one component implementing it: when the page
// manager wants to remove the page it calls OnUIDisabling, and the page answers by calling
// `isFinished(true)` exactly once, at once or after its exit animation. The manager acts on the
// first answer only.
class UIDisabling {
 public:
  virtual ~UIDisabling() = default;
  virtual void OnUIDisabling(std::function<void(bool)> isFinished) = 0;
};

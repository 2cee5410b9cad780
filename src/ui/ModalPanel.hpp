#pragma once

#include <functional>

#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "ui/ModalWindow.hpp"

// A panel over the pages (a gift panel) that counts as open while its object is shown; the back
// key asks it to close through `onBackKey`, which closes it only when the panel allows.
class ModalPanel : public engine::Component, public ModalWindow {
 public:
  std::function<void()> onBackKey;

  bool IsOpen() const override { return gameObject().ActiveInHierarchy(); }
  void CloseFromBackKey() override {
    if (onBackKey) onBackKey();
  }
};

#pragma once

#include "platform/Component.hpp"
#include "platform/Handle.hpp"

// The main menu page.
class UIMenu : public engine::Component {
 public:
  static inline engine::InstanceSlot<UIMenu> Instance;

  // Shows the stored level.
  void UpdateLevelText();

 protected:
  void OnCreate() override { Instance.Offer(this); }
};

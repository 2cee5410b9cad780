#pragma once

#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Handle.hpp"

// Shows the loading indicator while the coin wallet works on a purchase. No counting: one Hide()
// hides it however many times it was shown.
class LoaderService : public engine::Component {
 public:
  static inline engine::InstanceSlot<LoaderService> Instance;

  // The indicator, set in the scene.
  engine::Handle<engine::GameObject> loader;

  void Show() {
    if (loader) loader->SetActive(true);
  }
  void Hide() {
    if (loader) loader->SetActive(false);
  }

 protected:
  void OnCreate() override { Instance.Offer(this); }
};

#pragma once

#include <functional>

#include "platform/Component.hpp"
#include "platform/GameObject.hpp"

// A button shown only while its offer stands (the menu's free gift): checked when the page
// starts and whenever Refresh() is called (after the offer was taken).
class UIOfferButton : public engine::Component {
 public:
  // Set in the scene.
  std::function<bool()> isOffered;

  void Refresh() { gameObject().SetActive(isOffered && isOffered()); }

 protected:
  void OnStart() override { Refresh(); }
};

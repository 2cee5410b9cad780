#pragma once

#include "platform/Component.hpp"
#include "platform/Handle.hpp"

// Keeps its object for the whole run: the first one made survives every scene load (as a root
// object), and a copy that a later load brings removes itself at once.
class DontDestroy : public engine::Component {
 public:
  static inline engine::InstanceSlot<DontDestroy> Instance;

 protected:
  void OnCreate() override;
};

#pragma once

#include "platform/Component.hpp"
#include "platform/Handle.hpp"

class ToolPoolerView;

// Gives everyone the tool pooler. Its object is the common parent of the pool points, scaled by
// the hand view's zoom so the tools keep their on-screen size.
class PoolerView : public engine::Component {
 public:
  static inline engine::InstanceSlot<PoolerView> instance;
  engine::Handle<ToolPoolerView> toolPoolerView;

 protected:
  void OnCreate() override { instance.Offer(this); }
};

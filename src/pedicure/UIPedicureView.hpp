#pragma once

#include "platform/Component.hpp"
#include "platform/Handle.hpp"

class UIProgressBarView;

// The root of the pedicure screen.
class UIPedicureView : public engine::Component {
 public:
  static inline engine::InstanceSlot<UIPedicureView> instance;
  engine::Handle<UIProgressBarView> uIProgressBarView;

 protected:
  void OnEnable() override { instance.Offer(this); }
};

#pragma once

#include "platform/Component.hpp"
#include "platform/Handle.hpp"

class UIProgressBarView;

// The root of the manicure screen: the progress bar and the slots for the current step's
// whole-hand and finger panels.
class UIManicureView : public engine::Component {
 public:
  static inline engine::InstanceSlot<UIManicureView> instance;
  engine::Handle<UIProgressBarView> uIProgressBarView;

  // Shows the current step's whole-hand panel / finger panel.
  void EnableHandViewUI();
  void EnableFingerViewUI();

 protected:
  void OnEnable() override { instance.Offer(this); }
};

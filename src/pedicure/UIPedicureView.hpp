#pragma once

#include <functional>

#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Handle.hpp"
#include "platform/Transform.hpp"
#include "ui/UIDisabling.hpp"

class UIProgressBarView;
class UIRadialProgressBarView;

// The root of the pedicure screen: the visit's progress bar and the slots for the current step's
// whole-foot and single-toe panels. Each switch between the whole foot and one toe makes a fresh
// copy of the step's panel for the slot shown; the other slot's copy stays hidden until that
// slot is filled again.
class UIPedicureView : public engine::Component, public UIDisabling {
 public:
  static inline engine::InstanceSlot<UIPedicureView> instance;

  engine::Handle<UIProgressBarView> uIProgressBarView;
  engine::Handle<engine::Transform> handViewUISpawner;
  engine::Handle<engine::Transform> fingerViewUISpawner;
  // Kept hidden by the pedicure.
  engine::Handle<UIRadialProgressBarView> uIRadialProgressBarView;

  engine::GameObject* toeViewUI() const { return toeViewUI_.Get(); }
  engine::GameObject* toeFingerViewUI() const { return toeFingerViewUI_.Get(); }

  void EnableToeViewUI();
  void EnableFingerViewUI();
  void UpdateUI() {}
  void OnUIDisabling(std::function<void(bool)> isFinished) override;
  void OnExit();

 protected:
  void OnEnable() override;

 private:
  engine::Handle<engine::GameObject> toeViewUI_;
  engine::Handle<engine::GameObject> toeFingerViewUI_;
  std::function<void(bool)> isFinished_;
};

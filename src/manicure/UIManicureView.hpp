#pragma once

#include <functional>

#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Handle.hpp"
#include "platform/Scene.hpp"
#include "platform/Transform.hpp"
#include "ui/UIDisabling.hpp"

class UIProgressBarView;
class UIRadialProgressBarView;

// The root of the manicure screen: the progress bar and the slots for the current step's
// whole-hand and finger panels.
//
// The slots alternate: the hand slot is shown when the screen is enabled and whenever the camera
// returns to the whole hand, the finger slot when a finger is tapped. Each switch makes a fresh
// copy of the current step's panel in the slot being shown (so its enable handling runs again)
// and leaves the other slot's panel hidden with its container until that slot is filled again.
class UIManicureView : public engine::Component, public UIDisabling {
 public:
  static inline engine::InstanceSlot<UIManicureView> instance;

  // Set in the scene.
  engine::Handle<engine::Transform> handViewUISpawner;
  engine::Handle<engine::Transform> fingerViewUISpawner;
  // Kept hidden on this screen.
  engine::Handle<UIRadialProgressBarView> uIRadialProgressBarView;
  bool inHandView = false;
  engine::Handle<UIProgressBarView> uIProgressBarView;
  // The page manager's callback of the last hide request.
  std::function<void(bool)> isFinished;

  // The current panel copies (null when the step has none).
  engine::GameObject* handViewUI() const { return handViewUI_.Get(); }
  engine::GameObject* fingerViewUI() const { return fingerViewUI_.Get(); }

  // Shows the current step's whole-hand panel / finger panel.
  void EnableHandViewUI();
  void EnableFingerViewUI();
  void UpdateUI() {}
  // The screen has no hide animation: answered at once with true.
  void OnUIDisabling(std::function<void(bool)> isFinished) override;
  // The end of an exit animation: hands the kept callback true.
  void OnExit();

  // Replaces the copy in `slot` by a fresh copy of `page` under `spawner` (or leaves it empty).
  // The pedicure screen fills its slots the same way.
  static void Refill(engine::Scene& scene, engine::Handle<engine::GameObject>& slot, const engine::Template& page,
                     engine::Transform* spawner);

 protected:
  void OnEnable() override;

 private:
  engine::Handle<engine::GameObject> handViewUI_;
  engine::Handle<engine::GameObject> fingerViewUI_;
};

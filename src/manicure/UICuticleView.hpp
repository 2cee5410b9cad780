#pragma once

#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Handle.hpp"

// The finger panel of the cuticle step: a button for each of the machine's two nozzles, with an
// arrow over each that points at the nozzle the work needs next, and a zoom-out button. It also
// moves the camera on to the next finger when the machine has finished one.
class UICuticleView : public engine::Component {
 public:
  engine::Handle<engine::GameObject> slimeNozzleArrow;
  engine::Handle<engine::GameObject> roundNozzleArrow;

  // The nozzle buttons: the live machine takes that nozzle.
  void SlimNozzle();
  void RoundNozzle();
  // Back to the whole hand (or foot), or on to the next step when this one is complete.
  void ZoomOut();
  // The camera moves to the first finger whose cuticle is not done; with none left the step is
  // complete and the next one starts.
  void GoToNextFinger();

 protected:
  void OnEnable() override;
  void OnUpdate() override;
};

#pragma once

#include <array>
#include <vector>

#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Handle.hpp"
#include "platform/SpriteRenderer.hpp"

class DartView;
class FingerView;

// The whole hand with its five fingers, the germ marks of the sanitising step and its
// indicator.
class FullHandView : public engine::Component {
 public:
  engine::Handle<engine::SpriteRenderer> handSprite;
  // Element k shows the status record with fingerIndex k + 1.
  std::array<engine::Handle<FingerView>, 5> fingerViews;
  std::vector<engine::Handle<DartView>> handDarts;
  engine::Handle<engine::GameObject> sanitizeIndicator;

  // Shows the sanitising indicator exactly while that step waits (with updateIndicators), then
  // redraws each finger.
  void UpdateFingers(bool updateIndicators);
  void EnableCuticle1Inidcator();
  void EnableCuticle2Indicator();
  void EnableFingerColliders();
  void DisableFingerColliders();

 protected:
  void OnEnable() override;
  void OnStart() override;
};

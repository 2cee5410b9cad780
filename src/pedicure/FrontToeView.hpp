#pragma once

#include <array>

#include "platform/Camera.hpp"
#include "platform/Component.hpp"
#include "platform/Handle.hpp"
#include "platform/SpriteRenderer.hpp"

class ToeNailView;

// The front of the foot with its five toe nails: tap a toe nail to zoom the camera onto it (for
// the steps done one toe at a time), zoom back out to the whole foot.
class FrontToeView : public engine::Component {
 public:
  engine::Handle<engine::SpriteRenderer> frontToeSprite;
  // Entry k has index k + 1.
  std::array<engine::Handle<ToeNailView>, 5> toeNailViews;
  bool isZoomedIn = false;
  engine::Handle<engine::Camera> mainCam;

  void UpdateFrontToe(bool updateIndicators);
  void ZoomToToeNail(ToeNailView* tnv, bool needToChangeUI);
  // Returns the camera to the whole front of the foot; with needPool lays out the whole-foot
  // tools at once.
  void ZoomOut(bool needPool);

 protected:
  void OnEnable() override;
  void OnUpdate() override;
};

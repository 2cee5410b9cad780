#pragma once

#include <array>

#include "platform/Component.hpp"
#include "platform/Handle.hpp"
#include "platform/SpriteRenderer.hpp"

class ToeNailView;

// The front of the foot with its five toe nails; zooms onto one toe.
class FrontToeView : public engine::Component {
 public:
  bool isZoomedIn = false;
  engine::Handle<engine::SpriteRenderer> frontToeSprite;
  std::array<engine::Handle<ToeNailView>, 5> toeNailViews;

  // Returns the camera to the whole front of the foot.
  void ZoomOut(bool animate);
  // Redraws the toe nails from their records.
  void UpdateFrontToe(bool updateIndicators);
};

#pragma once

#include <glm/glm.hpp>

#include "platform/Component.hpp"

namespace engine {

// Scales its element uniformly (its transform's scale, about its pivot) so that it covers the rect
// it is placed in, never below `minimumScale`. Backdrops are drawn with a bleed around the part
// every screen must show: within the screen shapes the bleed allows for they stay at scale 1 and
// are only cropped; on screens beyond them they grow until they cover. Children scale along, so
// what stands in the picture stays where it is drawn. Runs in the canvas layout pass, after the
// content size fitters.
class CoverFitter : public Component {
 public:
  float minimumScale = 1.0f;

  // The scale that makes `size` cover `area`.
  static float CoverScale(glm::vec2 size, glm::vec2 area, float minimumScale);
  void Apply();
};

}  // namespace engine

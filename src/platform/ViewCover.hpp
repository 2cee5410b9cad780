#pragma once

#include <glm/glm.hpp>

#include "platform/Component.hpp"

namespace engine {

// Scales its object uniformly so that its art (`artSize` world units, centred on the camera's
// resting view) covers what the main camera shows at `orthographicSize`, its resting size: zooms
// only ever show less. With `widestAspect` set, only a centred column of that shape has to be
// covered (the UI's column on a landscape screen). Never below scale 1, so on the screen shapes
// the art was drawn for nothing changes. Follows the screen's shape in the late update.
class ViewCover : public Component {
 public:
  glm::vec2 artSize{0.0f};
  float orthographicSize = 5.0f;
  float widestAspect = 0.0f;

  // The world size the main camera shows at orthographicSize on `screen` (px), within widestAspect.
  glm::vec2 CoveredSize(glm::ivec2 screen) const;

 protected:
  void OnLateUpdate() override;
};

}  // namespace engine

/*
 * Each late update turns the screen size into the world area the main camera shows at its resting
 * zoom, then scales the object so its art covers that area.
 */
#include "platform/ViewCover.hpp"

#include <algorithm>

#include "platform/Camera.hpp"
#include "platform/Transform.hpp"
#include "platform/ui/CoverFitter.hpp"

namespace engine {

glm::vec2 ViewCover::CoveredSize(glm::ivec2 screen) const {
  const Camera* camera = Camera::Main();
  if (!camera) return glm::vec2(0.0f);
  // At least one pixel a side, so a zero-sized screen cannot divide down to nothing.
  const glm::vec2 pixels = glm::max(glm::vec2(screen), glm::vec2(1.0f));
  glm::vec2 view = pixels / camera->PixelsPerUnit(screen, orthographicSize);
  // A 20 by 10 view with widestAspect 0.5 narrows to 5 by 10.
  if (widestAspect > 0.0f) view.x = std::min(view.x, view.y * widestAspect);
  return view;
}

void ViewCover::OnLateUpdate() {
  if (artSize.x <= 0.0f || artSize.y <= 0.0f) return;
  const glm::vec2 view = CoveredSize(Camera::ScreenSize());
  const float scale = CoverFitter::CoverScale(artSize, view, 1.0f);
  // Written only on a change, so an unchanged screen is an unchanged frame.
  if (transform().LocalScale() != glm::vec3(scale, scale, 1.0f)) transform().SetLocalScale({scale, scale, 1.0f});
}

}  // namespace engine

/*
 * Applies the size checks of a real draw but only stores a request, treating mask shapes as
 * sprites too.
 */
#include "platform/SpriteRequestRecorder.hpp"

#include <algorithm>

namespace engine {

void SpriteRequestRecorder::DrawSprite(const Sprite& sprite, const glm::mat4& toScreen, const DrawParams& params) {
  if (!sprite) return;
  const glm::vec2 size = real_.SpriteSize(sprite);
  if (size.x <= 0.0f || size.y <= 0.0f) return;
  const float scale = std::max(glm::length(glm::vec2(toScreen[0])), glm::length(glm::vec2(toScreen[1])));
  // The longer side on screen decides: 200 by 100 units at scale 0.001 make 0.2 pixels and are
  // skipped.
  if (scale * std::max(size.x, size.y) < 0.25f) return;
  requests_.push_back(SpriteRequest{sprite, scale, params.screenSpace, toScreen});
}

void SpriteRequestRecorder::ApplyLayerMask(int id, const std::vector<MaskShape>& masks, bool inside) {
  (void)id;
  (void)inside;
  for (const MaskShape& shape : masks) DrawSprite(shape.sprite, shape.toScreen, DrawParams{});
}

}  // namespace engine

/*
 * Draws one sprite through the renderer, turning its object's transform into a matrix that takes
 * SVG units to the screen. DrawWorld and PrepareWorld build the same matrix, and DrawSignature
 * condenses the state behind the drawing into one number.
 */
#include "platform/SpriteRenderer.hpp"

#include <functional>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/Engine.hpp"
#include "platform/RenderSystem.hpp"
#include "platform/Renderer.hpp"
#include "platform/SpriteLibrary.hpp"
#include "platform/Transform.hpp"

namespace engine {

glm::mat4 SpriteToWorld(const glm::mat4& localToWorld) {
  // The scale is multiplied on the right, so it shrinks the art before the object's transform and
  // leaves its position alone: 250 SVG units become 2.5 world units.
  return glm::scale(localToWorld, glm::vec3(1.0f / kSvgUnitsPerWorldUnit, 1.0f / kSvgUnitsPerWorldUnit, 1.0f));
}

glm::vec2 SpriteRenderer::Size() const {
  if (!sprite) return glm::vec2(0.0f);
  glm::vec2 svg = RenderSystem::Current() ? RenderSystem::Current()->renderer().SpriteSize(sprite)
                                          : SpriteLibrary::Instance().NaturalSize(sprite.file);
  return svg / kSvgUnitsPerWorldUnit;
}

Tween SpriteRenderer::FadeTo(float alpha, float seconds) {
  return engine().tweens().To(this, [this] { return color.a; }, [this](float a) { color.a = a; }, alpha, seconds);
}

void SpriteRenderer::DrawWorld(Renderer& renderer, const glm::mat4& worldToScreen) {
  if (!sprite || color.a <= 0.0f) return;
  DrawParams params;
  params.color = color;
  params.flipX = flipX;
  params.flipY = flipY;
  renderer.DrawSprite(sprite, worldToScreen * SpriteToWorld(transform().LocalToWorld()), params);
}

// Unlike DrawWorld, this ignores the colour, so a sprite at alpha 0 is still passed to the
// renderer.
void SpriteRenderer::PrepareWorld(Renderer& renderer, const glm::mat4& worldToScreen) {
  if (!sprite) return;
  DrawParams params;
  params.flipX = flipX;
  params.flipY = flipY;
  renderer.DrawSprite(sprite, worldToScreen * SpriteToWorld(transform().LocalToWorld()), params);
}

std::uint64_t SpriteRenderer::DrawSignature() const {
  std::uint64_t h = HashMix(DrawSerial(), transform().Version());
  h = HashMix(h, reinterpret_cast<std::uintptr_t>(&transform()));
  h = HashFloats(h, &color.r, 4);
  h = HashFloats(h, &sprite.pivot.x, 2);
  h = HashMix(h, std::hash<std::string>{}(sprite.file));
  // Multiplying by 4 leaves the two low bits for the flips: variant 3 with both flips gives 15.
  h = HashMix(h, static_cast<std::uint64_t>(sprite.variant) * 4 + (flipX ? 1 : 0) + (flipY ? 2 : 0));
  return h;
}

}  // namespace engine

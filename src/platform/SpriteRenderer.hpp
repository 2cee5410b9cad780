#pragma once

#include "platform/Color.hpp"
#include "platform/Component.hpp"
#include "platform/Sprite.hpp"
#include "platform/Tween.hpp"
#include "platform/WorldDrawable.hpp"

namespace engine {

// Draws a sprite with its object's full world transform: the sprite's natural size is its SVG
// viewBox / 100 world units, offset by the sprite's pivot. Colour multiplies the art (alpha
// included). Sorting and masking fields come from WorldDrawable.
class SpriteRenderer : public Component, public WorldDrawable {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(Sprite s) : sprite(std::move(s)) {}

  Sprite sprite;
  Color color = kWhite;
  bool flipX = false;
  bool flipY = false;

  // Natural size in world units (zero when the file is missing).
  glm::vec2 Size() const;
  // Tweens the colour's alpha (red, green and blue stay), bound to this renderer's life.
  Tween FadeTo(float alpha, float seconds);

  void DrawWorld(Renderer& renderer, const glm::mat4& worldToScreen) override;
  void PrepareWorld(Renderer& renderer, const glm::mat4& worldToScreen) override;
  std::uint64_t DrawSignature() const override;
  const Transform& DrawTransform() const override { return transform(); }
  const Scene& DrawScene() const override { return scene(); }

 protected:
  void OnEnable() override { RegisterDrawable(); }
  void OnDisable() override { UnregisterDrawable(); }
};

// The sprite-to-world matrix: SVG units → world units.
glm::mat4 SpriteToWorld(const glm::mat4& localToWorld);

}  // namespace engine

#pragma once

#include <string>

#include "platform/Color.hpp"
#include "platform/Component.hpp"
#include "platform/Renderer.hpp"
#include "platform/WorldDrawable.hpp"

namespace engine {

// Text in the world, drawn with its object's transform (rotation and scale included) in the
// game font. fontSize is the line height in world units; the text is aligned around the object's
// position (Left: starts there, Right: ends there; vertically by valign).
class TextMesh : public Component, public WorldDrawable {
 public:
  std::string text;
  float fontSize = 0.5f;
  Color color = kWhite;
  TextAlign align = TextAlign::Center;
  TextVAlign valign = TextVAlign::Middle;
  bool bold = false;

  void DrawWorld(Renderer& renderer, const glm::mat4& worldToScreen) override;
  std::uint64_t DrawSignature() const override;
  const Transform& DrawTransform() const override { return transform(); }
  const Scene& DrawScene() const override { return scene(); }

 protected:
  void OnEnable() override { RegisterDrawable(); }
  void OnDisable() override { UnregisterDrawable(); }
};

}  // namespace engine

#pragma once

#include "platform/Renderer.hpp"

namespace engine {

// The renderer of headless runs: draws nothing, but answers sizes like the real one (sprite
// sizes from the SVG viewBox, text with the real font when one is installed, else an estimate),
// so layout code behaves the same with and without a window.
class HeadlessRenderer : public Renderer {
 public:
  explicit HeadlessRenderer(glm::ivec2 outputSize = {540, 960}) : outputSize_(outputSize) {}

  void SetOutputSize(glm::ivec2 size) { outputSize_ = size; }

  glm::ivec2 OutputSize() const override { return outputSize_; }
  glm::vec2 SpriteSize(const Sprite& sprite) override;
  void DrawSprite(const Sprite&, const glm::mat4&, const DrawParams&) override {}
  void DrawRect(glm::vec2, glm::vec2, const glm::mat4&, const DrawParams&) override {}
  void DrawText(const TextParams&, const glm::mat4&) override {}
  glm::vec2 MeasureText(const std::string& text, float fontSize, bool bold = false) override;
  void PushClipRect(const glm::vec4&) override {}
  void PopClipRect() override {}

 private:
  glm::ivec2 outputSize_;
};

}  // namespace engine

#pragma once

#include <string>
#include <vector>

#include "platform/Renderer.hpp"

namespace engine {

// A renderer that draws nothing and notes which sprites a frame would rasterise, and at what
// on-screen scale: the render system runs the first frame through it so the art can be
// rasterised in parallel before the frame is drawn for real. Sizes and text measures come from
// the real renderer, so the recorded frame lays out exactly like the drawn one. The scale rule
// matches the SDL backend's (largest axis of the sprite's matrix; sub-pixel sprites skipped).
class SpriteRequestRecorder : public Renderer {
 public:
  explicit SpriteRequestRecorder(Renderer& real) : real_(real) {}

  const std::vector<SpriteRequest>& Requests() const { return requests_; }

  glm::ivec2 OutputSize() const override { return real_.OutputSize(); }
  glm::vec2 SpriteSize(const Sprite& sprite) override { return real_.SpriteSize(sprite); }
  void DrawSprite(const Sprite& sprite, const glm::mat4& toScreen, const DrawParams& params) override;
  void DrawRect(glm::vec2, glm::vec2, const glm::mat4&, const DrawParams&) override {}
  void DrawText(const TextParams&, const glm::mat4&) override {}
  glm::vec2 MeasureText(const std::string& text, float fontSize, bool bold = false) override {
    return real_.MeasureText(text, fontSize, bold);
  }
  void PushClipRect(const glm::vec4&) override {}
  void PopClipRect() override {}

  // Layers "work", so masked runs are walked and their members and masks recorded.
  bool BeginLayer(int, const glm::ivec4&, bool) override { return true; }
  void ApplyLayerMask(int id, const std::vector<MaskShape>& masks, bool inside) override;

 private:
  Renderer& real_;
  std::vector<SpriteRequest> requests_;
};

}  // namespace engine

#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL2/SDL.h>

#include "platform/Renderer.hpp"
#include "platform/backend/sdl/SvgSpriteCache.hpp"

namespace engine {

// The Renderer on an SDL_Renderer with render targets (the opengl / opengles2 backends). Quads
// are drawn with SDL_RenderGeometry so any rotation works; sprite textures come from the size
// bucket cache, text from a texture cache keyed by string, pixel size, boldness, wrap width and
// alignment, rendered white and tinted per draw. Does not own the SDL_Renderer.
class SdlRenderer : public Renderer {
 public:
  explicit SdlRenderer(SDL_Renderer* renderer);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  glm::ivec2 OutputSize() const override { return output_; }
  glm::vec2 SpriteSize(const Sprite& sprite) override { return sprites_.Size(sprite); }
  void DrawSprite(const Sprite& sprite, const glm::mat4& toScreen, const DrawParams& params) override;
  void DrawRect(glm::vec2 size, glm::vec2 pivot, const glm::mat4& toScreen, const DrawParams& params) override;
  void DrawText(const TextParams& params, const glm::mat4& toScreen) override;
  glm::vec2 MeasureText(const std::string& text, float fontSize, bool bold = false) override;
  void PushClipRect(const glm::vec4& rect) override;
  void PopClipRect() override;

  void BeginFrame(const Color& clearColor) override;
  void Present() override;
  bool ReadPixels(std::vector<std::uint8_t>& rgba, glm::ivec2& size) override;
  void PrepareSprite(const Sprite& sprite, float pixelsPerSvgUnit) override { sprites_.Texture(sprite, pixelsPerSvgUnit); }

  bool BeginLayer(int id, const glm::ivec4& screenRect, bool clear) override;
  void EndLayer() override;
  void ApplyLayerMask(int id, const std::vector<MaskShape>& masks, bool inside) override;
  void CompositeLayer(int id) override;
  void ReleaseLayer(int id) override;

  // Present() keeps a copy of the frame it shows (window back buffers are undefined after a
  // swap), for screenshots: of the next frame only, or of every frame.
  void CaptureNextFrame() { captureNext_ = true; }
  void SetCaptureEveryFrame(bool every) { captureEvery_ = every; }
  bool LastCapture(std::vector<std::uint8_t>& rgba, glm::ivec2& size) const;

  // Re-reads the output size (after a window resize).
  void RefreshOutputSize();
  SvgSpriteCache& sprites() { return sprites_; }
  SDL_Renderer* sdl() const { return renderer_; }

 private:
  struct Layer {
    SDL_Texture* content = nullptr;
    SDL_Texture* mask = nullptr;
    SDL_Texture* result = nullptr;
    glm::ivec2 capacity{0};
    glm::ivec4 rect{0};
  };
  struct TextTexture {
    SDL_Texture* texture = nullptr;
    glm::ivec2 size{0};
    long long lastUsed = 0;
  };

  // Screen pixels (bottom-left, y up) → pixels of the current target (top-left, y down).
  SDL_FPoint ToTarget(const glm::mat4& toScreen, glm::vec2 local) const;
  void DrawQuad(SDL_Texture* texture, const glm::mat4& toScreen, glm::vec2 lo, glm::vec2 hi, glm::vec2 uv0,
                glm::vec2 uv1, const Color& color, const FillSpec& fill);
  void DrawRadial(SDL_Texture* texture, const glm::mat4& toScreen, glm::vec2 lo, glm::vec2 hi, glm::vec2 uv0,
                  glm::vec2 uv1, SDL_Color color, const FillSpec& fill);
  void ApplyClip();
  void BindTarget(SDL_Texture* target, glm::ivec4 rect);
  TextTexture* Text(const std::string& text, int pixels, bool bold, int wrap, TextAlign align);
  bool EnsureLayer(Layer& layer, glm::ivec2 size);

  SDL_Renderer* renderer_;
  SvgSpriteCache sprites_;
  glm::ivec2 output_{0};
  // Origin of the current target in screen pixels: its left edge and top edge.
  glm::vec2 targetLeftTop_{0.0f};
  bool inLayer_ = false;
  std::vector<SDL_Rect> clips_;  // screen-space clip stack, SDL orientation, already intersected
  std::unordered_map<int, Layer> layers_;
  std::unordered_map<std::string, TextTexture> texts_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  SDL_BlendMode keepInside_;
  SDL_BlendMode keepOutside_;
  SDL_BlendMode premultiplied_;
  long long frame_ = 0;
  bool captureNext_ = false;
  bool captureEvery_ = false;
  std::vector<std::uint8_t> capture_;
  glm::ivec2 captureSize_{0};
};

}  // namespace engine

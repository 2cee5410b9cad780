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
//
// Draws are batched: consecutive sprites, rects and texts that use the same texture are queued
// as triangles and submitted in one SDL_RenderGeometry call when the texture changes or anything
// else touches the SDL renderer (target, clip, clear, copy, read-back, present). Painting puts
// thousands of stamps of one texture into a layer, and one call per stamp is what made that slow.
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
  void PrepareSprites(const std::vector<SpriteRequest>& requests) override { sprites_.Prepare(requests); }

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
  // The render targets lost their pixels (Android's GL context after a pause): the layers are
  // marked for a full redraw, which ContentEpoch() tells the render system.
  void OnTargetsReset();
  // The render device was lost: every texture is dropped and made again as it is next drawn.
  void OnDeviceReset();
  unsigned ContentEpoch() const override { return contentEpoch_; }
  // Tests: what a lost render target leaves behind, every layer cleared to transparent.
  void ForgetLayerPixels();
  SvgSpriteCache& sprites() { return sprites_; }
  // SDL_RenderGeometry calls made so far (a batch of one texture is one call).
  long long GeometryCalls() const { return flushes_; }
  SDL_Renderer* sdl() const { return renderer_; }

 private:
  struct Layer {
    SDL_Texture* content = nullptr;
    SDL_Texture* mask = nullptr;
    SDL_Texture* result = nullptr;
    glm::ivec2 capacity{0};
    glm::ivec4 rect{0};
    // What `mask` holds, so a layer that only gained stamps does not redraw its masks.
    std::uint64_t maskSignature = 0;
    bool maskValid = false;
    // The part of `content` drawn since `result` was last masked (layer pixels, y down; empty
    // when w or h is 0): a layer that only gained a stamp re-masks just the stamp's pixels.
    SDL_Rect dirty{0, 0, 0, 0};
  };
  struct TextTexture {
    SDL_Texture* texture = nullptr;
    glm::ivec2 size{0};
    long long lastUsed = 0;
  };

  // Local units → pixels of the current target (top-left, y down): the local x and y axes and the
  // origin of `toScreen`, already flipped into the target, so a vertex costs two multiply-adds.
  struct TargetMap {
    glm::vec2 origin, axisX, axisY;
    SDL_FPoint operator()(glm::vec2 local) const {
      const glm::vec2 p = origin + axisX * local.x + axisY * local.y;
      return SDL_FPoint{p.x, p.y};
    }
  };
  TargetMap MapToTarget(const glm::mat4& toScreen) const;
  void DrawQuad(SDL_Texture* texture, const glm::mat4& toScreen, glm::vec2 lo, glm::vec2 hi, glm::vec2 uv0,
                glm::vec2 uv1, const Color& color, const FillSpec& fill);
  void DrawRadial(SDL_Texture* texture, const TargetMap& map, glm::vec2 lo, glm::vec2 hi, glm::vec2 uv0, glm::vec2 uv1,
                  SDL_Color color, const FillSpec& fill);
  // Makes the queued triangles draw with `texture` (null: untextured), submitting what was queued
  // for another texture first; returns the index the next vertex gets.
  int BatchFor(SDL_Texture* texture);
  // Submits the queued triangles. Every direct use of the SDL renderer calls this first, so the
  // batch always draws into the target, clip and blend state it was queued for.
  void Flush();
  // The frame's clear waits for the first draw onto the screen, so layers drawn before it do not
  // split the screen's work in two.
  void ClearScreenIfPending();
  void ApplyClip();
  void BindTarget(SDL_Texture* target, glm::ivec4 rect);
  TextTexture* Text(const std::string& text, int pixels, bool bold, int wrap, TextAlign align);
  bool EnsureLayer(Layer& layer, glm::ivec2 size);
  // Widens the layer's dirty rect by the queued triangles' bounds.
  void MarkDirty(Layer& layer) const;

  SDL_Renderer* renderer_;
  SvgSpriteCache sprites_;
  glm::ivec2 output_{0};
  // Origin of the current target in screen pixels: its left edge and top edge.
  glm::vec2 targetLeftTop_{0.0f};
  bool inLayer_ = false;
  bool screenBound_ = true;
  bool clearPending_ = false;
  SDL_Color clearColor_{0, 0, 0, 255};
  std::vector<SDL_Rect> clips_;  // screen-space clip stack, SDL orientation, already intersected
  std::unordered_map<int, Layer> layers_;
  // The layer between BeginLayer and EndLayer: every batch flushed into it widens its dirty rect.
  Layer* drawingInto_ = nullptr;
  std::unordered_map<std::string, TextTexture> texts_;
  // The batch: reused every frame, so queuing draws does not allocate once it has grown.
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  SDL_Texture* batchTexture_ = nullptr;
  long long flushes_ = 0;
  SDL_BlendMode keepInside_;
  SDL_BlendMode keepOutside_;
  SDL_BlendMode premultiplied_;
  long long frame_ = 0;
  unsigned contentEpoch_ = 0;
  bool captureNext_ = false;
  bool captureEvery_ = false;
  std::vector<std::uint8_t> capture_;
  glm::ivec2 captureSize_{0};
};

}  // namespace engine

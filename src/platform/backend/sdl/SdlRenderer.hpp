#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL2/SDL.h>

#include "platform/BackgroundTask.hpp"
#include "platform/Renderer.hpp"
#include "platform/backend/sdl/BackBufferAge.hpp"
#include "platform/backend/sdl/ScreenFrame.hpp"
#include "platform/backend/sdl/SvgSpriteCache.hpp"

namespace engine {

// The Renderer on an SDL_Renderer with render targets (the opengl / opengles2 backends). Quads
// are drawn with SDL_RenderGeometry so any rotation works; sprite textures come from the size
// bucket cache, text from a texture cache keyed by string, pixel size, boldness, wrap width and
// alignment, rendered white and tinted per draw. Does not own the SDL_Renderer.
//
// Frames cost what they show. Draws onto the screen are not sent at once: they are kept as the
// frame's list (ScreenFrame) and compared, when the frame ends, with the list of the frame
// shown last. Nothing is drawn or presented when the two are the same; otherwise only the
// rectangles where they differ are drawn again: straight onto the window when its back buffer
// still holds an earlier frame (BackBufferAge; the rectangles of the frames since are drawn
// too), else into a kept copy of the screen that is then put on the window with one opaque copy
// (a frame that changes most of the screen is drawn whole onto the window instead). Within what is drawn, draws hidden under a later opaque one are
// skipped (so is the clear, under an opaque background), opaque art is drawn without blending
// and art whose texels land one to one on pixels without filtering. Invalidate() (exposed or
// resized window, device or target reset) has the next frame drawn whole.
//
// Draws into offscreen layers (sprite masks) go out at once, batched: consecutive draws of one
// texture are one SDL_RenderGeometry call (painting puts thousands of stamps into a layer).
class SdlRenderer : public Renderer {
 public:
  // Art drawn fainter than this that is not made yet is left out of the frame, not waited for.
  static constexpr float kFaintAlpha = 0.25f;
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
  void Invalidate() override;
  bool ReadPixels(std::vector<std::uint8_t>& rgba, glm::ivec2& size) override;
  // Asks for the raster in the background: the zoom draws what it has until it is made.
  void PrepareSprite(const Sprite& sprite, float pixelsPerSvgUnit) override {
    sprites_.Request(sprite, pixelsPerSvgUnit, false, RasterPool::Priority::Soon);
  }
  void PrepareSprites(const std::vector<SpriteRequest>& requests) override { sprites_.Prepare(requests); }
  void PrefetchSprites(const std::vector<SpriteRequest>& requests, bool soon) override;
  void EndPreparationRound() override { sprites_.EndPreparationRound(); }
  void HoldArtSizes(bool hold) override { sprites_.HoldSizes(hold); }
  bool LastFrameUnchanged() const override { return finished_ && !drewThisFrame_; }
  bool LastFrameQuiet() const override;
  bool PrepareDrawing() override;
  // Ways of drawing made ready so far (PrepareDrawing), and how many there are.
  int DrawingPrepared() const { return drawingStep_; }
  static int DrawingKinds();

  bool BeginLayer(int id, const glm::ivec4& screenRect, bool clear) override;
  void EndLayer() override;
  void ApplyLayerMask(int id, const std::vector<MaskShape>& masks, bool inside) override;
  void CompositeLayer(int id, const glm::mat4& reframe) override;
  void ReleaseLayer(int id) override;

  // Present() keeps a copy of the frame it shows (window back buffers are undefined after a
  // swap), for screenshots: of the next frame only, or of every frame.
  void CaptureNextFrame() { captureNext_ = true; }
  void DrawNextFrameExactly() override { exactNext_ = true; }
  bool FrameIsExact() const override { return exactFrame_; }
  void SetCaptureEveryFrame(bool every) { captureEvery_ = every; }
  bool LastCapture(std::vector<std::uint8_t>& rgba, glm::ivec2& size) const;

  // With `use` (the default) a frame draws only what changed straight onto the window when the
  // window's back buffer still holds an earlier frame (BackBufferAge); off, it always goes
  // through the kept copy (benchmarks compare the two).
  void SetUseBackBufferAge(bool use) { useBackBufferAge_ = use; }

  // Waits for each frame's drawing before presenting it. A display's swap makes the driver draw
  // the frame; the offscreen video driver's does not, and a frame nothing waits for is then kept
  // queued, with every texture it used (freed textures included), until something reads back.
  void SetFinishEachFrame(bool finish) { finishEachFrame_ = finish; }

  // Re-reads the output size (after a window resize).
  void RefreshOutputSize();
  // The render targets lost their pixels (Android's GL context after a pause): the layers are
  // marked for a full redraw, which ContentEpoch() tells the render system, and so is the screen.
  void OnTargetsReset();
  // The render device was lost: every texture is dropped and made again as it is next drawn, and
  // the next frame is drawn whole.
  void OnDeviceReset();
  unsigned ContentEpoch() const override { return contentEpoch_; }
  // Tests: what a lost render target leaves behind, every layer cleared to transparent.
  void ForgetLayerPixels();
  SvgSpriteCache& sprites() { return sprites_; }

  // What the frames so far cost, for tests and benchmarks.
  struct Stats {
    long long frames = 0;     // frames begun
    long long drawn = 0;      // frames that drew anything onto the screen
    long long presented = 0;  // frames put on the window
    long long geometryCalls = 0;  // SDL_RenderGeometry calls (a batch of one texture is one)
    // Screen pixels written by the last drawn frame: each draw's pixels within what was redrawn,
    // clears and the copy onto the window; 0 for a frame that drew nothing.
    long long lastFramePixels = 0;
    // Draws of the last drawn frame sent without blending, and without filtering.
    int lastOpaqueDraws = 0;
    int lastExactDraws = 0;
    // The last drawn frame went into the kept copy of the screen (false: onto the window).
    bool lastIntoKept = false;
    // The last drawn frame drew only part of the screen.
    bool lastPartial = false;
    // Whether the last drawn frame cleared anything (false when an opaque draw covered it all).
    bool lastCleared = false;
    // Frames that waited for art they showed and had nothing to stand in for.
    long long waited = 0;
    // Mask layers drawn into (begun), and composited moved from where they were drawn.
    long long layersDrawn = 0;
    long long layersMoved = 0;
    // Times freed memory was handed back to the system while frames kept changing.
    long long busyReturns = 0;
  };
  // Bytes held by offscreen targets: mask layers and the kept copy of the screen.
  size_t TargetBytes() const;
  const Stats& stats() const { return stats_; }
  // SDL_RenderGeometry calls made so far (a batch of one texture is one call).
  long long GeometryCalls() const { return stats_.geometryCalls; }
  SDL_Renderer* sdl() const { return renderer_; }

 private:
  struct Layer {
    SDL_Texture* content = nullptr;
    SDL_Texture* result = nullptr;
    glm::ivec2 capacity{0};
    glm::ivec4 rect{0};
    // The masks `result` was last masked with: a layer that only gained stamps re-masks just
    // the stamps' pixels, one with new masks all of them.
    std::uint64_t maskSignature = 0;
    bool maskValid = false;
    // The part of `content` drawn since `result` was last masked (layer pixels, y down; empty
    // when w or h is 0): a layer that only gained a stamp re-masks just the stamp's pixels.
    SDL_Rect dirty{0, 0, 0, 0};
    // The last change of `result`: what it held before and the pixels that changed (layer pixels,
    // y down), so the screen redraws only those where the layer is drawn.
    std::uint64_t changedFrom = 0;
    SDL_Rect changed{0, 0, 0, 0};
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
  void DrawView(const SvgSpriteCache::View& view, const glm::mat4& toScreen, glm::vec2 lo, glm::vec2 hi, const DrawParams& params);
  void DrawQuad(SDL_Texture* texture, const glm::mat4& toScreen, glm::vec2 lo, glm::vec2 hi, glm::vec2 uv0,
                glm::vec2 uv1, const Color& color, const FillSpec& fill);
  void DrawRadial(SDL_Texture* texture, const TargetMap& map, glm::vec2 lo, glm::vec2 hi, glm::vec2 uv0, glm::vec2 uv1,
                  SDL_Color color, const FillSpec& fill);
  // Sends triangles of `texture` to the current layer (batched) or adds them to the frame's list.
  // `grew`, when given, is the texture's last change (what it held before, the texels changed).
  void Emit(SDL_Texture* texture, ScreenFrame::Blend blend, const Layer* grew = nullptr);
  // Submits the batched layer triangles. Every direct use of the SDL renderer calls this first,
  // so the batch always draws into the target and blend state it was queued for.
  void Flush();
  void BindTarget(SDL_Texture* target, glm::ivec4 rect);
  TextTexture* Text(const std::string& text, int pixels, bool bold, int wrap, TextAlign align);
  // Makes the layer's textures hold `size`; `made` tells that they are new (and blank).
  bool EnsureLayer(Layer& layer, glm::ivec2 size, bool& made);
  // How many times the area a layer needs its textures may hold before they are made smaller.
  static constexpr long long kLayerSlack = 4;
  // Makes the mask scratch hold `layer`'s masks (`signature`) over `area` (layer pixels), drawing
  // them where it does not yet; false when it cannot be made.
  bool MaskInScratch(const Layer& layer, std::uint64_t signature, const std::vector<MaskShape>& masks, const SDL_Rect& area);
  void ReleaseMaskScratch();
  // Widens the layer's dirty rect by the queued triangles' bounds.
  void MarkDirty(Layer& layer) const;
  void SetScaleMode(SDL_Texture* texture, SDL_ScaleMode mode);

  // Draws whose art is not rasterised yet and has no stand-in, with where they go in the list.
  struct PendingSprite {
    size_t before;  // index of the screen draw it comes before
    SvgSpriteCache::Ticket ticket;
    glm::mat4 toScreen;
    glm::vec2 lo, hi;
    DrawParams params;
    std::optional<SDL_Rect> clip;
  };
  // Waits for the pending draws that show (not under an opaque draw that comes later) and puts
  // them into the frame's list in their places.
  void ResolvePending();

  // Ends the frame's list: compares it with the one shown last and draws what changed into the
  // kept copy or onto the window. Runs once per frame, from Present() or ReadPixels().
  void FinishFrame();
  // Draws `frame`'s commands within `rects` of the bound target (window or kept copy).
  void Replay(const ScreenFrame& frame, const std::vector<SDL_Rect>& rects);
  void SubmitReplayBatch();
  // Puts the frame on the window's back buffer when it is not there (after a present).
  bool EnsureWindowHoldsFrame();
  bool EnsureKept();
  void ReleaseTargets();
  // Destroys a render-target texture so the driver frees it (see detachTarget_).
  void DestroyTarget(SDL_Texture* target);

  SDL_Renderer* renderer_;
  // SDL's GL renderers keep one framebuffer object per target size, for the renderer's life, and
  // leave the texture last drawn into attached to it; GL keeps an attached texture alive after it
  // is deleted. Layers take many sizes as masks move and zoom, so without detaching, every size
  // ever used would hold a texture (hundreds of megabytes in a manicure). Null on renderers
  // without GL framebuffers.
  using AttachTexture = void (*)(unsigned target, unsigned attachment, unsigned textureTarget, unsigned texture, int level);
  AttachTexture detachTarget_ = nullptr;
  SvgSpriteCache sprites_;
  glm::ivec2 output_{0};
  // Origin of the current target in screen pixels: its left edge and top edge.
  glm::vec2 targetLeftTop_{0.0f};
  bool inLayer_ = false;
  std::vector<SDL_Rect> clips_;  // screen-space clip stack, SDL orientation, already intersected
  std::unordered_map<int, Layer> layers_;
  // The masks' alpha is drawn into one scratch texture shared by every layer, as large as the
  // largest layer, not kept per layer: a nail's paint, pattern and top coat are three layers of
  // one mask, and it is redrawn cheaply over the few pixels a stamp re-masks. It holds the masks
  // of `scratchSignature_` over `scratchHolds_` (layer pixels; empty: nothing).
  SDL_Texture* maskScratch_ = nullptr;
  glm::ivec2 scratchCapacity_{0};
  std::uint64_t scratchSignature_ = 0;
  SDL_Rect scratchHolds_{0, 0, 0, 0};
  // The layer between BeginLayer and EndLayer: every batch flushed into it widens its dirty rect.
  Layer* drawingInto_ = nullptr;
  std::unordered_map<std::string, TextTexture> texts_;
  // The draw being built, then the layer batch (reused every frame: queuing does not allocate
  // once it has grown).
  std::vector<SDL_Vertex> quad_;
  std::vector<int> quadIndices_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  SDL_Texture* batchTexture_ = nullptr;
  SDL_BlendMode keepInside_;
  SDL_BlendMode keepOutside_;
  SDL_BlendMode premultiplied_;
  long long frame_ = 0;
  unsigned contentEpoch_ = 0;
  // Play is rarely calm for long, and every step change and zoom leaves rasters, textures and
  // their buffers freed in the C library's heaps (some ten megabytes resident while a manicure
  // is played). Every so many drawn frames that memory goes back to the system on a thread of
  // its own, one return at a time.
  int drawnSinceReturn_ = 0;
  std::shared_ptr<BackgroundTask> returning_;

  // The frame being recorded and the frame drawn last (indices into frames_).
  ScreenFrame frames_[2];
  int now_ = 0;
  bool haveShown_ = false;    // frames_[1 - now_] is what the screen shows
  bool finished_ = true;      // the current frame has been compared and drawn
  bool wholeNext_ = true;     // the next frame is drawn whole
  bool drewThisFrame_ = false;
  bool windowHoldsFrame_ = false;  // the back buffer holds the shown frame (until a present)
  SDL_Color clearColor_{0, 0, 0, 255};
  SDL_Color shownClear_{0, 0, 0, 255};
  glm::ivec2 shownSize_{0};
  BackBufferAge backBufferAge_;
  bool useBackBufferAge_ = true;
  // What each of the last presents drew onto the window, newest first.
  std::deque<std::vector<SDL_Rect>> presentedDamage_;
  // The first frame was presented: the art it showed is noted at the next frame's start.
  bool rememberFirstFrame_ = false;
  std::vector<SDL_Rect> windowDamage_;
  SDL_Texture* kept_ = nullptr;
  glm::ivec2 keptSize_{0};
  bool keptValid_ = false;
  bool keptFailed_ = false;
  int drawingStep_ = 0;
  // While a frame waits for art: the driver readies its textured draws meanwhile, once.
  void ReadyTexturedDraws();
  bool texturedReady_ = false;
  std::vector<SDL_Rect> damage_;
  std::vector<PendingSprite> pending_;
  // The replay batch: draws of one texture, blending, filtering and clip.
  std::vector<SDL_Vertex> replayVertices_;
  std::vector<int> replayIndices_;
  SDL_Texture* replayTexture_ = nullptr;
  SDL_BlendMode replayBlend_ = SDL_BLENDMODE_BLEND;
  SDL_ScaleMode replayScale_ = SDL_ScaleModeLinear;
  SDL_Rect replayClip_{0, 0, 0, 0};
  Stats stats_;

  bool finishEachFrame_ = false;
  bool captureNext_ = false;
  bool captureEvery_ = false;
  // The frame is kept as a picture: it draws no stand-ins (see DrawNextFrameExactly).
  bool exactNext_ = false;
  bool exactFrame_ = false;
  std::vector<std::uint8_t> capture_;
  glm::ivec2 captureSize_{0};
};

}  // namespace engine

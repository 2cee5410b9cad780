#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/Color.hpp"
#include "platform/Sprite.hpp"

namespace engine {

// How much of an image is shown (UI fill amounts).
enum class FillMethod { None, Horizontal, Vertical, Radial360 };

struct FillSpec {
  FillMethod method = FillMethod::None;
  float amount = 1.0f;   // 0..1
  int origin = 0;        // Horizontal: 0 left, 1 right; Vertical: 0 bottom, 1 top; Radial: 0 bottom, 1 right, 2 top, 3 left
  bool clockwise = true; // Radial only
};

struct DrawParams {
  Color color = kWhite;
  bool flipX = false;
  bool flipY = false;
  FillSpec fill;
  // Drawn in screen space at a settled size (UI): rasterised at close to the drawn size instead
  // of the coarse zoom buckets, which would waste up to twice the pixels on full-screen art.
  bool screenSpace = false;
};

// A sprite a frame draws and its on-screen scale, as the renderer would rasterise it, and where
// it would be drawn (its SVG units to screen pixels).
struct SpriteRequest {
  Sprite sprite;
  float pixelsPerSvgUnit = 1.0f;
  bool screenSpace = false;
  glm::mat4 toScreen{1.0f};
};

// One mask shape of a masked layer: the alpha of `sprite` drawn through `toScreen`.
struct MaskShape {
  Sprite sprite;
  glm::mat4 toScreen{1.0f};
};

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

struct TextParams {
  std::string text;
  float fontSize = 32.0f;           // pixels on screen
  Color color = kWhite;
  glm::vec2 rectSize{0.0f};         // the box the text is laid out in, in the units of `toScreen`
  TextAlign align = TextAlign::Center;
  TextVAlign valign = TextVAlign::Middle;
  bool bold = false;
};

// The per-frame drawing API shared by world renderers and the UI. Every draw maps a local
// rectangle through `toScreen` into screen pixels (origin bottom-left, y up), so rotation, scale
// and camera zoom are all one matrix. Calls are drawn in the order they are made, inside the
// current clip rectangle. Implemented by the SDL backend and by a headless twin that draws
// nothing but still answers sizes.
class Renderer {
 public:
  virtual ~Renderer() = default;

  // Pixel size of the output (window or offscreen target).
  virtual glm::ivec2 OutputSize() const = 0;
  // Natural size of a sprite in SVG units (viewBox); zero when the file is missing.
  virtual glm::vec2 SpriteSize(const Sprite& sprite) = 0;

  // Draws `sprite` over the local rectangle of its natural size (SVG units), offset by its pivot,
  // mapped by `toScreen`.
  virtual void DrawSprite(const Sprite& sprite, const glm::mat4& toScreen, const DrawParams& params) = 0;
  // A plain coloured rectangle of `size` centred by `pivot` (normalised) in local units.
  virtual void DrawRect(glm::vec2 size, glm::vec2 pivot, const glm::mat4& toScreen, const DrawParams& params) = 0;
  // Text laid out in the box `params.rectSize`, centred on the local origin.
  virtual void DrawText(const TextParams& params, const glm::mat4& toScreen) = 0;
  // Size of a laid-out line of text, in screen pixels at `fontSize`.
  virtual glm::vec2 MeasureText(const std::string& text, float fontSize, bool bold = false) = 0;

  // Screen-pixel clip rectangles (x, y, width, height), nested by intersection.
  virtual void PushClipRect(const glm::vec4& rect) = 0;
  virtual void PopClipRect() = 0;

  // Frame hooks, called by the render system; the headless twin ignores them. A renderer may
  // keep what it showed last: Present() then shows nothing new when the frame drew the same.
  virtual void BeginFrame(const Color& clearColor) { (void)clearColor; }
  virtual void Present() {}
  // The shown pixels are gone or stale (the window was exposed or resized, the device or its
  // render targets were reset): the next frame is drawn whole.
  virtual void Invalidate() {}
  // The next frame is drawn with the art at the sizes it shows, waited for where it is still
  // being made (no stand-ins): a frame that is kept as a picture.
  virtual void DrawNextFrameExactly() {}
  // The frame being drawn shows everything exactly, with nothing standing in (a screenshot).
  virtual bool FrameIsExact() const { return true; }
  // The current frame (call before Present) as tightly packed RGBA rows, top row first.
  // False when nothing can be read (headless, or the read failed).
  virtual bool ReadPixels(std::vector<std::uint8_t>& rgba, glm::ivec2& size) {
    (void)rgba;
    (void)size;
    return false;
  }
  // Rasterises `sprite` now for an on-screen scale of `pixelsPerSvgUnit`, so a zoom that will
  // reach that scale does not rasterise while it runs.
  virtual void PrepareSprite(const Sprite& sprite, float pixelsPerSvgUnit) {
    (void)sprite;
    (void)pixelsPerSvgUnit;
  }
  // While held (a zoom or a pan under way), world art drawn at a size it has no raster for is
  // drawn with a raster of another size it has, and no new size is made; once released the
  // sizes shown are made. Art with no raster at all is made as ever. A frame that changes
  // nothing releases the hold too.
  virtual void HoldArtSizes(bool hold) { (void)hold; }
  // Rasterises every requested sprite that has no raster yet, in parallel where the backend can;
  // afterwards drawing them at those scales rasterises nothing. The pixels are the same as lazy
  // rasterising gives.
  virtual void PrepareSprites(const std::vector<SpriteRequest>& requests) {
    for (const SpriteRequest& r : requests) {
      if (!r.screenSpace) PrepareSprite(r.sprite, r.pixelsPerSvgUnit);
    }
  }

  // Asks for the requested sprites to be rasterised in the background, for art that is not shown
  // yet. `soon`: it will show within moments (the page a change brings in), so it goes before
  // art merely prepared while idle, which is left for when it shows if it does not fit the
  // renderer's memory for art. Never waits.
  virtual void PrefetchSprites(const std::vector<SpriteRequest>& requests, bool soon) {
    (void)requests;
    (void)soon;
  }
  // Ends a round of preparing while idle, in which everything the scene holds but does not show
  // yet was asked for again: art prepared ahead that rounds no longer ask for may go.
  virtual void EndPreparationRound() {}
  // True when the last presented frame showed nothing new: a good time for background work.
  virtual bool LastFrameUnchanged() const { return false; }
  // True when the last frame changed little of the screen (nothing, a blink, a pulsing button):
  // background work may go on meanwhile.
  virtual bool LastFrameQuiet() const { return LastFrameUnchanged(); }
  // Makes ready, a few at a time, the ways of drawing the game will use (blends, filters, kinds of
  // texture, targets), so a driver that builds its code for each on first use (software GL takes
  // tens of milliseconds each) does that on quiet frames, not on the frame a page change shows.
  // True while some are left.
  virtual bool PrepareDrawing() { return false; }

  // Offscreen layers for sprite masks. Between BeginLayer and EndLayer, draws go into layer `id`,
  // which covers `screenRect` (x, y, width, height in screen pixels; draws keep using screen
  // matrices). `clear` starts it transparent; otherwise new draws add to what it holds, which lets
  // a caller append to a cached layer. ApplyLayerMask keeps the layer's content only inside
  // (or outside) the union of `masks`; CompositeLayer draws the masked result onto the screen,
  // moved by `reframe` (screen to screen: where the layer's pixels go after a camera move).
  // A layer keeps its pixels until it is cleared or released. BeginLayer returns false when the
  // backend has no layers; the caller then skips the masked draws.
  virtual bool BeginLayer(int id, const glm::ivec4& screenRect, bool clear) {
    (void)id;
    (void)screenRect;
    (void)clear;
    return false;
  }
  virtual void EndLayer() {}
  virtual void ApplyLayerMask(int id, const std::vector<MaskShape>& masks, bool inside) {
    (void)id;
    (void)masks;
    (void)inside;
  }
  virtual void CompositeLayer(int id, const glm::mat4& reframe) {
    (void)id;
    (void)reframe;
  }
  virtual void ReleaseLayer(int id) { (void)id; }
  // Changes whenever the backend lost what its layers held (a lost render device or render
  // targets): every cached layer must then be drawn again from its first stamp.
  virtual unsigned ContentEpoch() const { return 0; }
};

}  // namespace engine

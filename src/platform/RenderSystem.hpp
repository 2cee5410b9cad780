#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/EngineSystem.hpp"

namespace engine {

class Camera;
class Renderer;
class Scene;
class WorldDrawable;
struct MaskLayerKey;

// Something drawn in screen space after the world (UI canvases). DrawScreen receives the frame's
// renderer; its draws use screen pixels (origin bottom-left, y up) through their own matrices.
class ScreenDrawable {
 public:
  virtual ~ScreenDrawable() = default;
  // Lower orders draw first; equal orders keep registration order.
  virtual int DrawOrder() const = 0;
  virtual void DrawScreen(Renderer& renderer) = 0;
};

// Draws each frame, in Render(): clear with the main camera's background colour, the world
// renderers sorted (sorting layer, order in layer, farther z first, creation order; the masked
// renderers of one mask group and one sorting layer and order go through one offscreen layer,
// composited at the place of the first of them; every layer is updated before the first draw
// reaches the screen), then the registered screen drawables by DrawOrder, then present.
// The renderer is not owned and must outlive the system. Headless runs use the headless renderer
// through the same path. The newest live system is Current().
class RenderSystem : public EngineSystem {
 public:
  explicit RenderSystem(Renderer& renderer);
  ~RenderSystem() override;
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;

  static RenderSystem* Current();
  Renderer& renderer() const { return renderer_; }

  // Registration is by pointer; unregister before the drawable dies. Safe to call while drawing
  // (takes effect from the next frame).
  void Register(ScreenDrawable* drawable);
  void Unregister(ScreenDrawable* drawable);

  // The first call runs WarmUp() before drawing.
  void Render(Engine& engine) override;
  // Walks the coming frame without drawing it, collecting the sprites it shows at their drawn
  // scales, and has the renderer rasterise them all at once (in parallel), so the first frame
  // does not rasterise its art one sprite after another. Draws nothing and changes no state a
  // frame depends on: the next frame looks the same with or without it.
  void WarmUp(Engine& engine);
  // Everything Render() does except presenting: tests read the pixels back afterwards.
  void DrawFrame(Engine& engine);

  // Rasterises the sprites on screen for the scale they will have once `camera` reaches
  // `targetOrthographicSize`; call when a zoom starts.
  void PrepareZoom(const Camera& camera, float targetOrthographicSize);

  // Screen capture: the next Render() reads its finished frame back before presenting it, so
  // the pixels are there for whoever waits for the end of that frame (every share asked for in
  // one frame gets the same picture). TakeCapture() copies them out (RGBA rows, top row first)
  // until the next frame is rendered; false when no frame was read (none rendered since the
  // request, or a renderer that cannot read back, such as the headless one).
  void RequestCapture() { captureRequested_ = true; }
  bool CaptureRequested() const { return captureRequested_; }
  bool TakeCapture(std::vector<std::uint8_t>& rgba, glm::ivec2& size) const;

 private:
  struct Impl;
  void DrawWorld(const Scene& scene, const glm::mat4& worldToScreen);
  MaskLayerKey MaskKeyOf(const WorldDrawable& drawable) const;
  // Brings a masked run's layer up to date (new stamps, mask) and records how the run shows.
  void PrepareMaskedRun(size_t group, const glm::mat4& worldToScreen);

  Renderer& renderer_;
  // What the frame's draws go to: the renderer, or a recorder during WarmUp().
  Renderer* target_;
  bool warmedUp_ = false;
  bool captureRequested_ = false;
  bool captured_ = false;
  std::vector<std::uint8_t> capture_;
  glm::ivec2 captureSize_{0};
  std::vector<ScreenDrawable*> screen_;
  std::unique_ptr<Impl> impl_;  // per-frame scratch and mask layer caches, reused across frames
};

}  // namespace engine

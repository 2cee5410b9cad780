#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/EngineSystem.hpp"

namespace engine {

class Camera;
class GameObject;
class Renderer;
class Scene;
class Transform;
class WorldDrawable;
struct Template;
struct MaskLayerKey;

// Something drawn in screen space after the world (UI canvases). DrawScreen receives the frame's
// renderer; its draws use screen pixels (origin bottom-left, y up) through their own matrices.
class ScreenDrawable {
 public:
  virtual ~ScreenDrawable() = default;
  // Lower orders draw first; equal orders keep registration order.
  virtual int DrawOrder() const = 0;
  virtual void DrawScreen(Renderer& renderer) = 0;
  // Draws what the drawable holds but does not show now (its inactive parts, or all of
  // `subtree`'s part of it when given) as it would be drawn if shown, so its art can be prepared
  // ahead. The renderer given only records.
  virtual void DrawHidden(Renderer& renderer, const Transform* subtree) {
    (void)renderer;
    (void)subtree;
  }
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

  // Draws the frame and presents it. The renderer makes the art a frame shows and lacks all at
  // once (in parallel) when the frame ends, and only what is not hidden.
  void Render(Engine& engine) override;
  // Walks the coming frame without drawing it, collecting the sprites it shows at their drawn
  // scales, and has the renderer rasterise them all at once (in parallel). Draws nothing and
  // changes no state a frame depends on: the next frame looks the same with or without it.
  void WarmUp(Engine& engine);
  // Everything Render() does except presenting: tests read the pixels back afterwards.
  void DrawFrame(Engine& engine);

  // Rasterises the sprites on screen for the scale they will have once `camera` reaches
  // `targetOrthographicSize`, and has the zoom's frames draw the art it already has for the
  // `seconds` it lasts rather than make every size it passes; call when a zoom starts.
  void PrepareZoom(const Camera& camera, float targetOrthographicSize, float seconds = 0.0f);
  // Frames the camera stays still before a move's hold on art sizes ends.
  static constexpr int kStillFramesToRelease = 2;

  // Has the art of `root` and everything under it (inactive parts too) rasterised in the
  // background at the size it would be drawn now, so showing it later does not wait: the next
  // screen, the next step's tools. `detail` below 1 makes it at that fraction of the size
  // instead: a rough copy, made in moments, that stands in until the whole one is made.
  void Prepare(GameObject& root, bool soon = true, float detail = 1.0f);
  // The same for a template not copied yet: a copy is made under `parent`, inactive (so nothing
  // of it runs), measured and destroyed at the end of the frame. `soon`: it shows within moments
  // (a page change), so it goes before art merely prepared while idle.
  void Prepare(const Template& recipe, Transform* parent, bool soon = true);
  // Asks every ArtPreparer in `scene` to prepare the art it will make: a page change does, since
  // its frames are never idle and the step it leads to brings its tools at once.
  void PrepareComing(Scene& scene);
  // While frames change little (see Renderer::LastFrameQuiet), inactive art in the scene (built but not shown yet) and the art
  // of every ArtPreparer's coming objects is prepared this often.
  static constexpr int kIdleFramesBetweenPreparing = 30;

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
  // Records the world drawables of `node`'s subtree that are hidden (all of them with `all`).
  void CollectHidden(Transform& node, bool hidden, const glm::mat4& worldToScreen, Renderer& recorder);
  // Asks every ArtPreparer under `node` to prepare the art it will make.
  void AskPreparers(Transform& node);
  void PrepareHidden(Engine& engine);
  MaskLayerKey MaskKeyOf(const WorldDrawable& drawable) const;
  // Brings a masked run's layer up to date (new stamps, mask) and records how the run shows.
  void PrepareMaskedRun(size_t group, const glm::mat4& worldToScreen);

  Renderer& renderer_;
  // What the frame's draws go to: the renderer, or a recorder during WarmUp().
  Renderer* target_;
  bool captureRequested_ = false;
  bool captured_ = false;
  std::vector<std::uint8_t> capture_;
  glm::ivec2 captureSize_{0};
  std::vector<ScreenDrawable*> screen_;
  std::unique_ptr<Impl> impl_;  // per-frame scratch and mask layer caches, reused across frames
};

}  // namespace engine

#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/Component.hpp"
#include "platform/RenderSystem.hpp"
#include "platform/ui/UIRect.hpp"

namespace engine {

class Renderer;
class Transform;
class UIRect;

// How a canvas maps its reference resolution onto the output.
//   FitInside (default): scale = min(outW / refW, outH / refH). The whole reference rect stays on
//     screen at any aspect; the spare direction gets extra room (a wider window gets a wider
//     canvas), so edge-anchored elements go to the screen edges and centred ones stay centred.
//     At 540×960 the scale is 0.5 and at 1080×1920 it is 1, the canvas being 1080×1920 in both.
//   MatchWidthOrHeight: scale = (outW/refW)^(1-matchHeight) × (outH/refH)^matchHeight, a
//     logarithmic blend; 0 keeps the width exact, 1 the height.
enum class CanvasScaleMode { FitInside, MatchWidthOrHeight };

// The root of a screen-space UI tree. Every UI element is a scene object under the canvas
// object, carrying a UIRect; the canvas rect covers the whole output, in reference pixels.
//
// Drawing: children in hierarchy order, parents before children (later siblings on top).
// Several canvases draw by `sortOrder` (higher above; pages, then pop-ups, then loading panels);
// equal orders keep the order they were enabled. A canvas draws and takes pointer events only
// while its object is active and the component enabled. A Canvas on an object inside another
// canvas's tree starts a canvas of its own (drawn by its own sortOrder, skipped by the outer one).
//
// Canvases join the render system's screen drawables by themselves (when one exists).
class Canvas : public Component, public ScreenDrawable {
 public:
  Canvas();
  ~Canvas() override;

  int sortOrder = 0;
  glm::vec2 referenceResolution{1080.0f, 1920.0f};
  CanvasScaleMode scaleMode = CanvasScaleMode::FitInside;
  float matchHeight = 0.0f;  // MatchWidthOrHeight only, 0..1
  // The widest the canvas gets for its height (width / height); 0: as wide as the output. On a
  // wider output (a landscape monitor) the canvas is a centred column of this shape, so a portrait
  // game keeps its buttons beside its picture instead of at the far edges of the screen.
  float widestAspect = 0.0f;

  // Screen pixels per reference pixel.
  float Scale() const;
  // The canvas rect size in reference pixels (output size / scale).
  glm::vec2 Size() const;
  // Canvas reference px → screen px.
  glm::mat4 ToScreen() const;
  // The part of the output the canvas covers, in screen px: the whole output, or its centred
  // column (widestAspect).
  glm::vec4 ScreenArea() const;
  // Bumped when Scale() or Size() change, so cached layouts below follow.
  unsigned Revision() const;

  // Runs the layout groups and content-size fitters of this canvas's tree (also done before each
  // draw and before pointer events; call it directly to read group-placed rects at once).
  void UpdateLayout();

  // The topmost raycast target of this canvas under a screen point, or null.
  UIRect* Raycast(glm::vec2 screen) const;

  // ScreenDrawable.
  int DrawOrder() const override { return sortOrder; }
  void DrawScreen(Renderer& renderer) override;
  void DrawHidden(Renderer& renderer, const Transform* subtree) override;

  // The output size in pixels that every canvas maps to. The canvases and the event system keep
  // it in step with the render system's renderer; code without one (tests, tools) sets it.
  static glm::ivec2 ScreenSize();
  static void SetScreenSize(glm::ivec2 size);

  // Live, enabled canvases in pointer order: highest sortOrder first, and among equals the one
  // enabled last first (it draws last, so it is on top).
  static std::vector<Canvas*> InPointerOrder();

  // One counter for every canvas pass; UIRect uses it to refresh its parent lookup once a pass.
  static unsigned PassNumber();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;

 private:
  void JoinRenderSystem();
  void LeaveRenderSystem();
  void DrawTree(Renderer& renderer, Transform& node, const Rect* clip, bool isRoot);
  void DrawHiddenTree(Renderer& renderer, Transform& node, bool draw, const Transform* subtree, bool isRoot);

  RenderSystem* renderSystem_ = nullptr;
  unsigned enableSerial_ = 0;
  mutable glm::ivec2 seenScreen_{0};
  mutable CanvasScaleMode seenMode_ = CanvasScaleMode::FitInside;
  mutable glm::vec4 seenParams_{0.0f};
  mutable unsigned revision_ = 1;
};

}  // namespace engine

#pragma once

#include <cstdint>

#include <glm/glm.hpp>

namespace engine {

class Renderer;
class Scene;
class Transform;

enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

// Something drawn in the world, sorted by the render system: sorting layer, then order in layer,
// then farther z first, then creation order. Components that draw (sprites, world text) derive
// from it and register while active and enabled.
class WorldDrawable {
 public:
  int sortingLayer = 0;
  int orderInLayer = 0;
  MaskInteraction maskInteraction = MaskInteraction::None;
  // Non-zero: also masked by every mask with the same group id, wherever it sits.
  int maskGroup = 0;

  virtual ~WorldDrawable();

  // Draws with `worldToScreen` (the camera's matrix) into whatever the renderer targets.
  virtual void DrawWorld(Renderer& renderer, const glm::mat4& worldToScreen) = 0;
  // Draws as DrawWorld would once shown at full opacity (a fade or a tween brings it in later),
  // into a renderer that only records, so its art can be prepared ahead.
  virtual void PrepareWorld(Renderer& renderer, const glm::mat4& worldToScreen) { DrawWorld(renderer, worldToScreen); }
  // Changes whenever what DrawWorld draws would change (transform, colour, art); lets the render
  // system keep a masked layer's pixels across frames.
  virtual std::uint64_t DrawSignature() const = 0;
  virtual const Transform& DrawTransform() const = 0;
  virtual const Scene& DrawScene() const = 0;

  // Creation order, the last tie-breaker of the draw order.
  std::uint64_t DrawSerial() const { return serial_; }

 protected:
  WorldDrawable();
  void RegisterDrawable();
  void UnregisterDrawable();

 private:
  friend class RenderSystem;
  std::uint64_t serial_;
  bool registered_ = false;
};

// Small helpers for signatures.
inline std::uint64_t HashMix(std::uint64_t h, std::uint64_t v) {
  h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
  return h;
}
std::uint64_t HashFloats(std::uint64_t h, const float* values, int count);

}  // namespace engine

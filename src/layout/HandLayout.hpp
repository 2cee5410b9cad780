#pragma once

#include <array>

#include <glm/glm.hpp>

namespace engine {
class Camera;
class Scene;
}  // namespace engine

class ManicureView;

// The hand scene of the manicure: the salon table, the client's hand (centre at world (0, -1),
// the camera at size 5 then frames the wrist at the bottom edge), five fingers with their
// nails, cuticles, hangnails and indicators, the germ marks of the sanitising step, and the
// tool pool, which rides on the camera so the tools keep their place and size on screen while
// the camera zooms and turns onto a finger.
struct HandLayout {
  // One finger as drawn on hand.svg: where its nail box's pivot sits relative to the hand's
  // centre, how far the finger is turned (degrees, counter-clockwise) and the nail's scale.
  struct FingerAnchor {
    glm::vec2 nailPivot;
    float rotation;
    float scale;
  };
  static const std::array<FingerAnchor, 5>& Anchors();
  static constexpr glm::vec3 kHandCentre{0.0f, -1.0f, 0.0f};

  // Where the camera frames finger k (0..4): the nail pivot moved 0.1 along the finger towards
  // its base, at z -10; and its orthographic size, 1.2 × the nail scale, so the long nail takes
  // the middle third of the screen's width.
  static glm::vec3 ZoomPosition(int k);
  static float ZoomSize(int k);

  // Builds the hand scene (inactive: it is shown when a manicure starts) and the tool pool
  // under `camera`; returns the scene's root view.
  static ManicureView& Build(engine::Scene& scene, engine::Camera& camera);
};

#pragma once

#include <array>

#include <glm/glm.hpp>

namespace engine {
class Scene;
}

class PedicureView;

// The foot scene of the pedicure: its own salon table, the front of the client's foot with five
// toe nails (long until clipped, with their masks, indicators and colliders) and the sole with
// its blisters and calluses. The side in view sits at world y 0; the other waits off screen
// (front at y 10, sole at y -10) until the flow slides them past each other.
struct FootLayout {
  // One toe as drawn on foot.svg: its nail pivot relative to the foot's centre, its turn
  // (degrees, counter-clockwise) and the nail's scale.
  struct ToeAnchor {
    glm::vec2 nailPivot;
    float rotation;
    float scale;
  };
  static const std::array<ToeAnchor, 5>& Anchors();
  // Where the front of the foot and the sole sit inside their sides.
  // The front sits low, so the cut of the ankle lies on the screen's bottom edge.
  static constexpr glm::vec3 kFootCentre{0.0f, -1.5f, 0.0f};
  static constexpr glm::vec3 kSoleCentre{0.0f, -0.4f, 0.0f};

  // Camera size and world y when zoomed onto toe k (0..4), with the front in view.
  static float ZoomSize(int k);
  static float ZoomY(int k);

  // Builds the foot scene, inactive until a pedicure starts; returns its root view.
  static PedicureView& Build(engine::Scene& scene);
};

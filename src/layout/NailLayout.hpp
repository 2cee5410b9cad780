#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/GameObject.hpp"

class CuttableNailView;
class NailView;

// The nails every scene draws (hand, toes, final result), laid out in the 0.6 x 1.2 nail box at
// scale 1 (the nail art's own box: base 0.56 below the pivot, tips above it).
struct NailLayout {
  enum class Collider { None, Outline, Box };

  // The finished nail: the natural nail inside the shape mask, the flat paint colour, the
  // brush's stamps, the pattern and the gloss. Inactive until the nail is clipped and shaped.
  static NailView& Finished(engine::GameObject& parent, Collider collider);
  // The long nail before clipping, with its two shape masks, the clippings a cut sends falling
  // and a capsule collider (the clipper's target); tagged "Nail".
  static CuttableNailView& Cuttable(engine::GameObject& parent);
  // The filing mask's starting scale: three strokes of the file on a finger (1.2, 1.05, then 0.9
  // finishes), four on a toe.
  static constexpr float kFilingMaskScale = 1.2f;

  // The finished nail's outline in its box: base at -0.56, rounded free edge to +0.33.
  static const std::vector<glm::vec2>& Outline();
};

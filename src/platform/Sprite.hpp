#pragma once

#include <functional>
#include <string>

#include <glm/glm.hpp>

namespace engine {

// A reference to a piece of art: an SVG file under assets/sprites/ and a colour variant (0 = as
// drawn; other variants are colour-substitution sets registered with the sprite library, such as
// the skin tones). Cheap to copy and compare; the renderer rasterises it lazily at the size it is
// drawn. World sprites use 100 SVG units per world unit; UI sprites one SVG unit per reference
// pixel of the 1080×1920 canvas.
struct Sprite {
  std::string file;               // e.g. "hand.svg"; empty = no sprite
  int variant = 0;
  glm::vec2 pivot{0.5f, 0.5f};    // normalised, (0, 0) = bottom-left

  explicit operator bool() const { return !file.empty(); }
  bool operator==(const Sprite& o) const { return file == o.file && variant == o.variant && pivot == o.pivot; }
};

inline constexpr float kSvgUnitsPerWorldUnit = 100.0f;

}  // namespace engine

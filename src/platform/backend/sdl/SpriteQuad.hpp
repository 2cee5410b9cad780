#pragma once

#include <glm/glm.hpp>

#include "platform/backend/sdl/SvgSpriteCache.hpp"

namespace engine {

// Where a sprite's raster goes: the rectangle of the sprite's local art rectangle [lo, hi] (SVG
// units, y up) that a raster view covers, and its texture coordinates. A raster may hold part of
// the art (one larger than the screen) and its transparent margins are left out, so the quad
// covers only pixels that can show something.
struct SpriteQuad {
  glm::vec2 lo{0.0f}, hi{0.0f};    // local corners
  glm::vec2 uv0{0.0f}, uv1{0.0f};  // texture coordinates at lo and at hi

  // The part of the art (fractions left, top, right, bottom; rows top down, as
  // SvgSpriteCache::View::part) that `toScreen` puts inside a screen of `screen` pixels.
  static glm::vec4 VisiblePart(const glm::mat4& toScreen, glm::vec2 lo, glm::vec2 hi, bool flipX, bool flipY, glm::ivec2 screen);
  // The quad of `view` within [lo, hi]; with `trim` only the view's content rectangle. False when
  // nothing of it is left.
  static bool Of(const SvgSpriteCache::View& view, glm::vec2 lo, glm::vec2 hi, bool flipX, bool flipY, bool trim, SpriteQuad& out);
};

}  // namespace engine

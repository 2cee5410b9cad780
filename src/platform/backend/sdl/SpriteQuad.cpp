#include "platform/backend/sdl/SpriteQuad.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

glm::vec4 SpriteQuad::VisiblePart(const glm::mat4& toScreen, glm::vec2 lo, glm::vec2 hi, bool flipX, bool flipY, glm::ivec2 screen) {
  const glm::mat2 axes{glm::vec2(toScreen[0]), glm::vec2(toScreen[1])};
  const float det = glm::determinant(axes);
  if (std::abs(det) < 1e-12f || !(hi.x > lo.x) || !(hi.y > lo.y)) return glm::vec4(0.0f, 0.0f, 1.0f, 1.0f);
  const glm::mat2 inverse = glm::inverse(axes);
  const glm::vec2 origin(toScreen[3]);
  glm::vec2 a(1e30f), b(-1e30f);
  for (glm::vec2 corner : {glm::vec2(0.0f), glm::vec2(screen.x, 0.0f), glm::vec2(0.0f, screen.y), glm::vec2(screen)}) {
    const glm::vec2 local = inverse * (corner - origin);
    a = glm::min(a, local);
    b = glm::max(b, local);
  }
  const glm::vec2 size = hi - lo;
  // Local x runs with the art's columns, local y against its rows (rows run top down).
  float x0 = std::clamp((a.x - lo.x) / size.x, 0.0f, 1.0f), x1 = std::clamp((b.x - lo.x) / size.x, 0.0f, 1.0f);
  float y0 = std::clamp((hi.y - b.y) / size.y, 0.0f, 1.0f), y1 = std::clamp((hi.y - a.y) / size.y, 0.0f, 1.0f);
  if (flipX) {
    const float mirrored = 1.0f - x1;
    x1 = 1.0f - x0;
    x0 = mirrored;
  }
  if (flipY) {
    const float mirrored = 1.0f - y1;
    y1 = 1.0f - y0;
    y0 = mirrored;
  }
  return glm::vec4(x0, y0, x1, y1);
}

bool SpriteQuad::Of(const SvgSpriteCache::View& view, glm::vec2 lo, glm::vec2 hi, bool flipX, bool flipY, bool trim, SpriteQuad& out) {
  if (!view.texture || view.textureSize.x <= 0 || view.textureSize.y <= 0) return false;
  const glm::vec4 part = view.part;
  const glm::vec2 partSize(part.z - part.x, part.w - part.y);
  if (!(partSize.x > 0.0f) || !(partSize.y > 0.0f)) return false;
  // The texels drawn, as fractions of the texture.
  glm::vec4 t(0.0f, 0.0f, 1.0f, 1.0f);
  if (trim) {
    if (view.content.z <= 0 || view.content.w <= 0) return false;  // all transparent
    const glm::vec2 size(view.textureSize);
    t = glm::vec4(view.content.x / size.x, view.content.y / size.y, (view.content.x + view.content.z) / size.x,
                  (view.content.y + view.content.w) / size.y);
  }
  // Those texels as fractions of the whole art (rows top down).
  const float fx0 = part.x + t.x * partSize.x, fx1 = part.x + t.z * partSize.x;
  const float fy0 = part.y + t.y * partSize.y, fy1 = part.y + t.w * partSize.y;
  const glm::vec2 size = hi - lo;
  // Local x of an art column, local y of an art row.
  auto localX = [&](float f) { return lo.x + (flipX ? 1.0f - f : f) * size.x; };
  auto localY = [&](float f) { return hi.y - (flipY ? 1.0f - f : f) * size.y; };
  out.lo = glm::vec2(localX(flipX ? fx1 : fx0), localY(flipY ? fy0 : fy1));
  out.hi = glm::vec2(localX(flipX ? fx0 : fx1), localY(flipY ? fy1 : fy0));
  // Texture coordinates of the art fractions at each corner.
  auto u = [&](float f) { return (f - part.x) / partSize.x; };
  auto v = [&](float f) { return (f - part.y) / partSize.y; };
  out.uv0 = glm::vec2(u(flipX ? fx1 : fx0), v(flipY ? fy0 : fy1));
  out.uv1 = glm::vec2(u(flipX ? fx0 : fx1), v(flipY ? fy1 : fy0));
  return true;
}

}  // namespace engine

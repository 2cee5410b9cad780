#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

#include <glm/glm.hpp>

#include "platform/ui/UIRect.hpp"

namespace engine::ui {

// The bounding box of `rect` mapped by the 2D part of `m` (UI frames are flat).
inline Rect Bounds(const glm::mat4& m, const Rect& rect) {
  const glm::vec2 corners[4] = {rect.min, {rect.min.x + rect.size.x, rect.min.y},
                                {rect.min.x, rect.min.y + rect.size.y}, rect.min + rect.size};
  glm::vec2 lo(INFINITY), hi(-INFINITY);
  for (const glm::vec2& c : corners) {
    const glm::vec2 p(m * glm::vec4(c, 0.0f, 1.0f));
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return Rect{lo, hi - lo};
}

// Solves m·local = point in the xy plane; empty when the frame is collapsed (a zero scale).
inline std::optional<glm::vec2> InverseMap(const glm::mat4& m, glm::vec2 point) {
  const glm::vec2 ax(m[0]), ay(m[1]), origin(m[3]);
  const float det = ax.x * ay.y - ay.x * ax.y;
  if (!std::isfinite(det) || std::abs(det) < 1e-12f) return std::nullopt;
  const glm::vec2 d = point - origin;
  return glm::vec2((d.x * ay.y - ay.x * d.y) / det, (ax.x * d.y - d.x * ax.y) / det);
}

// The overlap of two rects; an empty overlap has zero size at the first rect's clamp point.
inline Rect Intersect(const Rect& a, const Rect& b) {
  const glm::vec2 lo = glm::max(a.min, b.min);
  const glm::vec2 hi = glm::max(lo, glm::min(a.Max(), b.Max()));
  return Rect{lo, hi - lo};
}

inline bool Overlaps(const Rect& a, const Rect& b) {
  return a.min.x <= b.Max().x && b.min.x <= a.Max().x && a.min.y <= b.Max().y && b.min.y <= a.Max().y;
}

}  // namespace engine::ui

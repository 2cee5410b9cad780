#include "platform/backend/sdl/ScreenFrame.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

// Draws further apart than this in one frame's list than in the other's count as changed: it
// keeps the comparison linear when a frame changes everywhere.
constexpr int kLookAhead = 16;
// The damage stays a few rectangles: each pass over one costs a walk of the draw list.
constexpr size_t kMaxRects = 6;
// Texture targets are drawn upside down, where an edge exactly on a row of pixel centres falls on
// the other side of the fill rule. Nudged off such rows (by more than the rasterisers' sub-pixel
// step), a frame comes out the same in the kept copy and on the window.
constexpr float kRowTieBreak = 1.0f / 32.0f;

std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
  h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
  return h;
}

std::uint64_t HashWords(std::uint64_t h, const void* data, size_t bytes) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i + 8 <= bytes; i += 8) {
    std::uint64_t w;
    std::memcpy(&w, p + i, 8);
    h = Mix(h, w);
  }
  for (size_t i = bytes & ~size_t{7}; i < bytes; ++i) h = Mix(h, p[i]);
  return h;
}

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect out;
  if (!SDL_IntersectRect(&a, &b, &out)) return SDL_Rect{0, 0, 0, 0};
  return out;
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect out;
  SDL_UnionRect(&a, &b, &out);
  return out;
}

bool Near(float a, float b) { return std::abs(a - b) < 1e-3f; }
bool NearWhole(float a) { return Near(a, std::round(a)); }

}  // namespace

void ScreenFrame::Clear() {
  commands_.clear();
  vertices_.clear();
  indices_.clear();
}

bool ScreenFrame::Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

void ScreenFrame::Add(Command c, const SDL_Vertex* v, int vertexCount, const int* indices, int indexCount,
                      glm::ivec2 screen, glm::ivec2 textureSize, bool opaqueTexels) {
  if (vertexCount <= 0 || indexCount <= 0) return;
  float minX = v[0].position.x, maxX = minX, minY = v[0].position.y + kRowTieBreak, maxY = minY;
  bool opaqueColour = true;
  for (int i = 0; i < vertexCount; ++i) {
    minX = std::min(minX, v[i].position.x);
    maxX = std::max(maxX, v[i].position.x);
    minY = std::min(minY, v[i].position.y + kRowTieBreak);
    maxY = std::max(maxY, v[i].position.y + kRowTieBreak);
    opaqueColour = opaqueColour && v[i].color.a == 255;
  }
  SDL_Rect area{0, 0, screen.x, screen.y};
  if (c.clipped) area = Intersect(area, c.clip);
  const int x0 = static_cast<int>(std::floor(minX)), y0 = static_cast<int>(std::floor(minY));
  c.bounds = Intersect(area, SDL_Rect{x0, y0, static_cast<int>(std::ceil(maxX)) - x0, static_cast<int>(std::ceil(maxY)) - y0});
  // A draw that touches no pixel (clipped away, off the screen) cannot change the frame.
  if (c.bounds.w <= 0 || c.bounds.h <= 0) return;
  c.firstVertex = static_cast<int>(vertices_.size());
  c.vertexCount = vertexCount;
  c.firstIndex = static_cast<int>(indices_.size());
  c.indexCount = indexCount;
  vertices_.insert(vertices_.end(), v, v + vertexCount);
  for (size_t k = static_cast<size_t>(c.firstVertex); k < vertices_.size(); ++k) vertices_[k].position.y += kRowTieBreak;
  indices_.insert(indices_.end(), indices, indices + indexCount);
  c.opaque = opaqueTexels && opaqueColour && c.blend == Blend::Normal;

  // A quad along the pixel axes (v0 → v1 along x, v0 → v3 along y, as quads are queued).
  const bool quad = vertexCount == 4 && indexCount == 6 && Near(v[0].position.y, v[1].position.y) &&
                    Near(v[1].position.x, v[2].position.x) && Near(v[2].position.y, v[3].position.y) &&
                    Near(v[3].position.x, v[0].position.x);
  c.cover = SDL_Rect{0, 0, 0, 0};
  c.exact = false;
  c.grewBounds = SDL_Rect{0, 0, 0, 0};
  bool grew = false;
  if (quad && c.opaque) {
    // The pixels whose centres lie inside (not on) the quad's edges.
    const int cx0 = static_cast<int>(std::ceil(minX - 0.5f + 1e-3f)), cy0 = static_cast<int>(std::ceil(minY - 0.5f + 1e-3f));
    const int cx1 = static_cast<int>(std::floor(maxX - 0.5f - 1e-3f)) + 1, cy1 = static_cast<int>(std::floor(maxY - 0.5f - 1e-3f)) + 1;
    if (cx1 > cx0 && cy1 > cy0) c.cover = Intersect(area, SDL_Rect{cx0, cy0, cx1 - cx0, cy1 - cy0});
  }
  if (quad && c.texture && textureSize.x > 0 && textureSize.y > 0) {
    const float du = (v[1].tex_coord.x - v[0].tex_coord.x) * static_cast<float>(textureSize.x);
    const float dv = (v[3].tex_coord.y - v[0].tex_coord.y) * static_cast<float>(textureSize.y);
    if (std::abs(du) > 0.5f && std::abs(dv) > 0.5f && Near(v[0].tex_coord.y, v[1].tex_coord.y) &&
        Near(v[0].tex_coord.x, v[3].tex_coord.x)) {
      const float sx = (v[1].position.x - v[0].position.x) / du;
      const float sy = (v[3].position.y - v[0].position.y) / dv;
      // Where texel column and row 0 start on the screen.
      const float ox = v[0].position.x - v[0].tex_coord.x * static_cast<float>(textureSize.x) * sx;
      const float oy = v[0].position.y - v[0].tex_coord.y * static_cast<float>(textureSize.y) * sy;
      c.exact = Near(std::abs(sx), 1.0f) && Near(std::abs(sy), 1.0f) && NearWhole(ox) && NearWhole(oy);
      if (c.grewFrom != 0 && c.grewTexels.w > 0 && c.grewTexels.h > 0) {
        const float ax = ox + static_cast<float>(c.grewTexels.x) * sx, bx = ox + static_cast<float>(c.grewTexels.x + c.grewTexels.w) * sx;
        const float ay = oy + static_cast<float>(c.grewTexels.y) * sy, by = oy + static_cast<float>(c.grewTexels.y + c.grewTexels.h) * sy;
        // Filtered, a texel reaches the pixels its neighbours' footprints cover too.
        const float margin = c.exact ? 1.0f : std::ceil(std::max(std::abs(sx), std::abs(sy))) + 1.0f;
        const int gx0 = static_cast<int>(std::floor(std::min(ax, bx) - margin));
        const int gy0 = static_cast<int>(std::floor(std::min(ay, by) - margin));
        const int gx1 = static_cast<int>(std::ceil(std::max(ax, bx) + margin));
        const int gy1 = static_cast<int>(std::ceil(std::max(ay, by) + margin));
        c.grewBounds = Intersect(c.bounds, SDL_Rect{gx0, gy0, gx1 - gx0, gy1 - gy0});
        grew = true;
      }
    }
  }
  // Where the change cannot be placed on the screen, the texture counts as changed throughout.
  if (!grew) c.grewFrom = 0;

  std::uint64_t h = static_cast<std::uint64_t>(c.blend) | (c.clipped ? 2u : 0u);
  if (c.clipped) h = HashWords(h, &c.clip, sizeof c.clip);
  h = HashWords(h, &vertices_[static_cast<size_t>(c.firstVertex)], sizeof(SDL_Vertex) * static_cast<size_t>(vertexCount));
  h = HashWords(h, indices, sizeof(int) * static_cast<size_t>(indexCount));
  c.shape = h;
  c.hash = Mix(h, c.content);
  commands_.push_back(c);
}

void ScreenFrame::DropHidden() {
  // The largest covers met so far, walking from the last draw back.
  constexpr size_t kCovers = 4;
  SDL_Rect covers[kCovers];
  size_t count = 0;
  std::vector<bool> hidden(commands_.size(), false);
  for (size_t k = commands_.size(); k-- > 0;) {
    const Command& c = commands_[k];
    for (size_t i = 0; i < count && !hidden[k]; ++i) hidden[k] = Contains(covers[i], c.bounds);
    if (hidden[k] || c.cover.w <= 0 || c.cover.h <= 0) continue;
    if (count < kCovers) {
      covers[count++] = c.cover;
    } else {
      size_t smallest = 0;
      for (size_t i = 1; i < kCovers; ++i) {
        if (Area(covers[i]) < Area(covers[smallest])) smallest = i;
      }
      if (Area(c.cover) > Area(covers[smallest])) covers[smallest] = c.cover;
    }
  }
  size_t kept = 0;
  for (size_t k = 0; k < commands_.size(); ++k) {
    if (!hidden[k]) commands_[kept++] = commands_[k];
  }
  commands_.resize(kept);
}

void ScreenFrame::AddCopy(const ScreenFrame& from, const Command& c) {
  Command copy = c;
  copy.firstVertex = static_cast<int>(vertices_.size());
  copy.firstIndex = static_cast<int>(indices_.size());
  vertices_.insert(vertices_.end(), from.vertices_.begin() + c.firstVertex, from.vertices_.begin() + c.firstVertex + c.vertexCount);
  indices_.insert(indices_.end(), from.indices_.begin() + c.firstIndex, from.indices_.begin() + c.firstIndex + c.indexCount);
  commands_.push_back(copy);
}

bool ScreenFrame::Same(const Command& a, const ScreenFrame& other, const Command& b) const {
  if (a.hash != b.hash || a.content != b.content) return false;
  return SameShape(a, other, b);
}

bool ScreenFrame::Grew(const Command& a, const ScreenFrame& other, const Command& b) const {
  return b.grewFrom != 0 && b.grewFrom == a.content && a.texture == b.texture && a.shape == b.shape &&
         SameShape(a, other, b);
}

bool ScreenFrame::SameShape(const Command& a, const ScreenFrame& other, const Command& b) const {
  if (a.shape != b.shape || a.blend != b.blend || a.clipped != b.clipped || a.vertexCount != b.vertexCount ||
      a.indexCount != b.indexCount) {
    return false;
  }
  if (a.clipped && std::memcmp(&a.clip, &b.clip, sizeof a.clip) != 0) return false;
  return std::memcmp(&vertices_[static_cast<size_t>(a.firstVertex)], &other.vertices_[static_cast<size_t>(b.firstVertex)],
                     sizeof(SDL_Vertex) * static_cast<size_t>(a.vertexCount)) == 0 &&
         std::memcmp(&indices_[static_cast<size_t>(a.firstIndex)], &other.indices_[static_cast<size_t>(b.firstIndex)],
                     sizeof(int) * static_cast<size_t>(a.indexCount)) == 0;
}

void ScreenFrame::AddRect(std::vector<SDL_Rect>& rects, const SDL_Rect& r) {
  if (r.w <= 0 || r.h <= 0) return;
  SDL_Rect add = r;
  // Merge with any rectangle where the union wastes little; repeat, since a merged one grows.
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < rects.size(); ++i) {
      const SDL_Rect u = Union(rects[i], add);
      if (Area(u) * 4 <= (Area(rects[i]) + Area(add)) * 5 || SDL_HasIntersection(&rects[i], &add)) {
        add = u;
        rects.erase(rects.begin() + static_cast<long>(i));
        merged = true;
        break;
      }
    }
  }
  rects.push_back(add);
  while (rects.size() > kMaxRects) {
    // The pair whose union adds the least area.
    size_t bi = 0, bj = 1;
    long long best = -1;
    for (size_t i = 0; i < rects.size(); ++i) {
      for (size_t j = i + 1; j < rects.size(); ++j) {
        const long long growth = Area(Union(rects[i], rects[j])) - Area(rects[i]) - Area(rects[j]);
        if (best < 0 || growth < best) {
          best = growth;
          bi = i;
          bj = j;
        }
      }
    }
    rects[bi] = Union(rects[bi], rects[bj]);
    rects.erase(rects.begin() + static_cast<long>(bj));
  }
}

void ScreenFrame::Damage(const ScreenFrame& before, const ScreenFrame& now, glm::ivec2 screen, std::vector<SDL_Rect>& out) {
  out.clear();
  const auto& a = before.commands_;
  const auto& b = now.commands_;
  const size_t n = a.size(), m = b.size();
  size_t p = 0;
  while (p < n && p < m && before.Same(a[p], now, b[p])) ++p;
  size_t s = 0;
  while (s < n - p && s < m - p && before.Same(a[n - 1 - s], now, b[m - 1 - s])) ++s;
  const size_t endA = n - s, endB = m - s;
  size_t i = p, j = p;
  auto damage = [&](const Command& c) { AddRect(out, c.bounds); };
  while (i < endA && j < endB) {
    if (before.Same(a[i], now, b[j])) {
      ++i;
      ++j;
      continue;
    }
    if (before.Grew(a[i], now, b[j])) {
      AddRect(out, b[j].grewBounds);
      ++i;
      ++j;
      continue;
    }
    // The nearest place the two lists meet again: draws skipped on the way are new or gone.
    bool met = false;
    for (size_t k = 1; k <= kLookAhead && !met; ++k) {
      if (j + k < endB && before.Same(a[i], now, b[j + k])) {
        for (size_t q = j; q < j + k; ++q) damage(b[q]);
        j += k;
        met = true;
      } else if (i + k < endA && before.Same(a[i + k], now, b[j])) {
        for (size_t q = i; q < i + k; ++q) damage(a[q]);
        i += k;
        met = true;
      }
    }
    if (!met) {
      damage(a[i++]);
      damage(b[j++]);
    }
  }
  for (; i < endA; ++i) damage(a[i]);
  for (; j < endB; ++j) damage(b[j]);
  const SDL_Rect whole{0, 0, screen.x, screen.y};
  for (SDL_Rect& r : out) r = Intersect(r, whole);
  std::erase_if(out, [](const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; });
}

}  // namespace engine

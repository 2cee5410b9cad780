/*
 * Tests whether points lie in 2D shapes and cuts those shapes into convex pieces for the physics
 * world. A collider joins the world when enabled and leaves it when disabled or destroyed.
 * SnapshotParams copies the live fields, and both ContainsLocal and BuildPieces work from those
 * copies, so a snapshot has to come before either. Point tests carry the world point into local
 * space through the stored placement.
 */
#include "platform/Collider2D.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <sstream>

#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/PhysicsWorld.hpp"

namespace engine {
namespace {

std::atomic<uint64_t> gNextCreationOrder{1};

bool Finite(glm::vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

// Twice the signed area; positive for counter-clockwise outlines.
float SignedArea2(const std::vector<glm::vec2>& p) {
  float sum = 0.0f;
  // The modulo closes the outline. The unit square from (0,0) counter-clockwise sums 0 + 1 + 1 + 0
  // = 2, twice its area.
  for (size_t i = 0; i < p.size(); ++i) sum += Cross(p[i], p[(i + 1) % p.size()]);
  return sum;
}

// 1 when c lies to the left of the line from a to b, -1 to the right, 0 on it.
int Orientation(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  const float v = Cross(b - a, c - a);
  return (v > 0.0f) - (v < 0.0f);
}

// Only a bounding box check, so p must already be known to lie on the line through a and b;
// SegmentsIntersect calls it only after a zero Orientation.
bool OnSegment(glm::vec2 a, glm::vec2 b, glm::vec2 p) {
  return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
         p.y <= std::max(a.y, b.y);
}

bool SegmentsIntersect(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d) {
  const int o1 = Orientation(a, b, c), o2 = Orientation(a, b, d);
  const int o3 = Orientation(c, d, a), o4 = Orientation(c, d, b);
  // Each segment has its ends on different sides of the other's line. The return below handles
  // collinear points, so segments that merely touch count as intersecting.
  if (o1 != o2 && o3 != o4) return true;
  return (o1 == 0 && OnSegment(a, b, c)) || (o2 == 0 && OnSegment(a, b, d)) ||
         (o3 == 0 && OnSegment(c, d, a)) || (o4 == 0 && OnSegment(c, d, b));
}

bool InTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  // Counter-clockwise triangle; points on an edge count as inside so no ear swallows a vertex.
  return Cross(b - a, p - a) >= 0.0f && Cross(c - b, p - b) >= 0.0f && Cross(a - c, p - c) >= 0.0f;
}

// Ear clipping of a simple counter-clockwise outline into triangles.
std::vector<ColliderPiece> Triangulate(const std::vector<glm::vec2>& outline) {
  // Needs at least 3 points. ring holds the indices of the corners not yet cut off, and each turn
  // of the outer loop removes exactly one, so it ends after n - 3 turns with one last triangle.
  std::vector<ColliderPiece> out;
  std::vector<size_t> ring(outline.size());
  for (size_t i = 0; i < ring.size(); ++i) ring[i] = i;
  auto emit = [&](glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    if (Cross(b - a, c - a) <= 0.0f) return;  // a sliver of collinear points covers nothing
    ColliderPiece piece;
    piece.points = {a, b, c};
    out.push_back(std::move(piece));
  };
  while (ring.size() > 3) {
    const size_t m = ring.size();
    bool clipped = false;
    for (size_t i = 0; i < m && !clipped; ++i) {
      const glm::vec2 a = outline[ring[(i + m - 1) % m]], b = outline[ring[i]], c = outline[ring[(i + 1) % m]];
      if (Cross(b - a, c - b) <= 0.0f) continue;  // reflex or collinear: not an ear
      bool blocked = false;
      for (size_t j = 0; j < m && !blocked; ++j) {
        const glm::vec2 p = outline[ring[j]];
        // Compared by position rather than index, so another corner at the same place as one of
        // the ear's does not block it.
        if (p == a || p == b || p == c) continue;
        blocked = InTriangle(p, a, b, c);
      }
      if (blocked) continue;
      emit(a, b, c);
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
    }
    if (!clipped) {
      // Only rounding-level degenerate corners are left: drop the flattest one and go on.
      size_t flattest = 0;
      float best = INFINITY;
      for (size_t i = 0; i < m; ++i) {
        const glm::vec2 a = outline[ring[(i + m - 1) % m]], b = outline[ring[i]], c = outline[ring[(i + 1) % m]];
        const float f = std::abs(Cross(b - a, c - b));
        if (f < best) best = f, flattest = i;
      }
      // No triangle is emitted for this corner, but the ring still shrinks, which keeps the outer
      // loop from running forever.
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(flattest));
    }
  }
  emit(outline[ring[0]], outline[ring[1]], outline[ring[2]]);
  return out;
}

std::string Describe(const Component& c, const char* kind, const std::string& problem) {
  return std::string(kind) + " on '" + c.gameObject().name + "': " + problem + "; it is left out of physics";
}

std::string Number(float v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

}  // namespace

Collider2D::Collider2D() : creationOrder_(gNextCreationOrder.fetch_add(1)) {}

Collider2D::~Collider2D() { LeaveWorld(); }

void Collider2D::OnEnable() { engine().physics().Add(*this); }
void Collider2D::OnDisable() { LeaveWorld(); }
void Collider2D::OnDestroy() { LeaveWorld(); }

void Collider2D::LeaveWorld() {
  // Reached from OnDisable, OnDestroy and the destructor, so a collider in no world has to pass
  // through quietly. In the destructor the derived shape is already gone, so Remove must not call
  // the shape's virtual methods from there.
  if (world_) world_->Remove(*this);
}

bool Collider2D::OverlapPoint(glm::vec2 worldPoint) {
  if (!world_ || !IsActiveAndEnabled() || !Finite(worldPoint)) return false;
  // ContainsWorld reads the placement stored at the last sync, so the sync has to come first for
  // the answer to match the current transform.
  world_->SyncAll();
  return ContainsWorld(worldPoint);
}

bool Collider2D::ContainsWorld(glm::vec2 worldPoint) const {
  if (!placed_) return false;
  // Undoes x' = linear * x + translation. With a scale of 2 and a translation of (3, 0), world (5,
  // 0) becomes local (1, 0).
  return ContainsLocal(inverseLinear_ * (worldPoint - translation_));
}

bool Collider2D::ParamsChanged() const { return isTrigger != builtTrigger_ || offset != builtOffset_ || ShapeChanged(); }

void Collider2D::SnapshotParams() {
  builtTrigger_ = isTrigger;
  // The offset must be copied before SnapshotShape runs, because the polygon bakes builtOffset_
  // into its outline there.
  builtOffset_ = offset;
  SnapshotShape();
}

// ---- circle ----

bool CircleCollider2D::ContainsLocal(glm::vec2 local) const {
  const glm::vec2 d = local - builtOffset_;
  return glm::dot(d, d) <= builtRadius_ * builtRadius_;
}

std::string CircleCollider2D::BuildPieces(std::vector<ColliderPiece>& out) const {
  // Written as a negated comparison so that NaN is rejected too.
  if (!(builtRadius_ > 0.0f) || !std::isfinite(builtRadius_) || !Finite(builtOffset_)) {
    return Describe(*this, "CircleCollider2D", "radius must be a positive number (got " + Number(builtRadius_) + ")");
  }
  ColliderPiece piece;
  piece.center = builtOffset_;
  piece.radius = builtRadius_;
  out.push_back(std::move(piece));
  return {};
}

// ---- box ----

bool BoxCollider2D::ContainsLocal(glm::vec2 local) const {
  const glm::vec2 d = glm::abs(local - builtOffset_);
  return d.x <= 0.5f * builtSize_.x && d.y <= 0.5f * builtSize_.y;
}

std::string BoxCollider2D::BuildPieces(std::vector<ColliderPiece>& out) const {
  if (!(builtSize_.x > 0.0f && builtSize_.y > 0.0f) || !Finite(builtSize_) || !Finite(builtOffset_)) {
    return Describe(*this, "BoxCollider2D",
                    "size must be positive (got " + Number(builtSize_.x) + " x " + Number(builtSize_.y) + ")");
  }
  const glm::vec2 h = 0.5f * builtSize_;
  ColliderPiece piece;
  // Counter-clockwise from the lower left. Size (2, 1) at offset zero gives (-1, -0.5), (1, -0.5),
  // (1, 0.5), (-1, 0.5).
  piece.points = {builtOffset_ + glm::vec2(-h.x, -h.y), builtOffset_ + glm::vec2(h.x, -h.y),
                  builtOffset_ + glm::vec2(h.x, h.y), builtOffset_ + glm::vec2(-h.x, h.y)};
  out.push_back(std::move(piece));
  return {};
}

// ---- capsule ----

void CapsuleCollider2D::Segment(glm::vec2& a, glm::vec2& b, float& r) const {
  const bool vertical = builtDirection_ == CapsuleDirection::Vertical;
  const float across = vertical ? builtSize_.x : builtSize_.y;
  const float along = vertical ? builtSize_.y : builtSize_.x;
  r = 0.5f * across;
  // The caps take r off each end of the long side. A vertical 0.5 x 1 capsule has r = 0.25 and
  // half = 0.25, so it reaches 0.5 up and down. At 2 x 1 the clamp gives half = 0, and a and b
  // coincide.
  const float half = std::max(0.0f, 0.5f * along - r);
  const glm::vec2 axis = vertical ? glm::vec2(0.0f, half) : glm::vec2(half, 0.0f);
  a = builtOffset_ - axis;
  b = builtOffset_ + axis;
}

bool CapsuleCollider2D::ContainsLocal(glm::vec2 local) const {
  glm::vec2 a, b;
  float r;
  Segment(a, b, r);
  const glm::vec2 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  // Position of the nearest point on the segment, from 0 at a to 1 at b. When the capsule is a
  // circle the length is zero, and the test avoids dividing by it.
  const float t = len2 > 0.0f ? std::clamp(glm::dot(local - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  const glm::vec2 d = local - (a + t * ab);
  return glm::dot(d, d) <= r * r;
}

std::string CapsuleCollider2D::BuildPieces(std::vector<ColliderPiece>& out) const {
  if (!(builtSize_.x > 0.0f && builtSize_.y > 0.0f) || !Finite(builtSize_) || !Finite(builtOffset_)) {
    return Describe(*this, "CapsuleCollider2D",
                    "size must be positive (got " + Number(builtSize_.x) + " x " + Number(builtSize_.y) + ")");
  }
  glm::vec2 a, b;
  float r;
  Segment(a, b, r);
  // Two end discs and the straight part between them.
  ColliderPiece end;
  end.center = a;
  end.radius = r;
  out.push_back(end);
  // The capsule is a circle: one disc covers it, and a middle part would have no area.
  if (a == b) return {};
  end.center = b;
  out.push_back(end);
  const glm::vec2 side = builtDirection_ == CapsuleDirection::Vertical ? glm::vec2(r, 0.0f) : glm::vec2(0.0f, r);
  ColliderPiece middle;
  middle.points = {a - side, a + side, b + side, b - side};
  out.push_back(std::move(middle));
  return {};
}

// ---- polygon ----

void PolygonCollider2D::SnapshotShape() {
  // Copied before any early return, so a rejected shape no longer counts as changed until points
  // is edited. Each return below leaves outline_ empty, which is how BuildPieces recognises an
  // invalid shape.
  builtPoints_ = points;
  outline_.clear();
  std::vector<glm::vec2> clean;
  for (glm::vec2 p : points) {
    if (!Finite(p)) return;
    p += builtOffset_;
    // Repeated neighbours are dropped, as they would form edges of zero length.
    if (clean.empty() || clean.back() != p) clean.push_back(p);
  }
  while (clean.size() > 1 && clean.front() == clean.back()) clean.pop_back();
  if (clean.size() < 3 || !Finite(builtOffset_)) return;
  if (SignedArea2(clean) == 0.0f) return;
  const size_t n = clean.size();
  for (size_t i = 0; i < n; ++i) {
    for (size_t j = i + 1; j < n; ++j) {
      // Neighbouring edges share a corner by design.
      if (j == i + 1 || (i == 0 && j == n - 1)) continue;
      if (SegmentsIntersect(clean[i], clean[(i + 1) % n], clean[j], clean[(j + 1) % n])) return;
    }
  }
  // Triangulate takes only left turns as ears, so a clockwise outline is reversed.
  if (SignedArea2(clean) < 0.0f) std::reverse(clean.begin(), clean.end());
  outline_ = std::move(clean);
}

bool PolygonCollider2D::ContainsLocal(glm::vec2 local) const {
  // Crossing count: exact for concave outlines too.
  bool inside = false;
  const size_t n = outline_.size();
  // j trails i by one, starting at the last corner, so the closing edge is included. For an empty
  // outline the loop never runs and the point is outside.
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    const glm::vec2 a = outline_[i], b = outline_[j];
    // Counts edges crossed by a ray towards +x. A horizontal edge fails the first test, so b.y -
    // a.y is never zero in the division. For the square (0,0) to (2,2) and point (1,1), only the
    // edge at x = 2 counts: one crossing, inside.
    if ((a.y > local.y) != (b.y > local.y) && local.x < (b.x - a.x) * (local.y - a.y) / (b.y - a.y) + a.x) {
      inside = !inside;
    }
  }
  return inside;
}

std::string PolygonCollider2D::BuildPieces(std::vector<ColliderPiece>& out) const {
  if (outline_.empty()) {
    std::string why = "needs at least 3 distinct finite points enclosing an area, without crossing edges (got " +
                      std::to_string(builtPoints_.size()) + " points)";
    return Describe(*this, "PolygonCollider2D", why);
  }
  // Replaces what out held, whereas the other shapes append to it.
  out = Triangulate(outline_);
  return {};
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/Component.hpp"

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

// One convex piece of a collider's shape in its object's local space, as handed to the physics
// library: a circle when radius > 0, otherwise a convex polygon of 3..8 points.
struct ColliderPiece {
  glm::vec2 center{0.0f};
  float radius = 0.0f;
  std::vector<glm::vec2> points;
};

// A 2D shape on a scene object, found by point queries and (unless it is a trigger) colliding in
// the simulation. Sizes and offsets are in the object's local space and follow its full world
// transform: position, rotation, scale (also non-uniform) and every ancestor's. Containment is
// decided on that exact transformed shape, so a circle under non-uniform scale is the ellipse
// it is drawn as.
//
// The collider belongs to the nearest enabled Rigidbody2D on its object or an ancestor and moves
// with it; with none it is static. It takes part while it is enabled and its object is active
// in the hierarchy; a disabled collider, or one on an inactive object, is never found.
// Parameters are plain fields: change them at any time, the world picks the change up before
// its next step or query. A shape that cannot be built (a polygon with fewer than 3 points, a
// non-positive size, ...) is reported once in the log and is simply absent until it is fixed.
class Collider2D : public Component {
 public:
  ~Collider2D() override;

  // Triggers are found by queries but never push bodies around.
  bool isTrigger = false;
  // Centre of the shape in the object's local space.
  glm::vec2 offset{0.0f};

  // Whether this collider, as its transform stands right now, contains the world point (x, y).
  // Always false while it is disabled or its object inactive.
  bool OverlapPoint(glm::vec2 worldPoint);
  // The rigidbody this collider moves with, or null when static (as of the last sync).
  Rigidbody2D* AttachedRigidbody() const { return attached_; }
  // Increases with every collider made; queries break z ties towards the larger value.
  uint64_t CreationOrder() const { return creationOrder_; }

 protected:
  Collider2D();
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The offset the current fixtures were built with (shapes read this, not the live field, so
  // containment and fixtures always agree).
  glm::vec2 builtOffset_{0.0f};

 private:
  friend class PhysicsWorld;

  // The shape in local space (offset included).
  virtual bool ContainsLocal(glm::vec2 local) const = 0;
  // Fills `out` with convex pieces covering the shape; returns an error text for a shape that
  // cannot be built, empty on success.
  virtual std::string BuildPieces(std::vector<ColliderPiece>& out) const = 0;
  // Shape parameters compared with the copy taken at the last build.
  virtual bool ShapeChanged() const = 0;
  virtual void SnapshotShape() = 0;

  bool ParamsChanged() const;
  void SnapshotParams();
  bool ContainsWorld(glm::vec2 worldPoint) const;
  void LeaveWorld();

  uint64_t creationOrder_;
  PhysicsWorld* world_ = nullptr;
  // Mirror state, owned by the world.
  Rigidbody2D* attached_ = nullptr;
  b2Body* ownBody_ = nullptr;  // the static body of a collider without a rigidbody
  std::vector<b2Fixture*> fixtures_;
  unsigned syncedVersion_ = 0;
  unsigned attachEpoch_ = 0;
  bool builtOnce_ = false;
  bool builtTrigger_ = false;
  std::string lastError_;
  // World placement at the last sync: x' = linear * x + translation; z of the object.
  glm::mat2 linear_{1.0f};
  glm::mat2 inverseLinear_{1.0f};
  glm::vec2 translation_{0.0f};
  float worldZ_ = 0.0f;
  bool placed_ = false;  // false while the transform is degenerate (a zero scale) or not finite
};

// A circle of `radius` around `offset`; an ellipse under non-uniform scale.
class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;

 private:
  bool ContainsLocal(glm::vec2 local) const override;
  std::string BuildPieces(std::vector<ColliderPiece>& out) const override;
  bool ShapeChanged() const override { return radius != builtRadius_; }
  void SnapshotShape() override { builtRadius_ = radius; }
  float builtRadius_ = 0.0f;
};

// An axis-aligned box of `size` (width, height) centred on `offset`, in local space.
class BoxCollider2D : public Collider2D {
 public:
  glm::vec2 size{1.0f, 1.0f};

 private:
  bool ContainsLocal(glm::vec2 local) const override;
  std::string BuildPieces(std::vector<ColliderPiece>& out) const override;
  bool ShapeChanged() const override { return size != builtSize_; }
  void SnapshotShape() override { builtSize_ = size; }
  glm::vec2 builtSize_{0.0f};
};

enum class CapsuleDirection { Vertical, Horizontal };

// A stadium filling the box `size` centred on `offset`: a vertical capsule has radius size.x/2
// and its straight part runs along y (a horizontal one the other way round). When the long side
// is shorter than the short one the capsule is a circle of the short side's diameter.
class CapsuleCollider2D : public Collider2D {
 public:
  glm::vec2 size{0.5f, 1.0f};
  CapsuleDirection direction = CapsuleDirection::Vertical;

 private:
  bool ContainsLocal(glm::vec2 local) const override;
  std::string BuildPieces(std::vector<ColliderPiece>& out) const override;
  bool ShapeChanged() const override { return size != builtSize_ || direction != builtDirection_; }
  void SnapshotShape() override {
    builtSize_ = size;
    builtDirection_ = direction;
  }
  // Segment end points (local) and radius.
  void Segment(glm::vec2& a, glm::vec2& b, float& r) const;
  glm::vec2 builtSize_{0.0f};
  CapsuleDirection builtDirection_ = CapsuleDirection::Vertical;
};

// A simple polygon (convex or concave, either winding) through `points`, shifted by `offset`.
// Self-intersecting outlines, fewer than 3 distinct points and zero area are rejected.
class PolygonCollider2D : public Collider2D {
 public:
  std::vector<glm::vec2> points;

 private:
  bool ContainsLocal(glm::vec2 local) const override;
  std::string BuildPieces(std::vector<ColliderPiece>& out) const override;
  bool ShapeChanged() const override { return points != builtPoints_; }
  void SnapshotShape() override;
  std::vector<glm::vec2> builtPoints_;
  // Cleaned outline (offset applied) that containment uses; empty while the shape is invalid.
  std::vector<glm::vec2> outline_;
};

}  // namespace engine

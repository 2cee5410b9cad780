#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

class b2Body;
class b2World;

namespace engine {

class Collider2D;
class Rigidbody2D;

// The 2D physics world: every enabled collider and rigidbody of the scene, mirrored into the
// physics library. The engine owns one and steps it once per fixed step, right after every
// component's OnPhysicsStep.
//
// The mirror is lazy: transforms and collider parameters are compared (transform Version() and a
// copy of the shape parameters) before every step and every query, and a collider's fixtures are
// rebuilt only when one of them changed. So a query sees a transform change made earlier in the
// same frame, and a scene that does not move costs one comparison per collider.
class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // Advances the simulation by dt seconds, then writes each moved body's world position (x, y;
  // z is kept) and z rotation back into its object.
  void Step(float dt);

  // World units per second squared; (0, -9.81) by default.
  glm::vec2 Gravity() const;
  void SetGravity(glm::vec2 gravity);

  // The collider whose shape contains the world point, or null. Among several, the one nearest
  // the camera (smallest world z of its object) wins, ties going to the most recently created
  // collider. `layerMask` selects object layers (bit n = layer n). Disabled colliders, colliders
  // on inactive objects, and colliders of a non-simulated rigidbody are never found.
  Collider2D* OverlapPoint(glm::vec2 worldPoint, int layerMask = ~0);
  // Every such collider, in the same order (first = what OverlapPoint returns).
  std::vector<Collider2D*> OverlapPointAll(glm::vec2 worldPoint, int layerMask = ~0);

  // Diagnostics: fixtures currently held by the physics library (after a lazy sync).
  size_t FixtureCount();

 private:
  friend class Collider2D;
  friend class Rigidbody2D;

  // Called by the components from their enable / disable / destroy handlers.
  void Add(Collider2D& collider);
  void Remove(Collider2D& collider);
  void Add(Rigidbody2D& body);
  void Remove(Rigidbody2D& body);

  void SyncAll();
  void SyncBody(Rigidbody2D& body);
  void SyncCollider(Collider2D& collider);
  // Records where the collider stands in the world; containment tests read this copy.
  void PlaceCollider(Collider2D& collider);
  void DestroyFixtures(Collider2D& collider);
  Rigidbody2D* FindAttachedBody(Collider2D& collider) const;

  std::unique_ptr<b2World> world_;
  std::vector<Collider2D*> colliders_;
  std::vector<Rigidbody2D*> bodies_;
  // Bumped when a rigidbody joins or leaves, so every collider looks again for the body it
  // belongs to.
  unsigned attachEpoch_ = 1;
};

}  // namespace engine

#pragma once

#include <glm/glm.hpp>

#include "platform/Component.hpp"

class b2Body;

namespace engine {

class PhysicsWorld;

enum class BodyType { Dynamic, Kinematic, Static };

// A simulated body for the colliders on its object and its children (down to the next
// Rigidbody2D). Dynamic bodies fall under gravity × gravityScale and are pushed by non-trigger
// colliders; kinematic bodies move only by their velocity; static ones never move. After every
// physics step the body's world position (x, y; z is kept) and z rotation are written back to
// its object, and moving the object by hand teleports the body.
//
// Settings are plain fields, applied before the next step or query. A body that is not
// `simulated` is out of the world: it does not move and its colliders are not found.
// Velocity is in world units per second, angular velocity in degrees per second. Disabling the
// component (or deactivating its object) drops the body; it comes back at rest.
class Rigidbody2D : public Component {
 public:
  ~Rigidbody2D() override;

  BodyType bodyType = BodyType::Dynamic;
  float gravityScale = 1.0f;
  bool simulated = true;
  bool freezeRotation = false;
  float linearDamping = 0.0f;
  float angularDamping = 0.0f;

  glm::vec2 Velocity() const;
  void SetVelocity(glm::vec2 velocity);
  float AngularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  // Forces (per step, at the centre of mass) and impulses act only on an enabled dynamic body;
  // otherwise they are ignored.
  void AddForce(glm::vec2 force);
  void AddImpulse(glm::vec2 impulse);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;

  PhysicsWorld* world_ = nullptr;
  b2Body* body_ = nullptr;
  // Held until the body exists (set while building, or while disabled).
  glm::vec2 pendingVelocity_{0.0f};
  float pendingAngularVelocity_ = 0.0f;
  // The pose last exchanged with the object, to tell a hand move from our own write-back.
  unsigned syncedVersion_ = 0;
  glm::vec2 lastPosition_{0.0f};
  float lastAngle_ = 0.0f;  // radians
  bool movedThisStep_ = false;
};

}  // namespace engine

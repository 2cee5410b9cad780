/*
 * Forwards velocity, force and impulse calls to a Box2D body while there is one. Enabling the
 * component hands it to the physics world; disabling, destroying or deleting it takes it out
 * again. Without a body, velocities are stored in the pending fields and read back from there,
 * while forces and impulses are dropped. Each write to a live body calls SyncBody first.
 */
#include "platform/Rigidbody2D.hpp"

#include <box2d/box2d.h>
#include <glm/gtc/constants.hpp>

#include "platform/Engine.hpp"
#include "platform/PhysicsWorld.hpp"

namespace engine {

Rigidbody2D::~Rigidbody2D() {
  // The scene tears down without handlers: leave the world here so no body outlives us.
  if (world_) world_->Remove(*this);
}

void Rigidbody2D::OnEnable() { engine().physics().Add(*this); }

void Rigidbody2D::OnDisable() {
  if (world_) world_->Remove(*this);
}

void Rigidbody2D::OnDestroy() {
  if (world_) world_->Remove(*this);
}

glm::vec2 Rigidbody2D::Velocity() const {
  if (!body_) return pendingVelocity_;
  const b2Vec2 v = body_->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(glm::vec2 velocity) {
  if (!body_) {
    pendingVelocity_ = velocity;
    return;
  }
  // Settings changed this frame (say, the body type) must hold before the velocity lands.
  world_->SyncBody(*this);
  body_->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
  body_->SetAwake(true);
}

float Rigidbody2D::AngularVelocity() const {
  if (!body_) return pendingAngularVelocity_;
  // Box2D turns in radians, callers in degrees: a body at pi radians per second reads as 180.
  return glm::degrees(body_->GetAngularVelocity());
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (!body_) {
    pendingAngularVelocity_ = degreesPerSecond;
    return;
  }
  world_->SyncBody(*this);
  body_->SetAngularVelocity(glm::radians(degreesPerSecond));
  body_->SetAwake(true);
}

void Rigidbody2D::AddForce(glm::vec2 force) {
  if (!body_) return;
  world_->SyncBody(*this);
  // The last argument wakes a sleeping body, which would otherwise ignore the force.
  body_->ApplyForceToCenter(b2Vec2(force.x, force.y), true);
}

void Rigidbody2D::AddImpulse(glm::vec2 impulse) {
  if (!body_) return;
  world_->SyncBody(*this);
  body_->ApplyLinearImpulseToCenter(b2Vec2(impulse.x, impulse.y), true);
}

}  // namespace engine

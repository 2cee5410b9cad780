#include "platform/PhysicsWorld.hpp"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/Collider2D.hpp"
#include "platform/GameObject.hpp"
#include "platform/Log.hpp"
#include "platform/Rigidbody2D.hpp"
#include "platform/Transform.hpp"

namespace engine {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

bool Finite(glm::vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// The angle of the object's x axis in the world plane: what a 2D body can carry of a rotation.
float ZAngle(const glm::quat& q) {
  const glm::vec3 x = q * glm::vec3(1.0f, 0.0f, 0.0f);
  return std::atan2(x.y, x.x);
}

b2BodyType ToBox2D(BodyType type) {
  switch (type) {
    case BodyType::Kinematic:
      return b2_kinematicBody;
    case BodyType::Static:
      return b2_staticBody;
    case BodyType::Dynamic:
      break;
  }
  return b2_dynamicBody;
}

class PointCollector : public b2QueryCallback {
 public:
  std::vector<Collider2D*> hits;
  bool ReportFixture(b2Fixture* fixture) override {
    hits.push_back(reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer));
    return true;
  }
};

// A convex polygon the physics library accepts, or, for a piece too small or thin for its
// tolerances, the piece's bounding box with no mass: queries still find the collider through it,
// and containment is decided on the exact shape anyway.
void AddPolygon(b2Body& body, const std::vector<b2Vec2>& pts, b2FixtureDef def) {
  float area2 = 0.0f;
  float minDistance2 = INFINITY;
  b2Vec2 lo = pts[0], hi = pts[0];
  for (size_t i = 0; i < pts.size(); ++i) {
    const b2Vec2 a = pts[i], b = pts[(i + 1) % pts.size()];
    area2 += b2Cross(a, b);
    lo = b2Min(lo, a);
    hi = b2Max(hi, a);
    for (size_t j = i + 1; j < pts.size(); ++j) minDistance2 = std::min(minDistance2, b2DistanceSquared(a, pts[j]));
  }
  b2PolygonShape shape;
  const bool sturdy = pts.size() >= 3 && pts.size() <= b2_maxPolygonVertices &&
                      minDistance2 > b2_linearSlop * b2_linearSlop &&
                      std::abs(area2) > 2.0f * b2_linearSlop * b2_linearSlop;
  if (sturdy) {
    shape.Set(pts.data(), static_cast<int32>(pts.size()));
  } else {
    const b2Vec2 half(std::max(0.5f * (hi.x - lo.x), b2_linearSlop), std::max(0.5f * (hi.y - lo.y), b2_linearSlop));
    shape.SetAsBox(half.x, half.y, 0.5f * (lo + hi), 0.0f);
    def.density = 0.0f;
  }
  def.shape = &shape;
  body.CreateFixture(&def);
}

}  // namespace

PhysicsWorld::PhysicsWorld() : world_(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))) {}

PhysicsWorld::~PhysicsWorld() {
  // Components normally leave first (the scene goes before the world); if any remain, cut them
  // loose so they never reach into freed fixtures.
  for (Collider2D* c : colliders_) {
    c->world_ = nullptr;
    c->attached_ = nullptr;
    c->ownBody_ = nullptr;
    c->fixtures_.clear();
  }
  for (Rigidbody2D* b : bodies_) {
    b->world_ = nullptr;
    b->body_ = nullptr;
  }
}

glm::vec2 PhysicsWorld::Gravity() const {
  const b2Vec2 g = world_->GetGravity();
  return {g.x, g.y};
}

void PhysicsWorld::SetGravity(glm::vec2 gravity) {
  if (!Finite(gravity)) {
    Log::Write("PhysicsWorld: ignoring a non-finite gravity");
    return;
  }
  world_->SetGravity(b2Vec2(gravity.x, gravity.y));
  // Resting bodies sleep; a new gravity must reach them.
  for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) b->SetAwake(true);
}

void PhysicsWorld::Add(Collider2D& collider) {
  if (collider.world_ == this) return;
  collider.world_ = this;
  collider.syncedVersion_ = 0;
  collider.attachEpoch_ = 0;
  colliders_.push_back(&collider);
}

void PhysicsWorld::Remove(Collider2D& collider) {
  if (collider.world_ != this) return;
  DestroyFixtures(collider);
  collider.attached_ = nullptr;
  collider.placed_ = false;
  collider.world_ = nullptr;
  std::erase(colliders_, &collider);
}

void PhysicsWorld::Add(Rigidbody2D& body) {
  if (body.world_ == this) return;
  body.world_ = this;
  bodies_.push_back(&body);
  ++attachEpoch_;
  SyncBody(body);
}

void PhysicsWorld::Remove(Rigidbody2D& body) {
  if (body.world_ != this) return;
  // Destroying a body destroys its fixtures: drop every collider's pointers to them first.
  for (Collider2D* c : colliders_) {
    if (c->attached_ != &body) continue;
    DestroyFixtures(*c);
    c->attached_ = nullptr;
    c->syncedVersion_ = 0;
  }
  if (body.body_) world_->DestroyBody(body.body_);
  body.body_ = nullptr;
  body.pendingVelocity_ = glm::vec2(0.0f);
  body.pendingAngularVelocity_ = 0.0f;
  body.world_ = nullptr;
  std::erase(bodies_, &body);
  ++attachEpoch_;
}

void PhysicsWorld::DestroyFixtures(Collider2D& c) {
  if (c.ownBody_) {
    world_->DestroyBody(c.ownBody_);
  } else {
    for (b2Fixture* f : c.fixtures_) f->GetBody()->DestroyFixture(f);
  }
  c.ownBody_ = nullptr;
  c.fixtures_.clear();
}

Rigidbody2D* PhysicsWorld::FindAttachedBody(Collider2D& collider) const {
  for (const Transform* t = &collider.transform(); t; t = t->Parent()) {
    for (Rigidbody2D* rb : t->gameObject().GetComponents<Rigidbody2D>()) {
      if (rb->world_ == this) return rb;
    }
  }
  return nullptr;
}

void PhysicsWorld::SyncBody(Rigidbody2D& rb) {
  Transform& t = rb.transform();
  const glm::vec3 p = t.Position();
  const float angle = ZAngle(t.Rotation());
  const bool poseOk = std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(angle);
  if (!rb.body_) {
    b2BodyDef def;
    def.type = ToBox2D(rb.bodyType);
    if (poseOk) {
      def.position.Set(p.x, p.y);
      def.angle = angle;
    }
    def.linearVelocity.Set(rb.pendingVelocity_.x, rb.pendingVelocity_.y);
    def.angularVelocity = glm::radians(rb.pendingAngularVelocity_);
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    rb.body_ = world_->CreateBody(&def);
    rb.lastPosition_ = glm::vec2(def.position.x, def.position.y);
    rb.lastAngle_ = def.angle;
    rb.syncedVersion_ = t.Version();
  } else if (t.Version() != rb.syncedVersion_) {
    rb.syncedVersion_ = t.Version();
    if (poseOk) {
      rb.body_->SetTransform(b2Vec2(p.x, p.y), angle);
      rb.body_->SetAwake(true);
      rb.lastPosition_ = glm::vec2(p.x, p.y);
      rb.lastAngle_ = angle;
    }
  }
  b2Body& b = *rb.body_;
  if (b.GetType() != ToBox2D(rb.bodyType)) b.SetType(ToBox2D(rb.bodyType));
  if (std::isfinite(rb.gravityScale) && b.GetGravityScale() != rb.gravityScale) {
    b.SetGravityScale(rb.gravityScale);
    b.SetAwake(true);
  }
  if (b.IsEnabled() != rb.simulated) b.SetEnabled(rb.simulated);
  if (b.IsFixedRotation() != rb.freezeRotation) b.SetFixedRotation(rb.freezeRotation);
  if (rb.linearDamping >= 0.0f && b.GetLinearDamping() != rb.linearDamping) b.SetLinearDamping(rb.linearDamping);
  if (rb.angularDamping >= 0.0f && b.GetAngularDamping() != rb.angularDamping) b.SetAngularDamping(rb.angularDamping);
}

void PhysicsWorld::PlaceCollider(Collider2D& c) {
  const glm::mat4& m = c.transform().LocalToWorld();
  c.linear_ = glm::mat2(m[0][0], m[0][1], m[1][0], m[1][1]);
  c.translation_ = glm::vec2(m[3][0], m[3][1]);
  c.worldZ_ = m[3][2];
  const float det = glm::determinant(c.linear_);
  // A zero scale (a pop-in animation's first frame) has no area and so contains nothing.
  c.placed_ = std::isfinite(det) && std::abs(det) > 1e-12f && Finite(c.translation_) && std::isfinite(c.worldZ_);
  c.inverseLinear_ = c.placed_ ? glm::inverse(c.linear_) : glm::mat2(1.0f);
}

void PhysicsWorld::SyncCollider(Collider2D& c) {
  const unsigned version = c.transform().Version();
  const bool paramsChanged = !c.builtOnce_ || c.ParamsChanged();
  if (!paramsChanged && version == c.syncedVersion_ && c.attachEpoch_ == attachEpoch_) return;
  if (paramsChanged) {
    c.SnapshotParams();
    c.builtOnce_ = true;
  }
  c.syncedVersion_ = version;
  c.attachEpoch_ = attachEpoch_;
  DestroyFixtures(c);
  c.attached_ = FindAttachedBody(c);
  PlaceCollider(c);

  std::vector<ColliderPiece> pieces;
  const std::string error = c.BuildPieces(pieces);
  if (!error.empty()) {
    // Once per distinct problem, not once per frame of a moving object.
    if (error != c.lastError_) Log::Write(error);
    c.lastError_ = error;
    c.placed_ = false;
    return;
  }
  c.lastError_.clear();
  if (!c.placed_) return;

  b2Body* body = c.attached_ ? c.attached_->body_ : nullptr;
  if (!body) {
    b2BodyDef def;
    def.type = b2_staticBody;
    c.ownBody_ = world_->CreateBody(&def);
    body = c.ownBody_;
  }
  const b2Transform frame = body->GetTransform();
  auto toBody = [&](glm::vec2 local) {
    const glm::vec2 w = c.linear_ * local + c.translation_;
    return b2MulT(frame, b2Vec2(w.x, w.y));
  };
  const glm::vec2 col0 = c.linear_[0], col1 = c.linear_[1];
  const float len0 = glm::length(col0), len1 = glm::length(col1);
  const bool similarity = std::abs(len0 - len1) <= 1e-4f * std::max(len0, len1) &&
                          std::abs(glm::dot(col0, col1)) <= 1e-4f * len0 * len1;

  b2FixtureDef def;
  def.density = 1.0f;
  def.friction = 0.2f;
  def.isSensor = c.isTrigger;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
  b2Fixture* before = body->GetFixtureList();
  for (const ColliderPiece& piece : pieces) {
    if (piece.radius > 0.0f && similarity) {
      b2CircleShape shape;
      shape.m_p = toBody(piece.center);
      shape.m_radius = piece.radius * len0;
      b2FixtureDef circle = def;
      if (shape.m_radius < b2_linearSlop) circle.density = 0.0f;
      circle.shape = &shape;
      body->CreateFixture(&circle);
      continue;
    }
    std::vector<b2Vec2> pts;
    if (piece.radius > 0.0f) {
      // A circle under non-uniform scale or shear is an ellipse: the fixture is the image of an
      // octagon drawn around the circle, so it always covers the exact shape.
      const float pi = glm::pi<float>();
      const float outer = piece.radius / std::cos(pi / 8.0f);
      for (int k = 0; k < 8; ++k) {
        const float a = pi / 8.0f + static_cast<float>(k) * pi / 4.0f;
        pts.push_back(toBody(piece.center + outer * glm::vec2(std::cos(a), std::sin(a))));
      }
    } else {
      for (glm::vec2 p : piece.points) pts.push_back(toBody(p));
    }
    AddPolygon(*body, pts, def);
  }
  // New fixtures go to the front of the body's list: collect ours up to the ones that were there.
  for (b2Fixture* f = body->GetFixtureList(); f && f != before; f = f->GetNext()) c.fixtures_.push_back(f);
}

void PhysicsWorld::SyncAll() {
  // Bodies first: a collider's fixtures are placed relative to its body's current pose.
  for (Rigidbody2D* rb : bodies_) SyncBody(*rb);
  for (Collider2D* c : colliders_) SyncCollider(*c);
}

void PhysicsWorld::Step(float dt) {
  if (!(dt > 0.0f) || !std::isfinite(dt)) return;
  SyncAll();
  // Box2D gives a dynamic body its mass from its fixtures only, so one without a collider (a
  // falling picture) would ignore gravity: it gets unit mass until a fixture brings its own.
  for (Rigidbody2D* rb : bodies_) {
    b2Body& b = *rb->body_;
    if (b.GetType() == b2_dynamicBody && b.GetMass() <= 0.0f) {
      b2MassData unit{};
      unit.mass = 1.0f;
      b.SetMassData(&unit);
    }
  }
  world_->Step(dt, kVelocityIterations, kPositionIterations);

  for (Rigidbody2D* rb : bodies_) {
    b2Body& b = *rb->body_;
    if (b.GetType() == b2_staticBody || !b.IsEnabled()) continue;
    const glm::vec2 p(b.GetPosition().x, b.GetPosition().y);
    const float angle = b.GetAngle();
    if (p == rb->lastPosition_ && angle == rb->lastAngle_) continue;
    Transform& t = rb->transform();
    t.SetPosition(glm::vec3(p, t.Position().z));
    // Turn about z by what the body turned, keeping any tilt the object has about x or y.
    if (angle != rb->lastAngle_) {
      t.SetRotation(glm::angleAxis(angle - rb->lastAngle_, glm::vec3(0.0f, 0.0f, 1.0f)) * t.Rotation());
    }
    rb->lastPosition_ = p;
    rb->lastAngle_ = angle;
    rb->syncedVersion_ = t.Version();
  }
  // Write-backs move colliders with their bodies but never change where a collider sits relative
  // to the body it belongs to: its fixtures stay, only the cached world placement is renewed.
  for (Collider2D* c : colliders_) {
    if (!c->attached_) continue;
    const unsigned version = c->transform().Version();
    if (version == c->syncedVersion_) continue;
    c->syncedVersion_ = version;
    PlaceCollider(*c);
    if (!c->lastError_.empty()) c->placed_ = false;
  }
}

std::vector<Collider2D*> PhysicsWorld::OverlapPointAll(glm::vec2 worldPoint, int layerMask) {
  std::vector<Collider2D*> out;
  if (!Finite(worldPoint)) return out;
  SyncAll();
  PointCollector collector;
  b2AABB box;
  box.lowerBound.Set(worldPoint.x, worldPoint.y);
  box.upperBound = box.lowerBound;
  world_->QueryAABB(&collector, box);
  std::sort(collector.hits.begin(), collector.hits.end());
  collector.hits.erase(std::unique(collector.hits.begin(), collector.hits.end()), collector.hits.end());
  const unsigned mask = static_cast<unsigned>(layerMask);
  for (Collider2D* c : collector.hits) {
    const int layer = c->gameObject().layer;
    if (layer < 0 || layer > 31 || ((mask >> layer) & 1u) == 0) continue;
    if (!c->IsActiveAndEnabled() || !c->ContainsWorld(worldPoint)) continue;
    out.push_back(c);
  }
  std::sort(out.begin(), out.end(), [](const Collider2D* a, const Collider2D* b) {
    if (a->worldZ_ != b->worldZ_) return a->worldZ_ < b->worldZ_;
    return a->creationOrder_ > b->creationOrder_;
  });
  return out;
}

Collider2D* PhysicsWorld::OverlapPoint(glm::vec2 worldPoint, int layerMask) {
  std::vector<Collider2D*> all = OverlapPointAll(worldPoint, layerMask);
  return all.empty() ? nullptr : all.front();
}

size_t PhysicsWorld::FixtureCount() {
  SyncAll();
  size_t n = 0;
  for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) {
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) ++n;
  }
  return n;
}

}  // namespace engine

/*
 * Checks the 2D physics world through small scenes built in code: shapes and bodies are placed,
 * frames are run or fields changed, and point queries tell which collider lies where. OverlapPoint
 * does most of the checking, returning the winning collider or null, so the tests compare
 * addresses. Tables of cases build a fresh Stage per row to keep rows from seeing each other's
 * shapes, while the remaining tests use the Stage their fixture inherits. Many probes sit just
 * inside and just outside an outline, so small errors in placement show. Expected positions count
 * on one physics step of 0.02 s per frame.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Collider2D.hpp"
#include "platform/Engine.hpp"
#include "platform/Log.hpp"
#include "platform/PhysicsWorld.hpp"
#include "platform/Rigidbody2D.hpp"

using namespace engine;

namespace {

// Turns v counter-clockwise about the origin, in degrees as the transforms take them: Rot(90, {1,
// 0}) gives (0, 1). Expected points are worked out with it instead of the engine's own transform
// code, so the two check each other.
glm::vec2 Rot(float degrees, glm::vec2 v) {
  const float a = glm::radians(degrees);
  return {std::cos(a) * v.x - std::sin(a) * v.y, std::sin(a) * v.x + std::cos(a) * v.y};
}

// A small world of its own: an engine with an empty scene, and helpers to place shapes.
struct Stage {
  // Declared per Stage, so a second Stage in the same test has its own scene and physics world and
  // cannot find the first one's colliders.
  Engine engine;
  Scene& scene() { return engine.scene(); }
  PhysicsWorld& physics() { return engine.physics(); }

  // Position, rotation and scale are local, so with a parent they are relative to it; without one
  // they are the world values. Rotation is about z, the axis that matters to 2D shapes.
  GameObject& Make(const std::string& name, glm::vec3 position, float degrees = 0.0f, glm::vec3 scale = glm::vec3(1.0f),
                   GameObject* parent = nullptr) {
    GameObject& o = parent ? scene().CreateObject(name, *parent) : scene().CreateObject(name);
    o.transform().SetLocalPosition(position);
    o.transform().SetLocalEulerAngles({0.0f, 0.0f, degrees});
    o.transform().SetLocalScale(scale);
    return o;
  }
  // The fields are set after the component has been added, so the physics world has to take its
  // shape from their later values. The offset is in the object's local space and turns and scales
  // with it.
  CircleCollider2D& Circle(GameObject& o, float radius, glm::vec2 offset = {}) {
    auto& c = o.AddComponent<CircleCollider2D>();
    c.radius = radius;
    c.offset = offset;
    return c;
  }
  // Frames last 0.02 s, which the expected values below treat as one physics step each: 50 frames
  // are one second of movement.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(0.02);
  }
};

// GoogleTest makes a new fixture object for each test, so each one begins with an empty scene.
// Inheriting from Stage lets test bodies call Make, Circle and Frames directly.
struct PhysicsFixture : ::testing::Test, Stage {};

// Destroys its object from its first per-frame call and records what a query sees right after.
class SelfDestroyer : public Component {
 public:
  // World point to query; the default is the origin, where the test using this component puts its
  // colliders.
  glm::vec2 probe{0.0f};
  // Lives outside the component, which is gone by the time the test reads it.
  Collider2D** seenAfterDestroy = nullptr;

 protected:
  // The query comes straight after Destroy in the same call, so it shows whether the object is
  // still found during its last frame. The flag is set first, so the object is destroyed once even
  // if another update were to come.
  void OnUpdate() override {
    if (done_) return;
    done_ = true;
    scene().Destroy(gameObject());
    *seenAfterDestroy = engine().physics().OverlapPoint(probe);
  }

 private:
  bool done_ = false;
};

}  // namespace

// Each case places one shape and lists world points just inside and just outside it; the points
// are chosen so that dropping the rotation, the scale, the offset or the exact outline (an
// ellipse read as its larger circle, a capsule read as its box, a concave notch read as filled)
// moves at least one of them to the wrong side.
TEST_F(PhysicsFixture, ColliderShapesContainPointsUnderRotationAndScale) {
  // Away from the origin, so a shape that ignored its object's position would miss its inside
  // points.
  const glm::vec2 p(3.0f, -2.0f);
  struct Case {
    const char* name;
    std::function<Collider2D&(Stage&)> build;
    std::vector<glm::vec2> inside, outside;
  };
  // The collider's local offset (1, 0) doubles with the scale to (2, 0) and then turns by 30
  // degrees, which puts the centre near (4.73, -1). Left unturned it would be at (5, -2), almost 3
  // units from the first inside point and so beyond the radius of 2.
  const glm::vec2 offsetCentre = p + Rot(30.0f, {2.0f, 0.0f});
  // A 3 x 3 square with a notch cut from its top, x from 1 to 2 and y from 1 to 3. The point (1.5,
  // 2) is therefore inside the bounding box but outside the shape.
  const std::vector<glm::vec2> uShape = {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
  const std::vector<Case> cases = {
      {"circle, offset, rotated 30, scale 2",
       [&](Stage& f) -> Collider2D& { return f.Circle(f.Make("c", {p, 0}, 30, glm::vec3(2)), 1.0f, {1, 0}); },
       {offsetCentre + glm::vec2(0, 1.95f), offsetCentre - glm::vec2(1.95f, 0)},
       {offsetCentre + glm::vec2(0, 2.05f), p + glm::vec2(2.0f + 2.05f, 0)}},
      {"circle as ellipse, rotated 90, scale 2 x 0.5",
       [&](Stage& f) -> Collider2D& { return f.Circle(f.Make("c", {p, 0}, 90, {2, 0.5f, 1}), 1.0f); },
       {p + glm::vec2(0, 1.95f), p + glm::vec2(0.45f, 0)},
       {p + glm::vec2(0, 2.05f), p + glm::vec2(0.55f, 0), p + glm::vec2(0.5f, 1.5f)}},
      {"box, rotated 90, scale 2",
       [&](Stage& f) -> Collider2D& {
         // 2 x 1 scaled by 2 is 4 x 2, and the quarter turn stands it up: it reaches 1 along x and
         // 2 along y. Unturned, it would end at y = 1 and miss both inside points.
         auto& b = f.Make("b", {p, 0}, 90, glm::vec3(2)).AddComponent<BoxCollider2D>();
         b.size = {2, 1};
         return b;
       },
       {p + glm::vec2(0, 1.95f), p + glm::vec2(-0.95f, -1.95f)},
       {p + glm::vec2(0, 2.05f), p + glm::vec2(1.05f, 0)}},
      {"box, rotated 30, scale 0.5",
       [&](Stage& f) -> Collider2D& {
         auto& b = f.Make("b", {p, 0}, 30, glm::vec3(0.5f)).AddComponent<BoxCollider2D>();
         b.size = {2, 2};
         return b;
       },
       {p + Rot(30, {0.48f, 0.48f}), p + Rot(30, {-0.48f, 0.0f})},
       {p + Rot(30, {0.52f, 0.0f}), p + Rot(30, {0.0f, -0.52f})}},
      {"vertical capsule, rotated 90, scale 0.5",
       [&](Stage& f) -> Collider2D& {
         // 1 x 3 scaled by 0.5 is 0.5 x 1.5, laid along x by the turn: it reaches 0.75 along x and
         // 0.25 along y. In unscaled local terms the rounded end is centred at (0, 1) with radius
         // 0.5, and (0.4, 1.4) is about 0.57 from there, just outside.
         auto& c = f.Make("cap", {p, 0}, 90, glm::vec3(0.5f)).AddComponent<CapsuleCollider2D>();
         c.size = {1, 3};
         return c;
       },
       {p + glm::vec2(0.72f, 0), p + glm::vec2(-0.5f, 0.24f)},
       // The last point sits in the capsule's bounding box but outside its rounded end.
       {p + glm::vec2(0.78f, 0), p + glm::vec2(0, 0.27f), p + Rot(90, 0.5f * glm::vec2(0.4f, 1.4f))}},
      {"horizontal capsule with offset, rotated 30, scale 2",
       [&](Stage& f) -> Collider2D& {
         // With a horizontal direction the length is size.x. The offset lifts the shape to y from
         // 0.5 to 1.5 in local space, with its right end rounded about (1.5, 1), so (1.9, 1.4) is
         // in the box's corner but outside the curve.
         auto& c = f.Make("cap", {p, 0}, 30, glm::vec3(2)).AddComponent<CapsuleCollider2D>();
         c.size = {4, 1};
         c.direction = CapsuleDirection::Horizontal;
         c.offset = {0, 1};
         return c;
       },
       {p + Rot(30, 2.0f * glm::vec2(1.95f, 1.0f)), p + Rot(30, 2.0f * glm::vec2(0.0f, 1.45f))},
       {p + Rot(30, 2.0f * glm::vec2(2.05f, 1.0f)), p + Rot(30, 2.0f * glm::vec2(0.0f, 0.45f)),
        p + Rot(30, 2.0f * glm::vec2(1.9f, 1.4f))}},
      {"concave polygon, rotated 90, scale 2",
       [&](Stage& f) -> Collider2D& {
         auto& poly = f.Make("u", {p, 0}, 90, glm::vec3(2)).AddComponent<PolygonCollider2D>();
         poly.points = uShape;
         return poly;
       },
       {p + Rot(90, 2.0f * glm::vec2(0.5f, 2.9f)), p + Rot(90, 2.0f * glm::vec2(2.5f, 0.05f))},
       // Inside the notch of the U, and just past its outer edge.
       {p + Rot(90, 2.0f * glm::vec2(1.5f, 2.0f)), p + Rot(90, 2.0f * glm::vec2(3.05f, 1.0f))}},
      {"clockwise triangle with offset, rotated 30, scale 0.5",
       [&](Stage& f) -> Collider2D& {
         // The points run clockwise, so the winding must not matter. With the offset the corners
         // are (1, 1), (1, 3) and (3, 1) and the long edge is x + y = 4: (1.95, 1.95) adds up to
         // 3.9 and is inside, (2.1, 2.1) to 4.2 and is outside.
         auto& poly = f.Make("t", {p, 0}, 30, glm::vec3(0.5f)).AddComponent<PolygonCollider2D>();
         poly.points = {{0, 0}, {0, 2}, {2, 0}};
         poly.offset = {1, 1};
         return poly;
       },
       {p + Rot(30, 0.5f * glm::vec2(1.1f, 1.1f)), p + Rot(30, 0.5f * glm::vec2(1.95f, 1.95f))},
       {p + Rot(30, 0.5f * glm::vec2(0.9f, 0.9f)), p + Rot(30, 0.5f * glm::vec2(2.1f, 2.1f))}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Stage f;
    // The shape is queried without running a frame, so it has to be found as soon as it is built.
    Collider2D& collider = c.build(f);
    for (glm::vec2 q : c.inside) EXPECT_EQ(f.physics().OverlapPoint(q), &collider) << q.x << ", " << q.y;
    for (glm::vec2 q : c.outside) EXPECT_EQ(f.physics().OverlapPoint(q), nullptr) << q.x << ", " << q.y;
  }
}

TEST_F(PhysicsFixture, ChildUnderRotatedScaledParentFollowsTheWholeChain) {
  GameObject& parent = Make("parent", {1, 1, 0}, 30, glm::vec3(2));
  GameObject& child = Make("child", {1, 0, 0}, 90, glm::vec3(0.5f), &parent);
  auto& box = child.AddComponent<BoxCollider2D>();
  box.size = {2, 1};
  // World: centre = parent + R30 (2 * (1, 0)); rotation 120; scale 1.
  const glm::vec2 centre = glm::vec2(1, 1) + Rot(30, {2, 0});
  // The box reaches 1 along its own x and 0.5 along its own y, so these four probes miss its edges
  // by 0.05 on either side.
  EXPECT_EQ(physics().OverlapPoint(centre + Rot(120, {0.95f, 0.0f})), &box);
  EXPECT_EQ(physics().OverlapPoint(centre + Rot(120, {0.0f, 0.45f})), &box);
  EXPECT_EQ(physics().OverlapPoint(centre + Rot(120, {0.0f, 0.55f})), nullptr);
  EXPECT_EQ(physics().OverlapPoint(centre + Rot(120, {1.05f, 0.0f})), nullptr);

  // A rotated child of a non-uniformly scaled parent is sheared: the circle becomes a slanted
  // ellipse, which only the full matrix describes.
  parent.transform().SetLocalScale({3, 1, 1});
  child.transform().SetLocalRotation(Transform::EulerToQuat({0, 0, 45}));
  box.SetEnabled(false);
  // Large enough that a broad phase shape falling short of the ellipse would show.
  const float r = 10.0f;
  auto& circle = Circle(child, r);
  const Transform& t = child.transform();
  // Probes are set at 97% and 103% of the radius in the child's space and carried to the world by
  // its full transform. The third direction, turned by 45 degrees, falls on the parent's stretched
  // x axis: 10 x 0.5 x 3 = 15 units from the centre, the far tip of the ellipse, with probes at
  // 14.55 and 15.45.
  for (glm::vec2 dir : {glm::vec2(1, 0), glm::vec2(0, 1), glm::normalize(glm::vec2(1, -1))}) {
    const glm::vec3 in = t.TransformPoint(glm::vec3(0.97f * r * dir, 0));
    const glm::vec3 out = t.TransformPoint(glm::vec3(1.03f * r * dir, 0));
    EXPECT_EQ(physics().OverlapPoint(glm::vec2(in)), &circle);
    EXPECT_EQ(physics().OverlapPoint(glm::vec2(out)), nullptr);
  }
}

TEST_F(PhysicsFixture, HiddenCollidersAreNeverFound) {
  struct Case {
    const char* name;
    // Hides the collider in one way, and show undoes exactly that. Both get all three objects so
    // that one signature serves every row.
    std::function<void(GameObject& parent, GameObject& object, Collider2D& collider)> hide;
    std::function<void(GameObject& parent, GameObject& object, Collider2D& collider)> show;
    // Bit n admits layer n, so ~0 admits all of them and ~(1 << 5) all but layer 5. The object
    // starts on layer 0, which that mask lets through.
    int layerMask;
  };
  const std::vector<Case> cases = {
      {"disabled collider", [](GameObject&, GameObject&, Collider2D& c) { c.SetEnabled(false); },
       [](GameObject&, GameObject&, Collider2D& c) { c.SetEnabled(true); }, ~0},
      {"inactive object", [](GameObject&, GameObject& o, Collider2D&) { o.SetActive(false); },
       [](GameObject&, GameObject& o, Collider2D&) { o.SetActive(true); }, ~0},
      {"inactive parent", [](GameObject& p, GameObject&, Collider2D&) { p.SetActive(false); },
       [](GameObject& p, GameObject&, Collider2D&) { p.SetActive(true); }, ~0},
      {"layer left out of the mask", [](GameObject&, GameObject& o, Collider2D&) { o.layer = 5; },
       [](GameObject&, GameObject& o, Collider2D&) { o.layer = 0; }, ~(1 << 5)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Stage f;
    GameObject& parent = f.Make("parent", {0, 0, 0});
    GameObject& object = f.Make("object", {0, 0, 0}, 0, glm::vec3(1), &parent);
    auto& collider = f.Circle(object, 1.0f);
    // Found first under the same mask, so the null after hiding can only come from the hiding.
    ASSERT_EQ(f.physics().OverlapPoint({0.5f, 0}, c.layerMask), &collider);
    c.hide(parent, object, collider);
    EXPECT_EQ(f.physics().OverlapPoint({0.5f, 0}, c.layerMask), nullptr);
    EXPECT_TRUE(f.physics().OverlapPointAll({0.5f, 0}, c.layerMask).empty());
    // The collider's own test ignores layers; everything else hides it there too.
    if (c.layerMask == ~0) {
      EXPECT_FALSE(collider.OverlapPoint({0.5f, 0}));
    }
    // No frame runs between hiding, showing and the queries, so both changes have to reach the
    // very next query.
    c.show(parent, object, collider);
    EXPECT_EQ(f.physics().OverlapPoint({0.5f, 0}, c.layerMask), &collider);
  }
}

TEST_F(PhysicsFixture, OverlapsGoToTheNearestCameraThenTheNewest) {
  auto& far = Circle(Make("far", {0, 0, 2}), 1.0f);
  auto& nearOld = Circle(Make("nearOld", {0, 0, -1}), 1.0f);
  auto& nearNew = Circle(Make("nearNew", {0.5f, 0, -1}), 1.0f);
  auto& behind = Circle(Make("behind", {0, 0, 5}), 1.0f);  // newest, but farthest

  // Smaller z is nearer the camera. Both colliders at z = -1 cover this point, nearNew from 0.3
  // away, and the tie goes to the one created later.
  EXPECT_EQ(physics().OverlapPoint({0.2f, 0}), &nearNew);
  EXPECT_EQ(physics().OverlapPointAll({0.2f, 0}), (std::vector<Collider2D*>{&nearNew, &nearOld, &far, &behind}));
  // Outside the newest one the older of the two near ones wins.
  EXPECT_EQ(physics().OverlapPoint({-0.8f, 0}), &nearOld);

  // World z counts, not local z: a parent far in front brings its child forward.
  GameObject& front = Make("front", {0, 0, -5});
  // World z is -5 + 2 = -3, in front of the pair at -1. Moving the parent to 10 puts the child at
  // 12, behind everything else.
  auto& child = Circle(Make("child", {0, 0, 2}, 0, glm::vec3(1), &front), 1.0f);
  EXPECT_EQ(physics().OverlapPoint({0.2f, 0}), &child);
  front.transform().SetLocalPosition({0, 0, 10});
  EXPECT_EQ(physics().OverlapPoint({0.2f, 0}), &nearNew);
}

// No frame is run anywhere in this test, so each query must pick up moves and field edits by
// itself.
TEST_F(PhysicsFixture, ChangesAreSeenByTheNextQueryInTheSameFrame) {
  GameObject& parent = Make("parent", {0, 0, 0});
  GameObject& o = Make("o", {0, 0, 0}, 0, glm::vec3(1), &parent);
  auto& circle = Circle(o, 0.5f);
  ASSERT_EQ(physics().OverlapPoint({0, 0}), &circle);

  o.transform().SetPosition({4, 0, 0});
  EXPECT_EQ(physics().OverlapPoint({0, 0}), nullptr);
  EXPECT_EQ(physics().OverlapPoint({4.4f, 0}), &circle);

  // Moves only the parent, so the child goes to (4, 3) without its own local values changing.
  parent.transform().SetLocalPosition({0, 3, 0});
  EXPECT_EQ(physics().OverlapPoint({4.4f, 3}), &circle);

  circle.radius = 1.0f;
  EXPECT_EQ(physics().OverlapPoint({4.9f, 3}), &circle);
  // The centre shifts to (3, 3) and the circle now spans x from 2 to 4: the point at 4.9 drops out
  // and 2.1 comes in.
  circle.offset = {-1, 0};
  EXPECT_EQ(physics().OverlapPoint({4.9f, 3}), nullptr);
  EXPECT_EQ(physics().OverlapPoint({2.1f, 3}), &circle);
}

TEST_F(PhysicsFixture, BodiesMoveTheirObjectsByGravityScaleAndType) {
  struct Case {
    const char* name;
    BodyType type;
    float gravityScale;
    glm::vec2 velocity;
    bool withCollider = true;
  };
  const std::vector<Case> cases = {
      {"dynamic, full gravity", BodyType::Dynamic, 1.0f, {0, 0}},
      {"dynamic, half gravity", BodyType::Dynamic, 0.5f, {0, 0}},
      {"dynamic, no gravity, drifting", BodyType::Dynamic, 0.0f, {1, 0}},
      {"dynamic without a collider falls too", BodyType::Dynamic, 1.0f, {0, 0}, false},
      {"kinematic ignores gravity", BodyType::Kinematic, 1.0f, {0, 2}},
      {"static never moves", BodyType::Static, 1.0f, {1, 1}},
  };
  const int steps = 50;
  // Gravity is written out here instead of read from the world, so the test also pins the engine's
  // default.
  const float dt = 0.02f, g = -9.81f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Stage f;
    GameObject& o = f.Make("body", {1, 10, -3});
    auto& rb = o.AddComponent<Rigidbody2D>();
    rb.bodyType = c.type;
    rb.gravityScale = c.gravityScale;
    rb.SetVelocity(c.velocity);
    // The collider sits on a child and must travel with the body.
    CircleCollider2D* circle = c.withCollider ? &f.Circle(f.Make("shape", {0, 0, 0}, 0, glm::vec3(1), &o), 0.25f) : nullptr;
    f.Frames(steps);

    // Semi-implicit Euler, as a fixed-step integrator does it: v += a dt, then x += v dt.
    glm::vec2 expected(1, 10);
    // A static body keeps its start as the expected place although it was given a velocity.
    if (c.type != BodyType::Static) {
      const float a = c.type == BodyType::Dynamic ? g * c.gravityScale : 0.0f;
      const float t = steps * dt;
      // Speed grows by a dt per step, so the falls add up to a dt² (1 + 2 + ... + n). Full gravity
      // over 50 steps gives -9.81 x 0.0004 x 1275, about -5.003, where a t² / 2 would give -4.905;
      // the tolerance of 1e-3 tells them apart.
      expected += c.velocity * t + glm::vec2(0, a * dt * dt * steps * (steps + 1) / 2.0f);
    }
    const glm::vec3 at = o.transform().Position();
    EXPECT_NEAR(at.x, expected.x, 1e-3f);
    EXPECT_NEAR(at.y, expected.y, 1e-3f);
    // Physics writes x and y back; z decides which collider a query prefers and must survive the
    // trip.
    EXPECT_FLOAT_EQ(at.z, -3.0f);
    if (!circle) continue;
    EXPECT_EQ(f.physics().OverlapPoint(glm::vec2(at) + glm::vec2(0.2f, 0)), circle);
    // A body that stayed put still covers its start, so the start is checked for being empty only
    // after a clear move.
    if (glm::distance(expected, glm::vec2(1, 10)) > 1.0f) {
      EXPECT_EQ(f.physics().OverlapPoint({1, 10}), nullptr);
    }
  }
}

TEST_F(PhysicsFixture, SpinningBodyWritesItsZRotationBack) {
  GameObject& o = Make("spinner", {0, 0, 0});
  auto& rb = o.AddComponent<Rigidbody2D>();
  rb.gravityScale = 0.0f;
  // In degrees per second: 50 steps of 0.02 s make a quarter turn.
  rb.SetAngularVelocity(90.0f);
  auto& box = o.AddComponent<BoxCollider2D>();
  box.size = {4, 0.5f};
  Frames(50);  // one second
  EXPECT_NEAR(o.transform().EulerAngles().z, 90.0f, 0.1f);
  // The long box now lies along y.
  EXPECT_EQ(physics().OverlapPoint({0, 1.9f}), &box);
  EXPECT_EQ(physics().OverlapPoint({1.9f, 0}), nullptr);
}

TEST_F(PhysicsFixture, SolidCollidersStopBodiesAndTriggersLetThemThrough) {
  for (bool trigger : {false, true}) {
    SCOPED_TRACE(trigger ? "trigger floor" : "solid floor");
    Stage f;
    auto& floor = f.Make("floor", {0, 0, 0}).AddComponent<BoxCollider2D>();
    floor.size = {10, 1};
    floor.isTrigger = trigger;
    GameObject& ball = f.Make("ball", {0, 3, 0});
    ball.AddComponent<Rigidbody2D>();
    f.Circle(ball, 0.5f);
    // Two seconds, long enough for both outcomes. The floor's top is at 0.5 and the ball's radius
    // is 0.5, so it rests at y = 1; with nothing to stop it, it falls almost 20 units.
    f.Frames(100);
    if (trigger) {
      EXPECT_LT(ball.transform().Position().y, -5.0f);
    } else {
      EXPECT_NEAR(ball.transform().Position().y, 1.0f, 0.05f);
    }
  }
}

TEST_F(PhysicsFixture, BodiesLeavingTheWorld) {
  GameObject& o = Make("o", {0, 5, 0});
  auto& rb = o.AddComponent<Rigidbody2D>();
  auto& circle = Circle(o, 0.5f);
  Frames(10);
  const float y = o.transform().Position().y;
  ASSERT_LT(y, 5.0f);

  // Not simulated: frozen and not found.
  rb.simulated = false;
  Frames(10);
  EXPECT_FLOAT_EQ(o.transform().Position().y, y);
  EXPECT_EQ(physics().OverlapPoint({0, y}), nullptr);

  // Disabled rigidbody: the collider turns static where it stands and is found again.
  rb.simulated = true;
  rb.SetEnabled(false);
  Frames(10);
  EXPECT_FLOAT_EQ(o.transform().Position().y, y);
  EXPECT_EQ(physics().OverlapPoint({0, y}), &circle);
  EXPECT_EQ(circle.AttachedRigidbody(), nullptr);

  // Enabled again: it comes back at rest and falls from here.
  rb.SetEnabled(true);
  Frames(1);
  // One step from rest moves it by g dt², about -0.004. Had it kept the speed from its first ten
  // frames, the step would be some ten times longer and fail the tolerance.
  EXPECT_NEAR(o.transform().Position().y, y + physics().Gravity().y * 0.02f * 0.02f, 1e-4f);
  EXPECT_EQ(circle.AttachedRigidbody(), &rb);

  // Removing only the rigidbody leaves a static collider behind.
  scene().Destroy(rb);
  // The resting height is read after a few frames and compared with a later one, so the test asks
  // that the object stands still, not where.
  Frames(5);
  const float rest = o.transform().Position().y;
  Frames(5);
  EXPECT_FLOAT_EQ(o.transform().Position().y, rest);
  EXPECT_EQ(physics().OverlapPoint({0, rest}), &circle);
}

TEST_F(PhysicsFixture, DestroyDuringTheFrameTakesEffectAtItsEnd) {
  auto& below = Circle(Make("below", {0, 0, 1}), 1.0f);
  GameObject& doomed = Make("doomed", {0, 0, 0});
  // Without gravity the object stays at the origin, where every probe of this test is aimed.
  doomed.AddComponent<Rigidbody2D>().gravityScale = 0.0f;
  auto& doomedCollider = Circle(Make("doomedChild", {0, 0, 0}, 0, glm::vec3(1), &doomed), 1.0f);
  // Starts null, so the check fails if the update never ran. Afterwards the pointer is only
  // compared, since the collider it names goes with its object.
  Collider2D* seen = nullptr;
  doomed.AddComponent<SelfDestroyer>().seenAfterDestroy = &seen;
  const size_t fixturesBefore = physics().FixtureCount();
  ASSERT_EQ(physics().OverlapPoint({0, 0}), &doomedCollider);

  Frames(1);
  // Still part of the scene for the rest of its last frame...
  EXPECT_EQ(seen, &doomedCollider);
  // ...and gone, fixtures and all, after it.
  EXPECT_EQ(physics().OverlapPoint({0, 0}), &below);
  // The collider is on a child of the destroyed object, so its fixtures must go along with the
  // parent.
  EXPECT_LT(physics().FixtureCount(), fixturesBefore);
  Frames(3);

  // A component destroyed on its own leaves at once.
  scene().Destroy(below);
  EXPECT_EQ(physics().OverlapPoint({0, 0}), nullptr);
  Frames(1);
  EXPECT_EQ(physics().FixtureCount(), 0u);
}

TEST_F(PhysicsFixture, SceneLoadsLeaveNoFixturesBehind) {
  engine.RegisterScene(0, [](Scene& s) {
    GameObject& root = s.CreateObject("root");
    root.AddComponent<Rigidbody2D>().gravityScale = 0.25f;
    for (int i = 0; i < 3; ++i) {
      GameObject& child = s.CreateObject("child" + std::to_string(i), root);
      child.transform().SetLocalPosition({static_cast<float>(i), 0, 0});
      child.AddComponent<CapsuleCollider2D>();
      // The point (0.5, 0.2) dents the top edge, making the outline concave, so the reload is
      // checked with such a shape too.
      child.AddComponent<PolygonCollider2D>().points = {{0, 0}, {1, 0}, {1, 1}, {0.5f, 0.2f}, {0, 1}};
    }
    s.CreateObject("ground").AddComponent<BoxCollider2D>().size = {20, 1};
  });
  // Loads at once, so the three frames that follow already run in the new scene.
  engine.LoadSceneNow(0);
  Frames(3);
  const size_t fixtures = physics().FixtureCount();
  ASSERT_GT(fixtures, 0u);
  engine.LoadScene(0);
  Frames(3);  // the load happens at the end of the first frame
  // The same scene has to give the same count: fixtures left over from the first load would raise
  // it.
  EXPECT_EQ(physics().FixtureCount(), fixtures);
  EXPECT_NE(physics().OverlapPoint({0, 0}), nullptr);
}

TEST_F(PhysicsFixture, BadShapesAreLeftOutUntilFixed) {
  // Silences the log while bad shapes are used on purpose. The checks in the loop are all EXPECTs,
  // which do not leave the function, so the log is turned back on at the end even after a failure.
  Log::SetQuiet(true);
  struct Case {
    const char* name;
    std::function<Collider2D&(GameObject&)> bad;
    std::function<void(Collider2D&)> fix;
  };
  const std::vector<Case> cases = {
      {"polygon with two points",
       [](GameObject& o) -> Collider2D& {
         auto& p = o.AddComponent<PolygonCollider2D>();
         p.points = {{-1, -1}, {1, 1}};
         return p;
       },
       [](Collider2D& c) { static_cast<PolygonCollider2D&>(c).points = {{-1, -1}, {1, -1}, {0, 1}}; }},
      {"polygon with crossing edges",
       [](GameObject& o) -> Collider2D& {
         auto& p = o.AddComponent<PolygonCollider2D>();
         // A bow tie: the edge from (-1, -1) to (1, 1) crosses the one from (1, -1) to (-1, 1) at
         // the origin, right where the test probes.
         p.points = {{-1, -1}, {1, 1}, {1, -1}, {-1, 1}};
         return p;
       },
       [](Collider2D& c) { static_cast<PolygonCollider2D&>(c).points = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}; }},
      {"polygon of collinear points",
       [](GameObject& o) -> Collider2D& {
         auto& p = o.AddComponent<PolygonCollider2D>();
         p.points = {{-1, 0}, {0, 0}, {1, 0}};
         return p;
       },
       [](Collider2D& c) { static_cast<PolygonCollider2D&>(c).points = {{-1, -1}, {1, 0}, {-1, 1}}; }},
      {"zero-width box",
       [](GameObject& o) -> Collider2D& {
         auto& b = o.AddComponent<BoxCollider2D>();
         b.size = {0, 1};
         return b;
       },
       [](Collider2D& c) { static_cast<BoxCollider2D&>(c).size = {1, 1}; }},
      {"negative circle radius",
       [](GameObject& o) -> Collider2D& {
         auto& b = o.AddComponent<CircleCollider2D>();
         b.radius = -1;
         return b;
       },
       [](Collider2D& c) { static_cast<CircleCollider2D&>(c).radius = 1; }},
      {"object scaled to zero",
       [](GameObject& o) -> Collider2D& {
         // Here the collider's own fields are fine and the fault comes from the transform, which
         // flattens the circle to no width. The fix therefore goes to the transform as well.
         o.transform().SetLocalScale({0, 1, 1});
         return o.AddComponent<CircleCollider2D>();
       },
       [](Collider2D& c) { c.transform().SetLocalScale({1, 1, 1}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Stage f;
    GameObject& o = f.Make("o", {0, 0, 0});
    // No gravity, so the object is still at the origin after the two frames.
    o.AddComponent<Rigidbody2D>().gravityScale = 0.0f;
    Collider2D& collider = c.bad(o);
    EXPECT_EQ(f.physics().OverlapPoint({0, 0}), nullptr);
    f.Frames(2);  // stepping with a bad shape neither crashes nor finds it
    EXPECT_EQ(f.physics().OverlapPoint({0, 0}), nullptr);
    c.fix(collider);
    // Queried straight after the fix, without a step, so a shape that was left out must be tried
    // again once its values change.
    EXPECT_EQ(f.physics().OverlapPoint({0, 0}), &collider);
  }
  Log::SetQuiet(false);
}

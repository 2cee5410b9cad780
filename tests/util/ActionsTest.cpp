/*
 * Checks the routines that move, scale, fade, rotate and shake objects over time. Each test builds
 * a routine from Actions, lets a Runner component start it, and steps the engine with a frame
 * length chosen so that the values in between can be worked out by hand. The first step runs
 * inside StartRoutine() and uses the length of the frame before it, which is why Start() runs a
 * frame first. Routines are followed through their handle, whose IsRunning() turns false once they
 * end.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/Engine.hpp"
#include "platform/SpriteRenderer.hpp"
#include "platform/ParticleSystem.hpp"
#include "platform/TextMesh.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"
#include "util/Actions.hpp"

using engine::Color;
using engine::GameObject;

namespace {

// Owns the routines under test.
class Runner : public engine::Component {};

struct ActionsFixture : ::testing::Test {
  engine::Engine engine;
  GameObject* host = nullptr;
  Runner* runner = nullptr;

  // The routines belong to a separate host object, so what happens to a target does not stop them
  // through their owner.
  void SetUp() override {
    host = &engine.scene().CreateObject("host");
    runner = &host->AddComponent<Runner>();
  }
  // Starts `routine` after one frame of `frame` seconds, so its first step sees that frame.
  engine::RoutineHandle Start(engine::Routine routine, double frame) {
    engine.Frame(frame);
    return runner->StartRoutine(std::move(routine));
  }
  // Frames until the routine ends (bounded); returns how many frames that took.
  int RunToEnd(const engine::RoutineHandle& r, double frame, int limit = 600) {
    int frames = 0;
    // The limit keeps a routine that never ends from hanging the test program. Reaching it is not
    // reported here, so callers check IsRunning() or the frame count themselves.
    while (r.IsRunning() && frames < limit) {
      engine.Frame(frame);
      ++frames;
    }
    return frames;
  }
};

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float eps = 1e-5f) {
  EXPECT_NEAR(actual.x, expected.x, eps);
  EXPECT_NEAR(actual.y, expected.y, eps);
  EXPECT_NEAR(actual.z, expected.z, eps);
}

}  // namespace

TEST_F(ActionsFixture, MoveStepsLinearlyAndEndsOneFrameAfterLanding) {
  GameObject& obj = engine.scene().CreateObject("mover");
  const glm::vec3 target(4.0f, -8.0f, 2.0f);
  // A duration of 1 s in frames of 0.25 s gives four steps: a quarter of the way at the start,
  // then (2, -4, 1), (3, -6, 1.5) and the target itself.
  auto r = Start(Actions::Move(obj, target, 1.0f), 0.25);
  // The first step runs when started.
  ExpectNear(obj.transform().LocalPosition(), target * 0.25f);
  std::vector<glm::vec3> seen;
  for (int i = 0; i < 3; ++i) {
    engine.Frame(0.25);
    seen.push_back(obj.transform().LocalPosition());
  }
  ExpectNear(seen[0], target * 0.5f);
  ExpectNear(seen[1], target * 0.75f);
  EXPECT_EQ(seen[2], target);  // exactly
  // The fourth step lands on the target but the routine still waits for one more frame, which
  // matters to anyone chaining actions: each one costs a frame beyond its duration.
  EXPECT_TRUE(r.IsRunning());
  obj.transform().SetLocalPosition(glm::vec3(9.0f));  // the fifth step must not touch it
  engine.Frame(0.25);
  EXPECT_FALSE(r.IsRunning());
  EXPECT_EQ(obj.transform().LocalPosition(), glm::vec3(9.0f));
}

TEST_F(ActionsFixture, EveryTimedActionEndsExactlyOnItsTarget) {
  // `make` builds the routine for a fresh object and `check` looks at that object after the
  // routine has ended.
  struct Case {
    std::string name;
    std::function<engine::Routine(GameObject&)> make;
    std::function<void(GameObject&)> check;
  };
  // The fades must keep this red, green and blue and change alpha alone: a fade to 0.7 ends at
  // (0.2, 0.4, 0.6, 0.7).
  const Color start(0.2f, 0.4f, 0.6f, 1.0f);
  const Color targetColor(0.9f, 0.1f, 0.5f, 0.3f);
  const glm::quat quarterTurn = engine::Transform::EulerToQuat({0.0f, 0.0f, 90.0f});
  // A quaternion and its negative describe the same rotation, so the absolute dot product is
  // compared with 1 instead of the components.
  auto quatEq = [](glm::quat a, glm::quat b) { EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-5f); };
  // One row for each kind of target and overload. The last two rows use a duration of zero and a
  // negative one, which must still end on the target instead of dividing by zero or running on.
  std::vector<Case> cases = {
      {"Move object", [](GameObject& o) { return Actions::Move(o, {1, 2, 3}, 0.3f); },
       [](GameObject& o) { EXPECT_EQ(o.transform().LocalPosition(), glm::vec3(1, 2, 3)); }},
      {"Move transform", [](GameObject& o) { return Actions::Move(o.transform(), {-1, 0, 5}, 0.3f); },
       [](GameObject& o) { EXPECT_EQ(o.transform().LocalPosition(), glm::vec3(-1, 0, 5)); }},
      {"MoveWithFixedTime", [](GameObject& o) { return Actions::MoveWithFixedTime(o, {0, 7, 0}, 0.1f); },
       [](GameObject& o) { EXPECT_EQ(o.transform().LocalPosition(), glm::vec3(0, 7, 0)); }},
      {"ZoomTo", [](GameObject& o) { return Actions::ZoomTo(o, {1.1f, 1.1f, 0.0f}, 0.2f); },
       [](GameObject& o) { EXPECT_EQ(o.transform().LocalScale(), glm::vec3(1.1f, 1.1f, 0.0f)); }},
      {"FadeTo image", [](GameObject& o) { return Actions::FadeTo(*o.GetComponent<engine::Image>(), 0.7f, 0.2f); },
       [&](GameObject& o) { EXPECT_EQ(o.GetComponent<engine::Image>()->color, Color(glm::vec3(start), 0.7f)); }},
      {"FadeTo label", [](GameObject& o) { return Actions::FadeTo(*o.GetComponent<engine::Label>(), 0.0f, 0.2f); },
       [&](GameObject& o) { EXPECT_EQ(o.GetComponent<engine::Label>()->color, Color(glm::vec3(start), 0.0f)); }},
      {"FadeTo sprite renderer",
       [](GameObject& o) { return Actions::FadeTo(*o.GetComponent<engine::SpriteRenderer>(), 0.25f, 0.2f); },
       [&](GameObject& o) { EXPECT_EQ(o.GetComponent<engine::SpriteRenderer>()->color, Color(glm::vec3(start), 0.25f)); }},
      {"FadeTo object's sprite", [](GameObject& o) { return Actions::FadeTo(o, 0.5f, 0.2f); },
       [&](GameObject& o) { EXPECT_EQ(o.GetComponent<engine::SpriteRenderer>()->color, Color(glm::vec3(start), 0.5f)); }},
      {"FadeTo text mesh", [](GameObject& o) { return Actions::FadeTo(*o.GetComponent<engine::TextMesh>(), 0.1f, 0.2f); },
       [&](GameObject& o) { EXPECT_EQ(o.GetComponent<engine::TextMesh>()->color, Color(glm::vec3(start), 0.1f)); }},
      {"FadeTo particle system",
       [](GameObject& o) { return Actions::FadeTo(*o.GetComponent<engine::ParticleSystem>(), 0.4f, 0.2f); },
       [&](GameObject& o) {
         auto& ps = *o.GetComponent<engine::ParticleSystem>();
         EXPECT_EQ(ps.startColor, Color(glm::vec3(start), 0.4f));
         // Emitted by hand because the system does not play by itself here, so the single particle
         // is sure to have been made after the fade.
         ps.Emit(1);
         ASSERT_EQ(ps.ParticleCount(), 1);
         EXPECT_EQ(ps.Particles()[0].color, Color(glm::vec3(start), 0.4f)) << "what it emits from then on";
       }},
      {"ChangeColor image",
       [&](GameObject& o) { return Actions::ChangeColor(*o.GetComponent<engine::Image>(), targetColor, 0.3f); },
       [&](GameObject& o) { EXPECT_EQ(o.GetComponent<engine::Image>()->color, targetColor); }},
      {"ChangeColor object's sprite", [&](GameObject& o) { return Actions::ChangeColor(o, targetColor, 0.3f); },
       [&](GameObject& o) { EXPECT_EQ(o.GetComponent<engine::SpriteRenderer>()->color, targetColor); }},
      {"RotateTo Euler", [](GameObject& o) { return Actions::RotateTo(o, glm::vec3(0, 0, 90), 0.3f); },
       [&](GameObject& o) { quatEq(o.transform().LocalRotation(), quarterTurn); }},
      {"RotateTo rotation", [&](GameObject& o) { return Actions::RotateTo(o, quarterTurn, 0.3f); },
       [&](GameObject& o) { quatEq(o.transform().Rotation(), quarterTurn); }},
      {"RotateBy", [](GameObject& o) { return Actions::RotateBy(o, glm::vec3(0, 0, 45), 0.3f); },
       [&](GameObject& o) {
         // The object starts turned by 30 degrees about z, so turning by a further 45 ends at 75.
         // RotateTo, by contrast, ends at its 90 whatever the start.
         quatEq(o.transform().Rotation(),
                engine::Transform::EulerToQuat({0, 0, 30}) * engine::Transform::EulerToQuat({0, 0, 45}));
       }},
      {"Jump", [](GameObject& o) { return Actions::Jump(o.transform(), {0, 0, 0}, {2, 0, 0}, 0.5f, 1.0f); },
       [](GameObject& o) { EXPECT_EQ(o.transform().LocalPosition(), glm::vec3(2, 0, 0)); }},
      {"Move, duration 0", [](GameObject& o) { return Actions::Move(o, {5, 5, 5}, 0.0f); },
       [](GameObject& o) { EXPECT_EQ(o.transform().LocalPosition(), glm::vec3(5, 5, 5)); }},
      {"Move, negative duration", [](GameObject& o) { return Actions::Move(o, {6, 6, 6}, -1.0f); },
       [](GameObject& o) { EXPECT_EQ(o.transform().LocalPosition(), glm::vec3(6, 6, 6)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own object carrying every component a row may ask for, so the
    // GetComponent calls in the table find their target and no case sees another's changes.
    GameObject& o = engine.scene().CreateObject(c.name);
    // Off the origin and turned, so an action that confused relative with absolute values would
    // miss its target.
    o.transform().SetLocalPosition({0.5f, 0.5f, 0.5f});
    o.transform().SetLocalEulerAngles({0, 0, 30});
    o.AddComponent<engine::Image>().color = start;
    o.AddComponent<engine::Label>().color = start;
    o.AddComponent<engine::SpriteRenderer>().color = start;
    o.AddComponent<engine::TextMesh>().color = start;
    auto& particles = o.AddComponent<engine::ParticleSystem>();
    particles.startColor = start;
    // Keeps the system from emitting on its own, which would upset the particle row's count of
    // exactly one.
    particles.playOnAwake = false;
    auto r = Start(c.make(o), 1.0 / 60.0);
    const int frames = RunToEnd(r, 1.0 / 60.0);
    // RunToEnd() gives up after 600 frames, 10 s at this rate, far more than these actions need,
    // so a routine still running here is stuck.
    EXPECT_FALSE(r.IsRunning()) << "still running after " << frames << " frames";
    c.check(o);
  }
}

TEST_F(ActionsFixture, MoveWithFixedTimeTakesTheSameFramesAtAnyFrameRate) {
  for (double frame : {1.0 / 30.0, 1.0 / 120.0}) {
    GameObject& o = engine.scene().CreateObject("fixed");
    // 0.1 s in fixed steps of 0.02 s: five steps, then the ending frame.
    auto r = Start(Actions::MoveWithFixedTime(o, {1, 0, 0}, 0.1f), frame);
    // The first step runs at the start, four more follow in the next four frames, and the fifth
    // frame ends the routine. Each frame counts as 0.02 s whatever its real length, so the real
    // time taken does change with the frame rate.
    EXPECT_EQ(RunToEnd(r, frame), 5) << "frame " << frame;
  }
}

TEST_F(ActionsFixture, JumpPassesTheTopAtTheMiddle) {
  GameObject& o = engine.scene().CreateObject("jumper");
  // Each step covers a quarter of the jump and the first is taken at the start, so one more frame
  // reaches the middle: x = 1, half of 2, and y = 1, the top.
  auto r = Start(Actions::Jump(o.transform(), {0, 0, 0}, {2, 0, 0}, 1.0f, 1.0f), 0.25);
  engine.Frame(0.25);  // second step: half way
  ExpectNear(o.transform().LocalPosition(), {1, 1, 0});
  RunToEnd(r, 0.25);
  EXPECT_EQ(o.transform().LocalPosition(), glm::vec3(2, 0, 0));
}

TEST_F(ActionsFixture, ShakeStaysNearItsStartAndReturnsThere) {
  struct Case {
    glm::vec3 start;
    float duration;
  };
  // Off the parent's origin and with a duration under one second, both must come back exactly.
  for (const Case& c : {Case{{0, 0, -10}, 1.5f}, Case{{3, -2, -10}, 0.4f}}) {
    GameObject& o = engine.scene().CreateObject("shaken");
    o.transform().SetLocalPosition(c.start);
    const float magnitude = 0.3f;
    auto r = Start(Actions::DoShake(o, c.duration, magnitude, 10.0f), 1.0 / 60.0);
    bool moved = false;
    while (r.IsRunning()) {
      // Read before each frame, so the step taken at the start is checked as well. x and y may
      // stray by up to the magnitude, while z must not change at all.
      const glm::vec3 p = o.transform().LocalPosition();
      EXPECT_LE(std::abs(p.x - c.start.x), magnitude + 1e-5f);
      EXPECT_LE(std::abs(p.y - c.start.y), magnitude + 1e-5f);
      EXPECT_EQ(p.z, c.start.z);
      // Without this a routine that never moved the object would pass all the other checks.
      moved = moved || p != c.start;
      engine.Frame(1.0 / 60.0);
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(o.transform().LocalPosition(), c.start);
  }
}

TEST_F(ActionsFixture, RotateAlwaysTurnsAtItsSpeedUntilStopped) {
  GameObject& o = engine.scene().CreateObject("spinner");
  auto r = Start(Actions::RotateAlways(o, {0, 0, 1}, 90.0f), 0.25);
  engine.Frame(0.25);  // two steps of 0.25 s at 90°/s
  // One step at the start and one in the frame: 2 x 0.25 s x 90 degrees a second = 45. The same
  // value after StopRoutine() and another frame shows that no further step ran.
  EXPECT_NEAR(o.transform().LocalEulerAngles().z, 45.0f, 1e-3f);
  runner->StopRoutine(r);
  engine.Frame(0.25);
  EXPECT_NEAR(o.transform().LocalEulerAngles().z, 45.0f, 1e-3f);
}

TEST_F(ActionsFixture, ATargetDestroyedMidwayEndsTheRoutineQuietly) {
  GameObject& o = engine.scene().CreateObject("doomed");
  // Only a tenth of the move is done when the target goes, so the routine cannot have ended by
  // reaching its duration.
  auto r = Start(Actions::Move(o, {1, 1, 1}, 1.0f), 0.1);
  engine.scene().Destroy(o);
  engine.Frame(0.1);  // destroyed at the end of this frame
  // The target was still there while the previous frame ran; this is the first one in which the
  // routine finds it gone. The Runner is alive on its own object, so the routine has to notice the
  // loss itself.
  engine.Frame(0.1);
  EXPECT_FALSE(r.IsRunning());
}

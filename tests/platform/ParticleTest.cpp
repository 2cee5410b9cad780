// Particle systems, headless: emission timing, lifetimes, stop and replay, reproducible seeded
// runs, values over life, simulation space and the draw path (through a recording renderer).
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Engine.hpp"
#include "platform/Log.hpp"
#include "platform/ParticleSystem.hpp"
#include "platform/PhysicsWorld.hpp"
#include "platform/Transform.hpp"
#include "ui/UITestScene.hpp"

namespace engine::test {
namespace {

constexpr double kFrame = 1.0 / 60.0;

struct ParticleScene : ::testing::Test {
  explicit ParticleScene(uint64_t seed = 5489u) : engine(nullptr, seed) {}
  Engine engine;

  // A non-looping system that plays on awake, with long-lived particles unless told otherwise.
  ParticleSystem& MakeSystem(const std::string& name = "fx") {
    GameObject& o = engine.scene().CreateObject(name);
    auto& ps = o.AddComponent<ParticleSystem>(Sprite{"paint_stamp.svg"});
    ps.duration = 1.0f;
    ps.lifetime = 10.0f;
    return ps;
  }
  void Frames(int n, double dt = kFrame) {
    for (int i = 0; i < n; ++i) engine.Frame(dt);
  }
};

TEST_F(ParticleScene, BurstsEmitTheirCountInTheFrameThatReachesThem) {
  struct Case {
    const char* name;
    std::vector<ParticleSystem::Burst> bursts;
    int maxParticles;
    float checkAt;  // seconds: just before the last burst is due
    int before, after;
  };
  const Case cases[] = {
      {"one burst at the start", {{0.0f, 25}}, 200, 0.0f, 0, 25},
      {"a burst later in the run", {{0.0f, 3}, {0.5f, 7}}, 200, 0.45f, 3, 10},
      {"a burst beyond the run fires at its end", {{0.0f, 2}, {5.0f, 4}}, 200, 0.95f, 2, 6},
      {"capped by maxParticles", {{0.0f, 300}}, 40, 0.0f, 0, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine local;
    GameObject& o = local.scene().CreateObject("fx");
    auto& ps = o.AddComponent<ParticleSystem>();
    ps.lifetime = 10.0f;
    ps.bursts = c.bursts;
    ps.maxParticles = c.maxParticles;
    while (local.time().time + kFrame / 2 < c.checkAt) local.Frame(kFrame);
    EXPECT_EQ(ps.ParticleCount(), c.before);
    // Well past the run: every burst has fired exactly once.
    for (int i = 0; i < 90; ++i) local.Frame(kFrame);
    EXPECT_EQ(ps.ParticleCount(), c.after);
    EXPECT_FALSE(ps.IsEmitting());
  }
}

TEST_F(ParticleScene, EveryParticleDiesByTheMaximumLifetimeAndThenTheSystemHasStopped) {
  auto& ps = MakeSystem();
  ps.duration = 0.1f;
  ps.lifetime = {0.2f, 0.5f};
  ps.bursts = {{0.0f, 50}};
  Frames(1);
  ASSERT_EQ(ps.ParticleCount(), 50);
  bool sawSome = false;
  while (engine.time().time < 0.5 - 1e-9) {
    Frames(1);
    // Playing means "particles still alive" once the short run is over.
    EXPECT_EQ(ps.IsPlaying(), ps.ParticleCount() > 0) << "at " << engine.time().time;
    if (ps.ParticleCount() > 0 && ps.ParticleCount() < 50) sawSome = true;
  }
  EXPECT_TRUE(sawSome) << "lifetimes should spread between min and max";
  Frames(2);
  EXPECT_EQ(ps.ParticleCount(), 0);
  EXPECT_FALSE(ps.IsPlaying());
}

TEST_F(ParticleScene, StopEndsEmissionButLiveParticlesFinish) {
  auto& ps = MakeSystem();
  ps.loop = true;
  ps.rateOverTime = 60.0f;
  ps.lifetime = 1.0f;
  Frames(30);
  const int atStop = ps.ParticleCount();
  ASSERT_GT(atStop, 20);
  ps.Stop();
  Frames(20);  // 0.83 s after the first birth: nobody has died yet, nobody new came
  EXPECT_EQ(ps.ParticleCount(), atStop);
  EXPECT_FALSE(ps.IsEmitting());
  EXPECT_TRUE(ps.IsPlaying());
  Frames(45);
  EXPECT_EQ(ps.ParticleCount(), 0);
  EXPECT_FALSE(ps.IsPlaying());
}

TEST_F(ParticleScene, PlayWhileEmittingDoesNotRestartTheRun) {
  // Tools call Play() every physics step while they work; the opening burst must not repeat.
  auto& ps = MakeSystem();
  ps.loop = true;
  ps.bursts = {{0.0f, 10}};
  for (int i = 0; i < 20; ++i) {
    ps.Play();
    Frames(1);
  }
  EXPECT_EQ(ps.ParticleCount(), 10);
}

TEST_F(ParticleScene, LoopingRunsRepeatTheirBursts) {
  auto& ps = MakeSystem();
  ps.loop = true;
  ps.duration = 0.5f;
  ps.bursts = {{0.0f, 5}};
  Frames(45);  // runs started at 0 and 0.5 s
  EXPECT_EQ(ps.ParticleCount(), 10);
  Frames(30);  // and at 1.0 s
  EXPECT_EQ(ps.ParticleCount(), 15);
  EXPECT_TRUE(ps.IsEmitting());
}

TEST_F(ParticleScene, ReactivatingRestartsFromEmptyAndInactiveSystemsDoNotRun) {
  auto& ps = MakeSystem();
  ps.bursts = {{0.0f, 4}};
  ps.lifetime = 0.5f;
  Frames(1);
  ASSERT_EQ(ps.ParticleCount(), 4);
  ps.gameObject().SetActive(false);
  Frames(60);  // longer than a lifetime: an inactive system must not age its particles
  EXPECT_EQ(ps.ParticleCount(), 4);
  ps.gameObject().SetActive(true);
  EXPECT_EQ(ps.ParticleCount(), 0) << "playOnAwake restarts from empty";
  Frames(1);
  EXPECT_EQ(ps.ParticleCount(), 4);
}

TEST_F(ParticleScene, PausedTimeNeitherEmitsNorAges) {
  auto& ps = MakeSystem();
  ps.bursts = {{0.0f, 3}, {0.1f, 3}};
  ps.lifetime = 0.3f;
  Frames(1);
  engine.time().timeScale = 0.0;
  Frames(60);
  EXPECT_EQ(ps.ParticleCount(), 3);
  engine.time().timeScale = 1.0;
  Frames(6);
  EXPECT_EQ(ps.ParticleCount(), 6);
}

// Positions after a run with every random start value in play.
std::vector<glm::vec3> RunSeeded(uint64_t seed) {
  Engine local(nullptr, seed);
  GameObject& o = local.scene().CreateObject("fx");
  o.transform().SetPosition({1.0f, 2.0f, 0.0f});
  auto& ps = o.AddComponent<ParticleSystem>();
  ps.loop = true;
  ps.rateOverTime = 40.0f;
  ps.bursts = {{0.0f, 12}};
  ps.shape = EmitShape::Circle;
  ps.radius = 0.5f;
  ps.speed = {0.5f, 3.0f};
  ps.lifetime = {0.5f, 2.0f};
  ps.gravityModifier = 0.3f;
  for (int i = 0; i < 45; ++i) local.Frame(kFrame);
  std::vector<glm::vec3> out;
  for (const auto& p : ps.Particles()) out.push_back(p.position);
  return out;
}

TEST(ParticleSeed, ASeededRunRepeatsExactlyAndAnotherSeedDiffers) {
  const auto first = RunSeeded(42);
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first, RunSeeded(42));
  EXPECT_NE(first, RunSeeded(43));
}

TEST_F(ParticleScene, SizeAndColourFollowTheirKeysOverLife) {
  auto& ps = MakeSystem();
  ps.Stop();  // driven by hand below
  ps.lifetime = 2.0f;
  ps.size = 3.0f;
  ps.startColor = Color(1.0f, 0.5f, 1.0f, 1.0f);
  ps.sizeOverLifetime = LifeCurve(1.0f, 0.0f);
  ps.colorOverLifetime.keys = {{0.0f, kWhite}, {0.5f, Color(1.0f, 0.0f, 0.0f, 1.0f)}, {1.0f, Color(1.0f, 0.0f, 0.0f, 0.0f)}};
  ps.Emit(1);
  struct Case {
    float seconds;  // of the two-second life
    float size;
    Color color;
  };
  // Size falls linearly 3 → 0; colour goes white → red by half life, then fades out.
  const Case cases[] = {{0.5f, 2.25f, {1.0f, 0.25f, 0.5f, 1.0f}}, {1.0f, 1.5f, {1.0f, 0.0f, 0.0f, 1.0f}}, {1.5f, 0.75f, {1.0f, 0.0f, 0.0f, 0.5f}}};
  float elapsed = 0.0f;
  for (const Case& c : cases) {
    ps.Simulate(c.seconds - elapsed);
    elapsed = c.seconds;
    ASSERT_EQ(ps.ParticleCount(), 1);
    const auto& p = ps.Particles().front();
    EXPECT_NEAR(ps.CurrentSize(p), c.size, 1e-4) << "at " << c.seconds;
    const Color got = ps.CurrentColor(p);
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(got[k], c.color[k], 1e-4) << "at " << c.seconds << " channel " << k;
  }
}

TEST_F(ParticleScene, WorldParticlesStayBehindAndLocalOnesFollowTheObject) {
  for (ParticleSpace space : {ParticleSpace::World, ParticleSpace::Local}) {
    Engine local;
    GameObject& o = local.scene().CreateObject("fx");
    o.transform().SetPosition({2.0f, 0.0f, 0.0f});
    auto& ps = o.AddComponent<ParticleSystem>();
    ps.space = space;
    ps.speed = 0.0f;
    ps.lifetime = 5.0f;
    ps.bursts = {{0.0f, 1}};
    local.Frame(kFrame);
    o.transform().SetPosition({5.0f, 1.0f, 0.0f});
    local.Frame(kFrame);
    RecordingRenderer renderer;
    ps.DrawWorld(renderer, glm::mat4(1.0f));
    ASSERT_EQ(renderer.calls.size(), 1u);
    const glm::vec4 drawnAt = renderer.calls[0].toScreen * glm::vec4(0, 0, 0, 1);
    const glm::vec2 expected = space == ParticleSpace::World ? glm::vec2(2.0f, 0.0f) : glm::vec2(5.0f, 1.0f);
    EXPECT_NEAR(drawnAt.x, expected.x, 1e-4);
    EXPECT_NEAR(drawnAt.y, expected.y, 1e-4);
  }
}

TEST_F(ParticleScene, GravityAndConeAimMoveParticlesTheRightWay) {
  auto& ps = MakeSystem();
  ps.shape = EmitShape::Cone;
  ps.angle = 0.0f;
  ps.speed = 2.0f;
  ps.bursts = {{0.0f, 1}};
  ps.gameObject().transform().SetLocalEulerAngles({0.0f, 0.0f, -90.0f});  // "up" now points at +x
  ps.gravityModifier = 1.0f;
  engine.physics().SetGravity({0.0f, -10.0f});
  Frames(30);
  ASSERT_EQ(ps.ParticleCount(), 1);
  const glm::vec3 p = ps.Particles().front().position;
  EXPECT_NEAR(p.x, 1.0f, 0.05f);  // 2 units/s for half a second along +x
  EXPECT_LT(p.y, -0.9f);          // about -10/2 · 0.5² = -1.25: pulled down
}

TEST_F(ParticleScene, EachParticleIsOneDrawAtItsSizeAndColourAndMissingArtDrawsSquares) {
  struct Case {
    const char* file;
    const char* kind;
    float unitsPerSize;  // local x extent drawn per world unit of size
  };
  // The recording renderer knows "wide.svg" as 200×100 SVG units and nothing else.
  const Case cases[] = {{"wide.svg", "sprite", 200.0f}, {"missing.svg", "rect", 1.0f}};
  Log::SetQuiet(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Engine local;
    GameObject& o = local.scene().CreateObject("fx");
    auto& ps = o.AddComponent<ParticleSystem>(Sprite{c.file});
    ps.speed = 0.0f;
    ps.size = 0.5f;
    ps.startColor = Color(0.2f, 0.4f, 0.6f, 0.8f);
    ps.bursts = {{0.0f, 3}};
    ps.sortingLayer = 2;
    local.Frame(kFrame);
    RecordingRenderer renderer;
    ps.DrawWorld(renderer, glm::mat4(1.0f));
    ASSERT_EQ(renderer.calls.size(), 3u);
    for (const auto& call : renderer.calls) {
      EXPECT_EQ(call.kind, c.kind);
      const glm::vec4 xAxis = call.toScreen * glm::vec4(c.unitsPerSize, 0, 0, 0);
      EXPECT_NEAR(glm::length(glm::vec2(xAxis)), 0.5f, 1e-4);
      EXPECT_EQ(call.params.color, ps.startColor);
    }
  }
  Log::SetQuiet(false);
}

}  // namespace
}  // namespace engine::test

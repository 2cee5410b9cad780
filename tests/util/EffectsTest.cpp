// The self-running effects: each ends by switching its own object off, ready to be switched on
// again.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Engine.hpp"
#include "platform/ParticleSystem.hpp"
#include "platform/SpriteRenderer.hpp"
#include "platform/Transform.hpp"
#include "support/FramesUntil.hpp"
#include "util/CelebrationParticleSystem.hpp"
#include "util/ParticleEffect.hpp"
#include "util/ParticleEffects.hpp"
#include "util/FPSHandler.hpp"
#include "util/PerfectCircle.hpp"
#include "util/PointPopUpView.hpp"

namespace {

// Sixty frames a second. Expected frame counts are written as seconds / kFrame, so 0.3 s comes to
// 18 frames.
constexpr double kFrame = 1.0 / 60.0;

struct EffectsTest : ::testing::Test {
  engine::Engine engine;

  // A one-shot burst of `count` particles that lives `seconds` (emission 0.05 s, then the
  // particles' life), on a new object under `parent`.
  engine::ParticleSystem& Burst(const std::string& name, engine::GameObject* parent, float seconds, int count = 4) {
    // A null parent puts the object at the top of the scene, while a real one makes it a child.
    engine::GameObject& o = engine.scene().CreateObject(name, parent ? &parent->transform() : nullptr);
    auto& p = o.AddComponent<engine::ParticleSystem>();
    p.duration = 0.05f;
    p.bursts = {{0.0f, count}};
    p.lifetime = {seconds};
    // Off, so the component under test has to start the system; a test that wants it to start with
    // its object turns this back on.
    p.playOnAwake = false;
    return p;
  }
  void Frame() { engine.Frame(kFrame); }
  template <class Done>
  int FramesUntil(Done&& done, int limit) {
    // The leading :: is needed: inside the fixture the plain name finds this two-argument member
    // and hides the shared four-argument helper.
    return ::FramesUntil(engine, kFrame, std::forward<Done>(done), limit);
  }
};

TEST_F(EffectsTest, ParticleEffectSwitchesItsObjectOffOnceItsSystemHasStoppedAndCanPlayAgain) {
  engine::ParticleSystem& p = Burst("Puff", nullptr, 0.3f);
  p.playOnAwake = true;
  engine::GameObject& o = p.gameObject();
  o.AddComponent<ParticleEffect>();
  // The second round shows that switching the object on again restarts a system that has already
  // run out.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE("round " + std::to_string(round + 1));
    o.SetActive(true);
    Frame();
    ASSERT_TRUE(p.IsPlaying());
    const int frames = FramesUntil([&] { return !o.ActiveSelf(); }, 120);
    // 0.3 s is 18 frames. One frame has already run before the counting starts, which the
    // tolerance of 3 takes in.
    EXPECT_NEAR(frames, 0.3 / kFrame, 3);
  }
}

TEST_F(EffectsTest, ParticleEffectsSwitchOffInTheFirstFrameAllTheirSystemsHaveStopped) {
  engine::GameObject& o = engine.scene().CreateObject("Confetti");
  auto& effects = o.AddComponent<ParticleEffects>();
  // The longest system sits in the middle of the list, so a component that watched just the first
  // or the last one would switch off too early and fail.
  for (float seconds : {0.2f, 0.7f, 0.4f}) effects.ps.push_back(&Burst("Part", &o, seconds));
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE("round " + std::to_string(round + 1));
    o.SetActive(true);
    int frames = 0;
    // Each frame's update sees what the systems' last step left.
    bool allStoppedBefore = false;
    while (o.ActiveSelf() && frames < 120) {
      EXPECT_FALSE(allStoppedBefore) << "still on in a frame that began with all of them stopped";
      // The flag is taken before the frame runs and checked on the next pass, so an object still
      // on after a frame that began with everything stopped is caught. Frame 0 is left out because
      // the systems may not have been started yet and would count as stopped.
      allStoppedBefore = frames > 0 && !effects.ps[0]->IsPlaying() && !effects.ps[1]->IsPlaying() &&
                         !effects.ps[2]->IsPlaying();
      Frame();
      ++frames;
    }
    EXPECT_TRUE(allStoppedBefore) << "it switched off only once all had stopped";
    EXPECT_FALSE(o.ActiveSelf());
    EXPECT_NEAR(frames, 0.7 / kFrame, 3) << "the longest one decides";
  }
}

// Four bursts of 1.5 s, one due every 0.25 s.
struct CelebrationTest : EffectsTest {
  void SetUp() override {
    root = &engine.scene().CreateObject("Celebration");
    celebration = &root->AddComponent<CelebrationParticleSystem>();
    // A wait of 0.25 s is 15 frames and a burst lives about 90, so all four systems are in use
    // well before the first comes free. The skipped burst in the next test depends on this ratio.
    celebration->maxWaitForNextParticle = 0.25f;
    celebration->minRandomXRange = -2.0f;
    celebration->maxRandomXRange = 2.0f;
    celebration->minRandomYRange = 1.0f;
    celebration->maxRandomYRange = 3.0f;
    for (int i = 0; i < 4; ++i) {
      engine::ParticleSystem& p = Burst("Burst" + std::to_string(i), root, 1.5f);
      // An object that is switched off marks a free system, so all four have to begin that way.
      p.gameObject().SetActive(false);
      celebration->particleSystems.push_back(&p);
    }
  }
  // One digit per system in list order: "1100" means that the first two are running. It reads each
  // object's own flag, so the answer stays meaningful after the root itself is switched off.
  std::string Busy() const {
    std::string s;
    for (const auto& p : celebration->particleSystems) s += p->gameObject().ActiveSelf() ? '1' : '0';
    return s;
  }
  engine::GameObject* root = nullptr;
  CelebrationParticleSystem* celebration = nullptr;
};

TEST_F(CelebrationTest, UsesEachFreeSystemInTurnAndSkipsABurstWhileAllAreBusy) {
  // Entry 0 is the state before the first frame. After that a pattern is stored only when it
  // differs from the last, with its frame at the same index in `at`.
  std::vector<std::string> changes{Busy()};
  std::vector<int> at{0};
  for (int frame = 1; frame <= 150; ++frame) {
    Frame();
    if (Busy() != changes.back()) {
      changes.push_back(Busy());
      at.push_back(frame);
      for (const auto& p : celebration->particleSystems) {
        if (!p->gameObject().ActiveSelf()) continue;
        const glm::vec3 spot = p->transform().LocalPosition();
        EXPECT_TRUE(spot.x >= -2.0f && spot.x <= 2.0f && spot.y >= 1.0f && spot.y <= 3.0f && spot.z == 0.0f);
      }
    }
  }
  const std::vector<std::string> expected = {"0000", "1000", "1100", "1110", "1111", "0111", "1111"};
  // Stops here if there are too few changes, since the loop and the at[6] below would read past
  // the end. More are allowed, because 150 frames leave time for further ones.
  ASSERT_GE(changes.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(changes[i], expected[i]) << "change " << i;
  // Bursts come about every 0.25 s; the one due while all four were busy was skipped, so the
  // first system, free again after its 1.5 s, is taken at the next one after that.
  EXPECT_NEAR(at[2] - at[1], 0.25 / kFrame, 3);
  EXPECT_GT(at[6] - at[5], 0);
  // at[5] is the frame in which the first system came free and at[6] the one in which it was taken
  // again, so the gap can be no longer than one wait of 15 frames plus the tolerance.
  EXPECT_LE(at[6] - at[5], 0.25 / kFrame + 3);
}

TEST_F(CelebrationTest, AfterDisableItStaysUntilTheLastBurstIsOverThenSwitchesOffAndCanCelebrateAgain) {
  // Three systems are running and one is free, so a component that ignored Disable would have
  // somewhere to put another burst.
  ASSERT_GE(FramesUntil([&] { return Busy() == "1110"; }, 120), 0);
  celebration->Disable();
  const int off = FramesUntil([&] { return !root->ActiveSelf(); }, 200);
  EXPECT_EQ(Busy().find('1'), std::string::npos) << "every burst object switched off first";
  // 1.5 s is 90 frames. One more burst after Disable would begin about 15 frames later and push
  // the end to about 105, outside the tolerance of 4.
  EXPECT_NEAR(off, 1.5 / kFrame, 4) << "the last burst had just begun";

  root->SetActive(true);
  EXPECT_GE(FramesUntil([&] { return Busy() == "1000"; }, 30), 0) << "a new celebration starts";
  EXPECT_TRUE(root->ActiveSelf());
}

TEST_F(EffectsTest, PerfectCircleGrowsAndFadesInHalfASecondEachTimeItIsSwitchedOn) {
  engine::GameObject& o = engine.scene().CreateObject("Ring");
  auto& ring = o.AddComponent<engine::SpriteRenderer>();
  // The alpha starts at 0.3 so that the 1.0 expected later can only have been set by the
  // component.
  ring.color = engine::Color(0.2f, 0.8f, 0.6f, 0.3f);
  auto& circle = o.AddComponent<PerfectCircle>();
  circle.sprite = &ring;
  circle.ps = &Burst("Sparks", &o, 0.3f);
  // Switched off first, so that the first round's SetActive is a real change too. The checks right
  // after it run before any frame, so the reset has to happen in the switching on itself; in round
  // two it must undo the grown scale and the zero alpha.
  o.SetActive(false);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE("round " + std::to_string(round + 1));
    o.SetActive(true);
    EXPECT_EQ(o.transform().LocalScale(), glm::vec3(1.0f));
    EXPECT_FLOAT_EQ(ring.color.a, 1.0f);
    EXPECT_TRUE(circle.ps->IsPlaying());
    float lastAlpha = 1.0f;
    const int frames = FramesUntil(
        [&] {
          EXPECT_LE(ring.color.a, lastAlpha);
          lastAlpha = ring.color.a;
          return !o.ActiveSelf();
        },
        60);
    EXPECT_NEAR(frames, 0.5 / kFrame, 2);
    // 1 + 5 × 0.5 = 3.5. One frame adds about 0.083, so the tolerance allows for a single frame
    // more or less.
    EXPECT_NEAR(o.transform().LocalScale().x, 3.5f, 0.15f) << "grown by 5 per second";
    EXPECT_FLOAT_EQ(ring.color.a, 0.0f);
    EXPECT_FLOAT_EQ(ring.color.g, 0.8f) << "its colour kept";
  }
}

}  // namespace

namespace {

TEST_F(EffectsTest, APointPopUpSwitchesItselfOffAndTheFrameRateIsSetAtCreation) {
  engine::GameObject& o = engine.scene().CreateObject("Points");
  auto& popUp = o.AddComponent<PointPopUpView>();
  Frame();
  ASSERT_TRUE(o.ActiveSelf());
  popUp.Disable();
  EXPECT_FALSE(o.ActiveSelf());

  // A known starting value, so that the 30 read at the end must come from the handler.
  engine.time().targetFrameRate = 0;
  engine::GameObject& f = engine.scene().CreateObject("Frames");
  // The component goes onto an inactive object, which leaves time to set fps before its creation
  // code runs.
  f.SetActive(false);
  f.AddComponent<FPSHandler>().fps = 30;
  EXPECT_EQ(engine.time().targetFrameRate, 0) << "not before it is created";
  f.SetActive(true);
  Frame();
  EXPECT_EQ(engine.time().targetFrameRate, 30);
}

}  // namespace

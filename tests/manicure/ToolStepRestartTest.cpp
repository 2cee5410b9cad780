// A restart (the scene loaded again from the store) in the middle of the spray, cuticle and
// hangnail steps: the visit resumes at the same step, the finger records of the steps before it
// are restored, the half-done work of the step itself starts again, and its tools still work.
#include <string>

#include <gtest/gtest.h>

#include "core/FullHandView.hpp"
#include "core/ManicureController.hpp"
#include "core/ManicureView.hpp"
#include "manicure/CuticleMachineView.hpp"
#include "manicure/CuticleView.hpp"
#include "manicure/DartView.hpp"
#include "manicure/HangnailView.hpp"
#include "manicure/HangnailsView.hpp"
#include "manicure/ScissorView.hpp"
#include "manicure/SpraySanitizerView.hpp"
#include "manicure/ToolStepFixture.hpp"
#include "platform/Collider2D.hpp"

namespace {

// Plays part of a step by pointer, reloads the scene from the store and compares finger records,
// views and tool with what the case expects. Each case names its work as a pointer to a fixture
// member, which is why the class is declared ahead of the struct. The work must succeed and the
// pointer be released before the reload, and whatever is checked afterwards is fetched from the
// new scene.
class ToolStepRestart;

struct RestartCase {
  const char* name;
  int level, client, manicureStep;
  // Some of the step's work, by pointer, before the restart.
  void (ToolStepRestart::*work)();
  // Expected after the restart, on every finger record.
  int cuticleStage;
  // True also means that no hangnails are shown, which is what the cases without a pending
  // hangnail step expect.
  bool hangNail;
  bool marksShown;
  // The tool the step lays out (after a tap on a finger for the one-finger steps).
  bool fingerStep;
  size_t poolPoint;
};

// The work methods are public so that the case table, outside the class, can take their addresses.
class ToolStepRestart : public ToolStepFixture, public ::testing::WithParamInterface<RestartCase> {
 public:
  void Spray() {
    engine::GameObject* tool = ToolAt(1);
    ASSERT_NE(tool, nullptr);
    auto* spray = tool->GetComponent<SpraySanitizerView>();
    Grab(*tool);
    const glm::vec2 hand(Manicure().FullHand()->transform().TransformPoint({0.2f, -1.0f, 0.0f}));
    ASSERT_TRUE(SteerUntil(*tool, *spray->rayPoint, hand, [&] { return spray->isSprayDone; }));
    // Halfway through the two seconds before the bottle sinks, so the sprayed hand has not been
    // stored as a finished step.
    StepSeconds(1.0);
    ASSERT_EQ(StoredManicureStep(), 1) << "restarted before the bottle has sunk";
  }
  void FirstCuticleStage() {
    TapFinger(0);
    CuticleMachineView* machine = CuticleMachineView::instance.Get();
    ASSERT_NE(machine, nullptr);
    CuticleView& cuticle = *Finger(0).cuticleView;
    auto* circle = cuticle.GetComponent<engine::CircleCollider2D>();
    const glm::vec2 at(cuticle.transform().TransformPoint(glm::vec3(circle->offset, 0.0f)));
    Grab(machine->gameObject());
    ASSERT_TRUE(SteerUntil(machine->gameObject(), *machine->rayPoint, at, [&] { return cuticle.isCuticle2; }));
    // One stage of two: the cases using this work expect 0 after the restart, so this progress is
    // expected to be dropped.
    ASSERT_EQ(Manicure().handFingers[0].cuticleStage, 1);
  }
  void OneFingersHangnails() {
    TapFinger(0);
    engine::GameObject* tool = ToolAt(0);
    ASSERT_NE(tool, nullptr);
    auto* scissors = tool->GetComponent<ScissorView>();
    Grab(*tool);
    for (int i : {1, 0}) {
      HangnailView* h = Finger(0).hangnailsView->hangnails[static_cast<size_t>(i)]->GetComponent<HangnailView>();
      ASSERT_TRUE(SteerUntil(*tool, *scissors->rayPoint, glm::vec2(h->transform().Position()), [&] { return h->IsCut(); }));
      // 0.3 s outlast the 0.2 s the scissors stay shut after a snip; without the pause the second
      // hangnail would not go at the first touch.
      StepSeconds(0.3);
    }
    ASSERT_TRUE(Manicure().handFingers[0].hangNail);
  }
};

TEST_P(ToolStepRestart, ResumesAtTheStepWithTheRecordsOfTheStepsBeforeIt) {
  const RestartCase& c = GetParam();
  StartAt(c.level, c.client, c.manicureStep);
  (this->*c.work)();
  // An ASSERT inside the work method returns only from that method, so its failure has to be
  // checked here before going on.
  if (HasFatalFailure()) return;
  Release();

  Restart();
  EXPECT_EQ(StoredManicureStep(), c.manicureStep);
  FullHandView& hand = *Manicure().FullHand();
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE("finger " + std::to_string(k + 1));
    const HandFingerStatus& f = Manicure().handFingers[static_cast<size_t>(k)];
    EXPECT_EQ(f.cuticleStage, c.cuticleStage);
    EXPECT_EQ(f.hangNail, c.hangNail);
    // Stage 2 is the finished one, at which the cuticle is hidden; 0 and 1 show it.
    EXPECT_EQ(Finger(k).cuticleView->gameObject().ActiveInHierarchy(), c.cuticleStage < 2);
    EXPECT_EQ(Finger(k).hangnailsView->gameObject().ActiveInHierarchy(), !c.hangNail);
    if (c.cuticleStage < 2) {
      EXPECT_TRUE(Finger(k).cuticleView->cuticle1->ActiveSelf()) << "the full cuticle again";
    }
    if (!c.hangNail) {
      for (auto& h : Finger(k).hangnailsView->hangnails) EXPECT_FALSE(h->GetComponent<HangnailView>()->IsCut());
    }
  }
  int marks = 0;
  for (auto& mark : hand.handDarts) marks += mark && mark->gameObject().ActiveInHierarchy() ? 1 : 0;
  EXPECT_EQ(marks, c.marksShown ? 5 : 0);

  if (c.fingerStep) TapFinger(1);
  engine::GameObject* tool = ToolAt(c.poolPoint);
  ASSERT_NE(tool, nullptr) << "the step's tool is laid out again";
  EXPECT_TRUE(tool->GetComponent<SpraySanitizerView>() || tool->GetComponent<CuticleMachineView>() ||
              tool->GetComponent<ScissorView>());
}

// Olivia does hangnails at step 2 and cuticles at step 3. Restarted at 2 she has both to do (stage
// 0, false); restarted at 3 the hangnails are restored as done (true) while the first cuticle
// stage starts over at 0.
INSTANTIATE_TEST_SUITE_P(
    ToolSteps, ToolStepRestart,
    ::testing::Values(
        RestartCase{"EmmaSprayed", 1, 0, 1, &ToolStepRestart::Spray, 2, true, true, false, 1},
        RestartCase{"IsabellaCuticles", 2, 1, 2, &ToolStepRestart::FirstCuticleStage, 0, true, false, true, 0},
        RestartCase{"AmeliaHangnails", 3, 2, 2, &ToolStepRestart::OneFingersHangnails, 2, false, false, true, 0},
        RestartCase{"OliviaHangnails", 5, 4, 2, &ToolStepRestart::OneFingersHangnails, 0, false, false, true, 0},
        RestartCase{"OliviaCuticlesAfterHangnails", 5, 4, 3, &ToolStepRestart::FirstCuticleStage, 0, true, false, true,
                    0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

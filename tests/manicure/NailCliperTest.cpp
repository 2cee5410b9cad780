// The nail clipper on Emma's clipping step (the whole hand): its held-time rhythm, what a snap
// cuts and what it does not, the end of the step on release, the hint, and a restart mid-step.
#include <string>

#include <gtest/gtest.h>

#include "core/GameController.hpp"
#include "manicure/CuttableNailView.hpp"
#include "manicure/DartView.hpp"
#include "manicure/NailCliperView.hpp"
#include "manicure/ToolTip.hpp"
#include "platform/Collider2D.hpp"
#include "ToolSceneFixture.hpp"

namespace {

class NailCliper : public ToolSceneFixture {
 protected:
  void SetUp() override {
    ToolSceneFixture::SetUp();
    StartAt(2);
    ASSERT_EQ(Controller::Level()->GetManicureStep()->name, Manicure().nailCliping.name);
    clipper = ToolView<NailCliperView>();
    ASSERT_NE(clipper, nullptr);
    ASSERT_TRUE(clipper->rayPoint);
    // One second open, 0.2 s shut: 32 and then 7 physics steps of 1/32 s (0.21875 s).
    ASSERT_FLOAT_EQ(clipper->timeNeededToCut, 1.0f);
  }

  engine::GameObject& Tool() { return clipper->gameObject(); }
  void HoldJawOn(glm::vec3 world, int steps) { HoldTipOn(Tool(), *clipper->rayPoint, world, steps); }
  glm::vec3 TipOfNail(int k) { return NailPoint(k, {0.0f, 0.35f}); }
  bool Shut() const { return clipper->clipperClose->ActiveSelf() && !clipper->clipperOpen->ActiveSelf(); }
  int ClippedCount() {
    int n = 0;
    for (const HandFingerStatus& f : Manicure().handFingers) n += f.nailClipped ? 1 : 0;
    return n;
  }

  static constexpr int kOpenSteps = 32;
  static constexpr int kRhythmSteps = 39;

  NailCliperView* clipper = nullptr;
};

TEST_F(NailCliper, TheJawShutsAfterTheOpenTimeAndSnapsOpenOnePointTwoSecondsIn) {
  Grab(Tool());
  // Drag steps counted from the first one after the press; the jaw over the back of the hand.
  struct Case {
    int steps;
    bool shut;
  };
  const Case cases[] = {{kOpenSteps - 1, false}, {kOpenSteps, true}, {kRhythmSteps - 1, true}, {kRhythmSteps, false}};
  int done = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE("after " + std::to_string(c.steps) + " held steps");
    HoldJawOn({0.3f, -1.6f, 0.0f}, c.steps - done);
    done = c.steps;
    EXPECT_EQ(Shut(), c.shut);
  }
  EXPECT_FLOAT_EQ(clipper->time, 0.0f) << "the snap starts the rhythm again";
}

TEST_F(NailCliper, ASnapWithNoNailUnderTheJawCutsNothingAndTheNextOneOverANailCutsIt) {
  Grab(Tool());
  const glm::vec3 backOfHand{0.3f, -1.6f, 0.0f};
  HoldJawOn(backOfHand, kRhythmSteps);
  ASSERT_FALSE(Shut()) << "the snap has come";
  EXPECT_EQ(clipper->totalNailToCut, 5);
  EXPECT_EQ(ClippedCount(), 0);
  EXPECT_EQ(SuccessPulses(), 0);
  for (int k = 0; k < 5; ++k) EXPECT_FALSE(Finger(k).cuttableNailView->IsCut()) << "finger " << k + 1;

  // The jaw shuts wherever it is: moved onto the middle finger's nail between two snaps, the
  // next snap cuts that nail, and only that one.
  HoldJawOn(TipOfNail(2), kRhythmSteps);
  EXPECT_EQ(clipper->totalNailToCut, 4);
  EXPECT_TRUE(Manicure().handFingers[2].nailClipped);
  EXPECT_EQ(ClippedCount(), 1);
  EXPECT_TRUE(Finger(2).cuttableNailView->IsCut());
  EXPECT_FALSE(Finger(2).CuttableNailCollider()->Enabled());
  EXPECT_FALSE(Finger(2).indicatorAnim->ActiveSelf()) << "the cut finger no longer asks";
  EXPECT_TRUE(Finger(1).indicatorAnim->ActiveSelf());
  EXPECT_EQ(SuccessPulses(), 1);
  EXPECT_TRUE(Finger(2).cuttableNailView->particleEffect->ActiveSelf()) << "the clippings fall";

  // Held still over the cut nail, the following snaps find its collider off and count nothing.
  HoldJawOn(TipOfNail(2), 2 * kRhythmSteps);
  EXPECT_EQ(clipper->totalNailToCut, 4);
  EXPECT_EQ(SuccessPulses(), 1);
  EXPECT_FALSE(Finger(2).cuttableNailView->particleEffect->ActiveSelf()) << "the clippings are gone after a second";
}

TEST_F(NailCliper, LettingGoStartsTheRhythmAgain) {
  Grab(Tool());
  HoldJawOn(TipOfNail(2), kOpenSteps - 2);
  Release();
  EXPECT_FLOAT_EQ(clipper->time, 0.0f);
  Steps(20);
  Grab(Tool());
  // A full open time again before the jaw shuts: no cut where the old hold would have cut.
  HoldJawOn(TipOfNail(2), kOpenSteps - 1);
  EXPECT_FALSE(Shut());
  EXPECT_EQ(clipper->totalNailToCut, 5);
  HoldJawOn(TipOfNail(2), kRhythmSteps - (kOpenSteps - 1));
  EXPECT_EQ(clipper->totalNailToCut, 4);
}

TEST_F(NailCliper, FiveCutsCompleteTheStepAndTheReleaseAfterThemSendsTheClipperDownToTheNextStep) {
  Grab(Tool());
  for (int k : {4, 3, 2, 1, 0}) {
    SCOPED_TRACE("finger " + std::to_string(k + 1));
    HoldJawOn(TipOfNail(k), kRhythmSteps);
    ASSERT_TRUE(Manicure().handFingers[static_cast<size_t>(k)].nailClipped);
  }
  const Step& step = Manicure().nailCliping;
  EXPECT_TRUE(step.isComplete);
  EXPECT_EQ(ClippedCount(), 5);
  for (int k = 0; k < 5; ++k) {
    EXPECT_TRUE(Finger(k).CuttableNailCollider()->Enabled()) << "finger " << k + 1 << ": a target for later steps";
  }
  // Nothing moves on while the clipper is held; a full rhythm more cuts and counts nothing.
  const float timeBefore = clipper->time;
  HoldJawOn(TipOfNail(2), kRhythmSteps);
  EXPECT_FLOAT_EQ(clipper->time, timeBefore) << "a finished clipper only follows the finger";
  EXPECT_EQ(store->GetInt("MANICURE_STEP"), 2);

  Release();
  engine::Handle<NailCliperView> going(clipper);
  float lowest = 0.0f;
  for (int i = 0; i < 40 && going && !going->gameObject().IsDestroyRequested(); ++i) {
    lowest = std::min(lowest, going->transform().LocalPosition().y);
    Steps(1);
  }
  EXPECT_LT(lowest, -6.5f) << "the sink decides the clipper's height, not the move back";
  EXPECT_EQ(store->GetInt("MANICURE_STEP"), 3);
  ASSERT_EQ(Analytics("stage_finish").size(), 1u);
  EXPECT_EQ(Analytics("stage_finish")[0]["params"]["stage"], 2);
}

TEST_F(NailCliper, ReleasingBeforeTheStepIsCompleteOnlyPutsTheClipperBack) {
  Grab(Tool());
  HoldJawOn(TipOfNail(4), kRhythmSteps);
  ASSERT_EQ(clipper->totalNailToCut, 4);
  Release();
  Steps(32);
  EXPECT_EQ(store->GetInt("MANICURE_STEP"), 2);
  EXPECT_NEAR(glm::length(clipper->transform().LocalPosition()), 0.0f, 1e-3f) << "back at its pool point";
  EXPECT_NEAR(clipper->transform().LocalScale().x, 0.8f, 1e-4f);
}

TEST_F(NailCliper, TheHintShowsOnceAfterPlacingAndAgainAfterAReleaseOnlyWhileNailsAreLeft) {
  EXPECT_TRUE(clipper->checkIfNailCliped);
  EXPECT_TRUE(clipper->indicator->ActiveSelf()) << "shown in the first frame after placing";
  Grab(Tool());
  Steps(1);
  EXPECT_FALSE(clipper->indicator->ActiveSelf()) << "hidden while held";
  Release();
  Steps(5);
  EXPECT_FALSE(clipper->indicator->ActiveSelf()) << "back only when the turn upright ends";
  Steps(10);
  EXPECT_TRUE(clipper->indicator->ActiveSelf());

  Grab(Tool());
  for (int k : {4, 3, 2, 1, 0}) HoldJawOn(TipOfNail(k), kRhythmSteps);
  ASSERT_TRUE(Manicure().nailCliping.isComplete);
  engine::Handle<NailCliperView> going(clipper);
  Release();
  for (int i = 0; i < 15 && going; ++i) {
    Steps(1);
    if (going) {
      EXPECT_FALSE(going->indicator->ActiveSelf());
    }
  }
}

TEST_F(NailCliper, ARestartMidStepResumesClippingWithTheSanitisedHandAndEveryNailLong) {
  Grab(Tool());
  HoldJawOn(TipOfNail(4), kRhythmSteps);
  HoldJawOn(TipOfNail(3), kRhythmSteps);
  ASSERT_EQ(clipper->totalNailToCut, 3);
  Release();

  Restart();
  EXPECT_EQ(store->GetInt("MANICURE_STEP"), 2);
  ASSERT_EQ(Controller::Level()->GetManicureStep()->name, Manicure().nailCliping.name);
  for (const HandFingerStatus& f : Manicure().handFingers) {
    EXPECT_FALSE(f.nailClipped) << "finger " << f.fingerIndex << ": a clip not finished is not kept";
  }
  for (int k = 0; k < 5; ++k) {
    EXPECT_FALSE(Finger(k).cuttableNailView->IsCut());
    EXPECT_TRUE(Finger(k).CuttableNailCollider()->Enabled());
    EXPECT_TRUE(Finger(k).indicatorAnim->ActiveSelf());
  }
  for (const auto& dart : Manicure().manicureView->fullHandView->handDarts) {
    EXPECT_FALSE(dart->gameObject().ActiveSelf()) << "the sanitising step stays done";
  }
  NailCliperView* fresh = ToolView<NailCliperView>();
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->totalNailToCut, 5);
}

}  // namespace

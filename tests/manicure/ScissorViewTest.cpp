// The hangnail scissors on Amelia's hangnail step: a snip at the first touch, the shut moment
// after it, the loose bit falling, the camera moving on when a finger is done, and a finger that
// has nothing left to cut.
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "core/FingerView.hpp"
#include "core/ManicureController.hpp"
#include "core/ManicureView.hpp"
#include "manicure/HangnailView.hpp"
#include "manicure/HangnailsView.hpp"
#include "manicure/ScissorView.hpp"
#include "manicure/ToolStepFixture.hpp"
#include "manicure/UIManicureView.hpp"
#include "platform/Collider2D.hpp"
#include "platform/Haptics.hpp"
#include "platform/Rigidbody2D.hpp"
#include "platform/SpriteRenderer.hpp"

namespace {

// Amelia (level 3) at her hangnail step, the second of her manicure: two hangnails a finger.
class Scissors : public ToolStepFixture {
 protected:
  static constexpr int kHangnailStep = 2;

  // The closing assert ties the stored step number to the hangnail step. A fatal failure in SetUp
  // keeps the test body from running, so no test goes on at the wrong step.
  void SetUp() override {
    ToolStepFixture::SetUp();
    StartAt(3, 2, kHangnailStep);
    ASSERT_EQ(Manicure().CurrentManicureStep()->name, Manicure().hangnailRemoving.name);
  }

  // Throws instead of asserting, because gtest's ASSERT macros need a void function and this one
  // returns a reference; gtest reports the exception as a failed test.
  ScissorView& ZoomAndTakeScissors(int k) {
    TapFinger(k);
    engine::GameObject* tool = ToolAt(0);
    ScissorView* scissors = tool ? tool->GetComponent<ScissorView>() : nullptr;
    if (!scissors) throw std::runtime_error("no scissors after the zoom onto finger " + std::to_string(k + 1));
    return *scissors;
  }
  HangnailView& Hangnail(int k, int i) {
    return *Finger(k).hangnailsView->hangnails[static_cast<size_t>(i)]->GetComponent<HangnailView>();
  }
  glm::vec2 At(HangnailView& h) { return glm::vec2(h.transform().Position()); }
  // A hangnail counts as cut here once its collider is disabled, so the fading and falling sprites
  // that follow have no part in it.
  bool Cut(HangnailView& h) { return !h.GetComponent<engine::CircleCollider2D>()->Enabled(); }
  bool Done(int k) { return Manicure().handFingers[static_cast<size_t>(k)].hangNail; }
  // Holds the scissors with the blades on hangnail i of finger k until it is cut.
  bool Snip(ScissorView& scissors, int k, int i, int maxSteps = 200) {
    // The target is read once, before the first step. A hangnail already cut gives true without
    // moving the scissors, and the default 200 steps allow 4 s of game time.
    HangnailView& h = Hangnail(k, i);
    return SteerUntil(scissors.gameObject(), *scissors.rayPoint, At(h), [&] { return Cut(h); }, maxSteps);
  }
  // Keeps holding the scissors where they are (while they last).
  void Hold(ScissorView& scissors, int steps) {
    // The scissors may be destroyed during the hold, so the handle is tested before each use of
    // the reference.
    engine::Handle<ScissorView> alive(&scissors);
    for (int i = 0; i < steps; ++i) {
      if (!alive) {
        Step();
        continue;
      }
      // Aiming the tip at its own position cancels the offset in Steer: with the tip at (1, 3) and
      // the origin at (1, 2) the pointer goes to (1, 3) - (0, 1) = (1, 2), the origin itself.
      Steer(scissors.gameObject(), *scissors.rayPoint, glm::vec2(scissors.rayPoint->Position()));
    }
  }
};

TEST_F(Scissors, EachHangnailGoesAtTheFirstTouchAndTheFingerIsDoneWithItsLast) {
  ScissorView& scissors = ZoomAndTakeScissors(1);
  EXPECT_EQ(scissors.hangnailsView.Get(), Finger(1).hangnailsView.Get());
  EXPECT_EQ(scissors.hangnailCount, 2);
  EXPECT_FALSE(scissors.open->ActiveSelf()) << "resting shut";
  EXPECT_TRUE(scissors.close->ActiveSelf());
  EXPECT_TRUE(scissors.indicator->ActiveSelf());
  // Emptied before the pick-up, so that the single pulse counted later shows that neither grabbing
  // nor opening adds one.
  engine::Haptics::ClearRecent();

  Grab(scissors.gameObject());
  Step();
  EXPECT_TRUE(scissors.open->ActiveSelf()) << "picked up, they open";
  EXPECT_FALSE(scissors.indicator->ActiveSelf());
  // The right one first: the scissors come from the pool point at the bottom right.
  ASSERT_TRUE(Snip(scissors, 1, 1));
  HangnailView& first = Hangnail(1, 1);
  EXPECT_EQ(scissors.hangnailCount, 1);
  EXPECT_TRUE(scissors.hangnailCutted);
  EXPECT_TRUE(scissors.close->ActiveSelf()) << "they snip shut";
  EXPECT_EQ(first.fallPart->GetComponent<engine::Rigidbody2D>()->gravityScale, 1.0f);
  EXPECT_FALSE(Done(1));
  EXPECT_EQ(engine::Haptics::Recent().size(), 1u);

  // Straight onto the other one: the blades are over it well within the 0.2 s the scissors stay
  // shut, and it goes only once they have opened again.
  const glm::vec2 fallFrom(first.fallPart->transform().Position());
  HangnailView& second = Hangnail(1, 0);
  // Steps count from the snip just made; over keeps the first step at which the blades were on the
  // uncut hangnail, -1 for none.
  int steps = 0, over = -1;
  while (!Cut(second) && steps < 100) {
    Steer(scissors.gameObject(), *scissors.rayPoint, At(second));
    ++steps;
    const bool onIt = glm::length(glm::vec2(scissors.rayPoint->Position()) - At(second)) < 0.1f;
    if (over < 0 && !Cut(second) && onIt) over = steps;
  }
  ASSERT_TRUE(Cut(second));
  ASSERT_GE(over, 0);
  // At 0.02 s a step, 0.2 s is 10 steps. Arriving before step 9 with the cut no earlier than step
  // 10 shows that the shut scissors, not the distance, caused the delay.
  EXPECT_LT(over, 9);
  EXPECT_GE(steps, 10) << "no second snip within the 0.2 s the scissors stay shut";
  EXPECT_EQ(scissors.hangnailCount, 0);
  EXPECT_TRUE(Done(1));
  EXPECT_LT(first.fallPart->transform().Position().y, fallFrom.y - 0.05f) << "the loose bit drops";

  // fingerIndex counts from 1 while Finger() counts from 0, so 2 is still Finger(1). Five steps
  // after the snip the move is not due; 15 steps after it, it has happened.
  StepSeconds(0.1);
  EXPECT_EQ(Manicure().fingerIndex, 2) << "not before 0.2 s";
  StepSeconds(0.2);
  EXPECT_EQ(Manicure().fingerIndex, 1) << "on to the first finger that still has hangnails";
  EXPECT_EQ(scissors.hangnailsView.Get(), Finger(0).hangnailsView.Get());
  EXPECT_EQ(scissors.hangnailCount, 2);
  // One second after the second snip.
  StepSeconds(0.7);
  // The fades run one after the other, 0.8 + 0.5 = 1.3 s: at 1.0 s the loose part is still partly
  // visible, at 1.4 s it is gone too.
  engine::SpriteRenderer* stays = second.stackPart->GetComponent<engine::SpriteRenderer>();
  engine::SpriteRenderer* falls = second.fallPart->GetComponent<engine::SpriteRenderer>();
  EXPECT_NEAR(stays->color.a, 0.0f, 1e-3f) << "the part that stays fades over 0.8 s";
  EXPECT_GT(falls->color.a, 0.0f) << "then the loose part, over 0.5 s";
  StepSeconds(0.4);
  EXPECT_NEAR(falls->color.a, 0.0f, 1e-3f);
  EXPECT_EQ(StoredManicureStep(), kHangnailStep);
}

TEST_F(Scissors, OnAFingerWithNoHangnailsLeftTheyCutNothingAndWait) {
  Manicure().handFingers[2].hangNail = true;
  Finger(2).UpdateFinger(true);
  ASSERT_FALSE(Finger(2).hangnailsView->gameObject().ActiveSelf());
  ScissorView& scissors = ZoomAndTakeScissors(2);
  EXPECT_FALSE(scissors.indicator->ActiveSelf()) << "nothing to cut here: no hint";
  engine::Haptics::ClearRecent();
  Grab(scissors.gameObject());
  // All over the nail and its sides, where the hangnails were.
  for (float x : {-0.25f, 0.0f, 0.25f}) {
    const glm::vec2 at(Finger(2).transform().TransformPoint({x, -0.3f, 0.0f}));
    // 30 steps are 0.6 s at each spot, well past the 0.2 s of a snip, so a cut would have had time
    // to show.
    for (int i = 0; i < 30; ++i) Steer(scissors.gameObject(), *scissors.rayPoint, at);
  }
  EXPECT_FALSE(scissors.hangnailCutted);
  EXPECT_TRUE(engine::Haptics::Recent().empty());
  Release();
  Seconds(1.0);
  EXPECT_EQ(Manicure().fingerIndex, 3) << "the camera stays";
  EXPECT_FALSE(scissors.indicator->ActiveSelf()) << "put down on a done finger, still no hint";
  EXPECT_EQ(StoredManicureStep(), kHangnailStep);
  EXPECT_FALSE(Manicure().CurrentManicureStep()->isComplete);
}

TEST_F(Scissors, ANeighboursHangnailAtTheScreensEdgeIsLeftAlone) {
  ScissorView& scissors = ZoomAndTakeScissors(2);
  Grab(scissors.gameObject());
  HangnailView& neighbour = Hangnail(3, 0);
  for (int i = 0; i < 80; ++i) Steer(scissors.gameObject(), *scissors.rayPoint, At(neighbour));
  // Without this check the uncut hangnail below could just mean that the blades never got there in
  // the 80 steps (1.6 s).
  ASSERT_LT(glm::length(glm::vec2(scissors.rayPoint->Position()) - At(neighbour)), 0.05f) << "within reach";
  EXPECT_FALSE(Cut(neighbour));
  EXPECT_EQ(scissors.hangnailCount, 2);
}

TEST_F(Scissors, AFingerLeftHalfDoneIsFinishedAfterZoomingOutAndBackIn) {
  ScissorView& scissors = ZoomAndTakeScissors(0);
  Grab(scissors.gameObject());
  ASSERT_TRUE(Snip(scissors, 0, 1));
  ASSERT_EQ(scissors.hangnailCount, 1);
  Hold(scissors, 15);
  Release();
  UIManicureView* screen = UIManicureView::instance.Get();
  engine::GameObject* back = screen && screen->fingerViewUI() ? Find(*screen->fingerViewUI(), "BackButton") : nullptr;
  ASSERT_NE(back, nullptr);
  Tap(back->GetComponent<engine::UIRect>()->ScreenPosition());
  Seconds(1.2);
  EXPECT_FALSE(Manicure().manicureView->isZoomedIn);

  // Fetched anew, since laying out the tools after a zoom replaces the old ones and the first
  // reference must not be used again.
  ScissorView& again = ZoomAndTakeScissors(0);
  EXPECT_EQ(again.hangnailCount, 1) << "only the hangnail still there is counted";
  Grab(again.gameObject());
  ASSERT_TRUE(Snip(again, 0, 0));
  EXPECT_TRUE(Done(0));
  StepSeconds(0.3);
  EXPECT_EQ(Manicure().fingerIndex, 2);
}

TEST_F(Scissors, TheLastHangnailOfTheHandEndsTheStepWhileTheScissorsAreStillHeld) {
  for (int k = 0; k < 4; ++k) {
    Manicure().handFingers[static_cast<size_t>(k)].hangNail = true;
    Finger(k).UpdateFinger(true);
  }
  ScissorView& scissors = ZoomAndTakeScissors(4);
  Grab(scissors.gameObject());
  ASSERT_TRUE(Snip(scissors, 4, 1));
  Hold(scissors, 15);
  ASSERT_TRUE(Snip(scissors, 4, 0));
  // 5 steps are 0.1 s and the step stands; the 7 more make 0.24 s, past the 0.2 s at which it
  // ends.
  Hold(scissors, 5);
  EXPECT_EQ(StoredManicureStep(), kHangnailStep);
  Hold(scissors, 7);
  EXPECT_EQ(StoredManicureStep(), kHangnailStep + 1) << "0.2 s after the snip, still held";
  EXPECT_EQ(StageFinishes(kHangnailStep), 1);
  EXPECT_TRUE(engine->input().PointerHeld());
  for (int k = 0; k < 5; ++k) EXPECT_TRUE(Done(k));
}

}  // namespace

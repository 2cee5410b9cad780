// The cuticle machine on Isabella's cuticle step: the two stages under the two nozzles, the
// nozzle buttons, and the finger panel's moves from finger to finger and back to the hand.
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "core/Controller.hpp"
#include "core/FingerView.hpp"
#include "core/LevelController.hpp"
#include "layout/tools/CuticleMachineLayout.hpp"
#include "core/ManicureController.hpp"
#include "core/ManicureView.hpp"
#include "manicure/CuticleMachineView.hpp"
#include "manicure/CuticleView.hpp"
#include "manicure/ToolStepFixture.hpp"
#include "manicure/UICuticleView.hpp"
#include "manicure/UIManicureView.hpp"
#include "platform/Collider2D.hpp"
#include "platform/Haptics.hpp"

namespace {

// Isabella (level 2) at her cuticle step, the second of her manicure.
class CuticleMachine : public ToolStepFixture {
 protected:
  static constexpr int kCuticleStep = 2;

  void SetUp() override {
    ToolStepFixture::SetUp();
    StartAt(2, 1, kCuticleStep);
    ASSERT_EQ(Manicure().CurrentManicureStep()->name, Manicure().cuticleRemoving.name);
  }

  // Zooms onto finger k and takes the machine the pool lays beside it.
  CuticleMachineView& ZoomAndTakeMachine(int k) {
    TapFinger(k);
    CuticleMachineView* machine = CuticleMachineView::instance.Get();
    if (!machine) throw std::runtime_error("no cuticle machine after the zoom onto finger " + std::to_string(k + 1));
    return *machine;
  }
  CuticleView& Cuticle(int k) { return *Finger(k).cuticleView; }
  // Where the tip works the cuticle: its collider's centre.
  glm::vec2 CuticlePoint(int k) {
    auto* collider = Cuticle(k).GetComponent<engine::CircleCollider2D>();
    return glm::vec2(Cuticle(k).transform().TransformPoint(glm::vec3(collider->offset, 0.0f)));
  }
  // Holds the machine with its tip on finger k's cuticle until `done`.
  bool WorkUntil(CuticleMachineView& machine, int k, const std::function<bool()>& done, int maxSteps = 400) {
    return SteerUntil(machine.gameObject(), *machine.rayPoint, CuticlePoint(k), done, maxSteps);
  }
  int Stage(int k) { return Manicure().handFingers[static_cast<size_t>(k)].cuticleStage; }
  UICuticleView* Panel() {
    UIManicureView* screen = UIManicureView::instance.Get();
    return screen ? screen->GetComponentInChildren<UICuticleView>() : nullptr;
  }
  // Both stages of finger k, from the slim nozzle on, holding all along.
  void RemoveBothStages(CuticleMachineView& machine, int k) {
    ASSERT_TRUE(WorkUntil(machine, k, [&] { return Cuticle(k).isCuticle2; })) << "first stage on finger " << k + 1;
    ASSERT_TRUE(WorkUntil(machine, k, [&] { return Cuticle(k).allCuticleRemoved; })) << "second stage on finger " << k + 1;
  }
};

TEST_F(CuticleMachine, TheSlimNozzleTakesTheFullCuticleAndTheRoundOneTheRemainderThenTheCameraMovesOn) {
  CuticleMachineView& machine = ZoomAndTakeMachine(2);
  EXPECT_EQ(Manicure().fingerIndex, 3);
  EXPECT_EQ(machine.nozzle, CuticleMachineView::slimNozzle);
  EXPECT_EQ(machine.sr->sprite, machine.slimNozzleSprite);
  EXPECT_EQ(machine.cuticleView.Get(), &Cuticle(2));
  EXPECT_EQ(machine.totalCuticle, 5);
  engine::Haptics::ClearRecent();

  Grab(machine.gameObject());
  ASSERT_TRUE(WorkUntil(machine, 2, [&] { return machine.time > 0.0f; })) << "the tip reaches the cuticle";
  EXPECT_TRUE(machine.isDragging);
  EXPECT_TRUE(Cuticle(2).indicatorAnim->ActiveSelf()) << "the cuticle's hint shows while the machine is held";
  EXPECT_TRUE(machine.particleEffect->ActiveSelf());
  EXPECT_EQ(machine.sr->orderInLayer, CuticleMachineView::kWorkingNozzleOrder);

  ASSERT_TRUE(WorkUntil(machine, 2, [&] { return Cuticle(2).isCuticle2; }));
  EXPECT_EQ(Stage(2), 1);
  EXPECT_FALSE(Cuticle(2).allCuticleRemoved);
  EXPECT_TRUE(Cuticle(2).cuticle2->ActiveSelf()) << "the remainder shows under the fading cuticle";
  EXPECT_EQ(machine.time, 0.0f);
  EXPECT_EQ(machine.nozzle, CuticleMachineView::slimNozzle) << "the nozzle changes 0.4 s later";
  StepSeconds(0.5);
  EXPECT_EQ(machine.nozzle, CuticleMachineView::roundNozzle);
  EXPECT_EQ(machine.sr->sprite, machine.roundNozzleSprite);
  EXPECT_FALSE(Cuticle(2).cuticle1->ActiveSelf()) << "the full cuticle has faded out";

  ASSERT_TRUE(WorkUntil(machine, 2, [&] { return Cuticle(2).allCuticleRemoved; }));
  EXPECT_EQ(Stage(2), 2);
  EXPECT_EQ(machine.totalCuticle, 4);
  EXPECT_FALSE(Cuticle(2).GetComponent<engine::CircleCollider2D>()->Enabled()) << "a removed cuticle is not found again";
  EXPECT_FALSE(Cuticle(2).indicatorAnim->ActiveSelf());
  int vibrations = 0, successes = 0;
  for (const engine::HapticPulse& p : engine::Haptics::Recent()) {
    vibrations += p.kind == engine::HapticKind::Vibrate;
    successes += p.kind == engine::HapticKind::Success;
  }
  EXPECT_GT(vibrations, 40) << "the machine vibrates in every working step";
  EXPECT_EQ(successes, 2) << "one success pulse per stage";

  StepSeconds(0.5);
  EXPECT_EQ(machine.nozzle, CuticleMachineView::slimNozzle);
  EXPECT_EQ(Manicure().fingerIndex, 1) << "on to the first finger whose cuticle is not done";
  EXPECT_EQ(machine.cuticleView.Get(), &Cuticle(0));
  EXPECT_TRUE(Cuticle(0).indicatorAnim->ActiveSelf()) << "still held: the next cuticle's hint shows";
  Seconds(1.2);
  EXPECT_TRUE(CuticleMachineView::instance) << "the machine goes along from finger to finger";
  EXPECT_EQ(StoredManicureStep(), kCuticleStep);
}

TEST_F(CuticleMachine, TheWrongNozzleCountsNothingButKeepsTheTimeAndLeavingTheCuticleResetsIt) {
  CuticleMachineView& machine = ZoomAndTakeMachine(1);
  UICuticleView* panel = Panel();
  ASSERT_NE(panel, nullptr);
  Grab(machine.gameObject());
  ASSERT_TRUE(WorkUntil(machine, 1, [&] { return machine.time >= 0.3f; }));
  const float gathered = machine.time;

  // A second finger on the panel's round-nozzle button, the machine still held on the cuticle.
  panel->RoundNozzle();
  EXPECT_EQ(machine.nozzle, CuticleMachineView::roundNozzle);
  for (int i = 0; i < 40; ++i) Steer(machine.gameObject(), *machine.rayPoint, CuticlePoint(1));
  EXPECT_FLOAT_EQ(machine.time, gathered);
  EXPECT_FALSE(Cuticle(1).isCuticle2);
  EXPECT_EQ(Stage(1), 0);

  panel->SlimNozzle();
  ASSERT_TRUE(WorkUntil(machine, 1, [&] { return machine.time > gathered; }));
  // Off the cuticle, onto the bare nail above it.
  const glm::vec2 nail(Finger(1).transform().TransformPoint({0.0f, 0.2f, 0.0f}));
  for (int i = 0; i < 30; ++i) Steer(machine.gameObject(), *machine.rayPoint, nail);
  EXPECT_EQ(machine.time, 0.0f);
  EXPECT_FALSE(machine.particleEffect->ActiveSelf());
  EXPECT_FALSE(Cuticle(1).isCuticle2);
}

TEST_F(CuticleMachine, ReleasingPutsTheMachineDownTurnedAndSilentAndForgetsTheTime) {
  CuticleMachineView& machine = ZoomAndTakeMachine(0);
  Grab(machine.gameObject());
  // Picked up: upright and humming after half a second.
  for (int i = 0; i < 30; ++i) Steer(machine.gameObject(), *machine.rayPoint, CuticlePoint(0));
  ASSERT_GT(machine.time, 0.0f);
  ASSERT_FALSE(Cuticle(0).isCuticle2);
  EXPECT_NEAR(machine.transform().LocalEulerAngles().z, 0.0f, 0.1f);
  EXPECT_NEAR(machine.transform().LocalScale().x, 1.0f, 1e-3f);
  EXPECT_NEAR(machine.machineSound->volume, 1.0f, 1e-3f);
  Release();
  EXPECT_FALSE(machine.isDragging);
  EXPECT_EQ(machine.time, 0.0f);
  EXPECT_FALSE(Cuticle(0).indicatorAnim->ActiveSelf());
  StepSeconds(0.6);
  EXPECT_NEAR(machine.transform().LocalScale().x, 0.8f, 1e-3f);
  EXPECT_NEAR(machine.transform().LocalEulerAngles().z, 75.0f, 0.1f);
  EXPECT_NEAR(glm::length(machine.transform().LocalPosition()), 0.0f, 1e-3f) << "back on its pool point";
  EXPECT_NEAR(machine.machineSound->volume, 0.0f, 1e-3f);
}

TEST_F(CuticleMachine, OnAFingerWhoseFirstStageIsDoneTheMachineStartsWithTheRoundNozzle) {
  Manicure().handFingers[3].cuticleStage = 1;
  Finger(3).UpdateFinger(false);
  CuticleMachineView& machine = ZoomAndTakeMachine(3);
  EXPECT_EQ(machine.nozzle, CuticleMachineView::roundNozzle);
  EXPECT_EQ(machine.sr->sprite, machine.roundNozzleSprite);
  Grab(machine.gameObject());
  ASSERT_TRUE(WorkUntil(machine, 3, [&] { return Cuticle(3).allCuticleRemoved; }));
  EXPECT_EQ(Stage(3), 2);
}

TEST_F(CuticleMachine, TheRoundNozzleArrowShowsOnlyOnceEveryCuticleHasItsFirstStageDone) {
  CuticleMachineView& machine = ZoomAndTakeMachine(0);
  UICuticleView* panel = Panel();
  ASSERT_NE(panel, nullptr);
  Frame();
  EXPECT_FALSE(panel->roundNozzleArrow->ActiveSelf());
  EXPECT_FALSE(panel->slimeNozzleArrow->ActiveSelf());
  for (int k = 0; k < 4; ++k) Cuticle(k).isCuticle2 = true;
  Frame();
  EXPECT_FALSE(panel->roundNozzleArrow->ActiveSelf()) << "one cuticle is still full";
  Cuticle(4).isCuticle2 = true;
  Frame();
  EXPECT_TRUE(panel->roundNozzleArrow->ActiveSelf());

  // Pressing the button the arrow points at makes the round nozzle work on the remainder.
  engine::GameObject* button = Find(panel->gameObject(), "RoundNozzleButton");
  ASSERT_NE(button, nullptr);
  Tap(button->GetComponent<engine::UIRect>()->ScreenPosition());
  EXPECT_EQ(machine.nozzle, CuticleMachineView::roundNozzle);
  Frame();
  EXPECT_FALSE(panel->roundNozzleArrow->ActiveSelf());
  Grab(machine.gameObject());
  ASSERT_TRUE(WorkUntil(machine, 0, [&] { return machine.time > 0.0f; })) << "the round nozzle counts on a remainder";
}

TEST_F(CuticleMachine, TheMachineLeavesANeighboursCuticleAlone) {
  CuticleMachineView& machine = ZoomAndTakeMachine(2);
  Grab(machine.gameObject());
  // The machine held with its tip on the ring finger's cuticle while the camera is on the middle
  // finger: the stages are written to the record of the finger the camera is on, so the other
  // fingers' cuticles must stay out of reach (under their own tap targets).
  for (int i = 0; i < 80; ++i) Steer(machine.gameObject(), *machine.rayPoint, CuticlePoint(3));
  ASSERT_LT(glm::length(glm::vec2(machine.rayPoint->Position()) - CuticlePoint(3)), 0.05f);
  EXPECT_EQ(machine.time, 0.0f);
  EXPECT_FALSE(Cuticle(3).isCuticle2);
  EXPECT_EQ(Stage(2), 0);
  EXPECT_EQ(Stage(3), 0);
}

TEST_F(CuticleMachine, FiveSecondStagesInOneVisitEndTheStepAtOnceAndMoveOnByExactlyOneStep) {
  CuticleMachineView& machine = ZoomAndTakeMachine(0);
  engine::Handle<CuticleMachineView> alive(&machine);
  Grab(machine.gameObject());
  for (int k = 0; k < 5; ++k) {
    ASSERT_TRUE(alive);
    ASSERT_EQ(Manicure().fingerIndex, k + 1);
    RemoveBothStages(machine, k);
    if (k < 4) {
      StepSeconds(0.5);
      EXPECT_EQ(StoredManicureStep(), kCuticleStep);
      // The camera moves on to the next finger; the machine is carried along.
      StepSeconds(1.1);
    }
  }
  EXPECT_EQ(StoredManicureStep(), kCuticleStep + 1) << "the fifth removal ends the step in the same step";
  EXPECT_EQ(StageFinishes(kCuticleStep), 1);
  Release();
  Seconds(2.0);
  EXPECT_EQ(StoredManicureStep(), kCuticleStep + 1);
  EXPECT_EQ(StageFinishes(kCuticleStep), 1);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(Stage(k), 2);
  EXPECT_FALSE(alive) << "the machine is gone with the step";
}

TEST_F(CuticleMachine, AfterAZoomOutANewMachineStillEndsTheStepThroughThePanel) {
  // Two fingers with the first machine, then back to the whole hand.
  CuticleMachineView& first = ZoomAndTakeMachine(0);
  Grab(first.gameObject());
  RemoveBothStages(first, 0);
  StepSeconds(1.6);
  RemoveBothStages(first, 1);
  StepSeconds(0.5);
  Release();
  engine::Handle<CuticleMachineView> old(&first);
  UICuticleView* panel = Panel();
  ASSERT_NE(panel, nullptr);
  engine::GameObject* zoomOut = Find(panel->gameObject(), "ZoomOutButton");
  ASSERT_NE(zoomOut, nullptr);
  Tap(zoomOut->GetComponent<engine::UIRect>()->ScreenPosition());
  Seconds(1.2);
  EXPECT_FALSE(old) << "zooming out takes the machine away";
  EXPECT_FALSE(Manicure().manicureView->isZoomedIn);
  EXPECT_FALSE(Finger(0).cuticleView->gameObject().ActiveSelf()) << "removed cuticles are no longer drawn";
  EXPECT_EQ(StoredManicureStep(), kCuticleStep);

  // The three others with a new machine, which counts only its own three.
  CuticleMachineView& second = ZoomAndTakeMachine(2);
  EXPECT_EQ(second.totalCuticle, 5);
  Grab(second.gameObject());
  for (int k : {2, 3, 4}) {
    ASSERT_EQ(Manicure().fingerIndex, k + 1);
    RemoveBothStages(second, k);
    if (k == 4) {
      EXPECT_EQ(second.totalCuticle, 2);
      EXPECT_EQ(StoredManicureStep(), kCuticleStep) << "this machine has removed only three";
    }
    // The machine goes with the step at the last one: nothing of it is read from here on.
    StepSeconds(0.5);
    if (k < 4) StepSeconds(1.1);
  }
  EXPECT_EQ(StoredManicureStep(), kCuticleStep + 1) << "the panel finds no finger left and ends the step";
  EXPECT_EQ(StageFinishes(kCuticleStep), 1);
}

}  // namespace

namespace {

// Isabella's pedicure (her manicure done): the cuticle panel's zoom-out serves the toes too.
class CuticlePanelOnTheFoot : public GameSceneFixture {};

TEST_F(CuticlePanelOnTheFoot, ZoomingOutOfACompletePedicureStepMovesThePedicureOn) {
  seed = [](engine::Store& s) {
    s.SetInt("GAME_LEVEL", 2);
    s.SetInt("CLIENT_INDEX", 1);
    s.SetInt("MANICURE_STEP", 7);
    s.SetInt("MANICURE_COMPLETE", 1);
  };
  Start();
  PressPlay();
  ASSERT_TRUE(GlobalData::isPlayingPedicure);
  ASSERT_EQ(store->GetInt("PEDICURE_STEP"), 1);
  engine::GameObject& panel = engine->scene().Instantiate(CuticleMachineLayout::Panel());
  Frame();
  UICuticleView* view = panel.GetComponent<UICuticleView>();
  ASSERT_NE(view, nullptr);

  view->ZoomOut();
  Frame();
  EXPECT_EQ(store->GetInt("PEDICURE_STEP"), 1) << "an open step stays";
  Controller::Level()->GetPedicureStep()->isComplete = true;
  view->ZoomOut();
  Frame();
  EXPECT_EQ(store->GetInt("PEDICURE_STEP"), 2);
  const auto finishes = Analytics("stage_finish");
  ASSERT_FALSE(finishes.empty());
  EXPECT_EQ(finishes.back()["params"]["name"], "pedicure");
  EXPECT_EQ(store->GetInt("MANICURE_STEP"), 7) << "the manicure is left alone";
}

}  // namespace

/*
 * Checks how the hand view reacts to taps and zooms on the real game scene: which colliders are on
 * at each step, where the camera lands, when tools are laid out and how finger state reaches the
 * nails. Each test stores a step, loads the scene, presses Play and waits for the camera before it
 * acts. Camera moves run over frames, so results are read after SettleCamera, except where a move
 * is interrupted on purpose.
 */
#include <string>
#include <vector>

#include "CoreSceneFixture.hpp"

namespace {

struct FingerViewTest : CoreSceneFixture {
  // Starts Emma's manicure at `step` from the menu and lets the camera settle on the whole hand.
  void PlayAt(int step) {
    store->SetInt("MANICURE_STEP", step);
    Load();
    PressPlay();
    SettleCamera();
  }
  bool FingerOn(const FingerView& fv) const { return fv.FingerCollider()->Enabled(); }
  // Needs both nail colliders on; one of them off is enough for false.
  bool NailsOn(const FingerView& fv) const { return fv.NailCollider()->Enabled() && fv.CuttableNailCollider()->Enabled(); }
};

}  // namespace

TEST_F(FingerViewTest, WholeHandColliderStatesFollowTheStep) {
  struct Case {
    int step;  // Emma's list: 1 sanitise, 2 clip, 3 shape, 4 paint, 5 UV lamp
    bool fingerTargets;
  };
  for (const Case c : {Case{1, false}, Case{2, false}, Case{3, true}, Case{4, true}, Case{5, false}}) {
    SCOPED_TRACE(c.step);
    // Each case gets a freshly built scene, because PlayAt stores the step before loading;
    // TearDown at the end of the pass clears it for the next.
    SetUp();
    PlayAt(c.step);
    ASSERT_TRUE(GlobalData::isPlayingManicure);
    for (FingerView* fv : fingers) {
      EXPECT_EQ(FingerOn(*fv), c.fingerTargets);
      EXPECT_EQ(NailsOn(*fv), !c.fingerTargets);
    }
    EXPECT_EQ(camera->orthographicSize, 5.0f);
    TearDown();
  }
}

TEST_F(FingerViewTest, TapOnAWholeHandStepDoesNothing) {
  PlayAt(1);  // sanitising
  const glm::vec3 before = camera->transform().Position();
  TapFinger(*fingers[1]);
  SettleCamera();
  EXPECT_EQ(camera->transform().Position(), before);
  EXPECT_FALSE(view->isZoomedIn);
  // Fingers count from 1 here, so 0 means that none was chosen.
  EXPECT_EQ(manicure->fingerIndex, 0);
}

TEST_F(FingerViewTest, ZoomOntoAFingerThenAnotherKeepsSizeAndTools) {
  PlayAt(3);  // shaping, one finger at a time
  EXPECT_EQ(toolsMade, 0) << "a one-finger step shows no tools over the whole hand";
  TapFinger(*fingers[1]);
  SettleCamera();
  EXPECT_TRUE(view->isZoomedIn);
  // The array counts from 0 and fingerIndex from 1: fingers[1] is finger 2.
  EXPECT_EQ(manicure->fingerIndex, 2);
  EXPECT_FLOAT_EQ(camera->orthographicSize, fingers[1]->orthoSize);
  EXPECT_NEAR(glm::distance(camera->transform().Position(), fingers[1]->cameraPos), 0.0f, 1e-4f);
  EXPECT_FALSE(FingerOn(*fingers[1]));
  EXPECT_TRUE(NailsOn(*fingers[1]));
  EXPECT_EQ(toolsMade, 1);
  // The tools shrink with the view, whose full size is 5, so they keep their size on screen: an
  // orthoSize of 2.5 would give a scale of 0.5.
  EXPECT_NEAR(PoolerView::instance->transform().LocalScale().x, fingers[1]->orthoSize / 5.0f, 1e-4f);

  view->ZoomToHandNail(fingers[3], false);
  SettleCamera();
  EXPECT_EQ(manicure->fingerIndex, 4);
  // The size is still that of the first finger zoomed to; only the position follows the new one.
  EXPECT_FLOAT_EQ(camera->orthographicSize, fingers[1]->orthoSize);
  EXPECT_NEAR(glm::distance(camera->transform().Position(), fingers[3]->cameraPos), 0.0f, 1e-4f);
  EXPECT_EQ(toolsMade, 1);

  view->ShowFullHand();
  EXPECT_FALSE(view->isZoomedIn);
  EXPECT_EQ(PoolerView::instance->transform().LocalScale(), Vect::one);
  SettleCamera();
  EXPECT_FLOAT_EQ(camera->orthographicSize, 5.0f);
  EXPECT_NEAR(glm::distance(camera->transform().Position(), glm::vec3(0, 0, -10)), 0.0f, 1e-4f);
  for (FingerView* fv : fingers) EXPECT_TRUE(FingerOn(*fv));
}

TEST_F(FingerViewTest, ZoomOutDuringTheZoomLeavesTheToolsFullSize) {
  PlayAt(3);
  TapFinger(*fingers[0]);
  Seconds(0.2 * view->animTime);  // still on the way in
  // The flag turns true only once the camera has landed, though the size is already shrinking.
  ASSERT_FALSE(view->isZoomedIn);
  ASSERT_LT(camera->orthographicSize, 5.0f);
  view->ShowFullHand();
  // Long enough for the interrupted zoom to have landed too, so a leftover of it would show in the
  // checks below.
  SettleCamera();
  EXPECT_EQ(PoolerView::instance->transform().LocalScale(), Vect::one);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 5.0f);
  EXPECT_FALSE(view->isZoomedIn);
}

TEST_F(FingerViewTest, APaintedFingerShowsFlatColourAndGloss) {
  PlayAt(4);  // painting
  FingerView& fv = *fingers[2];
  // Two brush stamps on the nail, then the finger counts as painted in colour 1.
  for (int i = 0; i < 2; ++i) engine->scene().CreateObject("Stamp", *fv.nailView->brushSpawner);
  HandFingerStatus& status = manicure->handFingers[2];
  status.isPainted = true;
  status.nailColorIndex = 1;
  fv.UpdateFinger(true);
  Frame();
  EXPECT_EQ(fv.nailView->brushSpawner->transform().ChildCount(), 0);
  EXPECT_FLOAT_EQ(fv.nailView->OverlaySprite()->color.a, 0.8f);
  EXPECT_EQ(fv.nailView->NailColorSprite()->color, brush->brushColors[1]);
  EXPECT_FALSE(fv.indicatorAnim->ActiveSelf());
  // Finger 2 is still unpainted and keeps its indicator.
  EXPECT_TRUE(fingers[1]->indicatorAnim->ActiveSelf());
}

TEST_F(FingerViewTest, UnshapedNailsTakeTheChosenShapeOnlyOnceOneIsChosen) {
  PlayAt(3);
  EXPECT_FALSE(fingers[0]->cuttableNailView->Shape());
  manicure->SelectedShapeIndex = 2;
  // Passes the chosen shape on to the nails and records it in each finger's status, which is what
  // the last check reads.
  hand->UpdateFingers(false);
  EXPECT_EQ(fingers[0]->cuttableNailView->Shape(), manicure->nails[2]);
  EXPECT_EQ(manicure->handFingers[0].nailShapeIndex, 2);
}

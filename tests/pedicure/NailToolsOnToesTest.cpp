// The clipper and the file on the toes of Emma's pedicure: the clipper cuts the toe nail under
// its jaw on the whole front of the foot; the file needs no shape, shrinks a toe's mask by less
// per stroke, shows the finished toe at once and moves on toe by toe to the end of the step.
#include <string>

#include <gtest/gtest.h>

#include "../manicure/ToolSceneFixture.hpp"
#include "core/NailView.hpp"
#include "layout/NailLayout.hpp"
#include "manicure/CuttableNailView.hpp"
#include "manicure/NailCliperView.hpp"
#include "manicure/NailShapperView.hpp"
#include "manicure/UINailShapeView.hpp"
#include "pedicure/UIPedicureView.hpp"
#include "platform/Collider2D.hpp"
#include "platform/SpriteMask.hpp"

namespace {

class NailToolsOnToes : public ToolSceneFixture {
 protected:
  int ClippedToes() {
    int n = 0;
    for (const ToeFingerStatus& t : Pedicure().toeFingers) n += t.nailClipped ? 1 : 0;
    return n;
  }
  // Taps toe k on the whole foot and waits for the zoom (0.5 s) and the file's rise (0.5 s).
  NailShapperView* ZoomOntoToe(int k) {
    Tap(ScreenOf(Toe(k).transform().TransformPoint({0.0f, -0.15f, 0.0f})));
    Steps(40);
    return ToolView<NailShapperView>();
  }
  void RubStrokes(NailShapperView& file, int k, int strokes) {
    Grab(file.gameObject());
    Steps(12);
    const glm::vec3 offset = file.rayPoint->Position() - file.transform().Position();
    MovePointer(ScreenOf(ToeNailPoint(k, {0.0f, 0.1f}) - glm::vec3(glm::vec2(offset), 0.0f)));
    Steps(12);
    for (int n = 0; n < strokes; ++n) {
      for (int i = 0; i < 5; ++i) {
        rightward = !rightward;
        MovePointer(pointer + glm::vec2(rightward ? 20.0f : -20.0f, 0.0f));
        Steps(1);
      }
      Steps(8);
    }
  }
  bool rightward = false;
};

TEST_F(NailToolsOnToes, TheClipperCutsTheToeUnderItsJawAndFiveCutsEndTheStepOnRelease) {
  StartPedicureAt(2);
  ASSERT_EQ(Pedicure().CurrentPedicureStep()->name, Pedicure().nailCliping.name);
  NailCliperView* clipper = ToolView<NailCliperView>();
  ASSERT_NE(clipper, nullptr);
  Grab(clipper->gameObject());
  // Between two toes: the snap cuts nothing.
  HoldTipOn(clipper->gameObject(), *clipper->rayPoint, {0.0f, -2.5f, 0.0f}, 39);
  EXPECT_EQ(ClippedToes(), 0);
  for (int k : {4, 3, 2, 1, 0}) {
    SCOPED_TRACE("toe " + std::to_string(k + 1));
    HoldTipOn(clipper->gameObject(), *clipper->rayPoint, ToeNailPoint(k, {0.0f, 0.35f}), 39);
    EXPECT_TRUE(Pedicure().toeFingers[static_cast<size_t>(k)].nailClipped);
    EXPECT_TRUE(Toe(k).cuttableNailView->IsCut());
    EXPECT_FALSE(Toe(k).indicator->ActiveSelf()) << "the cut toe no longer asks";
  }
  EXPECT_TRUE(Pedicure().nailCliping.isComplete);
  for (int k = 0; k < 5; ++k) EXPECT_TRUE(Toe(k).CuttableNailCollider()->Enabled()) << "toe " << k + 1;
  EXPECT_EQ(store->GetInt("PEDICURE_STEP"), 2);
  Release();
  Steps(24);
  EXPECT_EQ(store->GetInt("PEDICURE_STEP"), 3);
}

TEST_F(NailToolsOnToes, TheFileNeedsNoShapeAndFinishesEachToeThenTheStep) {
  StartPedicureAt(3);
  ASSERT_EQ(Pedicure().CurrentPedicureStep()->name, Pedicure().nailShaping.name);
  NailShapperView* file = ZoomOntoToe(0);
  ASSERT_NE(file, nullptr);
  engine::GameObject* panel = UIPedicureView::instance->toeFingerViewUI();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(Find(*panel, "NailShopButton")->ActiveSelf()) << "toes take no shape of their own";
  EXPECT_FALSE(Find(*panel, "ShopArrow")->ActiveSelf());
  EXPECT_TRUE(file->isNailShapeSelected);

  // 1.2, 1.13, 1.06, then 0.99 finishes the toe.
  engine::Transform& mask = Toe(0).cuttableNailView->mask->transform();
  RubStrokes(*file, 0, 3);
  EXPECT_NEAR(mask.LocalScale().x, NailLayout::kFilingMaskScale - 3 * NailShapperView::kPedicureStroke, 1e-4f);
  EXPECT_FALSE(Pedicure().toeFingers[0].nailShaped);
  for (int i = 0; i < 5; ++i) {
    rightward = !rightward;
    MovePointer(pointer + glm::vec2(rightward ? 20.0f : -20.0f, 0.0f));
    Steps(1);
  }
  EXPECT_TRUE(Pedicure().toeFingers[0].nailShaped);
  EXPECT_TRUE(Toe(0).nailView->gameObject().ActiveSelf()) << "the finished toe shows at once";
  EXPECT_FALSE(Toe(0).cuttableNailView->gameObject().ActiveSelf());
  EXPECT_TRUE(Toe(0).particleEffect->ActiveSelf());
  Steps(8);
  EXPECT_EQ(Pedicure().fingerIndex, 2) << "on to the next toe";
  Release();
  Steps(24);

  for (int k : {1, 2, 3}) Pedicure().toeFingers[static_cast<size_t>(k)].nailShaped = true;
  panel->GetComponent<UINailShapeView>()->GoNextFinger();
  Steps(24);
  ASSERT_EQ(Pedicure().fingerIndex, 5);
  RubStrokes(*file, 4, 4);
  EXPECT_TRUE(Pedicure().toeFingers[4].nailShaped);
  EXPECT_EQ(store->GetInt("PEDICURE_STEP"), 4) << "the last toe ends the step";
}

TEST_F(NailToolsOnToes, AToeTappedRightAfterClippingEndsStillGetsItsFile) {
  StartPedicureAt(2);
  NailCliperView* clipper = ToolView<NailCliperView>();
  ASSERT_NE(clipper, nullptr);
  Grab(clipper->gameObject());
  for (int k : {4, 3, 2, 1, 0}) HoldTipOn(clipper->gameObject(), *clipper->rayPoint, ToeNailPoint(k, {0.0f, 0.35f}), 39);
  Release();
  for (int i = 0; i < 40 && store->GetInt("PEDICURE_STEP") == 2; ++i) Steps(1);
  ASSERT_EQ(store->GetInt("PEDICURE_STEP"), 3);
  // The step change slides the sides into place for 0.8 s; the toe is tapped at once and its
  // zoom lands before that.
  NailShapperView* file = ZoomOntoToe(1);
  Steps(24);
  EXPECT_TRUE(Front().isZoomedIn);
  EXPECT_EQ(ToolView<NailShapperView>(), file);
  EXPECT_NE(file, nullptr) << "the whole foot's layout, coming after the zoom, leaves the toe's file";
}

}  // namespace

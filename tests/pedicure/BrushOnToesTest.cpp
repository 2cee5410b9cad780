// The polish brush on the toes of Emma's pedicure: it paints the zoomed toe's nail (the toe's tap
// circle would otherwise catch its tip), the painting panel completes the pedicure's step over
// the toe records, and the pattern shop takes the pedicure table's pattern.
#include <string>

#include <gtest/gtest.h>

#include "../manicure/ToolSceneFixture.hpp"
#include "core/NailView.hpp"
#include "manicure/BrushController.hpp"
#include "manicure/BrushView.hpp"
#include "manicure/UIBrushView.hpp"
#include "pedicure/UIPedicureView.hpp"
#include "platform/Collider2D.hpp"
#include "screens/UIPatternButtionView.hpp"
#include "screens/UIPatternShopView.hpp"

namespace {

class BrushOnToes : public ToolSceneFixture {
 protected:
  // Taps toe k on the whole foot and waits for the zoom (0.5 s) and the brush's rise (0.5 s).
  void ZoomOntoToe(int k) {
    Tap(ScreenOf(Toe(k).transform().TransformPoint({0.0f, -0.15f, 0.0f})));
    Steps(40);
  }
  BrushView& Brush() { return *BrushView::instance.Get(); }
  UIBrushView* Panel() {
    return UIPedicureView::instance ? UIPedicureView::instance->GetComponentInChildren<UIBrushView>() : nullptr;
  }
  ToeFingerStatus& Record(int k) { return Pedicure().toeFingers[static_cast<size_t>(k)]; }
  int Stamps(int k) {
    int n = 0;
    for (engine::Transform* t : Toe(k).brushSpawner->transform().Children()) n += t->gameObject().IsDestroyRequested() ? 0 : 1;
    return n;
  }
  // `count` drag steps with the tip moving 0.02 along the toe's finished nail (its own box).
  void Stroke(int k, int count) {
    if (!Brush().isDragging) Brush().Dragging();
    for (int n = 0; n < count; ++n) {
      const int i = step++;
      const glm::vec3 at = Toe(k).nailView->transform().TransformPoint(
          {-0.14f + 0.02f * static_cast<float>(i % 15), -0.3f + 0.04f * static_cast<float>(i / 15 % 12), 0.0f});
      const glm::vec3 tip = Brush().rayPoint->Position();
      Brush().transform().SetPosition(Brush().transform().Position() + glm::vec3(glm::vec2(at - tip), 0.0f));
      Brush().Dragging();
    }
  }
  int step = 0;
};

TEST_F(BrushOnToes, TheBrushPaintsTheZoomedToeAndTheLastToeEndsTheStep) {
  StartPedicureAt(4);
  ASSERT_EQ(Pedicure().CurrentPedicureStep()->name, Pedicure().nailPaint.name);
  ZoomOntoToe(1);
  ASSERT_NE(BrushView::instance.Get(), nullptr);
  ASSERT_NE(Panel(), nullptr) << "the pedicure screen shows the painting panel";
  Controller::Brush()->brushColorIndex = 3;
  // The zoom has switched the toe's tap circle off; the brush does not count on it.
  Toe(1).TapCollider()->SetEnabled(true);
  Stroke(1, 70);
  EXPECT_FALSE(Toe(1).TapCollider()->Enabled()) << "the tap circle lies over the nail";
  EXPECT_EQ(Stamps(1), 70);
  EXPECT_FALSE(Record(1).isPainted);
  Stroke(1, 1);
  EXPECT_TRUE(Record(1).isPainted);
  EXPECT_EQ(Record(1).nailColorIndex, 3);
  EXPECT_EQ(Stamps(1), 71);
  for (int k : {0, 2, 3, 4}) EXPECT_FALSE(Record(k).isPainted);

  for (int k : {0, 2, 3, 4}) Record(k).isPainted = true;
  EXPECT_FALSE(Pedicure().nailPaint.isComplete);
  Stroke(1, 1);
  EXPECT_TRUE(Pedicure().nailPaint.isComplete);
  // Zooming out of a complete step moves on, storing the toes.
  Panel()->ZoomOut();
  Steps(40);
  EXPECT_EQ(store->GetInt("PEDICURE_STEP"), 5);
  EXPECT_EQ(store->GetInt("TOE_FINGER_2_COLOR"), 3);
}

TEST_F(BrushOnToes, APatternOnAToeComesFromThePedicureTable) {
  StartPedicureAt(4);
  ZoomOntoToe(3);
  BrushController& palette = *Controller::Brush();
  // Different tables here, so it shows which one the toe takes.
  palette.manicureNailPatterns = {palette.pedicureNailPatterns.back(), palette.pedicureNailPatterns.front()};
  Record(3).isPainted = true;
  UIBrushView* panel = Panel();
  ASSERT_NE(panel, nullptr);
  panel->OpenPatternShop();
  Steps(1);
  panel->uIPatternShopView->uIPatternButtionViews[1]->Select();
  EXPECT_TRUE(Record(3).hasNailPattern);
  EXPECT_EQ(Record(3).nailPatternIndex, 1);
  EXPECT_EQ(Record(3).nailPattern, palette.pedicureNailPatterns[1]);
  EXPECT_EQ(Toe(3).nailPattern->sprite, palette.pedicureNailPatterns[1]);
  EXPECT_FALSE(Record(2).hasNailPattern);
  EXPECT_FALSE(panel->uIPatternShopView->gameObject().ActiveSelf());
}

}  // namespace

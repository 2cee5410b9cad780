// The polish brush on the real game scene: stamps and the 71st-stamp rule, tip movement,
// brush sizes, the finger-to-finger moves of the painting panel, the colour chooser and the
// stored brush colour, and a restart during painting.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/NailView.hpp"
#include "layout/GameSceneFixture.hpp"
#include "manicure/BrushController.hpp"
#include "manicure/BrushView.hpp"
#include "manicure/DragController.hpp"
#include "manicure/UIBrushColorButton.hpp"
#include "manicure/UIBrushColorShopView.hpp"
#include "manicure/UIBrushView.hpp"
#include "manicure/UIManicureView.hpp"
#include "platform/SpriteRenderer.hpp"
#include "screens/UIPatternButtionView.hpp"
#include "screens/UIPatternShopView.hpp"

namespace {

// Emma at stored step 4, painting: clipping and shaping are done, finger n has shape n - 1.
class BrushScene : public GameSceneFixture {
 protected:
  void SetUp() override {
    GameSceneFixture::SetUp();
    seed = [this](engine::Store& s) {
      s.SetInt("MANICURE_STEP", 4);
      for (int n = 1; n <= 5; ++n) s.SetInt("FINGER_" + std::to_string(n) + "_SHAPE", n - 1);
      if (moreSeed) moreSeed(s);
    };
  }
  void Begin() {
    Start();
    PressPlay();
  }
  // Taps finger k (0..4) on the whole hand; the camera zooms, the brush rises beside the nail.
  void ZoomTo(int k) {
    Tap(glm::vec2(Camera().WorldToScreen(Finger(k).transform().TransformPoint({0.0f, -0.4f, 0.0f}))));
    Seconds(1.8);
  }

  BrushView& Brush() { return *BrushView::instance.Get(); }
  BrushController& Palette() { return *Controller::Brush(); }
  UIBrushView& Panel() { return *UIManicureView::instance->GetComponentInChildren<UIBrushView>(); }
  HandFingerStatus& Record(int k) { return Manicure().handFingers[static_cast<size_t>(k)]; }
  NailView& Nail(int k) { return *Finger(k).nailView; }
  std::vector<engine::GameObject*> Stamps(int k) {
    std::vector<engine::GameObject*> out;
    for (engine::Transform* t : Nail(k).brushSpawner->transform().Children()) {
      if (!t->gameObject().IsDestroyRequested()) out.push_back(&t->gameObject());
    }
    return out;
  }
  bool Shown(const engine::Handle<engine::Button>& b) { return b && b->gameObject().ActiveSelf(); }

  // Puts the brush tip at `world` (the brush keeps its turn, so the whole brush moves).
  void TipTo(glm::vec2 world) {
    const glm::vec3 tip = Brush().rayPoint->Position();
    Brush().transform().SetPosition(Brush().transform().Position() + glm::vec3(world - glm::vec2(tip), 0.0f));
  }
  // A point of nail k's own box (0.6 x 1.2 around its centre) in the world.
  glm::vec2 OnNail(int k, glm::vec2 local) { return glm::vec2(Nail(k).transform().TransformPoint(glm::vec3(local, 0.0f))); }
  // `count` drag steps, each moving the tip 0.02 nail units further along a row of nail k; the
  // brush is picked up first where it lies (that first step only takes hold).
  void Stroke(int k, int count) {
    if (!Brush().isDragging) Brush().Dragging();
    for (int i = 0; i < count; ++i, ++strokeStep) {
      const int row = strokeStep / 15;
      const float x = -0.14f + 0.02f * static_cast<float>(row % 2 ? 14 - strokeStep % 15 : strokeStep % 15);
      TipTo(OnNail(k, {x, -0.4f + 0.05f * static_cast<float>(row % 12)}));
      Brush().Dragging();
    }
  }

  std::function<void(engine::Store&)> moreSeed;
  int strokeStep = 0;
};

struct StampCountCase {
  const char* name;
  int stamps;
  bool painted;
};

class BrushStampCount : public BrushScene, public ::testing::WithParamInterface<StampCountCase> {};

TEST_P(BrushStampCount, TheFingerIsPaintedOnlyPastSeventyStamps) {
  const StampCountCase& c = GetParam();
  Begin();
  ZoomTo(2);
  Palette().brushColorIndex = 5;
  Stroke(2, c.stamps);
  EXPECT_EQ(Brush().brushCount, c.stamps);
  EXPECT_EQ(static_cast<int>(Stamps(2).size()), c.stamps);
  EXPECT_EQ(Record(2).isPainted, c.painted);
  EXPECT_EQ(Record(2).nailColorIndex, c.painted ? 5 : 0);
  for (int k : {0, 1, 3, 4}) EXPECT_FALSE(Record(k).isPainted);
  // Each stamp lies at the tip, unturned on the turned finger, in the brush colour, one order
  // above the template, inside the nail's mask.
  engine::Transform& last = Stamps(2).back()->transform();
  EXPECT_NEAR(glm::length(glm::vec2(last.Position()) - glm::vec2(Brush().rayPoint->Position())), 0.0f, 1e-4f);
  EXPECT_NEAR(last.Position().z, 0.0f, 1e-5f);
  ASSERT_GT(std::abs(Finger(2).transform().EulerAngles().z), 0.5f);
  EXPECT_NEAR(std::abs(glm::dot(last.Rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f))), 1.0f, 1e-5f);
  engine::SpriteRenderer* art = Stamps(2).back()->GetComponentInChildren<engine::SpriteRenderer>();
  ASSERT_NE(art, nullptr);
  EXPECT_EQ(art->color, Palette().brushColors[5]);
  EXPECT_EQ(art->maskInteraction, engine::MaskInteraction::VisibleInsideMask);
  engine::GameObject& fresh = engine->scene().Instantiate(Brush().brushTemplate);
  EXPECT_EQ(art->orderInLayer, fresh.GetComponentInChildren<engine::SpriteRenderer>()->orderInLayer + 1);
}

INSTANTIATE_TEST_SUITE_P(ManicureBrush, BrushStampCount,
                         ::testing::Values(StampCountCase{"SeventyStampsLeaveItBare", 70, false},
                                           StampCountCase{"TheSeventyFirstPaintsIt", 71, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct TipMoveCase {
  const char* name;
  glm::vec2 from;  // nail-box points; x beyond 0.5 is on the skin beside the nail
  glm::vec2 to;
  bool stamps;
};

class BrushTipMove : public BrushScene, public ::testing::WithParamInterface<TipMoveCase> {};

TEST_P(BrushTipMove, OnlyAMoveOverTheNailLongerThanTheSpacingStamps) {
  const TipMoveCase& c = GetParam();
  Begin();
  ZoomTo(2);
  // The nail box has no scale on the middle finger: nail units are world units.
  ASSERT_NEAR(Nail(2).transform().LossyScale().x, 1.0f, 1e-4f);
  TipTo(OnNail(2, c.from));
  Brush().Dragging();
  const size_t before = Stamps(2).size();
  const int countBefore = Brush().brushCount;
  TipTo(OnNail(2, c.to));
  Brush().Dragging();
  EXPECT_EQ(Stamps(2).size() - before, c.stamps ? 1u : 0u);
  EXPECT_EQ(Brush().brushCount - countBefore, c.stamps ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    ManicureBrush, BrushTipMove,
    ::testing::Values(TipMoveCase{"JustLongerThanTheSpacing", {0.0f, -0.2f}, {0.0081f, -0.2f}, true},
                      TipMoveCase{"JustShorterThanTheSpacing", {0.0f, -0.2f}, {0.0078f, -0.2f}, false},
                      TipMoveCase{"TipHeldStill", {0.0f, -0.2f}, {0.0f, -0.2f}, false},
                      TipMoveCase{"MovingOverTheSkin", {0.6f, -0.2f}, {0.7f, -0.2f}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BrushScene, AStrokeByTheFingerPaintsTheNailAndLettingGoPutsTheBrushBack) {
  Begin();
  ZoomTo(1);
  engine::Transform& brush = Brush().transform();
  const glm::vec2 grip = glm::vec2(Camera().WorldToScreen(brush.Position()));
  engine->input().PushPointerDown(grip);
  Frame();
  ASSERT_TRUE(Controller::instance->dragController()->isDragging);
  // The finger sweeps the nail, aiming so the trailing tip follows the rows.
  for (int i = 0; i < 240 && !Record(1).isPainted; ++i) {
    const glm::vec2 offset = glm::vec2(Brush().rayPoint->Position()) - glm::vec2(brush.Position());
    const float s = 0.02f * static_cast<float>(i);
    const float x = std::fmod(s, 0.56f) < 0.28f ? -0.14f + std::fmod(s, 0.28f) : 0.14f - std::fmod(s, 0.28f);
    const glm::vec2 aim = OnNail(1, {x, -0.4f + 0.05f * static_cast<float>(static_cast<int>(s / 0.28f) % 12)}) - offset;
    engine->input().PushPointerMove(glm::vec2(Camera().WorldToScreen(glm::vec3(aim, 0.0f))));
    Frame();
  }
  EXPECT_TRUE(Record(1).isPainted);
  EXPECT_GT(Stamps(1).size(), 70u);
  EXPECT_TRUE(Stamps(2).empty()) << "only the nail under the tip gets paint";
  EXPECT_EQ(Record(1).nailColorIndex, Palette().brushColorIndex);
  EXPECT_TRUE(Panel().patternUIButton->interactable) << "a painted finger can take a pattern";
  EXPECT_TRUE(Panel().patternArrow->ActiveSelf());
  EXPECT_NEAR(brush.LocalScale().x, 1.0f, 1e-3f);

  engine->input().PushPointerUp(grip);
  Seconds(0.5);
  EXPECT_NEAR(brush.LocalScale().x, 0.8f, 1e-3f);
  EXPECT_NEAR(brush.LocalEulerAngles().z, 50.0f, 0.1f);
  EXPECT_NEAR(glm::length(brush.LocalPosition()), 0.0f, 1e-3f);
}

struct SizeCase {
  int index;
  int expected;  // 0: unchanged (the smallest, which a fresh brush has)
};

class BrushSizes : public BrushScene, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(BrushSizes, ThreeSizesAndAnyOtherIndexKeepsTheSize) {
  Begin();
  ZoomTo(2);
  BrushController& palette = Palette();
  ASSERT_NE(palette.brushSize1, palette.brushSize3);
  Panel().ChangeBrushSize(GetParam().index);
  const float sizes[] = {palette.brushSize1, palette.brushSize1, palette.brushSize2, palette.brushSize3};
  const float want = sizes[GetParam().expected];
  EXPECT_FLOAT_EQ(palette.brushSize, want);
  Stroke(2, 2);
  EXPECT_FLOAT_EQ(Stamps(2).back()->transform().LocalScale().x, want);
}

INSTANTIATE_TEST_SUITE_P(ManicureBrush, BrushSizes,
                         ::testing::Values(SizeCase{0, 0}, SizeCase{1, 1}, SizeCase{2, 2}, SizeCase{3, 3}, SizeCase{4, 0}),
                         [](const auto& info) { return "Index" + std::to_string(info.param.index); });

TEST_F(BrushScene, TheButtonsFollowTheFingerAndTheEndsDoNotMove) {
  Begin();
  ZoomTo(0);
  UIBrushView& panel = Panel();
  struct Expect {
    bool next, previous;
  };
  const Expect along[] = {{true, false}, {true, true}, {true, true}, {true, true}, {false, true}};
  EXPECT_EQ(Shown(panel.next), along[0].next);
  EXPECT_EQ(Shown(panel.previous), along[0].previous);
  // PreviousFinger on the first finger stays, but still starts the count again.
  Stroke(0, 5);
  const glm::vec3 onFirst = Camera().transform().Position();
  panel.PreviousFinger();
  Seconds(1.2);
  EXPECT_EQ(Manicure().fingerIndex, 1);
  EXPECT_EQ(Brush().brushCount, 0);
  EXPECT_NEAR(glm::length(Camera().transform().Position() - onFirst), 0.0f, 1e-4f);
  for (int k = 1; k < 5; ++k) {
    SCOPED_TRACE("finger " + std::to_string(k + 1));
    panel.NextFinger();
    Seconds(1.2);
    EXPECT_EQ(Manicure().fingerIndex, k + 1);
    EXPECT_EQ(UIManicureView::instance->GetComponentInChildren<UIBrushView>(), &panel) << "the same panel goes along";
    EXPECT_EQ(Shown(panel.next), along[k].next);
    EXPECT_EQ(Shown(panel.previous), along[k].previous);
    EXPECT_FALSE(Shown(panel.finish));
  }
  // NextFinger on the fifth stays too.
  Stroke(4, 3);
  const glm::vec3 onFifth = Camera().transform().Position();
  panel.NextFinger();
  Seconds(1.2);
  EXPECT_EQ(Manicure().fingerIndex, 5);
  EXPECT_EQ(Brush().brushCount, 0);
  EXPECT_NEAR(glm::length(Camera().transform().Position() - onFifth), 0.0f, 1e-4f);
  EXPECT_FALSE(Shown(panel.next));
}

TEST_F(BrushScene, PaintingTheLastBareFingerOnTheFifthCompletesTheStepAndShowsFinish) {
  Begin();
  for (int k = 0; k < 4; ++k) Record(k).isPainted = true;
  ZoomTo(4);
  UIBrushView& panel = Panel();
  EXPECT_FALSE(Shown(panel.finish));
  Stroke(4, 70);
  EXPECT_FALSE(Manicure().nailPaint.isComplete);
  Stroke(4, 1);
  EXPECT_TRUE(Manicure().nailPaint.isComplete);
  EXPECT_TRUE(Shown(panel.finish)) << "at once, on the fifth finger";
  // Finish moves on to the lamp and stores the fingers' colours.
  Palette().brushColorIndex = 2;
  Stroke(4, 1);
  panel.Finish();
  Seconds(1.2);
  EXPECT_EQ(store->GetInt("MANICURE_STEP"), 5);
  EXPECT_EQ(store->GetInt("FINGER_5_COLOR"), 2) << "a stamp after painting writes the colour again";
  EXPECT_EQ(BrushView::instance.Get(), nullptr) << "the brush goes with the zoom-out";
}

TEST_F(BrushScene, ZoomingOutOfAnUnfinishedStepReturnsToTheHandAndLeavesThePaint) {
  Begin();
  ZoomTo(3);
  Stroke(3, 71);
  Panel().ZoomOut();
  Seconds(1.5);
  EXPECT_FALSE(Manicure().manicureView->isZoomedIn);
  EXPECT_EQ(store->GetInt("MANICURE_STEP"), 4);
  // The painted finger shows its flat colour; its stamps are gone.
  EXPECT_TRUE(Stamps(3).empty());
  EXPECT_EQ(Nail(3).NailColorSprite()->color, Palette().BrushColor());
  EXPECT_FALSE(Finger(3).indicatorAnim->ActiveSelf());
  EXPECT_TRUE(Finger(0).indicatorAnim->ActiveSelf());
  // A new zoom brings a new brush, counting from nothing.
  ZoomTo(0);
  ASSERT_NE(BrushView::instance.Get(), nullptr);
  EXPECT_EQ(Brush().brushCount, 0);
}

TEST_F(BrushScene, AChosenColourIsStoredClosesTheChooserAndSurvivesARestart) {
  Begin();
  ZoomTo(2);
  // The finger next door was painted before, in the second colour.
  Record(1).isPainted = true;
  Record(1).nailColorIndex = 1;
  const int before = 1;
  UIBrushView& panel = Panel();
  panel.OpenShop();
  auto* chooser = panel.uIBrushColorShopView.Get();
  ASSERT_TRUE(chooser->gameObject().ActiveSelf());
  ASSERT_EQ(chooser->uIBrushColorButton.size(), Palette().brushColors.size());
  UIBrushColorButton& pick = *chooser->uIBrushColorButton[6];
  Frame();
  EXPECT_EQ(pick.colorImage->color, Palette().brushColors[6]) << "each button shows its colour";
  ASSERT_NE(Palette().brushColorIndex, 6);
  EXPECT_TRUE(chooser->uIBrushColorButton[static_cast<size_t>(Palette().brushColorIndex)]->selected->ActiveSelf());
  EXPECT_FALSE(pick.selected->ActiveSelf());
  pick.Select();
  EXPECT_EQ(Palette().brushColorIndex, 6);
  EXPECT_EQ(store->GetInt("BRUSH_COLOR"), 6);
  EXPECT_FALSE(chooser->gameObject().ActiveSelf());
  // A painted finger keeps its colour (and shows it, redrawn flat) until it is painted on.
  EXPECT_EQ(Record(1).nailColorIndex, before);
  EXPECT_EQ(Nail(1).NailColorSprite()->color, Palette().brushColors[static_cast<size_t>(before)]);
  Stroke(2, 3);
  EXPECT_EQ(Stamps(2).back()->GetComponentInChildren<engine::SpriteRenderer>()->color, Palette().brushColors[6]);

  // The game starts again from the store: painting resumes, the nails keep their shapes, nothing
  // is painted yet (paint is stored when the step ends) and the brush has the chosen colour.
  engine->LoadSceneNow(GameScene::kIndex);
  Frame();
  PressPlay();
  EXPECT_EQ(Controller::Level()->GetManicureStep()->name, "NailPaint");
  EXPECT_EQ(Palette().brushColorIndex, 6);
  for (int k = 0; k < 5; ++k) {
    EXPECT_TRUE(Record(k).nailShaped);
    EXPECT_EQ(Record(k).nailShapeIndex, k);
    EXPECT_FALSE(Record(k).isPainted);
    EXPECT_TRUE(Stamps(k).empty());
    EXPECT_TRUE(Finger(k).indicatorAnim->ActiveSelf());
  }
}

TEST_F(BrushScene, ARestartAfterPaintingBringsBackEveryFingersColourAndPattern) {
  Begin();
  ZoomTo(0);
  UIBrushView& panel = Panel();
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE("finger " + std::to_string(k + 1));
    Palette().brushColorIndex = k + 1;
    Stroke(k, 71);
    ASSERT_TRUE(Record(k).isPainted);
    if (k == 2) {
      panel.OpenPatternShop();
      Frame();
      panel.uIPatternShopView->uIPatternButtionViews[3]->Select();
    }
    if (k < 4) {
      panel.NextFinger();
      Seconds(1.2);
    }
  }
  ASSERT_TRUE(Shown(panel.finish));
  panel.Finish();
  Seconds(1.2);
  ASSERT_EQ(store->GetInt("MANICURE_STEP"), 5);

  engine->LoadSceneNow(GameScene::kIndex);
  Frame();
  PressPlay();
  EXPECT_EQ(Controller::Level()->GetManicureStep()->name, "UVLighting");
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE("finger " + std::to_string(k + 1));
    EXPECT_TRUE(Record(k).isPainted);
    EXPECT_EQ(Record(k).nailColorIndex, k + 1);
    EXPECT_EQ(Record(k).nailPatternIndex, k == 2 ? 3 : -1);
    EXPECT_EQ(Nail(k).NailColorSprite()->color, Palette().brushColors[static_cast<size_t>(k + 1)]);
    EXPECT_TRUE(Stamps(k).empty());
  }
}

struct StoredColorCase {
  const char* name;
  std::function<void(engine::Store&)> put;
  int index;
};

class BrushStoredColor : public BrushScene, public ::testing::WithParamInterface<StoredColorCase> {};

TEST_P(BrushStoredColor, TheBrushStartsWithTheStoredColourOrAValidOne) {
  moreSeed = GetParam().put;
  Begin();
  EXPECT_EQ(Palette().brushColorIndex, GetParam().index);
  EXPECT_EQ(store->GetInt("BRUSH_COLOR", -1), GetParam().index);
}

INSTANTIATE_TEST_SUITE_P(
    ManicureBrush, BrushStoredColor,
    ::testing::Values(StoredColorCase{"AbsentIsCreatedAsTheFirst", nullptr, 0},
                      StoredColorCase{"AStoredColour", [](engine::Store& s) { s.SetInt("BRUSH_COLOR", 3); }, 3},
                      StoredColorCase{"PastThePaletteIsRepaired", [](engine::Store& s) { s.SetInt("BRUSH_COLOR", 99); }, 0},
                      StoredColorCase{"NegativeIsRepaired", [](engine::Store& s) { s.SetInt("BRUSH_COLOR", -2); }, 0},
                      StoredColorCase{"TextIsRepaired", [](engine::Store& s) { s.SetString("BRUSH_COLOR", "rose"); }, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

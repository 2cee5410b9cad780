// The nail file and its panel on Emma's shaping step (one finger at a time): locked until a shape
// is chosen in the shop, strokes of sideways rubbing that shrink the filing mask, the move to the
// next finger and the end of the step, the one-time tutorial, and restarts.
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/NailView.hpp"
#include "layout/NailLayout.hpp"
#include "manicure/CuttableNailView.hpp"
#include "manicure/DragController.hpp"
#include "manicure/NailShapperView.hpp"
#include "manicure/UINailShapeView.hpp"
#include "platform/Collider2D.hpp"
#include "platform/ParticleSystem.hpp"
#include "platform/SpriteMask.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/ui/UIRect.hpp"
#include "screens/UINailShopView.hpp"
#include "ToolSceneFixture.hpp"

namespace {

class NailShapper : public ToolSceneFixture {
 protected:
  void SetUp() override {
    ToolSceneFixture::SetUp();
    StartAt(3);
    ASSERT_EQ(Controller::Level()->GetManicureStep()->name, Manicure().nailShaping.name);
  }

  // Taps finger k on the whole hand and waits for the zoom (1 s) to land and the file to rise
  // into place (0.5 s).
  void ZoomOnto(int k) {
    Tap(ScreenOf(Finger(k).transform().TransformPoint({0.0f, -0.4f, 0.0f})));
    Steps(52);
    file = ToolView<NailShapperView>();
    ASSERT_NE(file, nullptr);
    ASSERT_NE(Panel(), nullptr);
  }

  UINailShapeView* Panel() {
    engine::GameObject* ui = UIManicureView::instance ? UIManicureView::instance->fingerViewUI() : nullptr;
    return ui ? ui->GetComponent<UINailShapeView>() : nullptr;
  }
  engine::GameObject* InPanel(const std::string& name) { return Find(Panel()->gameObject(), name); }
  void TapUi(const std::string& name) {
    engine::GameObject* button = InPanel(name);
    ASSERT_NE(button, nullptr) << name;
    ASSERT_TRUE(button->ActiveInHierarchy()) << name;
    Tap(button->GetComponent<engine::UIRect>()->ScreenPosition());
  }
  void ChooseShape(int index) {
    TapUi("NailShopButton");
    TapUi("Shape" + std::to_string(index));
    Steps(1);
  }

  engine::GameObject& Tool() { return file->gameObject(); }
  int Current() const { return Controller::Manicure()->fingerIndex - 1; }
  engine::Transform& Mask(int k) { return Finger(k).cuttableNailView->mask->transform(); }
  glm::vec3 OnNail(int k) { return NailPoint(k, {0.0f, 0.1f}); }
  // Brings the held file's working point onto the current nail and holds it still there: once
  // the pick-up turn has ended (the file still beside the nail), the finger moves in one jump,
  // so no step on the nail rubs, and the stroke is measured from that place.
  void Settle() {
    Steps(12);
    const glm::vec3 offset = file->rayPoint->Position() - Tool().transform().Position();
    MovePointer(ScreenOf(OnNail(Current()) - glm::vec3(glm::vec2(offset), 0.0f)));
    Steps(12);
  }
  // Rubs sideways: each physics step the finger moves `dx` screen pixels, to and fro.
  void Rub(int steps, float dx = 20.0f) {
    for (int i = 0; i < steps; ++i) {
      rightward = !rightward;
      MovePointer(pointer + glm::vec2(rightward ? dx : -dx, 0.0f));
      Steps(1);
    }
  }
  // One stroke from a settled file: 0.125 s of rubbing and the step that takes the next start
  // point; then still until the shrink has ended.
  void Stroke() {
    Rub(5);
    Steps(8);
  }

  bool rightward = false;
  NailShapperView* file = nullptr;
};

TEST_F(NailShapper, TheFileRefusesToMoveBeforeAShapeIsChosen) {
  ZoomOnto(2);
  EXPECT_TRUE(InPanel("ShopArrow")->ActiveSelf()) << "the arrow points at the shop";
  const glm::vec3 resting = Tool().transform().Position();
  Grab(Tool());
  for (int i = 0; i < 20; ++i) {
    MovePointer(pointer + glm::vec2(-6.0f, 4.0f));
    Steps(1);
  }
  EXPECT_FALSE(Controller::instance->dragController()->isDragging) << "its grip is switched off";
  EXPECT_FALSE(file->isDragging);
  EXPECT_NEAR(glm::length(Tool().transform().Position() - resting), 0.0f, 1e-4f);
  EXPECT_NEAR(Mask(2).LocalScale().x, NailLayout::kFilingMaskScale, 1e-5f);
  Release();

  ChooseShape(3);
  EXPECT_EQ(Manicure().SelectedShapeIndex, 3);
  EXPECT_EQ(Manicure().handFingers[2].nailShapeIndex, 3);
  EXPECT_EQ(Finger(2).cuttableNailView->mask->sprite, Manicure().nails[3]);
  EXPECT_FALSE(InPanel("NailShop")->ActiveSelf()) << "choosing closes the shop";
  EXPECT_FALSE(InPanel("ShopArrow")->ActiveSelf());
  EXPECT_TRUE(file->isNailShapeSelected);

  Grab(Tool());
  for (int i = 0; i < 20; ++i) {
    MovePointer(pointer + glm::vec2(-6.0f, 4.0f));
    Steps(1);
  }
  EXPECT_TRUE(file->isDragging);
  EXPECT_GT(glm::length(Tool().transform().Position() - resting), 0.1f);
}

// Choices the shop refuses: the click sounds, nothing else changes and the shop stays open.
struct RefusedChoice {
  const char* name;
  bool clipped;
  int index;
};

void PrintTo(const RefusedChoice& c, std::ostream* os) { *os << c.name; }

class NailShopRefusals : public NailShapper, public ::testing::WithParamInterface<RefusedChoice> {};

TEST_P(NailShopRefusals, ChangeNothingAndKeepTheShopOpen) {
  const RefusedChoice c = GetParam();
  ZoomOnto(1);
  Manicure().handFingers[1].nailClipped = c.clipped;
  const engine::Sprite before = Finger(1).cuttableNailView->mask->sprite;
  TapUi("NailShopButton");
  engine::GameObject* shop = InPanel("NailShop");
  shop->GetComponent<UINailShopView>()->Select(c.index);
  Steps(1);
  EXPECT_EQ(Manicure().SelectedShapeIndex, -1);
  EXPECT_EQ(Manicure().handFingers[1].nailShapeIndex, 0);
  EXPECT_EQ(Finger(1).cuttableNailView->mask->sprite, before);
  EXPECT_TRUE(shop->ActiveSelf());
  EXPECT_FALSE(file->isNailShapeSelected);
}

INSTANTIATE_TEST_SUITE_P(Choices, NailShopRefusals,
                         ::testing::Values(RefusedChoice{"NailNotYetClipped", false, 4}, RefusedChoice{"PastTheLastShape", true, 5},
                                           RefusedChoice{"NegativeIndex", true, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Strokes that start at these mask scales, each shrink finished before the next stroke.
struct StrokeCase {
  const char* name;
  float start;
  int strokesToFinish;
};

void PrintTo(const StrokeCase& c, std::ostream* os) { *os << c.name; }

class NailShapperStrokes : public NailShapper, public ::testing::WithParamInterface<StrokeCase> {};

TEST_P(NailShapperStrokes, AStrokeThatStartsBelowScaleOneFinishesTheNail) {
  const StrokeCase c = GetParam();
  ZoomOnto(2);
  ChooseShape(0);
  Mask(2).SetLocalScale(glm::vec3(c.start));
  Grab(Tool());
  Settle();
  for (int n = 1; n <= c.strokesToFinish; ++n) {
    SCOPED_TRACE("stroke " + std::to_string(n));
    ASSERT_FALSE(Manicure().handFingers[2].nailShaped);
    Stroke();
    EXPECT_NEAR(Mask(2).LocalScale().x, c.start - 0.15f * static_cast<float>(n), 1e-4f);
  }
  EXPECT_TRUE(Manicure().handFingers[2].nailShaped);
  EXPECT_EQ(SuccessPulses(), 1);
  // A finished nail takes no more strokes.
  Rub(20);
  EXPECT_NEAR(Mask(2).LocalScale().x, c.start - 0.15f * static_cast<float>(c.strokesToFinish), 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Scales, NailShapperStrokes,
                         ::testing::Values(StrokeCase{"FromOnePointFive", 1.5f, 5}, StrokeCase{"FromExactlyOne", 1.0f, 2},
                                           StrokeCase{"FromJustBelowOne", 0.99f, 1},
                                           StrokeCase{"FromTheLayout", NailLayout::kFilingMaskScale, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NailShapper, QuickStrokesStartFromThePartlyShrunkMask) {
  ZoomOnto(2);
  ChooseShape(0);
  Mask(2).SetLocalScale(glm::vec3(1.5f));
  Grab(Tool());
  Settle();
  // Two strokes 0.156 s apart: the second cuts the first 0.2 s shrink short.
  Rub(10);
  Steps(8);
  const float s = Mask(2).LocalScale().x;
  EXPECT_LT(s, 1.5f - 0.15f);
  EXPECT_GT(s, 1.5f - 0.3f);
}

// Sideways movement since the last counted one decides whether a physics step rubs.
struct RubCase {
  const char* name;
  glm::vec2 move;
  bool counts;
};

void PrintTo(const RubCase& c, std::ostream* os) { *os << c.name; }

class NailShapperRubs : public NailShapper, public ::testing::WithParamInterface<RubCase> {};

TEST_P(NailShapperRubs, OnlyMoreThanTenPixelsSidewaysCounts) {
  const RubCase c = GetParam();
  ZoomOnto(2);
  ChooseShape(1);
  Grab(Tool());
  Settle();
  ASSERT_TRUE(file->mouseDown);
  ASSERT_FLOAT_EQ(file->time, 0.0f);
  MovePointer(pointer + c.move);
  Steps(1);
  EXPECT_FLOAT_EQ(file->time, c.counts ? static_cast<float>(kStep) : 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Moves, NailShapperRubs,
                         ::testing::Values(RubCase{"TenPixels", {10.0f, 0.0f}, false},
                                           RubCase{"TenAndAHalfPixels", {10.5f, 0.0f}, true},
                                           RubCase{"TenAndAHalfPixelsLeft", {-10.5f, 0.0f}, true},
                                           RubCase{"Vertical", {0.0f, 40.0f}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NailShapper, TheRaspAndTheDustComeWithRubbingAndGoWhenTheFileIsHeldStill) {
  ZoomOnto(2);
  ChooseShape(1);
  auto* rasp = Tool().GetComponent<engine::AudioSource>();
  auto* dust = file->particles->GetComponent<engine::ParticleSystem>();
  ASSERT_TRUE(rasp && dust);
  EXPECT_FLOAT_EQ(rasp->volume, 0.0f);
  EXPECT_TRUE(rasp->loop);
  Grab(Tool());
  Settle();
  Rub(3);
  EXPECT_GT(rasp->volume, 0.3f);
  EXPECT_TRUE(dust->IsEmitting()) << "from the first rubbing step";
  // Each still step starts the 0.1 s fade again from where it is: down by half a step.
  Steps(6);
  EXPECT_LT(rasp->volume, 0.03f);
  EXPECT_FALSE(dust->IsEmitting());
  EXPECT_GT(file->time, 0.0f) << "the stroke's time so far is kept";
}

TEST_F(NailShapper, ASlowPointerCountsOnceItIsFarEnoughFromTheLastCountedPlace) {
  ZoomOnto(2);
  ChooseShape(1);
  Grab(Tool());
  Settle();
  MovePointer(pointer + glm::vec2(6.0f, 0.0f));
  Steps(1);
  EXPECT_FLOAT_EQ(file->time, 0.0f);
  MovePointer(pointer + glm::vec2(6.0f, 0.0f));
  Steps(1);
  EXPECT_FLOAT_EQ(file->time, static_cast<float>(kStep)) << "12 px from where it was last counted";
}

TEST_F(NailShapper, AShapedNailMovesTheCameraToTheNextUnshapedFingerAndTheLastOneEndsTheStep) {
  ZoomOnto(0);
  ChooseShape(2);
  Grab(Tool());
  Settle();
  for (int n = 0; n < 3; ++n) Stroke();
  ASSERT_TRUE(Manicure().handFingers[0].nailShaped);
  Steps(8);
  EXPECT_EQ(Manicure().fingerIndex, 2) << "on to the first unshaped finger";
  EXPECT_EQ(store->GetInt(CONSTANT::NAIL_SHAPE_TUTORIAL), 1);
  Release();
  Steps(40);

  // The same file and panel serve the next fingers; the last one left is finger 4.
  for (int k : {1, 2, 4}) Manicure().handFingers[static_cast<size_t>(k)].nailShaped = true;
  UINailShapeView* panel = Panel();
  panel->GoNextFinger();
  Steps(40);
  ASSERT_EQ(Manicure().fingerIndex, 4);
  ASSERT_EQ(ToolView<NailShapperView>(), file);
  Grab(Tool());
  Settle();
  Stroke();
  Stroke();
  Rub(5);
  ASSERT_TRUE(Manicure().handFingers[3].nailShaped);
  EXPECT_EQ(store->GetInt("MANICURE_STEP"), 3);
  // 0.2 s after the finishing stroke, with the finger still down.
  Steps(7);
  EXPECT_EQ(store->GetInt("MANICURE_STEP"), 4);
  EXPECT_TRUE(Manicure().nailShaping.isComplete);
  EXPECT_EQ(store->GetInt("FINGER_1_SHAPE"), 2);
  EXPECT_EQ(store->GetInt("FINGER_4_SHAPE"), 2);
}

TEST_F(NailShapper, BackReturnsToTheWholeHandWhereTheUnshapedFingersAskAgain) {
  ZoomOnto(3);
  TapUi("BackButton");
  Steps(40);
  EXPECT_FALSE(Manicure().manicureView->isZoomedIn);
  EXPECT_FLOAT_EQ(Camera().orthographicSize, 5.0f);
  EXPECT_EQ(ToolSceneFixture::Tool(0), nullptr) << "a one-finger step has no tools over the whole hand";
  for (int k = 0; k < 5; ++k) EXPECT_TRUE(Finger(k).indicatorAnim->ActiveSelf()) << "finger " << k + 1;
}

TEST_F(NailShapper, TheTutorialHandShowsTheRubbingUntilTheFirstNailIsShaped) {
  ZoomOnto(2);
  EXPECT_EQ(store->GetInt(CONSTANT::NAIL_SHAPE_TUTORIAL), 0);
  ASSERT_TRUE(store->HasKey(CONSTANT::NAIL_SHAPE_TUTORIAL));
  engine::GameObject* tutorial = Panel()->TutorialObject();
  ASSERT_NE(tutorial, nullptr);
  EXPECT_FALSE(tutorial->ActiveSelf()) << "not before the file can be used";
  ChooseShape(0);
  EXPECT_TRUE(tutorial->ActiveSelf());
  Grab(Tool());
  Steps(1);
  EXPECT_TRUE(Panel()->tutorialAnim->GetBool("MoveFill"));
  Settle();
  Rub(2);
  Steps(20);
  EXPECT_TRUE(tutorial->ActiveSelf());
  Steps(16);
  EXPECT_FALSE(tutorial->ActiveSelf()) << "a second after rubbing began";
  Release();
  Steps(8);
  EXPECT_FALSE(Panel()->tutorialAnim->GetBool("MoveFill"));

  Grab(Tool());
  Settle();
  for (int n = 0; n < 3; ++n) Stroke();
  ASSERT_TRUE(Manicure().handFingers[2].nailShaped);
  Steps(8);
  EXPECT_EQ(store->GetInt(CONSTANT::NAIL_SHAPE_TUTORIAL), 1);
  Release();
  Steps(40);
  EXPECT_FALSE(tutorial->ActiveSelf()) << "never again";
}

TEST_F(NailShapper, ARestartMidStepResumesShapingWithTheNailsClippedAndNoShapeChosen) {
  ZoomOnto(2);
  ChooseShape(4);
  Grab(Tool());
  Settle();
  for (int n = 0; n < 3; ++n) Stroke();
  ASSERT_TRUE(Manicure().handFingers[2].nailShaped);
  Release();

  Restart();
  EXPECT_EQ(store->GetInt("MANICURE_STEP"), 3);
  EXPECT_EQ(Manicure().SelectedShapeIndex, -1);
  for (int k = 0; k < 5; ++k) {
    const HandFingerStatus& f = Manicure().handFingers[static_cast<size_t>(k)];
    EXPECT_TRUE(f.nailClipped) << "finger " << k + 1 << ": the clipping step is done";
    EXPECT_FALSE(f.nailShaped) << "finger " << k + 1 << ": a step not finished starts again";
    EXPECT_TRUE(Finger(k).cuttableNailView->IsCut());
    EXPECT_NEAR(Mask(k).LocalScale().x, NailLayout::kFilingMaskScale, 1e-5f);
  }
  ZoomOnto(2);
  EXPECT_FALSE(file->isNailShapeSelected) << "locked again until a shape is chosen";
  EXPECT_TRUE(InPanel("ShopArrow")->ActiveSelf());
}

}  // namespace

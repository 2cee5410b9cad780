// The spray bottle of the sanitising step: one touch of the hand sprays it whole, two seconds
// later the bottle sinks and the next step starts.
#include <string>

#include <gtest/gtest.h>

#include "core/FullHandView.hpp"
#include "core/ManicureController.hpp"
#include "core/ManicureView.hpp"
#include "manicure/DartView.hpp"
#include "manicure/SpraySanitizerView.hpp"
#include "manicure/ToolStepFixture.hpp"
#include "platform/Haptics.hpp"

namespace {

// Emma's first step, on a fresh store: the sanitizer bottle at pool point 0, the spray at 1.
class SprayBottle : public ToolStepFixture {
 public:
  void SetUp() override {
    ToolStepFixture::SetUp();
    StartAt(1, 0, 1);
    engine::GameObject* tool = ToolAt(1);
    spray = tool ? tool->GetComponent<SpraySanitizerView>() : nullptr;
    ASSERT_NE(spray, nullptr);
    handle = spray;
  }

  FullHandView& Hand() { return *Manicure().manicureView->fullHandView; }
  // A point on the back of the hand clear of every germ mark, one on a mark, one on a finger and
  // one on the towel beside the hand.
  glm::vec2 BackOfHand() { return glm::vec2(Hand().transform().TransformPoint({0.2f, -1.0f, 0.0f})); }
  glm::vec2 OnAMark() { return glm::vec2(Hand().handDarts[0]->transform().Position()); }
  glm::vec2 OnAFinger() { return glm::vec2(Finger(2).transform().TransformPoint({0.0f, -0.6f, 0.0f})); }
  glm::vec2 Towel() { return glm::vec2(Hand().transform().TransformPoint({-2.3f, -2.0f, 0.0f})); }

  // Puts the bottle down with its nozzle on `world` and serves one drag step.
  void DragStepWithNozzleOn(glm::vec2 world) {
    const glm::vec2 offset = glm::vec2(spray->rayPoint->Position()) - glm::vec2(spray->transform().Position());
    spray->transform().SetPosition(glm::vec3(world - offset, spray->transform().Position().z));
    spray->Dragging();
  }
  int MarksLeft() {
    int left = 0;
    for (auto& mark : Hand().handDarts) left += mark && !mark->gameObject().IsDestroyRequested() ? 1 : 0;
    return left;
  }

  SpraySanitizerView* spray = nullptr;
  engine::Handle<SpraySanitizerView> handle;
};

struct NotTheHandCase {
  const char* name;
  glm::vec2 (SprayBottle::*where)();
};

class SprayBottleOff : public SprayBottle, public ::testing::WithParamInterface<NotTheHandCase> {};

TEST_P(SprayBottleOff, ANozzleOverAnythingButTheHandDoesNothing) {
  const glm::vec2 at = (this->*GetParam().where)();
  for (int i = 0; i < 3; ++i) DragStepWithNozzleOn(at);
  EXPECT_FALSE(spray->isSprayDone);
  EXPECT_FALSE(spray->particleEffect->ActiveSelf());
  Seconds(3.0);
  EXPECT_EQ(MarksLeft(), 5);
  EXPECT_EQ(StoredManicureStep(), 1);
  EXPECT_TRUE(handle) << "the bottle waits";
}

INSTANTIATE_TEST_SUITE_P(SprayTargets, SprayBottleOff,
                         ::testing::Values(NotTheHandCase{"GermMark", &SprayBottle::OnAMark},
                                           NotTheHandCase{"Finger", &SprayBottle::OnAFinger},
                                           NotTheHandCase{"Towel", &SprayBottle::Towel}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SprayBottle, TheFirstDragStepOverTheHandSpraysAndWashesEveryMark) {
  engine::Haptics::ClearRecent();
  DragStepWithNozzleOn(Towel());
  ASSERT_FALSE(spray->isSprayDone);
  DragStepWithNozzleOn(BackOfHand());
  EXPECT_TRUE(spray->isSprayDone);
  EXPECT_TRUE(spray->particleEffect->ActiveSelf());
  Frame();
  Seconds(0.4);
  EXPECT_EQ(MarksLeft(), 0) << "the mist takes the germ marks with it";
  EXPECT_FALSE(Manicure().handSanitize.isComplete) << "complete only once the bottle is down";
  EXPECT_TRUE(engine::Haptics::Recent().empty()) << "no haptic pulse with the spray";
}

TEST_F(SprayBottle, HeldOnAndDraggedOnTheBottleStillSinksTwoSecondsAfterTheSprayAndTheStepEndsOnce) {
  Grab(spray->gameObject());
  ASSERT_TRUE(SteerUntil(spray->gameObject(), *spray->rayPoint, BackOfHand(), [&] { return spray->isSprayDone; }));
  // Dragging on, to and fro over the hand, for 1.9 s: the wait is not started again.
  for (int i = 0; i < 95; ++i) {
    const glm::vec2 target = BackOfHand() + glm::vec2(i % 20 < 10 ? 0.5f : -0.5f, 0.0f);
    Steer(spray->gameObject(), *spray->rayPoint, target);
  }
  ASSERT_TRUE(handle);
  EXPECT_EQ(StoredManicureStep(), 1);
  const float before = spray->transform().LocalPosition().y;
  Step(10);  // 2.1 s after the spray
  ASSERT_TRUE(handle);
  EXPECT_LT(spray->transform().LocalPosition().y, before - 0.05f) << "sinking";
  EXPECT_EQ(StoredManicureStep(), 1);
  Step(25);  // 2.6 s: down, step complete, the next one started
  EXPECT_EQ(StoredManicureStep(), 2);
  EXPECT_TRUE(Manicure().handSanitize.isComplete);
  EXPECT_FALSE(Hand().sanitizeIndicator->ActiveSelf());
  Release();
  Seconds(3.0);
  EXPECT_EQ(StoredManicureStep(), 2);
  EXPECT_EQ(StageFinishes(1), 1);
  EXPECT_FALSE(handle) << "gone with the step";
}

}  // namespace

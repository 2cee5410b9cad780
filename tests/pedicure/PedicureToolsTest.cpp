// The pedicure's own tools and the foot scene, on the real game scene: Olivia's pedicure (level 5)
// begins with the basin, then blisters, calluses, and the shared nail steps on the front.
#include <string>

#include <gtest/gtest.h>

#include "core/PedicureController.hpp"
#include "layout/GameSceneFixture.hpp"
#include "manicure/PoolerView.hpp"
#include "manicure/ToolPoolerView.hpp"
#include "pedicure/BackToeView.hpp"
#include "pedicure/BlisterRemoverView.hpp"
#include "pedicure/BlisterView.hpp"
#include "pedicure/CallusesRemoverView.hpp"
#include "pedicure/FrontToeView.hpp"
#include "pedicure/FullToeView.hpp"
#include "pedicure/PedicureView.hpp"
#include "pedicure/ToeNailView.hpp"
#include "platform/Collider2D.hpp"

namespace {

class PedicureToolsTest : public GameSceneFixture {
 protected:
  // Olivia's manicure done, her pedicure at `step`; Play then starts the pedicure.
  void PlayPedicureAt(int step) {
    seed = [step](engine::Store& s) {
      s.SetInt("GAME_LEVEL", 5);
      s.SetInt("CLIENT_INDEX", 4);
      s.SetInt("MANICURE_STEP", 8);
      s.SetInt("MANICURE_COMPLETE", 1);
      s.SetInt("PEDICURE_STEP", step);
    };
    Start();
    PressPlay();
    // The side slides in (0.3 s out, 0.5 s in), then the tools are laid out and rise (0.5 s).
    Seconds(1.0);
  }

  PedicureController& Pedicure() { return *Controller::Pedicure(); }
  FullToeView& Foot() { return *Pedicure().pedicureView->fullToeView; }
  BackToeView& Sole() { return *Foot().backToeView; }
  FrontToeView& Front() { return *Foot().frontToeView; }
  const Step& CurrentStep() { return *Pedicure().CurrentPedicureStep(); }
  int StoredStep() { return store->GetInt("PEDICURE_STEP"); }

  engine::GameObject* Tool(size_t point) { return PoolerView::instance->toolPoolerView->ToolAt(point); }

  glm::vec2 ScreenOf(glm::vec3 world) { return glm::vec2(Camera().WorldToScreen(world)); }

  // Puts the tool so its working point is on `world`, then serves one drag step, as the drag
  // controller does every physics step while the tool is held.
  template <class ToolView>
  void DragTipTo(ToolView& tool, glm::vec2 world) {
    engine::Transform& t = tool.transform();
    const glm::vec3 offset = tool.rayPoint->Position() - t.Position();
    t.SetPosition(glm::vec3(world, t.Position().z) - glm::vec3(glm::vec2(offset), 0.0f));
    tool.OnDragStep();
  }
};

TEST_F(PedicureToolsTest, TheLegWashIsOnTheSoleAndTheBasinWashesOnlyAfterItsTap) {
  PlayPedicureAt(1);
  EXPECT_NEAR(Sole().transform().Position().y, 0.0f, 1e-3f) << "the basin works on the sole";
  EXPECT_NEAR(Front().transform().Position().y, 20.0f, 1e-3f) << "the front waits off screen";
  engine::GameObject* basin = Tool(4);
  ASSERT_NE(basin, nullptr);
  Seconds(2.0);
  EXPECT_FALSE(CurrentStep().isComplete) << "no wash without the tap";
  // Waiting below, the tub's rim shows at the bottom edge of the screen.
  Tap(ScreenOf({0.0f, -4.6f, 0.0f}));
  // 0.5 s lift, then 80 ticks, one every second frame at 60 fps: 2.67 s.
  Seconds(0.5 + 2.5);
  EXPECT_FALSE(CurrentStep().isComplete);
  Seconds(0.3);
  EXPECT_TRUE(CurrentStep().isComplete);
  EXPECT_EQ(StoredStep(), 1) << "the next step waits for the basin to sink";
  Seconds(1.6);
  EXPECT_EQ(StoredStep(), 2);
}

TEST_F(PedicureToolsTest, ABlisterPopsOnceAndOnlyAfterThePickUp) {
  PlayPedicureAt(2);
  ASSERT_EQ(CurrentStep().name, "BlisterRemoving");
  auto* remover = Tool(0) ? Tool(0)->GetComponent<BlisterRemoverView>() : nullptr;
  ASSERT_NE(remover, nullptr);
  ASSERT_EQ(Sole().blisterViews.size(), 3u);
  BlisterView& first = *Sole().blisterViews[0];
  const glm::vec2 at(first.transform().Position());
  DragTipTo(*remover, at);
  EXPECT_FALSE(first.Removed()) << "the tool cannot work during its 0.3 s pick-up";
  Seconds(0.35);
  DragTipTo(*remover, at);
  EXPECT_TRUE(first.Removed());
  // Touched again, the popped blister (no collider now) counts no second time.
  for (int i = 0; i < 5; ++i) DragTipTo(*remover, at);
  EXPECT_FALSE(CurrentStep().isComplete);
  DragTipTo(*remover, glm::vec2(Sole().blisterViews[1]->transform().Position()));
  DragTipTo(*remover, glm::vec2(Sole().blisterViews[2]->transform().Position()));
  EXPECT_TRUE(CurrentStep().isComplete) << "the third pop completes the step in that drag step";
  Seconds(1.9);
  EXPECT_EQ(StoredStep(), 2);
  Seconds(0.2);
  EXPECT_EQ(StoredStep(), 3);
}

TEST_F(PedicureToolsTest, ACallusLeftBeforeItsTimeStartsAgainFromNothing) {
  PlayPedicureAt(3);
  ASSERT_EQ(CurrentStep().name, "CalluseRemoving");
  auto* machine = Tool(0) ? Tool(0)->GetComponent<CallusesRemoverView>() : nullptr;
  ASSERT_NE(machine, nullptr);
  engine::GameObject& callus = *Sole().calluses[0];
  const glm::vec2 on(callus.transform().Position());
  const glm::vec2 off = on + glm::vec2(0.0f, 1.2f);
  auto* collider = callus.GetComponent<engine::Collider2D>();
  // 0.5 s of 0.02 s steps: the 25th step on the callus grinds it away.
  for (int i = 0; i < 24; ++i) DragTipTo(*machine, on);
  DragTipTo(*machine, off);
  for (int i = 0; i < 24; ++i) DragTipTo(*machine, on);
  EXPECT_TRUE(collider->Enabled()) << "leaving after 24 steps loses the time gathered";
  DragTipTo(*machine, on);
  EXPECT_FALSE(collider->Enabled());
}

TEST_F(PedicureToolsTest, AfterTheLastCallusTheNextStepWaitsForTheRelease) {
  PlayPedicureAt(3);
  auto* machine = Tool(0) ? Tool(0)->GetComponent<CallusesRemoverView>() : nullptr;
  ASSERT_NE(machine, nullptr);
  for (auto& callus : Sole().calluses) {
    for (int i = 0; i < 25; ++i) DragTipTo(*machine, glm::vec2(callus->transform().Position()));
  }
  EXPECT_TRUE(CurrentStep().isComplete);
  Seconds(2.0);
  EXPECT_EQ(StoredStep(), 3) << "holding the machine still does not move on";
  // The finger that held it lifts (somewhere off the foot).
  Tap({10.0f, 10.0f});
  Seconds(0.42);
  EXPECT_EQ(StoredStep(), 3);
  Seconds(0.2);
  EXPECT_EQ(StoredStep(), 4);
}

TEST_F(PedicureToolsTest, TheFrontSlidesInForTheNailStepsAndATapZoomsOnlyWhereAToeIsWorked) {
  struct Case {
    int step;
    const char* name;
    bool zooms;
  };
  for (const Case c : {Case{4, "NailCliping", false}, Case{5, "NailShaping", true}}) {
    SCOPED_TRACE(c.name);
    PlayPedicureAt(c.step);
    ASSERT_EQ(CurrentStep().name, c.name);
    EXPECT_NEAR(Front().transform().Position().y, 0.0f, 1e-3f);
    EXPECT_NEAR(Sole().transform().Position().y, -20.0f, 1e-3f) << "the sole waits off screen";
    ToeNailView& toe = *Front().toeNailViews[2];
    Tap(ScreenOf(toe.transform().Position()));
    Seconds(0.6);
    EXPECT_EQ(Front().isZoomedIn, c.zooms);
    if (c.zooms) {
      EXPECT_NEAR(Camera().orthographicSize, toe.orthoSize, 1e-3f);
      EXPECT_NEAR(PoolerView::instance->transform().LocalScale().x, toe.orthoSize / 5.0f, 1e-3f);
      EXPECT_EQ(Pedicure().fingerIndex, 3);
      for (auto& other : Front().toeNailViews) {
        EXPECT_FALSE(other->TapCollider()->Enabled());
        EXPECT_EQ(other->NailCollider()->Enabled(), other.Get() == &toe);
      }
      Front().ZoomOut(true);
      EXPECT_FLOAT_EQ(PoolerView::instance->transform().LocalScale().x, 1.0f);
      for (auto& other : Front().toeNailViews) EXPECT_TRUE(other->TapCollider()->Enabled());
    } else {
      EXPECT_NEAR(Camera().orthographicSize, 5.0f, 1e-3f);
    }
    TearDown();
    SetUp();
  }
}

}  // namespace

// Placing and removing the current step's tools at the pool points of the real game scene.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "layout/GameSceneFixture.hpp"
#include "manicure/PoolerView.hpp"
#include "manicure/ToolPoolerView.hpp"

namespace {

engine::Template Tool(const std::string& name) {
  return {name, [](engine::GameObject& o) { o.layer = LAYERS::TOOLS_LAYER; }};
}

// Emma's stored step 1 is sanitising (whole hand), step 3 shaping (one finger at a time).
class ToolPoolTest : public GameSceneFixture {
 protected:
  void StartAt(int manicureStep) {
    seed = [manicureStep](engine::Store& s) { s.SetInt("MANICURE_STEP", manicureStep); };
    Start();
    pooler = PoolerView::instance->toolPoolerView.Get();
    ASSERT_NE(pooler, nullptr);
    ASSERT_GE(pooler->poolPoints.size(), 3u);
    GlobalData::isPlayingManicure = true;
  }
  Step& Current() { return *Controller::Level()->GetManicureStep(); }
  // The names of the tools standing at each pool point ("" for none), after the frame's destroys.
  std::vector<std::string> Standing() {
    std::vector<std::string> out;
    for (const auto& point : pooler->poolPoints) {
      std::string names;
      for (engine::Transform* child : point->Children()) {
        if (!child->gameObject().IsDestroyRequested()) names += child->gameObject().name;
      }
      out.push_back(names);
    }
    return out;
  }

  ToolPoolerView* pooler = nullptr;
};

TEST_F(ToolPoolTest, EachToolGoesToItsOwnPointAndANullEntryLeavesItsPointEmpty) {
  StartAt(1);
  Current().tools = {Tool("Spray"), {}, Tool("Towel")};
  pooler->PoolTools(false);
  Frame();
  EXPECT_EQ(Standing(), (std::vector<std::string>{"Spray", "", "Towel", "", "", ""}));
  engine::GameObject* spray = pooler->ToolAt(0);
  ASSERT_NE(spray, nullptr);
  EXPECT_EQ(spray->transform().LocalPosition(), pooler->poolPoints[0]->LocalPosition() + glm::vec3(0, -10, 0));
}

TEST_F(ToolPoolTest, AOneFingerStepShowsItsToolsOnlyOnceZoomedIn) {
  StartAt(3);
  ASSERT_TRUE(Current().fingerView);
  Current().tools = {Tool("File")};
  pooler->PoolTools(false);
  Frame();
  EXPECT_EQ(pooler->ToolAt(0), nullptr);
  pooler->PoolTools(true);
  Frame();
  ASSERT_NE(pooler->ToolAt(0), nullptr);
  EXPECT_EQ(pooler->ToolAt(0)->name, "File");
}

TEST_F(ToolPoolTest, PoolingAgainReplacesTheToolsAlsoWithinOneFrame) {
  StartAt(1);
  Current().tools = {Tool("Spray"), Tool("Towel")};
  pooler->PoolTools(false);
  Frame();
  engine::GameObject* first = pooler->ToolAt(0);
  pooler->PoolTools(false);
  // A zoom-out lands and a step change lays out the tools again in the same frame.
  pooler->PoolTools(false);
  Frame();
  EXPECT_EQ(Standing(), (std::vector<std::string>{"Spray", "Towel", "", "", "", ""}));
  EXPECT_NE(pooler->ToolAt(0), first);
}

TEST_F(ToolPoolTest, ADeactivatedToolIsKeptByDestroyAllTools) {
  StartAt(1);
  Current().tools = {Tool("Spray"), Tool("Towel")};
  pooler->PoolTools(false);
  Frame();
  pooler->ToolAt(0)->SetActive(false);
  pooler->DestroyAllTools();
  Frame();
  EXPECT_EQ(Standing(), (std::vector<std::string>{"Spray", "", "", "", "", ""}));
}

TEST_F(ToolPoolTest, WithNeitherProcedurePlayedPoolingOnlyRemovesTheOldTools) {
  StartAt(1);
  Current().tools = {Tool("Spray")};
  pooler->PoolTools(false);
  Frame();
  GlobalData::isPlayingManicure = false;
  pooler->PoolTools(false);
  Frame();
  EXPECT_EQ(Standing(), (std::vector<std::string>{"", "", "", "", "", ""}));
}

TEST_F(ToolPoolTest, ToolsRideOnTheCameraSoAZoomKeepsThemOnScreen) {
  StartAt(3);
  Current().tools = {Tool("File")};
  PressPlay();
  engine::Camera& camera = Camera();
  Tap(FingertipOnScreen(1));
  Seconds(1.2);
  ASSERT_TRUE(Manicure().manicureView->isZoomedIn);
  engine::GameObject* file = pooler->ToolAt(0);
  ASSERT_NE(file, nullptr) << "laid out when the zoom landed";
  // Where it rests once its entry motion is over (local y 0 in its pool point).
  file->transform().SetLocalPosition({file->transform().LocalPosition().x, 0.0f, 0.0f});
  const glm::vec3 screen = camera.WorldToScreen(file->transform().Position());
  const glm::ivec2 size = engine::Camera::ScreenSize();
  EXPECT_GT(screen.x, 0.0f);
  EXPECT_LT(screen.x, size.x);
  EXPECT_GT(screen.y, 0.0f);
  EXPECT_LT(screen.y, size.y);
}

}  // namespace

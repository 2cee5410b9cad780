// Picking tools up, following the finger in physics steps, and serving the tool components.
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GlobalData.hpp"
#include "manicure/DragController.hpp"
#include "manicure/DragTool.hpp"
#include "platform/Camera.hpp"
#include "platform/Collider2D.hpp"
#include "platform/Engine.hpp"
#include "platform/MemoryStore.hpp"

namespace {

// Drives a DragController through queued pointer events and fixed physics steps, then checks which
// tool moved and which components were served. RecordingTool appends its order value to a log
// shared with the fixture, so the log shows both how often drag steps came and in what sequence.
// Tests convert world points to pixels, push a pointer event and run a frame. A press or release
// takes effect after that frame's physics step, so expected counts and positions lag it by one
// frame.
class RecordingTool : public engine::Component, public DragTool {
 public:
  RecordingTool(DragOrder o, std::vector<DragOrder>* l) : order(o), log(l) {}
  DragOrder GetDragOrder() const override { return order; }
  void OnDragStep() override { log->push_back(order); }
  DragOrder order;
  std::vector<DragOrder>* log;
};

// A camera at (0, 0, -10), size 5, on the 540 x 960 screen of logic-only runs; a tool (radius
// 0.5) on the tools layer at (1, 1, -1).
class DragControllerTest : public ::testing::Test {
 protected:
  using Order = DragTool::DragOrder;

  void SetUp() override {
    engine = std::make_unique<engine::Engine>(std::make_unique<engine::MemoryStore>());
    engine::Scene& s = engine->scene();
    engine::GameObject& cam = s.CreateObject("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().SetPosition({0, 0, -10});
    camera = &cam.AddComponent<engine::Camera>();
    drag = &s.CreateObject("Drag").AddComponent<DragController>();
    tool = &MakeTool("Tool", {1.0f, 1.0f, -1.0f}, LAYERS::TOOLS_LAYER);
    engine->Frame(kStep);
  }

  // The layer decides whether a press can pick the object up. No DragTool component is added, so
  // tests that count served steps attach a RecordingTool themselves.
  engine::GameObject& MakeTool(const std::string& name, glm::vec3 at, int layer) {
    engine::GameObject& o = engine->scene().CreateObject(name);
    o.layer = layer;
    o.transform().SetPosition(at);
    o.AddComponent<engine::CircleCollider2D>().radius = 0.5f;
    return o;
  }

  glm::vec2 Screen(glm::vec3 world) const { return glm::vec2(camera->WorldToScreen(world)); }
  // One frame of exactly one physics step.
  void Step() { engine->Frame(kStep); }

  // Must equal the engine's physics step: a frame of 0.02 s runs one step and 0.04 s runs two, and
  // the expected counts and distances rest on that.
  static constexpr double kStep = 0.02;
  std::unique_ptr<engine::Engine> engine;
  engine::Camera* camera = nullptr;
  DragController* drag = nullptr;
  engine::GameObject* tool = nullptr;
  std::vector<Order> log;
};

TEST_F(DragControllerTest, PickUpAndReleaseInOneFrameServeNoDragStep) {
  tool->AddComponent<RecordingTool>(Order::NailCliper, &log);
  const glm::vec3 start = tool->transform().Position();
  // Calling the controller directly with both flags set puts press and release into one call,
  // leaving no physics step between them.
  drag->HandlePointer(true, true, Screen(start));
  EXPECT_FALSE(drag->isDragging);
  // A non-null draggingObj therefore does not mean a tool is held; isDragging tells that.
  EXPECT_EQ(drag->draggingObj.Get(), &tool->transform()) << "the last tool held is kept";
  for (int i = 0; i < 5; ++i) Step();
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(tool->transform().Position(), start);
}

TEST_F(DragControllerTest, HeldToolCoversFortyPercentOfTheWayEachStepAndKeepsItsDepth) {
  const glm::vec3 start = tool->transform().Position();
  engine->input().PushPointerDown(Screen(start));
  Step();  // the press: picked up after this frame's physics step, so nothing moves yet
  ASSERT_TRUE(drag->isDragging);
  EXPECT_EQ(tool->transform().Position(), start);

  const glm::vec3 finger(-1.0f, -2.0f, 0.0f);
  // A move pushed before a frame already steers that frame's physics step. From (1, 1) towards
  // (-1, -2) the tool reaches (0.2, -0.2), then (-0.28, -0.92).
  engine->input().PushPointerMove(Screen(finger));
  Step();
  // Depth comes from the tool, not the finger: aiming at the finger's z of 0 would pull the tool
  // from -1 to -0.6 in one step.
  const glm::vec3 target(finger.x, finger.y, start.z);
  glm::vec3 expected = start + 0.4f * (target - start);
  EXPECT_NEAR(glm::length(tool->transform().Position() - expected), 0.0f, 1e-3f);
  Step();
  expected = expected + 0.4f * (target - expected);
  EXPECT_NEAR(glm::length(tool->transform().Position() - expected), 0.0f, 1e-3f);
  EXPECT_FLOAT_EQ(tool->transform().Position().z, start.z);
  EXPECT_NEAR(drag->mousePos.x, finger.x, 1e-3f);
  EXPECT_NEAR(drag->mousePos.y, finger.y, 1e-3f);

  engine->input().PushPointerUp(Screen(finger));
  Step();  // this frame's physics step still serves the tool; the release comes after it
  // Read only after the release frame, because that frame still moves the tool.
  const glm::vec3 released = tool->transform().Position();
  Step();
  EXPECT_FALSE(drag->isDragging);
  EXPECT_EQ(tool->transform().Position(), released) << "a released tool stays where it is";
}

TEST_F(DragControllerTest, EveryToolComponentIsServedInTheFixedOrderOncePerPhysicsStep) {
  // Added out of order on purpose.
  for (Order o : {Order::SpraySanitizer, Order::Brush, Order::HandSanitizer, Order::BlisterRemover, Order::NailCliper}) {
    tool->AddComponent<RecordingTool>(o, &log);
  }
  engine->input().PushPointerDown(Screen(tool->transform().Position()));
  Step();
  EXPECT_TRUE(log.empty()) << "the press's own frame serves nothing";
  engine->Frame(2 * kStep);  // two physics steps in one frame
  const std::vector<Order> round = {Order::HandSanitizer, Order::NailCliper, Order::Brush, Order::BlisterRemover,
                                    Order::SpraySanitizer};
  // Both steps must run the whole round, giving ten entries; serving one component twice before
  // the next would fail here.
  std::vector<Order> twice = round;
  twice.insert(twice.end(), round.begin(), round.end());
  EXPECT_EQ(log, twice);
}

struct PressCase {
  const char* name;
  glm::vec3 at;  // where the press lands
};

// GoogleTest finds this overload by argument type and prints the case's name instead of its raw
// bytes.
void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name; }

class DragControllerPress : public DragControllerTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(DragControllerPress, PressAwayFromAToolChangesNothing) {
  // Sits exactly where the OtherLayer case presses, so that press does hit a collider and is
  // refused for its layer.
  MakeTool("Nail", {-1.5f, 2.0f, 0.0f}, 0);  // a collider on another layer
  engine->Frame(kStep);
  const glm::vec3 start = tool->transform().Position();
  Step();
  engine->input().PushPointerDown(Screen(GetParam().at));
  Step();
  EXPECT_FALSE(drag->isDragging);
  // Stays empty because nothing was ever picked up, unlike after a release.
  EXPECT_FALSE(drag->draggingObj);
  // The pointer is still down, so a tool wrongly caught by the press would follow this move.
  engine->input().PushPointerMove(Screen({0.0f, -3.0f, 0.0f}));
  Step();
  EXPECT_EQ(tool->transform().Position(), start);
}

// EmptySpace lies more than 0.5 from both circle centres. The lambda turns each name into a test
// suffix, so names must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(DragPress, DragControllerPress,
                         ::testing::Values(PressCase{"EmptySpace", {-2.0f, -3.0f, 0.0f}},
                                           PressCase{"OtherLayer", {-1.5f, 2.0f, 0.0f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DragControllerTest, ToolSwitchedOffOrDestroyedUnderTheFingerIsNoLongerMovedOrServed) {
  for (bool destroy : {false, true}) {
    SCOPED_TRACE(destroy ? "destroyed" : "deactivated");
    log.clear();
    // Two units below the fixture's tool, so the 0.5 circles do not overlap and the press finds
    // this one.
    engine::GameObject& t = MakeTool(destroy ? "ToolB" : "ToolA", {1.0f, -1.0f, -1.0f}, LAYERS::TOOLS_LAYER);
    t.AddComponent<RecordingTool>(Order::Brush, &log);
    engine->Frame(kStep);
    engine->input().PushPointerDown(Screen(t.transform().Position()));
    Step();
    engine->input().PushPointerMove(Screen({-2.0f, -2.0f, 0.0f}));
    Step();
    // The press frame served nothing and the move frame served once; the count must stay at 1 from
    // here.
    ASSERT_EQ(log.size(), 1u);
    const glm::vec3 at = t.transform().Position();
    if (destroy) {
      // The position check belongs to the other branch, since t must not be read once its object
      // is destroyed.
      engine->scene().Destroy(t);
    } else {
      t.SetActive(false);
      for (int i = 0; i < 3; ++i) Step();
      EXPECT_EQ(t.transform().Position(), at);
    }
    for (int i = 0; i < 3; ++i) Step();
    EXPECT_EQ(log.size(), 1u);
    EXPECT_TRUE(drag->isDragging) << "held until the finger lifts";
    // Lifting the finger also frees the controller for the next pass of the loop.
    engine->input().PushPointerUp(Screen({-2.0f, -2.0f, 0.0f}));
    Step();
    EXPECT_FALSE(drag->isDragging);
  }
}

}  // namespace

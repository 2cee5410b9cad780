// Motion components: what each leaves its object doing after some frames.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/Camera.hpp"
#include "platform/Engine.hpp"
#include "platform/Transform.hpp"
#include "util/Billboard.hpp"
#include "util/CameraFollow.hpp"
#include "util/DontDestroy.hpp"
#include "util/InfinityFloor.hpp"
#include "util/InfinityView.hpp"
#include "util/KinematicVelocity.hpp"
#include "util/SimpleRotation.hpp"
#include "util/XMove.hpp"

namespace {

// With this step Frames(60) is one second, so speeds per second can be read straight from the
// results.
constexpr double kFrame = 1.0 / 60.0;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float eps = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, eps);
  EXPECT_NEAR(actual.y, expected.y, eps);
  EXPECT_NEAR(actual.z, expected.z, eps);
}

// The same orientation (a quaternion and its negation turn alike).
void ExpectSameTurn(const glm::quat& a, const glm::quat& b) { EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-4f); }

struct MotionTest : ::testing::Test {
  engine::Engine engine;
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(kFrame);
  }
};

// An object turned a quarter about x, so turning about its own z and the world's z differ.
struct TurnCase {
  const char* name;
  // Adds the component under test. It is called after the object has been given its starting
  // rotation.
  std::function<void(engine::GameObject&)> add;
  // The turn after one second, about the object's own axes (true) or the world's.
  glm::vec3 degrees;
  bool own;
};

TEST_F(MotionTest, EachRotationTurnsTwentyDegreesASecondAboutItsAxis) {
  const std::vector<TurnCase> cases = {
      {"SimpleRotation", [](engine::GameObject& o) { o.AddComponent<SimpleRotation>(); }, {0, 0, 20}, true},
      {"XRotation", [](engine::GameObject& o) { o.AddComponent<XRotation>(); }, {20, 0, 0}, true},
      {"YRotation", [](engine::GameObject& o) { o.AddComponent<YRotation>(); }, {0, 20, 0}, true},
      {"ZRotation in world space", [](engine::GameObject& o) { o.AddComponent<ZRotation>(); }, {0, 0, 20}, false},
      {"ZRotation in its own space", [](engine::GameObject& o) { o.AddComponent<ZRotation>().isSelf = true; },
       {0, 0, 20}, true},
  };
  const glm::quat start = engine::Transform::EulerToQuat({90, 0, 0});
  for (const TurnCase& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameObject& o = engine.scene().CreateObject(c.name);
    o.transform().SetRotation(start);
    c.add(o);
    engine.Frame(kFrame);  // the first frame runs the start calls
    // The turn is measured from here, so whatever the first frame did to the object does not
    // count.
    const glm::quat before = o.transform().Rotation();
    Frames(60);
    const glm::quat turn = engine::Transform::EulerToQuat(c.degrees);
    // Multiplying on the right applies the turn about the object's own axes, on the left about the
    // world's. Sixty frames at 20 degrees a second make the 20 degrees of the table.
    ExpectSameTurn(o.transform().Rotation(), c.own ? before * turn : turn * before);
    engine.scene().Destroy(o);
  }
}

TEST_F(MotionTest, XMoveGoesOneUnitASecondAndTurnsAtEachEnd) {
  engine::GameObject& o = engine.scene().CreateObject("Mover");
  auto& move = o.AddComponent<XMove>();
  move.minX = -2.0f;
  move.maxX = 2.0f;
  // With a random direction the mover might set off towards minus x, and the position expected
  // below would have the wrong sign.
  move.randomDirection = false;
  // One frame for the start calls and sixty for the move: one second at one unit a second ends
  // near x = 1.
  Frames(61);
  EXPECT_NEAR(o.transform().LocalPosition().x, 1.0f, 0.05f);
  float lowest = 0.0f, highest = 0.0f;
  // A full lap between -2 and 2 is 8 units, or 8 s. Wherever the mover begins, it reaches both
  // ends once in this time.
  for (int i = 0; i < 60 * 8; ++i) {
    engine.Frame(kFrame);
    lowest = std::min(lowest, o.transform().LocalPosition().x);
    highest = std::max(highest, o.transform().LocalPosition().x);
  }
  EXPECT_NEAR(highest, 2.0f, 0.05f);
  EXPECT_NEAR(lowest, -2.0f, 0.05f);
}

TEST_F(MotionTest, XMoveWithItsDefaultsTurnsEveryFrameAroundTwo) {
  engine::GameObject& o = engine.scene().CreateObject("Jitter");
  o.transform().SetLocalPosition({2.0f, 0.0f, 0.0f});
  o.AddComponent<XMove>().randomDirection = false;
  for (int i = 0; i < 120; ++i) {
    engine.Frame(kFrame);
    // One frame's step is 1/60 and the limit is 1.5 steps, so a single step away from 2 passes,
    // while two steps in the same direction would fail.
    EXPECT_NEAR(o.transform().LocalPosition().x, 2.0f, 1.5 / 60.0);
  }
}

TEST_F(MotionTest, XMoveSetsOffTowardsMinusXOneTimeInFive) {
  std::vector<XMove*> moves;
  for (int i = 0; i < 400; ++i) {
    moves.push_back(&engine.scene().CreateObject("m").AddComponent<XMove>());
    // Moves the lower end away from the starting point, so that the direction read after one frame
    // is the one drawn and not the result of a turn at that end.
    moves.back()->minX = -2.0f;
  }
  engine.Frame(kFrame);
  int backwards = 0;
  for (XMove* m : moves) backwards += m->MoveDirection() < 0 ? 1 : 0;
  // A fifth of 400 is 80, with a standard deviation of 8. The bounds lie almost four deviations
  // out, so chance alone rarely fails the test, yet a share of one in two or one in ten would.
  EXPECT_GT(backwards, 50);
  EXPECT_LT(backwards, 110);
}

TEST_F(MotionTest, BillboardFacesTheCameraWithItsTopTowardsWorldDown) {
  engine::GameObject& cam = engine.scene().CreateObject("Main Camera");
  // The billboard is given no camera here, so the tag is what marks this one as the main camera.
  cam.tag = "MainCamera";
  cam.AddComponent<engine::Camera>();
  cam.transform().SetPosition({0.0f, 0.0f, -10.0f});
  engine::GameObject& o = engine.scene().CreateObject("Sign");
  o.transform().SetPosition({3.0f, 0.0f, 0.0f});
  o.AddComponent<Billboard>();
  Frames(2);
  // Camera minus sign: (0, 0, -10) - (3, 0, 0) = (-3, 0, -10), so forward points from the sign to
  // the camera.
  ExpectNear(o.transform().Forward(), glm::normalize(glm::vec3(-3.0f, 0.0f, -10.0f)));
  EXPECT_LT(o.transform().Up().y, -0.99f);
}

TEST_F(MotionTest, KinematicVelocityIsTheUnitDirectionOfTheLastFramesMove) {
  engine::GameObject& o = engine.scene().CreateObject("Thrown");
  auto& v = o.AddComponent<KinematicVelocity>();
  // This frame gives the component a position to compare the next one with.
  engine.Frame(kFrame);
  o.transform().Translate({3.0f, 4.0f, 0.0f});
  engine.Frame(kFrame);
  // The move (3, 4, 0) has length 5 and gives (0.6, 0.8, 0): a direction, not a speed, since the
  // frame time does not enter into it.
  ExpectNear(v.velocity, {0.6f, 0.8f, 0.0f});
  engine.Frame(kFrame);
  // Without a move there is no length to divide by, and the result must be zero rather than NaN.
  ExpectNear(v.velocity, glm::vec3(0.0f));
}

TEST_F(MotionTest, CameraFollowCoversAnEighthOfTheWayEachFrameAfterTheTargetHasMoved) {
  engine::GameObject& target = engine.scene().CreateObject("Target");
  engine::GameObject& o = engine.scene().CreateObject("Follower");
  auto& follow = o.AddComponent<CameraFollow>();
  follow.target = &target.transform();
  follow.offset = {0.0f, 0.0f, -10.0f};
  follow.rotation = {0.0f, 0.0f, 90.0f};
  target.transform().SetPosition({8.0f, 0.0f, 0.0f});
  engine.Frame(kFrame);
  // The goal is target plus offset, (8, 0, -10). An eighth of the way from the origin is (1, 0,
  // -1.25).
  ExpectNear(o.transform().Position(), glm::vec3(8.0f, 0.0f, -10.0f) * 0.125f);
  Frames(200);
  ExpectNear(o.transform().Position(), {8.0f, 0.0f, -10.0f}, 1e-3f);
  // The target is not turned, so this rotation comes from the follower's own field, in degrees.
  ExpectSameTurn(o.transform().Rotation(), engine::Transform::EulerToQuat({0, 0, 90}));
}

// Nine tiles of side 10 around a centre tile at the origin.
struct InfinityFloorTest : MotionTest {
  void SetUp() override {
    player = &engine.scene().CreateObject("Player");
    floor = &engine.scene().CreateObject("Floor").AddComponent<InfinityFloor>();
    floor->PlayerObject = player;
    floor->size = 10.0f;
    for (int k = 0; k < 9; ++k) {
      engine::GameObject& tile = engine.scene().CreateObject("Tile" + std::to_string(k));
      floor->floorViews[static_cast<size_t>(k)] = &tile.AddComponent<InfinityView>();
    }
    // A tile's position is its corner and not its middle: a tile at p covers p to p + 10 along x
    // and z. The point (5, 0, 5) is therefore the middle of the centre tile.
    player->transform().SetPosition({5.0f, 0.0f, 5.0f});
    engine.Frame(kFrame);
  }
  glm::vec3 At(int i, int j) const { return floor->Cell(i, j)->transform().Position(); }
  // Every cell where the layout puts it around the centre tile.
  void ExpectLaidOutAround(glm::vec3 c) {
    for (int i = 0; i < 3; ++i) {
      // x grows with i while z falls with j: Cell(2, 0) is at (10, 0, 10) from the centre and
      // Cell(0, 2) at (-10, 0, -10).
      for (int j = 0; j < 3; ++j) ExpectNear(At(i, j), c + glm::vec3((i - 1) * 10.0f, 0.0f, (1 - j) * 10.0f));
    }
  }
  engine::GameObject* player = nullptr;
  InfinityFloor* floor = nullptr;
};

TEST_F(InfinityFloorTest, WalkingIntoTheTileAtPlusXBringsTheFarRowRoundAndBackAgain) {
  ExpectLaidOutAround(glm::vec3(0.0f));
  // The tiles are remembered by pointer before the move, because afterwards the same cell indices
  // lead to other tiles.
  InfinityView* minusX[3] = {floor->Cell(0, 0), floor->Cell(0, 1), floor->Cell(0, 2)};
  InfinityView* plusX = floor->Cell(2, 1);

  // x = 15 lies in the tile that covers 10 to 20, the one in Cell(2, 1).
  player->transform().SetPosition({15.0f, 0.0f, 5.0f});
  engine.Frame(kFrame);
  EXPECT_EQ(floor->Cell(1, 1), plusX) << "the tile under the player is the centre";
  ExpectLaidOutAround({10.0f, 0.0f, 0.0f});
  for (int j = 0; j < 3; ++j) {
    // Only the row left behind is moved, from x = -10 to x = 20, and its tiles keep their order
    // along j.
    EXPECT_EQ(floor->Cell(2, j), minusX[j]);
    EXPECT_FLOAT_EQ(minusX[j]->transform().Position().x, 20.0f) << "+20 from the old centre";
  }

  player->transform().SetPosition({5.0f, 0.0f, 5.0f});
  engine.Frame(kFrame);
  ExpectLaidOutAround(glm::vec3(0.0f));
  for (int j = 0; j < 3; ++j) EXPECT_EQ(floor->Cell(0, j), minusX[j]);
}

TEST_F(InfinityFloorTest, APlayerOnASharedEdgeBelongsToTheTileFoundFirst) {
  // x = 10 is the edge between the centre row and the +x row: row 1 is searched first.
  player->transform().SetPosition({10.0f, 0.0f, 5.0f});
  engine.Frame(kFrame);
  ExpectLaidOutAround(glm::vec3(0.0f));
  // z = 0 is the edge between the centre column and column 2 (at -10): column 1 comes first.
  player->transform().SetPosition({5.0f, 0.0f, 0.0f});
  engine.Frame(kFrame);
  ExpectLaidOutAround(glm::vec3(0.0f));
  // Off the floor altogether: nothing moves.
  player->transform().SetPosition({500.0f, 0.0f, 5.0f});
  engine.Frame(kFrame);
  ExpectLaidOutAround(glm::vec3(0.0f));
}

TEST_F(MotionTest, InfinityViewTellsOfEachMoveOnceAFifthOfASecondAfterIt) {
  engine::GameObject& tile = engine.scene().CreateObject("Tile");
  auto& view = tile.AddComponent<InfinityView>();
  std::vector<int> noticedAt;
  int frame = 0;
  // OnChange is shared by all views, which is why the handler checks which one is calling.
  const int token = InfinityView::OnChange.Subscribe([&](InfinityView& v) {
    EXPECT_EQ(&v, &view);
    noticedAt.push_back(frame);
  });
  auto run = [&](int frames) {
    // The count goes up after the frame has run, so a handler called during a frame records that
    // frame's own index, starting from 0.
    for (int i = 0; i < frames; ++i, ++frame) engine.Frame(kFrame);
  };
  run(30);
  ASSERT_EQ(noticedAt.size(), 1u) << "once, 0.2 s after it first ran";
  // 0.2 s is 12 frames. This first notice comes without the tile having been moved.
  EXPECT_NEAR(noticedAt[0], 12, 2);
  tile.transform().SetPosition({3.0f, 0.0f, 0.0f});
  const int moved = frame;
  // Sixty frames are five times the delay, long enough for a repeated notice to show.
  run(60);
  ASSERT_EQ(noticedAt.size(), 2u) << "never twice for one move";
  EXPECT_NEAR(noticedAt[1] - moved, 12, 2);
  ExpectNear(view.currentVect, {3.0f, 0.0f, 0.0f});
  ExpectNear(view.lastVect, glm::vec3(0.0f));
  // The handler refers to local variables of this test, so it must not stay subscribed after they
  // are gone.
  InfinityView::OnChange.Unsubscribe(token);
}

TEST(MotionDontDestroy, TheFirstCopySurvivesALoadAndTheOneTheLoadBringsRemovesItself) {
  engine::Engine engine;
  // The builder runs at each load of scene 0, so the second load makes a second Keeper while the
  // first is still alive.
  engine.RegisterScene(0, [](engine::Scene& s) {
    s.CreateObject("Keeper").AddComponent<DontDestroy>();
    s.CreateObject("Other");
  });
  engine.LoadSceneNow(0);
  engine.Frame(kFrame);
  DontDestroy* first = DontDestroy::Instance.Get();
  // Without this check two null pointers would compare equal below and the test would pass with no
  // object at all.
  ASSERT_NE(first, nullptr);
  engine.LoadScene(0);
  engine.Frame(kFrame);
  engine.Frame(kFrame);
  EXPECT_EQ(DontDestroy::Instance.Get(), first) << "the same object lives on";
  EXPECT_EQ(engine.scene().FindComponents<DontDestroy>().size(), 1u);
  EXPECT_NE(engine.scene().Find("Other"), nullptr);
}

}  // namespace

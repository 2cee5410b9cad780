/*
 * Checks the order in which the engine calls components, and the scene, handle and transform rules
 * around it. Recorder components write their calls into the fixture's journal; a test builds
 * objects, runs frames and compares the journal, clearing it first when only later calls matter. A
 * frame runs its passes in the order start, physics, update, late update, and carries out
 * requested destruction and scene loads at its end. The last tests look at instance slots,
 * transforms and component lookup directly.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Engine.hpp"

using namespace engine;

namespace {

// Records every lifecycle call as "name:Stage" into a shared journal.
class Recorder : public Component {
 public:
  explicit Recorder(std::vector<std::string>* journal) : journal_(journal) {}
  int physicsSteps = 0;
  int updates = 0;

 protected:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnPhysicsStep() override {
    ++physicsSteps;
    Note("physics");
  }
  void OnUpdate() override {
    ++updates;
    Note("update");
  }
  void OnLateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

 private:
  void Note(const char* stage) { journal_->push_back(gameObject().name + ":" + stage); }
  std::vector<std::string>* journal_;
};

// Reads a configured value of a sibling at creation: shows whether building is two-phase.
class ReadsSibling : public Component {
 public:
  // Stays -1 when no sibling is found and becomes 0 when one is found but not yet configured, so
  // the two failures can be told apart.
  int seen = -1;

 protected:
  void OnCreate() override;
};

class Configured : public Component {
 public:
  int value = 0;
};

// Defined outside the class because reading c->value needs the complete Configured type, which is
// declared after ReadsSibling.
void ReadsSibling::OnCreate() {
  if (auto* c = gameObject().GetComponent<Configured>()) seen = c->value;
}

struct LifecycleFixture : ::testing::Test {
  Engine engine;
  std::vector<std::string> journal;
  Scene& scene() { return engine.scene(); }
  // The default of 0.02 is one physics step, so a default frame adds one "physics" entry for a
  // running recorder.
  void Frame(double dt = 0.02) { engine.Frame(dt); }
};

}  // namespace

TEST_F(LifecycleFixture, SceneBuildRunsHandlersAfterEverythingIsMade) {
  engine.RegisterScene(0, [&](Scene& s) {
    auto& a = s.CreateObject("a");
    auto& reader = a.AddComponent<ReadsSibling>();
    (void)reader;
    // If OnCreate ran as soon as a component was added, the reader would have found no Configured
    // here and kept -1.
    a.AddComponent<Configured>().value = 7;  // configured after the reader was added
    a.AddComponent<Recorder>(&journal);
    s.CreateObject("b", a).AddComponent<Recorder>(&journal);
  });
  engine.LoadSceneNow(0);
  EXPECT_EQ(scene().Find("a")->GetComponent<ReadsSibling>()->seen, 7);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:create", "a:enable", "b:create", "b:enable"}));

  journal.clear();
  Frame(0.02);
  // Each pass visits both objects before the next pass begins, so "b:start" comes before
  // "a:physics".
  EXPECT_EQ(journal, (std::vector<std::string>{"a:start", "b:start", "a:physics", "b:physics", "a:update",
                                               "b:update", "a:late", "b:late"}));
}

TEST_F(LifecycleFixture, PhysicsStepsFollowTheAccumulator) {
  auto& rec = scene().CreateObject("r").AddComponent<Recorder>(&journal);
  struct Case {
    double frame;
    // A running total over the whole list: each case starts with the time the earlier ones left
    // over, so their order matters.
    int expectedTotal;
  };
  // 0.01 + 0.01 makes one step; 0.05 makes two more with 0.01 carried; 0.03 adds two.
  const Case cases[] = {{0.01, 0}, {0.01, 1}, {0.05, 3}, {0.03, 5}, {0.0, 5}};
  for (const Case& c : cases) {
    Frame(c.frame);
    EXPECT_EQ(rec.physicsSteps, c.expectedTotal) << "after a frame of " << c.frame;
  }
}

TEST_F(LifecycleFixture, TimeScaleAndCap) {
  engine.time().timeScale = 0.5;
  Frame(0.1);
  EXPECT_DOUBLE_EQ(engine.time().deltaTime, 0.05);
  EXPECT_DOUBLE_EQ(engine.time().unscaledDeltaTime, 0.1);
  Frame(10.0);  // a stall
  EXPECT_DOUBLE_EQ(engine.time().unscaledDeltaTime, engine.time().maximumDeltaTime);
  // The cap is applied before the scale: the stall counts as maximumDeltaTime, and half of that is
  // added to the 0.05 of the first frame.
  EXPECT_NEAR(engine.time().time, 0.05 + engine.time().maximumDeltaTime * 0.5, 1e-12);
}

TEST_F(LifecycleFixture, TemplateCopiedDuringAFrame) {
  Template recipe{"copy", [&](GameObject& root) {
                    root.transform().SetLocalPosition({1, 2, 3});
                    root.AddComponent<Recorder>(&journal);
                    root.AddComponent<Configured>().value = 3;
                    root.AddComponent<ReadsSibling>();
                  }};
  auto& parent = scene().CreateObject("parent");
  // A spawner copies the template from its per-frame call.
  struct Spawner : Component {
    Template* recipe = nullptr;
    GameObject* made = nullptr;
    void OnUpdate() override {
      // Copies once only; otherwise the second frame would make another copy and add its create
      // and enable to the journal.
      if (!made) made = &scene().Instantiate(*recipe, gameObject());
    }
  };
  auto& spawner = parent.AddComponent<Spawner>();
  spawner.recipe = &recipe;
  Frame();
  ASSERT_NE(spawner.made, nullptr);
  EXPECT_EQ(spawner.made->name, "copy");
  EXPECT_EQ(spawner.made->transform().Parent(), &parent.transform());
  EXPECT_EQ(spawner.made->transform().LocalPosition(), glm::vec3(1, 2, 3));
  EXPECT_EQ(spawner.made->GetComponent<ReadsSibling>()->seen, 3);
  // Made during the update pass: created and enabled at once, started the next frame.
  EXPECT_EQ(journal, (std::vector<std::string>{"copy:create", "copy:enable"}));
  journal.clear();
  Frame();
  EXPECT_EQ(journal, (std::vector<std::string>{"copy:start", "copy:physics", "copy:update", "copy:late"}));
}

TEST_F(LifecycleFixture, InactiveObjectIsCreatedWhenFirstActivated) {
  scene().BeginBuild();
  auto& parent = scene().CreateObject("p");
  // The parent is switched off before the child gets its recorder, so the recorder has not been
  // active at any point so far.
  parent.SetActive(false);
  scene().CreateObject("c", parent).AddComponent<Recorder>(&journal);
  scene().EndBuild();
  Frame();
  EXPECT_TRUE(journal.empty());
  // The child itself was not switched off; its inactive parent is enough to keep Find from
  // returning it.
  EXPECT_FALSE(scene().Find("c"));

  parent.SetActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"c:create", "c:enable"}));
  journal.clear();
  parent.SetActive(false);
  parent.SetActive(true);
  // Creation ran once only; enable and disable follow every change.
  EXPECT_EQ(journal, (std::vector<std::string>{"c:disable", "c:enable"}));
  journal.clear();
  Frame();
  // The start was still owed after the switching off and on, and it comes before the other calls
  // of the next frame.
  EXPECT_EQ(journal.front(), "c:start");
}

TEST_F(LifecycleFixture, DisabledComponentGetsNoCalls) {
  auto& rec = scene().CreateObject("r").AddComponent<Recorder>(&journal);
  Frame();
  rec.SetEnabled(false);
  // Read after disabling, so the two frames below must add nothing to it.
  const int updates = rec.updates;
  Frame();
  Frame();
  EXPECT_EQ(rec.updates, updates);
  rec.SetEnabled(true);
  Frame();
  // One more, not three: updates missed while disabled are not made up for.
  EXPECT_EQ(rec.updates, updates + 1);
}

TEST_F(LifecycleFixture, DestroyTakesEffectAtTheEndOfTheFrame) {
  auto& parent = scene().CreateObject("p");
  parent.AddComponent<Recorder>(&journal);
  auto& child = scene().CreateObject("c", parent);
  child.AddComponent<Recorder>(&journal);
  Handle<GameObject> parentHandle(&parent);
  Handle<Recorder> childRecorder(child.GetComponent<Recorder>());
  Frame();
  journal.clear();

  struct Destroyer : Component {
    Handle<GameObject> target;
    bool stillThereAfter = false;
    void OnUpdate() override {
      // After the first request the handle is empty, and a later update must not dereference it.
      if (!target) return;
      scene().Destroy(*target);
      // Read straight after the request, within the same update, to show that Destroy has not
      // removed the object yet.
      stillThereAfter = static_cast<bool>(target);
      target.Reset();
    }
  };
  auto& d = scene().CreateObject("d").AddComponent<Destroyer>();
  d.target = parentHandle;
  Frame();  // d starts
  Frame();
  EXPECT_TRUE(d.stillThereAfter);
  EXPECT_FALSE(parentHandle);
  EXPECT_FALSE(childRecorder);
  // The parent and child both ran their last frame, then disable and destroy.
  std::vector<std::string> tail(journal.end() - 4, journal.end());
  // Disabling goes from parent to child, but destruction goes from child to parent, so a child's
  // OnDestroy runs before its parent's.
  EXPECT_EQ(tail, (std::vector<std::string>{"p:disable", "c:disable", "c:destroy", "p:destroy"}));
}

TEST_F(LifecycleFixture, SceneReloadKeepsOnlyKeptObjectsAndNotifies) {
  int builds = 0;
  engine.RegisterScene(0, [&](Scene& s) {
    ++builds;
    s.CreateObject("level").AddComponent<Configured>();
  });
  engine.LoadSceneNow(0);
  auto& kept = scene().CreateObject("kept");
  auto& keeper = kept.AddComponent<Configured>();
  scene().KeepAcrossLoads(kept);
  Handle<Configured> old(scene().Find("level")->GetComponent<Configured>());
  std::vector<int> loaded;
  // Registered after the first load, so only the reload is reported and the list ends as a single
  // 0. The listener is tied to a component on the kept object, which lives through the reload.
  engine.OnSceneLoaded(Handle<Component>(&keeper), [&](int index) { loaded.push_back(index); });

  engine.LoadScene(0);
  EXPECT_TRUE(old);  // a request waits for the end of the frame
  Frame();
  EXPECT_FALSE(old);
  EXPECT_EQ(builds, 2);
  EXPECT_TRUE(Handle<Configured>(&keeper));
  // The old handle is dead, so this "level" is the one made by the second build.
  EXPECT_NE(scene().Find("level"), nullptr);
  EXPECT_EQ(loaded, std::vector<int>{0});
}

TEST(InstanceSlotTest, FirstLiveInstanceWins) {
  Engine engine;
  InstanceSlot<Configured> slot;
  auto& a = engine.scene().CreateObject("a").AddComponent<Configured>();
  auto& b = engine.scene().CreateObject("b").AddComponent<Configured>();
  EXPECT_TRUE(slot.Offer(&a));
  EXPECT_FALSE(slot.Offer(&b));
  EXPECT_EQ(slot.Get(), &a);
  engine.scene().Destroy(a.gameObject());
  // Destruction waits for the end of a frame, so the slot is checked only after one has run.
  engine.Frame(0.02);
  EXPECT_EQ(slot.Get(), nullptr);
  // The refused b did not move up by itself when a died; it has to be offered again.
  EXPECT_TRUE(slot.Offer(&b));
  EXPECT_EQ(slot.Get(), &b);
}

TEST(TransformTest, WorldValuesFollowParents) {
  Engine engine;
  auto& parent = engine.scene().CreateObject("p");
  auto& child = engine.scene().CreateObject("c", parent);
  parent.transform().SetLocalPosition({10, 0, 0});
  parent.transform().SetLocalEulerAngles({0, 0, 90});
  parent.transform().SetLocalScale({2, 2, 1});
  child.transform().SetLocalPosition({1, 0, 0});
  // The parent's scale turns the local (1, 0, 0) into (2, 0, 0), its 90 degree turn makes that (0,
  // 2, 0), and its position gives (10, 2, 0).
  const glm::vec3 p = child.transform().Position();
  EXPECT_NEAR(p.x, 10, 1e-5);
  EXPECT_NEAR(p.y, 2, 1e-5);
  EXPECT_NEAR(child.transform().EulerAngles().z, 90, 1e-3);

  // The way back: the world origin is (-10, 0, 0) from the parent, undoing the turn gives (0, 10,
  // 0), and halving for the scale gives (0, 5, 0).
  child.transform().SetPosition({0, 0, 0});
  EXPECT_NEAR(child.transform().LocalPosition().x, 0, 1e-5);
  EXPECT_NEAR(child.transform().LocalPosition().y, 5, 1e-5);

  // Reparenting with the world position kept.
  child.transform().SetParent(nullptr, true);
  EXPECT_NEAR(child.transform().LocalPosition().x, 0, 1e-5);
  EXPECT_NEAR(child.transform().LossyScale().x, 2, 1e-5);
  EXPECT_NEAR(child.transform().EulerAngles().z, 90, 1e-3);
}

TEST(TransformTest, EulerRoundTrip) {
  const glm::vec3 cases[] = {{0, 0, 0}, {0, 0, 45}, {0, 0, 270}, {10, 20, 30}, {0, 180, 0}};
  for (const auto& e : cases) {
    const glm::quat q = Transform::EulerToQuat(e);
    const glm::quat back = Transform::EulerToQuat(Transform::QuatToEuler(q));
    // Rotations are compared, not angles, because different angle triples can mean the same
    // rotation. So can q and -q, whose dot product is -1, hence the absolute value.
    EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-4) << e.x << "," << e.y << "," << e.z;
  }
}

TEST(ComponentLookupTest, ChildrenParentsAndScene) {
  Engine engine;
  auto& root = engine.scene().CreateObject("root");
  auto& hidden = engine.scene().CreateObject("hidden", root);
  auto& shown = engine.scene().CreateObject("shown", root);
  auto& inHidden = hidden.AddComponent<Configured>();
  inHidden.value = 1;
  shown.AddComponent<Configured>().value = 2;
  hidden.SetActive(false);
  // By default the search passes over the inactive object, although it was added first.
  EXPECT_EQ(root.GetComponentInChildren<Configured>()->value, 2);
  // With inactive objects included, the first child wins again, so the value is 1.
  EXPECT_EQ(root.GetComponentInChildren<Configured>(true)->value, 1);
  EXPECT_EQ(root.GetComponentsInChildren<Configured>(true).size(), 2u);
  // The search begins at the object itself: root has no Configured, so the 2 is the object's own.
  EXPECT_EQ(shown.GetComponentInParent<Configured>()->value, 2);
  EXPECT_EQ(engine.scene().FindComponent<Configured>()->value, 2);
  EXPECT_EQ(engine.scene().FindComponents<Configured>(true).size(), 2u);
}

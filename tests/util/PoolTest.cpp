/*
 * Checks the object pool, the observed list and the singleton lookup. The pool tests share a
 * fixture that builds a pool from templates; a copy's own active flag decides whether it is free,
 * so a caller takes a copy by switching it on and gives it back by switching it off. Destroyed
 * objects are checked after a further frame, since their removal is not expected at once. The list
 * tests tell apart two events, one for operations on the list and one for writes to an element.
 * The singleton test follows a lookup as components appear, go inactive and are destroyed.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Engine.hpp"
#include "util/ObjectPool.hpp"
#include "util/ObservedList.hpp"
#include "util/Singleton.hpp"

using engine::GameObject;

namespace {

// Counts its own enables: a preloaded copy must not run any handler before it is handed out.
class Enables : public engine::Component {
 public:
  int enabled = 0;

 protected:
  void OnEnable() override { ++enabled; }
};

// The template's name becomes the name of its copies, which is also how the pool matches a copy to
// its template.
engine::Template Recipe(const std::string& name) {
  return {name, [](GameObject& root) { root.AddComponent<Enables>(); }};
}

struct PoolFixture : ::testing::Test {
  engine::Engine engine;
  ObjectPool& MakePool(std::vector<engine::Template> templates, bool autoPreload = true, int preload = 20) {
    // The fields are filled in between BeginBuild and EndBuild so that the preload finds its
    // templates and settings. The tests expect the copies as soon as this function returns,
    // without running a frame.
    engine.scene().BeginBuild();
    GameObject& o = engine.scene().CreateObject("pool");
    auto& pool = o.AddComponent<ObjectPool>();
    pool.templates = std::move(templates);
    pool.autoPreload = autoPreload;
    pool.noOfPreloadObjects = preload;
    engine.scene().EndBuild();
    return pool;
  }
};

}  // namespace

TEST_F(PoolFixture, PreloadsInactiveCopiesAndMakesMoreOnDemand) {
  ObjectPool& pool = MakePool({Recipe("puff")});
  const auto& children = pool.transform().Children();
  ASSERT_EQ(children.size(), 20u);
  for (auto* child : children) {
    EXPECT_FALSE(child->gameObject().ActiveSelf());
    EXPECT_EQ(child->gameObject().name, "puff");
    EXPECT_EQ(child->gameObject().GetComponent<Enables>()->enabled, 0);
  }
  std::vector<GameObject*> handedOut;
  // One request more than the 20 preloaded copies, so the last one has to be made on demand.
  for (int i = 0; i < 21; ++i) {
    GameObject* copy = pool.Pool(pool.templates[0]);
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->ActiveSelf()) << "the caller activates it";
    // This is what marks the copy as taken; without it the next request could return the same one.
    copy->SetActive(true);
    handedOut.push_back(copy);
  }
  EXPECT_EQ(pool.transform().Children().size(), 21u);
  EXPECT_EQ(pool.Count(), 21);
  // Deactivating hands a copy back, and it is the one given out next.
  handedOut[7]->SetActive(false);
  // The other twenty are still active, so this is the one free copy.
  EXPECT_EQ(pool.Pool(pool.templates[0]), handedOut[7]);
}

TEST_F(PoolFixture, AnActiveCopyUnderAnInactiveParentIsInUse) {
  ObjectPool& pool = MakePool({Recipe("puff")}, true, 1);
  GameObject* copy = pool.PoolFirstTemplate();
  copy->SetActive(true);
  // The copy is now inactive in the hierarchy but still on by its own flag. A pool that looked at
  // the hierarchy would give it out a second time.
  pool.gameObject().SetActive(false);
  GameObject* next = pool.PoolFirstTemplate();
  EXPECT_NE(next, copy);
}

TEST_F(PoolFixture, MatchesCopiesToTemplatesByName) {
  ObjectPool& pool = MakePool({Recipe("a"), Recipe("b"), Recipe("a")}, true, 2);
  EXPECT_EQ(pool.Pool(1)->name, "b");
  // Two templates called "a" share their four copies.
  std::vector<GameObject*> as;
  // Two templates named "a" with two preloaded copies each make four, and all four can be had
  // through index 0. The count therefore stays at 3 × 2 = 6.
  for (int i = 0; i < 4; ++i) {
    GameObject* copy = pool.Pool(0);
    copy->SetActive(true);
    as.push_back(copy);
  }
  EXPECT_EQ(pool.Count(), 6);
  for (auto* copy : as) EXPECT_EQ(copy->name, "a");
}

TEST_F(PoolFixture, DestroyAndRemoveStopTracking) {
  ObjectPool& pool = MakePool({Recipe("puff")}, true, 3);
  GameObject* kept = pool.Pool(0);
  // The copy is still inactive when it is removed, so a pool that went on tracking it would soon
  // hand it out again in the loop below. Two copies remain for five requests, and the others are
  // made on demand.
  pool.Remove(*kept);
  for (int i = 0; i < 5; ++i) {
    GameObject* copy = pool.Pool(0);
    EXPECT_NE(copy, kept);
    copy->SetActive(true);
  }
  EXPECT_TRUE(kept->IsAlive());

  pool.DestroyObjects();
  EXPECT_EQ(pool.Count(), 0);
  // The count drops at once, but the objects themselves are given a frame to go.
  engine.Frame(0.02);
  GameObject* fresh = pool.Pool(0);
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(pool.Count(), 1);
  EXPECT_TRUE(kept->IsAlive()) << "a removed copy belongs to the caller";

  pool.DestroyObject(*fresh);
  EXPECT_EQ(pool.Count(), 0);
  engine.Frame(0.02);
  // The removed copy is still a child of the pool's object although the pool no longer counts it.
  EXPECT_EQ(pool.transform().ChildCount(), 1) << "only the removed copy is left";
}

TEST_F(PoolFixture, BadRequestsGiveNothingAndKeepThePool) {
  ObjectPool& empty = MakePool({});
  EXPECT_EQ(empty.Count(), 0);
  EXPECT_EQ(empty.PoolRandomly(), nullptr);
  EXPECT_EQ(empty.PoolFirstTemplate(), nullptr);

  // The second template has no build function, so index 1 is in range and still gives nothing,
  // while 5 and -1 fall outside the list.
  ObjectPool& pool = MakePool({Recipe("puff"), engine::Template{"hollow", nullptr}}, false);
  EXPECT_EQ(pool.Count(), 0);
  EXPECT_EQ(pool.Pool(5), nullptr);
  EXPECT_EQ(pool.Pool(-1), nullptr);
  EXPECT_EQ(pool.Pool(1), nullptr);
  EXPECT_NE(pool.Pool(0), nullptr);  // not preloaded: made on demand
  // Only the one successful request is counted; the refused ones left nothing behind.
  EXPECT_EQ(pool.Count(), 1);
}

TEST(PoolObservedListTest, ListOperationsRaiseUpdatedAndWritesRaiseChanged) {
  ObservedList<int> list{1, 2, 3, 4, 5};
  int updated = 0;
  std::vector<int> changed;
  list.Updated.Subscribe([&] { ++updated; });
  list.Changed.Subscribe([&](int i) { changed.push_back(i); });

  list[3] = 40;
  // The handler receives the index that was written, 3, and not the new value 40.
  EXPECT_EQ(changed, std::vector<int>{3});
  EXPECT_EQ(updated, 0);
  EXPECT_EQ(static_cast<int>(list[3]), 40);

  struct Op {
    const char* name;
    std::function<void()> run;
    std::vector<int> after;
  };
  // Each operation works on the result of the one before, so the order matters. RemoveRange(1, 3)
  // takes 1, 7 and 8 out of {0, 1, 7, 8, 3, 40, 5, 6}. RemoveRange(3, 10) finds just two items
  // from index 3 on and stops at the end of the list.
  const std::vector<Op> ops = {
      {"Remove absent", [&] { list.Remove(99); }, {1, 2, 3, 40, 5}},
      {"Remove", [&] { list.Remove(2); }, {1, 3, 40, 5}},
      {"Add", [&] { list.Add(6); }, {1, 3, 40, 5, 6}},
      {"Insert", [&] { list.Insert(0, 0); }, {0, 1, 3, 40, 5, 6}},
      {"InsertRange", [&] { list.InsertRange(2, std::vector<int>{7, 8}); }, {0, 1, 7, 8, 3, 40, 5, 6}},
      {"RemoveRange", [&] { list.RemoveRange(1, 3); }, {0, 3, 40, 5, 6}},
      {"RemoveRange past the end", [&] { list.RemoveRange(3, 10); }, {0, 3, 40}},
      {"RemoveAll none", [&] { list.RemoveAll([](int v) { return v > 100; }); }, {0, 3, 40}},
      {"RemoveAll", [&] { list.RemoveAll([](int v) { return v < 10; }); }, {40}},
      {"AddRange", [&] { list.AddRange(std::vector<int>{1, 2}); }, {40, 1, 2}},
      {"Clear", [&] { list.Clear(); }, {}},
      {"Clear empty", [&] { list.Clear(); }, {}},
  };
  for (const Op& op : ops) {
    SCOPED_TRACE(op.name);
    const int before = updated;
    op.run();
    // One notice per call, even if nothing was removed or the list was already empty, and one for
    // a whole range rather than one per item.
    EXPECT_EQ(updated, before + 1);
    EXPECT_EQ(list.Items(), op.after);
  }
  EXPECT_EQ(changed, std::vector<int>{3}) << "list operations never raise Changed";
}

TEST(PoolObservedListTest, UnsubscribedHandlersAreNotCalled) {
  ObservedList<std::string> list;
  int calls = 0;
  const int token = list.Updated.Subscribe([&] { ++calls; });
  list.Add("a");
  list.Updated.Unsubscribe(token);
  list.Add("b");
  EXPECT_EQ(calls, 1);
}

namespace {
class Shop : public Singleton<Shop> {};
}  // namespace

TEST(PoolSingletonTest, FindsTheActiveComponentAndSearchesAgainWhenItIsGone) {
  engine::Engine engine;
  EXPECT_EQ(Shop::Instance(), nullptr);
  EXPECT_EQ(Shop::Instance(), nullptr);  // still searched, still nothing

  GameObject& inactive = engine.scene().CreateObject("inactive");
  // The component is added while its object is still active, so the lookup below also shows that a
  // component switched off since then is not returned.
  inactive.AddComponent<Shop>();
  inactive.SetActive(false);
  EXPECT_EQ(Shop::Instance(), nullptr) << "only active components count";

  GameObject& live = engine.scene().CreateObject("live");
  Shop& shop = live.AddComponent<Shop>();
  EXPECT_EQ(Shop::Instance(), &shop);
  // The last lookup returned this component. Once it is destroyed, the next call has to search
  // afresh and find the other one, which is switched on by then.
  engine.scene().Destroy(live);
  engine.Frame(0.02);
  inactive.SetActive(true);
  EXPECT_EQ(Shop::Instance(), inactive.GetComponent<Shop>());
}

TEST(PoolSingletonTest, TypeNamesReadAsWritten) { EXPECT_EQ(TypeName<ObjectPool>(), "ObjectPool"); }

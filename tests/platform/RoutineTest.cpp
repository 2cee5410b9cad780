/*
 * Runs coroutines on a component through whole engine frames and checks in which frame, and in
 * which order, each of their steps happens. The tests start routines on a Host, step the engine
 * with a fixed delta and compare the journal with the full list of expected entries, so a missing,
 * extra or late step fails. Routines hold a plain pointer to the journal, which therefore has to
 * exist for as long as they can be resumed. Tests with a table of cases build a new engine and
 * journal for each case, so frame numbers start over.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Engine.hpp"

using namespace engine;

namespace {

// "what@frame" entries, so a test reads both the order and the frame of every step.
struct Journal {
  std::vector<std::string> lines;
  // The frame number comes from the current engine, not from one passed in. Where a test makes a
  // local engine beside the fixture's, the expected numbers hold only if the local one is current
  // while it runs its frame.
  void Note(const std::string& what) {
    lines.push_back(what + "@" + std::to_string(Engine::Current()->time().frameCount));
  }
};

// A component that owns routines and can run a hook in its per-frame and late calls.
class Host : public Component {
 public:
  // Both hooks may stay empty; calling an empty std::function would throw, hence the checks before
  // the calls.
  std::function<void()> onUpdate;
  std::function<void()> onLate;

 protected:
  void OnUpdate() override {
    if (onUpdate) onUpdate();
  }
  void OnLateUpdate() override {
    if (onLate) onLate();
  }
};

// The tag is taken by value so that it is kept in the coroutine's frame; a reference to the
// caller's temporary would dangle once the routine suspends.
Routine NoteAfterSeconds(Journal* journal, double seconds, std::string tag) {
  co_await WaitSeconds{seconds};
  journal->Note(tag);
}

// Has no end of its own, so it ticks until it is stopped from outside.
Routine NoteEachFrame(Journal* journal, std::string tag) {
  for (;;) {
    co_await NextFrame{};
    journal->Note(tag);
  }
}

Routine NextFrameThenEndOfFrame(Journal* journal) {
  co_await NextFrame{};
  journal->Note("routine");
  co_await EndOfFrame{};
  journal->Note("end of frame");
}

Routine AwaitOther(Journal* journal, RoutineHandle other) {
  co_await other;
  journal->Note("after other");
}

// Switches off or destroys the owner from inside the owner's own routine. The self pointer is not
// used after that step, since the object may be gone.
Routine DeactivateSelfMidRun(Journal* journal, GameObject* self, bool destroy) {
  co_await NextFrame{};
  journal->Note("before");
  if (destroy) {
    self->scene().Destroy(*self);
  } else {
    self->SetActive(false);
  }
  // The body goes on to its next wait; the scheduler must neither resume it again nor free its
  // frame while it is still running.
  journal->Note("after");
  co_await NextFrame{};
  // Must not be reached: an entry from here would show that the routine outlived its owner.
  journal->Note("resumed");
}

struct RoutineFixture : ::testing::Test {
  Engine engine;
  Journal journal;
  Host& MakeHost(const std::string& name = "host", GameObject* parent = nullptr) {
    GameObject& o = parent ? engine.scene().CreateObject(name, *parent) : engine.scene().CreateObject(name);
    return o.AddComponent<Host>();
  }
  void Frames(int n, double dt = 0.1) {
    for (int i = 0; i < n; ++i) engine.Frame(dt);
  }
  using Lines = std::vector<std::string>;
};

}  // namespace

TEST_F(RoutineFixture, WaitSecondsResumesOnTheFrameScaledTimeReachesIt) {
  struct Case {
    double timeScale;
    double frame;
    double wait;
    long long resumeFrame;
  };
  // 0.5 s in 0.1 s frames is exactly the fifth; the time scale stretches or shrinks the wait.
  const Case cases[] = {{1.0, 0.1, 0.5, 5}, {0.5, 0.1, 0.5, 10}, {2.0, 0.1, 0.5, 3}, {1.0, 0.25, 0.0, 1}};
  // At scale 0.5 a frame adds 0.05 s, so 0.5 s takes ten; at 2.0 the sums are 0.2, 0.4 and 0.6, so
  // the third frame is the first past it. A wait of zero still resumes only in frame 1, not at the
  // start call.
  for (const Case& c : cases) {
    Engine local;
    Journal j;
    local.time().timeScale = c.timeScale;
    Host& host = local.scene().CreateObject("host").AddComponent<Host>();
    host.StartRoutine(NoteAfterSeconds(&j, c.wait, "done"));
    // Twelve frames go past the latest expected resume, the tenth, so a second resume would show
    // up too.
    for (int i = 0; i < 12; ++i) local.Frame(c.frame);
    EXPECT_EQ(j.lines, Lines{"done@" + std::to_string(c.resumeFrame)})
        << "scale " << c.timeScale << ", frame " << c.frame << ", wait " << c.wait;
  }
}

TEST_F(RoutineFixture, NextFrameResumesInTheFollowingFrameOnly) {
  Host& host = MakeHost();
  bool started = false;
  // Started from a per-frame call, before this frame's routine stage: it must not resume in it.
  host.onUpdate = [&] {
    // The hook runs in each frame; without this flag every frame would add another ticking
    // routine.
    if (started) return;
    started = true;
    host.StartRoutine(NoteEachFrame(&journal, "tick"));
  };
  Frames(3);
  // The outer parentheses keep the macro from splitting the braced list at its comma.
  EXPECT_EQ(journal.lines, (Lines{"tick@2", "tick@3"}));
}

TEST_F(RoutineFixture, EndOfFrameRunsAfterTheLatePerFrameCalls) {
  Host& host = MakeHost();
  host.onUpdate = [&] { journal.Note("update"); };
  host.onLate = [&] { journal.Note("late"); };
  // Started before any frame has run, so the first wait ends in frame 1, unlike a routine started
  // from within that frame.
  host.StartRoutine(NextFrameThenEndOfFrame(&journal));
  Frames(2);
  EXPECT_EQ(journal.lines, (Lines{"update@1", "routine@1", "late@1", "end of frame@1", "update@2", "late@2"}));
}

TEST_F(RoutineFixture, WaitingOnAnotherRoutine) {
  struct Case {
    const char* name;
    bool stopOther;
    Lines expected;
  };
  // The waiter is checked after the other in the same routine stage, so it resumes in the very
  // frame the other ends; a stopped routine counts as ended.
  const Case cases[] = {{"finishes", false, {"other@3", "after other@3"}}, {"is stopped", true, {"after other@2"}}};
  // Left alone, the other routine ends at 0.3 s, in frame 3. Stopped after frame 1, it writes
  // nothing and the waiter goes on in frame 2.
  for (const Case& c : cases) {
    Engine local;
    Journal j;
    Host& host = local.scene().CreateObject("host").AddComponent<Host>();
    RoutineHandle other = host.StartRoutine(NoteAfterSeconds(&j, 0.3, "other"));
    host.StartRoutine(AwaitOther(&j, other));
    local.Frame(0.1);
    if (c.stopOther) host.StopRoutine(other);
    for (int i = 0; i < 5; ++i) local.Frame(0.1);
    EXPECT_FALSE(other.IsRunning()) << c.name;
    EXPECT_EQ(j.lines, c.expected) << c.name;
  }
}

TEST_F(RoutineFixture, StopRoutineAndStopAllRoutines) {
  struct Case {
    const char* name;
    bool stopAll;
    Lines expected;
  };
  const Case cases[] = {
      {"stop one", false, {"a@1", "b@1", "b@2", "b@3"}},
      {"stop all", true, {"a@1", "b@1"}},
  };
  for (const Case& c : cases) {
    Engine local;
    Journal j;
    Host& host = local.scene().CreateObject("host").AddComponent<Host>();
    RoutineHandle a = host.StartRoutine(NoteEachFrame(&j, "a"));
    RoutineHandle b = host.StartRoutine(NoteEachFrame(&j, "b"));
    local.Frame(0.1);
    if (c.stopAll) {
      host.StopAllRoutines();
    } else {
      host.StopRoutine(a);
    }
    // Checked before the next frame, so the handle has to report the stop at once.
    EXPECT_FALSE(a.IsRunning()) << c.name;
    EXPECT_EQ(b.IsRunning(), !c.stopAll) << c.name;
    // Two more frames give b the chance to tick at 2 and 3 and would expose a routine that still
    // ran after being stopped.
    local.Frame(0.1);
    local.Frame(0.1);
    EXPECT_EQ(j.lines, c.expected) << c.name;
  }
}

TEST_F(RoutineFixture, OwnerDeactivatedOrDestroyedWhileWaitingEndsTheRoutineForGood) {
  enum class Action { DeactivateSelf, DeactivateParent, Destroy };
  struct Case {
    const char* name;
    Action action;
  };
  const Case cases[] = {{"deactivated", Action::DeactivateSelf},
                        {"parent deactivated", Action::DeactivateParent},
                        {"destroyed", Action::Destroy}};
  for (const Case& c : cases) {
    Engine local;
    Journal j;
    GameObject& parent = local.scene().CreateObject("parent");
    GameObject& child = local.scene().CreateObject("child", parent);
    Host& host = child.AddComponent<Host>();
    // Due in frame 3, while the owner is switched off or destroyed after frame 1, so the routine
    // is always still waiting at that point.
    RoutineHandle waiting = host.StartRoutine(NoteAfterSeconds(&j, 0.3, "resumed"));
    local.Frame(0.1);
    switch (c.action) {
      case Action::DeactivateSelf: child.SetActive(false); break;
      case Action::DeactivateParent: parent.SetActive(false); break;
      case Action::Destroy: local.scene().Destroy(child); break;
    }
    local.Frame(0.1);
    // A destroyed child must not be touched again, so only the two deactivated cases are switched
    // back on. Activating both objects undoes either case.
    if (c.action != Action::Destroy) {
      // Coming back does not bring the routine back.
      child.SetActive(true);
      parent.SetActive(true);
    }
    // Brings the total to seven frames, well past the third, in which the wait would have ended.
    for (int i = 0; i < 5; ++i) local.Frame(0.1);
    EXPECT_FALSE(waiting.IsRunning()) << c.name;
    EXPECT_TRUE(j.lines.empty()) << c.name << ": " << (j.lines.empty() ? "" : j.lines[0]);
  }
}

TEST_F(RoutineFixture, RoutineThatDeactivatesOrDestroysItsOwnObject) {
  for (bool destroy : {false, true}) {
    Engine local;
    Journal j;
    GameObject& self = local.scene().CreateObject("self");
    Host& host = self.AddComponent<Host>();
    RoutineHandle r = host.StartRoutine(DeactivateSelfMidRun(&j, &self, destroy));
    // The body runs in frame 1; the other three frames would resume its second wait if the
    // scheduler had kept it.
    for (int i = 0; i < 4; ++i) local.Frame(0.1);
    EXPECT_FALSE(r.IsRunning()) << (destroy ? "destroy" : "deactivate");
    EXPECT_EQ(j.lines, (Lines{"before@1", "after@1"})) << (destroy ? "destroy" : "deactivate");
  }
}

TEST_F(RoutineFixture, StartingOnAnInactiveObjectRunsNothing) {
  GameObject& o = engine.scene().CreateObject("off");
  Host& host = o.AddComponent<Host>();
  o.SetActive(false);
  // A zero wait would end in the first frame on an active object, so an empty journal after two
  // frames means the body never got past it. The handle can still be asked for its state.
  RoutineHandle r = host.StartRoutine(NoteAfterSeconds(&journal, 0.0, "ran"));
  Frames(2);
  EXPECT_FALSE(r.IsRunning());
  EXPECT_TRUE(journal.lines.empty());
}

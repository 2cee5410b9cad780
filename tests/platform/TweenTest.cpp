/*
 * Steps tweens through an engine frame by frame and compares positions, colours and callback times
 * with values worked out by hand, then checks the easing curves on their own. The tween tests
 * create a tween through TweenManager, adjust it with chained setters and run frames of known
 * length, so the frame on which it must end follows from its duration. Where order matters,
 * callbacks write "what@frame" entries to a journal, and one comparison covers order, timing and
 * number of calls. Tween tests that loop over cases build a new Engine for each one, so frame
 * counts start afresh. The easing tests call Evaluate directly and need no engine.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Color.hpp"
#include "platform/Engine.hpp"
#include "platform/Tween.hpp"

using namespace engine;

namespace {

// A component with a colour and a level, the way sprites, images and sources bind their own
// properties through TweenManager::To.
class Tinted : public Component {
 public:
  Color color = kWhite;
  float level = 0.0f;
  // Reads and writes the alpha alone, so red, green and blue keep whatever value other code gives
  // them while the fade runs. Passing this as the target is what lets KillTarget find the tween by
  // its component.
  Tween FadeTo(float alpha, float seconds) {
    return engine().tweens().To(this, [this] { return color.a; }, [this](float a) { color.a = a; }, alpha, seconds);
  }
  Tween TintTo(const Color& c, float seconds) {
    return engine().tweens().To(this, [this] { return color; }, [this](Color v) { color = v; }, c, seconds);
  }
};

// Owns one engine and one journal per test. Tests that need a separate engine for each case make
// their own local one and leave this one idle.
struct TweenFixture : ::testing::Test {
  Engine engine;
  std::vector<std::string> journal;
  TweenManager& tweens() { return engine.tweens(); }
  // The object belongs to the engine's scene. The returned reference is good only until that
  // object is destroyed.
  Transform& MakeObject(const std::string& name = "o", glm::vec3 at = glm::vec3(0.0f)) {
    Transform& t = engine.scene().CreateObject(name).transform();
    t.SetLocalPosition(at);
    return t;
  }
  // A quarter of a second is exact in binary, so four frames add up to exactly 1 s and an end time
  // falls on a known frame without rounding drift.
  void Frames(int n, double dt = 0.25) {
    for (int i = 0; i < n; ++i) engine.Frame(dt);
  }
  // Notes "what@frame" when called.
  std::function<void()> Note(std::string what) {
    // The text is copied into the callback, but the frame number is read when the callback runs. A
    // tween that ends in the first frame therefore notes "done@1", whenever Note itself was
    // called.
    return [this, what] { journal.push_back(what + "@" + std::to_string(engine.time().frameCount)); };
  }
};

}  // namespace

TEST_F(TweenFixture, OneSecondMoveInQuarterSecondFrames) {
  struct Case {
    const char* name;
    bool linear;
    // With the default ease the distance of 4 is scaled by the curve: after the first frame 1 + 4
    // * 0.4375 = 2.75, after the second 1 + 4 * 0.75 = 4. Linear adds 1 per frame.
    float x[4];  // after each frame, moving from 1 to 5
  };
  // Ease-out quadratic is 1 - (1 - t)²: 0.4375, 0.75, 0.9375, 1 at the quarters.
  const Case cases[] = {{"default ease", false, {2.75f, 4.0f, 4.75f, 5.0f}}, {"linear", true, {2.0f, 3.0f, 4.0f, 5.0f}}};
  for (const Case& c : cases) {
    Engine local;
    Transform& t = local.scene().CreateObject("o").transform();
    bool completed = false;
    // Created while the object is still at the origin. If the start were captured here, the first
    // linear frame would give 1.25 instead of 2.
    Tween tween = local.tweens().Move(t, {5, 0, 0}, 1.0f).OnComplete([&] { completed = true; });
    if (c.linear) tween.SetEase(Ease::Linear);
    // The start is read at the first update, so a move made before it is where the tween starts.
    t.SetPosition({1, 0, 0});
    EXPECT_EQ(t.Position(), glm::vec3(1, 0, 0)) << c.name << ": changed before its first update";
    for (int frame = 0; frame < 4; ++frame) {
      local.Frame(0.25);
      EXPECT_NEAR(t.Position().x, c.x[frame], 1e-5f) << c.name << ", frame " << frame + 1;
      // Both the callback and the handle must report completion in the fourth frame, neither
      // earlier nor a frame late.
      EXPECT_EQ(completed, frame == 3) << c.name << ", frame " << frame + 1;
      EXPECT_EQ(tween.IsComplete(), frame == 3) << c.name << ", frame " << frame + 1;
    }
  }
}

TEST_F(TweenFixture, ZeroDurationLandsAndCompletesAtTheNextUpdate) {
  Transform& t = MakeObject();
  Tween tween = tweens().MoveLocal(t, {3, 4, 0}, 0.0f).OnComplete(Note("done"));
  // Creating the tween changes nothing by itself, even with no duration: the value is written by
  // the update, and until then the handle counts as active.
  EXPECT_EQ(t.LocalPosition(), glm::vec3(0.0f));
  EXPECT_TRUE(tween.IsActive());
  Frames(1);
  EXPECT_EQ(t.LocalPosition(), glm::vec3(3, 4, 0));
  EXPECT_TRUE(tween.IsComplete());
  // An extra frame after the end: a callback that fired again would add a second journal entry.
  Frames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"done@1"}));
}

TEST_F(TweenFixture, DelayWaitsThenReadsTheStartValue) {
  Transform& t = MakeObject();
  // The delay covers two frames and the move the next four, so the tween ends in frame 6.
  Tween tween = tweens().MoveLocalX(t, 4.0f, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear);
  Frames(1);
  EXPECT_EQ(t.LocalPosition().x, 0.0f);
  t.SetLocalPosition({2, 7, 0});  // moved during the delay: that is the start
  Frames(1);                      // the delay ends exactly here
  EXPECT_EQ(t.LocalPosition(), glm::vec3(2, 7, 0));
  Frames(1);
  // A quarter of the way from the new start: 2 + (4 - 2) * 0.25 = 2.5. A start read before the
  // delay would give 1 here.
  EXPECT_NEAR(t.LocalPosition().x, 2.5f, 1e-5f);
  EXPECT_EQ(t.LocalPosition().y, 7.0f) << "a one-axis tween moved another axis";
  Frames(3);
  EXPECT_NEAR(t.LocalPosition().x, 4.0f, 1e-6f);
  EXPECT_TRUE(tween.IsComplete());
}

TEST_F(TweenFixture, KillStopsWhereItIsAndCompletesOnlyWhenAsked) {
  struct Case {
    bool complete;
    float x;
  };
  // Both cases kill after a quarter of the move, at x = 1. Without completion x stays there; with
  // it x jumps to the end value 4 and the callback runs once.
  for (const Case c : {Case{false, 1.0f}, Case{true, 4.0f}}) {
    Engine local;
    Transform& t = local.scene().CreateObject("o").transform();
    int completions = 0;
    Tween tween = local.tweens().MoveLocalX(t, 4.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    local.Frame(0.25);
    tween.Kill(c.complete);
    // Two more frames show that a killed tween no longer writes its value and that the callback
    // isn't repeated.
    local.Frame(0.25);
    local.Frame(0.25);
    EXPECT_NEAR(t.LocalPosition().x, c.x, 1e-5f) << "complete " << c.complete;
    EXPECT_EQ(completions, c.complete ? 1 : 0) << "complete " << c.complete;
    EXPECT_EQ(tween.IsComplete(), c.complete);
    EXPECT_FALSE(tween.IsActive());
    // This asks for completion even in the case first killed without it, so a tween that has ended
    // can't be completed afterwards.
    tween.Kill(true);  // a second kill is a no-op
    EXPECT_EQ(completions, c.complete ? 1 : 0);
  }
}

// Targets are matched by the component given, not by its object: tint sits on the same object as
// b, yet killing its tweens leaves the move of b running.
TEST_F(TweenFixture, KillTargetStopsOnlyThatTargetsTweens) {
  Transform& a = MakeObject("a");
  Transform& b = MakeObject("b");
  Tinted& tint = b.gameObject().AddComponent<Tinted>();
  Tween moveA = tweens().MoveLocalX(a, 4.0f, 1.0f).OnComplete(Note("a"));
  Tween scaleA = tweens().Scale(a, 2.0f, 1.0f).OnComplete(Note("a scale"));
  Tween moveB = tweens().MoveLocalX(b, 4.0f, 1.0f).OnComplete(Note("b"));
  Tween fade = tint.FadeTo(0.0f, 1.0f).OnComplete(Note("fade"));
  Frames(1);
  const glm::vec3 aWhere = a.LocalPosition();
  // The return value is the number of tweens stopped, here the move and the scale.
  EXPECT_EQ(tweens().KillTarget(a), 2);
  EXPECT_EQ(tweens().KillTarget(tint), 1);
  Frames(4);
  EXPECT_EQ(a.LocalPosition(), aWhere);
  EXPECT_FALSE(moveA.IsActive() || scaleA.IsActive() || fade.IsActive());
  EXPECT_TRUE(moveB.IsComplete());
  // Five frames ran in all, but the surviving 1 s move ends in frame 4. The three killed tweens
  // leave no entry, as KillTarget doesn't complete them.
  EXPECT_EQ(journal, (std::vector<std::string>{"b@4"}));
}

TEST_F(TweenFixture, SequencePlacesAppendJoinIntervalAndCallbacks) {
  struct Case {
    double frame;
    std::vector<std::string> expected;
  };
  // Timeline: move [0, 1] with scale joined [0, 0.5], pause to 1.5, callback at 1.5, move [1.5, 2].
  // One long frame must still run everything in timeline order.
  const Case cases[] = {
      {0.25, {"scale@2", "move@4", "callback@6", "second move@8", "sequence@8"}},
      {5.0, {"scale@1", "move@1", "callback@1", "second move@1", "sequence@1"}},
  };
  for (const Case& c : cases) {
    Engine local;
    // Raised above the 5 s frame of the second case, so that one frame can cover the whole 2 s
    // timeline.
    local.time().maximumDeltaTime = 10.0;
    std::vector<std::string> j;
    auto note = [&](std::string what) {
      return [&j, &local, what] { j.push_back(what + "@" + std::to_string(local.time().frameCount)); };
    };
    Transform& t = local.scene().CreateObject("o").transform();
    TweenManager& tw = local.tweens();
    Sequence seq = tw.Sequence();
    // Join starts the scale together with the move appended just before it. The interval then
    // counts from the end of the longer of the two, at 1 s, not from the end of the scale at 0.5
    // s.
    seq.Append(tw.MoveLocalX(t, 1.0f, 1.0f).SetEase(Ease::Linear).OnComplete(note("move")))
        .Join(tw.Scale(t, 2.0f, 0.5f).OnComplete(note("scale")))
        .AppendInterval(0.5f)
        .AppendCallback(note("callback"))
        .Append(tw.MoveLocalX(t, 3.0f, 0.5f).SetEase(Ease::Linear).OnComplete(note("second move")))
        .OnComplete(note("sequence"));
    // The limit of 12 frames keeps a sequence that never ends from hanging the test. The slower
    // case needs 8.
    for (int i = 0; i < 12 && seq.IsActive(); ++i) {
      local.Frame(c.frame);
      // The second move starts at 1.5 s from where the first one ended.
      if (c.frame == 0.25 && local.time().frameCount == 6) {
        EXPECT_NEAR(t.LocalPosition().x, 1.0f, 1e-5f);
      }
      if (c.frame == 0.25 && local.time().frameCount == 7) {
        // Frame 7 is at 1.75 s, halfway through the second move: 1 + (3 - 1) * 0.5 = 2.
        EXPECT_NEAR(t.LocalPosition().x, 2.0f, 1e-5f);
      }
    }
    EXPECT_EQ(j, c.expected) << "frames of " << c.frame;
    EXPECT_TRUE(seq.IsComplete());
    EXPECT_NEAR(t.LocalPosition().x, 3.0f, 1e-5f);
    EXPECT_NEAR(t.LocalScale().x, 2.0f, 1e-5f);
  }
}

TEST_F(TweenFixture, KilledSequenceRunsNothingMore) {
  Transform& t = MakeObject();
  Sequence seq = tweens().Sequence();
  // The handle is kept so the test can ask about the child tween after its sequence has been
  // killed.
  Tween move = tweens().MoveLocalX(t, 1.0f, 0.5f).OnComplete(Note("move"));
  seq.Append(move).AppendCallback(Note("callback")).OnComplete(Note("sequence"));
  Frames(1);
  // Killed at 0.25 s, halfway through the move, so neither the move's own callback nor anything
  // placed after it may run in the four frames that follow.
  seq.Kill();
  Frames(4);
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(move.IsActive()) << "a tween of a killed sequence kept running";
}

TEST_F(TweenFixture, DestroyedTargetDiesSilently) {
  Transform& t = MakeObject();
  Tinted& tint = t.gameObject().AddComponent<Tinted>();
  // The three cases cover a tween bound to the transform, one bound to another component of the
  // object, and one held inside a sequence.
  Tween move = tweens().Move(t, {5, 0, 0}, 1.0f).OnComplete(Note("move"));
  Tween tintTween = tint.TintTo(kClear, 1.0f).OnComplete(Note("tint"));
  Sequence seq = tweens().Sequence();
  seq.Append(tweens().Scale(t, 3.0f, 1.0f)).AppendCallback(Note("sequence callback")).OnComplete(Note("sequence"));
  Frames(1);
  // Takes effect at the end of the next frame; the tweens must notice at the update after that.
  engine.scene().Destroy(t.gameObject());
  // Under the sanitizers this also proves that nothing reads the freed object or component.
  Frames(8);
  EXPECT_FALSE(move.IsActive() || tintTween.IsActive() || seq.IsActive());
  // Neither active nor complete is how a tween that died with its target differs from one that
  // finished.
  EXPECT_FALSE(move.IsComplete() || tintTween.IsComplete() || seq.IsComplete());
  // The message is evaluated only if the expectation fails, and then the journal has at least one
  // entry, so front() is never called on an empty vector.
  EXPECT_TRUE(journal.empty()) << journal.front();
}

TEST_F(TweenFixture, CompletionCallbackStartsAndKillsTweens) {
  Transform& t = MakeObject();
  Transform& other = MakeObject("other");
  // Both handles are declared before the callback, which captures them by reference. The victim is
  // assigned only after the callback has been made, but before the first frame can run it.
  Tween chained;
  Tween victim;
  tweens().MoveLocalX(t, 2.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
    chained = tweens().MoveLocalX(t, 4.0f, 0.5f).SetEase(Ease::Linear).OnComplete(Note("chained"));
    victim.Kill();
  });
  // Made after the first, so the update is still walking its list when the callback runs.
  victim = tweens().MoveLocalX(other, 9.0f, 2.0f).OnComplete(Note("victim"));
  Frames(2);
  // The new tween runs from the next update, so this frame ends exactly where the first one did.
  EXPECT_NEAR(t.LocalPosition().x, 2.0f, 1e-6f);
  // Asserted rather than expected, because the later values mean nothing if the callback never
  // started the second tween.
  ASSERT_TRUE(chained.IsActive());
  Frames(1);
  // The chained tween starts from where the first ended: 2 + (4 - 2) * 0.5 = 3 after one frame,
  // and 4 in frame 4, where its note is made.
  EXPECT_NEAR(t.LocalPosition().x, 3.0f, 1e-5f);
  Frames(3);
  EXPECT_EQ(journal, (std::vector<std::string>{"chained@4"}));
  EXPECT_FALSE(victim.IsActive());
}

TEST_F(TweenFixture, LoopsTimeBaseRelativeAndRotation) {
  struct Case {
    const char* name;
    std::function<Tween(TweenManager&, Transform&)> make;
    std::function<float(const Transform&)> read;
    float timeScale;
    // When a pass ends on a frame and another follows, the value shown is already the start of the
    // next pass. That is why "restart" reads 0 after its second frame, while its last pass stays
    // at 1. Yoyo runs its second pass backwards and so ends at 0.
    std::vector<float> values;  // after each 0.25 s frame
    // False only for the tween on scaled time while the time scale is 0: it gets no time, so it
    // neither moves nor ends. The same tween with SetUpdate() runs on unscaled time.
    bool completesAtEnd;
  };
  auto x = [](const Transform& t) { return t.LocalPosition().x; };
  auto z = [](const Transform& t) { return t.LocalEulerAngles().z; };
  const Case cases[] = {
      {"yoyo", [](TweenManager& m, Transform& t) { return m.MoveLocalX(t, 1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo); },
       x, 1.0f, {0.5f, 1.0f, 0.5f, 0.0f}, true},
      {"restart", [](TweenManager& m, Transform& t) { return m.MoveLocalX(t, 1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(2); },
       x, 1.0f, {0.5f, 0.0f, 0.5f, 1.0f}, true},
      {"paused game, scaled", [](TweenManager& m, Transform& t) { return m.MoveLocalX(t, 1.0f, 1.0f).SetEase(Ease::Linear); },
       x, 0.0f, {0.0f, 0.0f, 0.0f, 0.0f}, false},
      {"paused game, unscaled", [](TweenManager& m, Transform& t) { return m.MoveLocalX(t, 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(); },
       x, 0.0f, {0.25f, 0.5f, 0.75f, 1.0f}, true},
      {"relative", [](TweenManager& m, Transform& t) {
         t.SetLocalPosition({1, 0, 0});
         // The end value is added to the start: 1 + 2 = 3, reached in steps of 0.5. As an absolute
         // target it would end at 2.
         return m.MoveLocalX(t, 2.0f, 1.0f).SetEase(Ease::Linear).SetRelative();
       }, x, 1.0f, {1.5f, 2.0f, 2.5f, 3.0f}, true},
      {"rotate to, the short way", [](TweenManager& m, Transform& t) {
         t.SetLocalEulerAngles({0, 0, 300});
         // From 300 to 20 the short way is 80 degrees forward through 360, or 20 per frame, rather
         // than 280 back.
         return m.RotateLocal(t, {0, 0, 20}, 1.0f).SetEase(Ease::Linear);
       }, z, 1.0f, {320.0f, 340.0f, 0.0f, 20.0f}, true},
      {"rotate by a full turn", [](TweenManager& m, Transform& t) { return m.RotateBy(t, {0, 0, 360}, 1.0f).SetEase(Ease::Linear); },
       z, 1.0f, {90.0f, 180.0f, 270.0f, 0.0f}, true},
  };
  for (const Case& c : cases) {
    Engine local;
    local.time().timeScale = c.timeScale;
    Transform& t = local.scene().CreateObject("o").transform();
    Tween tween = c.make(local.tweens(), t);
    for (size_t i = 0; i < c.values.size(); ++i) {
      local.Frame(0.25);
      const float v = c.read(t);
      // Angles wrap: 360 and 0 are the same turn.
      const float diff = std::remainder(v - c.values[i], 360.0f);
      // The remainder lies between -180 and 180, so a reading of 359.9999 against an expected 0
      // differs by -0.0001 instead of almost a full turn. The position cases stay small enough to
      // be unaffected.
      EXPECT_NEAR(diff, 0.0f, 1e-3f) << c.name << ", frame " << i + 1 << ": " << v;
    }
    EXPECT_EQ(tween.IsComplete(), c.completesAtEnd) << c.name;
  }
}

TEST_F(TweenFixture, PropertyTweensOfOtherComponents) {
  Tinted& tint = MakeObject().gameObject().AddComponent<Tinted>();
  // White to transparent green: red and alpha each lose a quarter in the first frame, while green
  // is already at its end value and must stay there.
  tint.TintTo(Color(0.0f, 1.0f, 0.0f, 0.0f), 1.0f).SetEase(Ease::Linear);
  float volume = 1.0f;
  glm::vec2 fill{0.0f};
  // Bound to the component's life, though the values live elsewhere.
  tweens().To(&tint, [&] { return volume; }, [&](float v) { volume = v; }, 0.0f, 0.5f).SetEase(Ease::Linear);
  // An empty target ties the tween to no object, so nothing ends it early. The lambdas refer to
  // locals of this test, which means frames may run only while those are in scope.
  tweens().To(TweenTarget(), [&] { return fill; }, [&](glm::vec2 v) { fill = v; }, glm::vec2(2.0f, 4.0f), 0.5f);
  Frames(1);
  EXPECT_NEAR(tint.color.r, 0.75f, 1e-5f);
  EXPECT_NEAR(tint.color.g, 1.0f, 1e-5f);
  EXPECT_NEAR(tint.color.a, 0.75f, 1e-5f);
  EXPECT_NEAR(volume, 0.5f, 1e-5f);
  Frames(3);
  // Compared exactly, without a tolerance: the last update must leave the end value itself, not an
  // interpolation close to it.
  EXPECT_EQ(tint.color, Color(0.0f, 1.0f, 0.0f, 0.0f));
  EXPECT_EQ(volume, 0.0f);
  EXPECT_EQ(fill, glm::vec2(2.0f, 4.0f));
}

TEST_F(TweenFixture, BadInputIsReportedAndHarmless) {
  Transform& t = MakeObject();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // A negative or NaN duration lands at once; a bad delay or loop count falls back to the default.
  Tween negative = tweens().MoveLocalX(t, 1.0f, -3.0f);
  Tween notANumber = tweens().Scale(t, 2.0f, nan);
  // This can complete in the first frame only if the delay falls back to none and the loop count
  // to a single pass.
  Tween badDelay = tweens().MoveLocalY(t, 1.0f, 0.0f).SetDelay(nan).SetLoops(0);
  // Without a setter there is nowhere to write the value, so the tween is refused and its handle
  // isn't active.
  Tween noSetter = tweens().To(TweenTarget(), [] { return 0.0f; }, nullptr, 1.0f, 1.0f);
  Frames(1);
  EXPECT_TRUE(negative.IsComplete() && notANumber.IsComplete() && badDelay.IsComplete());
  EXPECT_FALSE(noSetter.IsActive());
  // The two moves each drive one axis of the same position, so both results must survive side by
  // side.
  EXPECT_EQ(t.LocalPosition(), glm::vec3(1, 1, 0));
  EXPECT_EQ(t.LocalScale(), glm::vec3(2.0f));
  // An empty handle and one appended twice are refused without harm.
  Tween empty;
  // Setters on an empty handle still return something to chain on, and asking it to complete does
  // nothing.
  empty.SetDelay(1.0f).SetEase(Ease::Linear).Kill(true);
  Tween once = tweens().MoveLocalZ(t, 5.0f, 0.5f);
  Sequence first = tweens().Sequence();
  Sequence second = tweens().Sequence();
  first.Append(once);
  // The tween already belongs to the first sequence, so the second one gets no steps. It must
  // still complete instead of waiting forever.
  second.Append(once).Append(empty);
  Frames(3);
  EXPECT_TRUE(once.IsComplete());
  EXPECT_TRUE(first.IsComplete() && second.IsComplete());
}

TEST_F(TweenFixture, HandleOutlivesItsEngine) {
  Tween survivor;
  // Declared outside the block because the callback captures it by reference and the handle is
  // used after the engine has gone.
  int completions = 0;
  {
    Engine local;
    Transform& t = local.scene().CreateObject("o").transform();
    survivor = local.tweens().Move(t, {1, 0, 0}, 1.0f).OnComplete([&] { ++completions; });
    local.Frame(0.25);
  }
  EXPECT_FALSE(survivor.IsActive());
  // The tween ended with its engine, so a kill that asks for completion must not run the callback.
  survivor.Kill(true);
  EXPECT_EQ(completions, 0);
}

namespace {
class TweenWaiter : public Component {};

// The tween handle is passed by value, so the suspended routine keeps its own copy. The journal is
// passed by pointer and must outlive the routine.
Routine AwaitTween(std::vector<std::string>* journal, Tween tween) {
  co_await tween;
  // Awaiting resumes the routine however the tween ended, so the handle has to be asked which it
  // was. The expected frame numbers also require Current() to be the case's local engine, not the
  // fixture's idle one.
  journal->push_back((tween.IsComplete() ? "complete@" : "ended@") +
                     std::to_string(Engine::Current()->time().frameCount));
}
}  // namespace

TEST_F(TweenFixture, RoutineAwaitsATween) {
  enum class End { Completes, Killed, TargetDestroyed };
  struct Case {
    const char* name;
    End end;
    std::vector<std::string> expected;
  };
  // Tweens run before routines, so the routine resumes in the frame the tween ends. A destroy
  // requested after frame 1 takes effect at the end of frame 2, and the tween dies at frame 3.
  const Case cases[] = {{"completes", End::Completes, {"complete@4"}},
                        {"killed", End::Killed, {"ended@2"}},
                        {"target destroyed", End::TargetDestroyed, {"ended@3"}}};
  for (const Case& c : cases) {
    Engine local;
    std::vector<std::string> j;
    Transform& moved = local.scene().CreateObject("moved").transform();
    // The routine runs on an object of its own. If it ran on the moved object, destroying that
    // would take away the component the routine was started on.
    TweenWaiter& waiter = local.scene().CreateObject("waiter").AddComponent<TweenWaiter>();
    Tween tween = local.tweens().Move(moved, {1, 0, 0}, 1.0f);
    waiter.StartRoutine(AwaitTween(&j, tween));
    local.Frame(0.25);
    if (c.end == End::Killed) tween.Kill();
    if (c.end == End::TargetDestroyed) local.scene().Destroy(moved.gameObject());
    // Six frames in all, two more than the longest case needs, so a routine that resumed twice or
    // late would show in the journal.
    for (int i = 0; i < 5; ++i) local.Frame(0.25);
    EXPECT_EQ(j, c.expected) << c.name;
  }
}

TEST(EasingTest, EveryCurveStartsAtZeroEndsAtOneAndClamps) {
  for (int i = 0; i < kEaseCount; ++i) {
    const Ease e = static_cast<Ease>(i);
    // Exact on purpose: a plain exponential curve, 2^(10(t - 1)), gives about 0.001 at 0, which a
    // tolerance could hide but which would make a tween jump at its start.
    EXPECT_EQ(Evaluate(e, 0.0f), 0.0f) << EaseName(e);
    EXPECT_EQ(Evaluate(e, 1.0f), 1.0f) << EaseName(e);
    EXPECT_EQ(Evaluate(e, -0.5f), 0.0f) << EaseName(e);
    EXPECT_EQ(Evaluate(e, 7.0f), 1.0f) << EaseName(e);
    // NaN compares false with everything, so ordinary range checks can let it through. It must
    // count as 0 and not reach the target's value.
    EXPECT_EQ(Evaluate(e, std::numeric_limits<float>::quiet_NaN()), 0.0f) << EaseName(e);
  }
}

// Pins the shape of each curve, which end points and symmetry alone can't do. InSine at 0.5, for
// example, is 1 - cos(45°) = 0.29289, and InOutQuad at 0.25 is 2 * 0.25² = 0.125.
TEST(EasingTest, KnownValues) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},
      {Ease::InSine, 0.5f, 0.29289322f},   {Ease::OutSine, 0.5f, 0.70710678f},
      {Ease::InOutSine, 0.25f, 0.14644661f},
      {Ease::InQuad, 0.5f, 0.25f},         {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InCubic, 0.5f, 0.125f},       {Ease::OutCubic, 0.5f, 0.875f},     {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::InQuart, 0.5f, 0.0625f},      {Ease::OutQuart, 0.5f, 0.9375f},    {Ease::InOutQuart, 0.25f, 0.03125f},
      {Ease::InQuint, 0.5f, 0.03125f},     {Ease::OutQuint, 0.5f, 0.96875f},   {Ease::InOutQuint, 0.25f, 0.015625f},
      {Ease::InExpo, 0.5f, 0.03125f},      {Ease::OutExpo, 0.5f, 0.96875f},    {Ease::InOutExpo, 0.25f, 0.015625f},
      {Ease::InCirc, 0.5f, 0.13397460f},   {Ease::OutCirc, 0.5f, 0.86602540f}, {Ease::InOutCirc, 0.25f, 0.06698730f},
      // Back dips below 0 (and overshoots past 1) by about 9% at the middle.
      {Ease::InBack, 0.5f, -0.0876975f},   {Ease::OutBack, 0.5f, 1.0876975f},  {Ease::InOutBack, 0.25f, -0.0996818f},
      {Ease::InElastic, 0.5f, -0.015625f}, {Ease::OutElastic, 0.5f, 1.015625f}, {Ease::InOutElastic, 0.25f, 0.0119694f},
      {Ease::InBounce, 0.5f, 0.234375f},   {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InOutBounce, 0.25f, 0.1171875f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 2e-6f) << EaseName(c.ease) << " at " << c.t;
  }
}

TEST(EasingTest, FamiliesMirrorEachOther) {
  // Out is In played backwards; InOut is In then Out, each at half scale, so it is point-symmetric.
  // (The InOut forms of Back and Elastic retune their overshoot and period, so only symmetry holds.)
  for (int first = static_cast<int>(Ease::InSine); first < kEaseCount; first += 3) {
    // The arithmetic relies on the enum order: from InSine on, each family takes three consecutive
    // values, In, Out, InOut. A curve inserted out of that order would pair the wrong functions.
    const Ease in = static_cast<Ease>(first);
    const Ease out = static_cast<Ease>(first + 1);
    const Ease inOut = static_cast<Ease>(first + 2);
    for (float t : {0.1f, 0.3f, 0.45f, 0.7f, 0.9f}) {
      // For the quadratic family at 0.1: Out gives 0.19, and 1 - In(0.9) = 1 - 0.81 = 0.19.
      EXPECT_NEAR(Evaluate(out, t), 1.0f - Evaluate(in, 1.0f - t), 1e-5f) << EaseName(out) << " at " << t;
      EXPECT_NEAR(Evaluate(inOut, t) + Evaluate(inOut, 1.0f - t), 1.0f, 1e-5f) << EaseName(inOut) << " at " << t;
      // Only the first half is In at double speed. For t = 0.7 the argument 2t would be 1.4 and be
      // clamped to the end.
      if (t < 0.5f && in != Ease::InBack && in != Ease::InElastic) {
        EXPECT_NEAR(Evaluate(inOut, t), Evaluate(in, 2.0f * t) / 2.0f, 1e-5f) << EaseName(inOut) << " at " << t;
      }
    }
  }
}

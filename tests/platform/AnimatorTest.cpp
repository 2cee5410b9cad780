// Animators, headless, in 1/60 s frames: parameters and transitions (triggers, bools, numbers,
// any state, exit time, cross-fade), clip end and named events, procedural tracks on sprites, UI
// images and transforms, speed, disabling, and configuration mistakes.
#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/constants.hpp>
#include <gtest/gtest.h>

#include "platform/Animator.hpp"
#include "platform/Engine.hpp"
#include "platform/Log.hpp"
#include "platform/SpriteRenderer.hpp"
#include "platform/Transform.hpp"
#include "platform/ui/Image.hpp"

namespace engine::test {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// An indicator object with a sprite and an animator; "Idle" does nothing, so tests add the states
// they need after it.
struct AnimatorScene : ::testing::Test {
  // Each test gets an engine of its own, so frame counts start afresh. Tests that loop over cases
  // make a local one for the same reason.
  Engine engine;
  GameObject* object = nullptr;
  SpriteRenderer* sprite = nullptr;
  Animator* anim = nullptr;
  std::vector<std::string> journal;

  // Idle is the first state added, and a test that neither sets a default state nor calls Play
  // starts in it.
  void SetUp() override {
    object = &engine.scene().CreateObject("indicator");
    sprite = &object->AddComponent<SpriteRenderer>(Sprite{"indicator.svg"});
    anim = &object->AddComponent<Animator>();
    anim->AddState("Idle", AnimationClip("Idle").WithLength(1.0f).Looping());
  }
  // Tests that sample at chosen moments pass a larger dt, so one frame can stand for a tenth of a
  // second.
  void Frames(int n, double dt = kFrame) {
    for (int i = 0; i < n; ++i) engine.Frame(dt);
  }
  long long Frame() { return engine.time().frameCount; }
  // The frame number is read when the callback runs, not when it is made, so an entry such as
  // "exit done@39" tells when the event happened. The callback holds this and must not outlive the
  // fixture.
  std::function<void()> Note(std::string what) {
    return [this, what] { journal.push_back(what + "@" + std::to_string(engine.time().frameCount)); };
  }
};

TEST_F(AnimatorScene, ATriggerMovesToItsStateOnceAndIsConsumed) {
  anim->AddState("Pop", AnimationClip("Pop").Scale({1, 1}, {2, 2}, 0.25f));
  // The trigger and the state share the name "Pop" but are separate things: IsInState asks about
  // the state, GetBool about the parameter.
  anim->AddTransitionFromAny("Pop").WhenTrigger("Pop");
  anim->AddTransition("Pop", "Idle");  // back when the clip ends
  // With no trigger set, nothing may happen, so this guards against a transition that fires by
  // itself.
  Frames(2);
  ASSERT_TRUE(anim->IsInState("Idle"));
  anim->SetTrigger("Pop");
  Frames(1);
  EXPECT_TRUE(anim->IsInState("Pop"));
  EXPECT_FALSE(anim->GetBool("Pop")) << "taking the transition consumes the trigger";
  // 0.25 s is 15 frames at 60 per second.
  Frames(15);  // the quarter-second clip ends, the exit-time transition goes back
  EXPECT_TRUE(anim->IsInState("Idle"));
  Frames(30);
  EXPECT_TRUE(anim->IsInState("Idle")) << "a consumed trigger must not fire again";
}

TEST_F(AnimatorScene, ATriggerWaitsForTheRestOfItsConditions) {
  anim->AddState("Open", AnimationClip("Open").WithLength(1.0f));
  // Both conditions must hold in the same frame. A trigger whose partner is still false is not
  // used up but stays set until the transition is taken.
  anim->AddTransition("Idle", "Open").WhenTrigger("triggerToOpen").WhenBool("ready");
  Frames(1);
  anim->SetTrigger("triggerToOpen");
  Frames(5);
  EXPECT_TRUE(anim->IsInState("Idle"));
  EXPECT_TRUE(anim->GetBool("triggerToOpen")) << "not taken, so still pending";
  anim->SetBool("ready", true);
  Frames(1);
  EXPECT_TRUE(anim->IsInState("Open"));
  EXPECT_FALSE(anim->GetBool("triggerToOpen"));
  anim->SetTrigger("triggerToOpen");
  // No frame runs between setting and resetting, so the trigger is withdrawn before any transition
  // could see it.
  anim->ResetTrigger("triggerToOpen");
  EXPECT_FALSE(anim->GetBool("triggerToOpen"));
}

TEST_F(AnimatorScene, BoolTransitionsGoThereAndBack) {
  anim->AddState("Shown", AnimationClip("Shown").Fade(0.0f, 1.0f, 0.1f));
  anim->AddTransition("Idle", "Shown").WhenBool("ShowFinger");
  anim->AddTransition("Shown", "Idle").WhenBool("ShowFinger", false);
  struct Step {
    bool value;
    const char* expected;
  };
  // The second true repeats a value already set, which must leave the animator in Shown.
  const Step steps[] = {{false, "Idle"}, {true, "Shown"}, {true, "Shown"}, {false, "Idle"}, {true, "Shown"}};
  for (const Step& s : steps) {
    anim->SetBool("ShowFinger", s.value);
    // The fade lasts 6 frames, so 10 frames see each change through to its end.
    Frames(10);
    EXPECT_EQ(anim->CurrentStateName(), s.expected) << "ShowFinger = " << s.value;
  }
  // Back in Idle the animated alpha returns to the sprite's rest value.
  anim->SetBool("ShowFinger", false);
  Frames(2);
  EXPECT_FLOAT_EQ(sprite->color.a, 1.0f);
}

TEST_F(AnimatorScene, NumberConditionsCompareAsConfigured) {
  struct Case {
    const char* name;
    // The table can hold plain function pointers because the lambdas in it capture nothing.
    void (*configure)(AnimatorTransition&);
    void (*set)(Animator&);
    bool moves;
  };
  const Case cases[] = {
      {"float above", [](AnimatorTransition& t) { t.WhenGreater("speed", 0.5f); }, [](Animator& a) { a.SetFloat("speed", 0.75f); }, true},
      {"float not above", [](AnimatorTransition& t) { t.WhenGreater("speed", 0.5f); }, [](Animator& a) { a.SetFloat("speed", 0.5f); }, false},
      {"float below", [](AnimatorTransition& t) { t.WhenLess("speed", 0.5f); }, [](Animator& a) { a.SetFloat("speed", 0.25f); }, true},
      {"int equal", [](AnimatorTransition& t) { t.WhenEquals("level", 3); }, [](Animator& a) { a.SetInteger("level", 3); }, true},
      {"int other", [](AnimatorTransition& t) { t.WhenEquals("level", 3); }, [](Animator& a) { a.SetInteger("level", 4); }, false},
      {"int not equal", [](AnimatorTransition& t) { t.WhenNotEquals("level", 1); }, [](Animator& a) { a.SetInteger("level", 2); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine local;
    auto& a = local.scene().CreateObject("o").AddComponent<Animator>();
    // The starting values are picked so that no condition in the table holds yet: 0.5 is neither
    // above nor below 0.5, and 1 is neither equal to 3 nor different from 1.
    a.AddFloat("speed", 0.5f);
    a.AddInteger("level", 1);
    a.AddState("A", AnimationClip("A").WithLength(1.0f).Looping());
    a.AddState("B", AnimationClip("B").WithLength(1.0f).Looping());
    c.configure(a.AddTransition("A", "B"));
    local.Frame(kFrame);
    ASSERT_TRUE(a.IsInState("A")) << "nothing holds before the parameter is set";
    c.set(a);
    local.Frame(kFrame);
    EXPECT_EQ(a.IsInState("B"), c.moves);
  }
}

TEST_F(AnimatorScene, AnyStateTransitionsLeaveEveryStateButNotRestartTheirOwn) {
  anim->AddState("Glow", AnimationClip("Glow").WithLength(1.0f).Looping());
  anim->AddState("Exit", AnimationClip("Exit").Fade(1.0f, 0.0f, 1.0f));
  anim->AddTransition("Idle", "Glow").WhenBool("Glow");
  anim->AddTransitionFromAny("Exit").WhenTrigger("Exit");
  for (const char* from : {"Idle", "Glow"}) {
    SCOPED_TRACE(from);
    // On the second pass the animator is still in Exit from the first one, and Play brings it out
    // without a transition.
    anim->Play(from);
    // The bool has to match the state being tested. Left true, it would carry Idle over to Glow
    // before the check below.
    anim->SetBool("Glow", std::string(from) == "Glow");
    Frames(3);
    ASSERT_TRUE(anim->IsInState(from));
    anim->SetTrigger("Exit");
    Frames(1);
    EXPECT_TRUE(anim->IsInState("Exit"));
  }
  // Exit lasts one second, so 30 frames bring it to about the middle. A restart would then drop
  // the normalized time back to nearly 0.
  Frames(30);
  const float halfWay = anim->NormalizedTime();
  anim->SetTrigger("Exit");
  Frames(1);
  EXPECT_GT(anim->NormalizedTime(), halfWay) << "an any-state transition does not restart its own state";
}

TEST_F(AnimatorScene, AOnceClipEndsExactlyOnceAtTheEndOfItsDuration) {
  struct Case {
    float seconds;
    float speed;
  };
  const Case cases[] = {{0.5f, 1.0f}, {1.0f, 1.0f}, {0.4f, 2.0f}, {0.25f, 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.seconds << " s at speed " << c.speed);
    Engine local;
    auto& a = local.scene().CreateObject("o").AddComponent<Animator>();
    a.speed = c.speed;
    std::vector<long long> ends, middles;
    std::vector<std::string> names;
    // The event is placed at a fraction of the clip, not in seconds, so 0.5 is the middle whatever
    // the length. Exit is the only state and therefore plays from the first frame.
    a.AddState("Exit", AnimationClip("Exit").Rotate(0.0f, 90.0f, c.seconds).AddEvent(0.5f, "middle")).onEnd = [&] {
      ends.push_back(local.time().frameCount);
    };
    a.onClipEnd = [&](const std::string& state) { names.push_back(state); };
    a.onEvent = [&](const std::string& e) {
      if (e == "middle") middles.push_back(local.time().frameCount);
    };
    // Speed divides the playing time: 0.4 s at speed 2 takes 0.2 s, or 12 frames, and 0.25 s at
    // speed 0.5 takes 30. Rounding absorbs the small error of float values such as 0.4f.
    const long long expected = std::lround(c.seconds / c.speed * 60.0);
    // Running three times the needed length would reveal an end or an event that is reported
    // again.
    for (long long f = 0; f < expected * 3; ++f) local.Frame(kFrame);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0], expected);
    ASSERT_EQ(middles.size(), 1u);
    EXPECT_EQ(middles[0], expected / 2);
    EXPECT_EQ(names, std::vector<std::string>{"Exit"});
  }
}

TEST_F(AnimatorScene, AnExitStateCallsBackWhenDoneAndTheCallbackMayHideTheObject) {
  // The game's pattern: a trigger starts the exit animation; its end hides the indicator.
  anim->AddState("Pulse", AnimationClip("Pulse").Pulse(1.0f, 1.2f, 0.8f).Looping());
  // Idle was added first in SetUp, so the start state has to be named here.
  anim->SetDefaultState("Pulse");
  anim->AddState("Exit", AnimationClip("Exit").Fade(1.0f, 0.0f, 0.3f).Scale({1, 1}, {0.5f, 0.5f}, 0.3f)).onEnd = [this] {
    Note("exit done")();
    // The object is switched off from inside the animator's own callback. The end pose must still
    // be in place afterwards, as the alpha and scale checks below show.
    object->SetActive(false);
  };
  anim->AddTransitionFromAny("Exit").WhenTrigger("Exit").CrossFade(0.1f);
  Frames(20);
  anim->SetTrigger("Exit");
  Frames(1);
  const long long entered = Frame();
  Frames(40);
  ASSERT_EQ(journal.size(), 1u);
  // 0.3 s is 18 frames, counted from the frame that entered the state. The cross-fade runs
  // alongside the clip and does not delay its end.
  EXPECT_EQ(journal[0], "exit done@" + std::to_string(entered + 18));
  EXPECT_FALSE(object->ActiveSelf());
  EXPECT_NEAR(sprite->color.a, 0.0f, 1e-5);
  EXPECT_NEAR(object->transform().LocalScale().x, 0.5f, 1e-5);
}

TEST_F(AnimatorScene, APulseSwingsTheRestScaleAsASine) {
  // With a rest scale of 2, the test can tell a pulse that multiplies the rest scale from one that
  // replaces it.
  object->transform().SetLocalScale({2.0f, 2.0f, 1.0f});
  const float lo = 1.0f, hi = 1.5f, period = 0.8f;
  anim->AddState("Pulse", AnimationClip("Pulse").Pulse(lo, hi, period).Looping());
  anim->SetDefaultState("Pulse");
  for (int step = 1; step <= 16; ++step) {  // two periods in tenths of a second
    Frames(1, 0.1);
    const double t = 0.1 * step;
    // The wave starts at lo, peaks at hi after half a period and returns. At t = 0.4 the cosine is
    // -1, so the wave is 1.5 and the scale 3.0, and at t = 0.8 the scale is 2.0 again.
    const double wave = lo + (hi - lo) * (1.0 - std::cos(glm::two_pi<double>() * t / period)) / 2.0;
    EXPECT_NEAR(object->transform().LocalScale().x, 2.0 * wave, 1e-4) << "at " << t;
    EXPECT_NEAR(object->transform().LocalScale().y, 2.0 * wave, 1e-4) << "at " << t;
    EXPECT_FLOAT_EQ(object->transform().LocalScale().z, 1.0f);
  }
}

TEST_F(AnimatorScene, AFadeDrivesASpriteRendererOrAUIImageOnAChildPath) {
  for (bool ui : {false, true}) {
    SCOPED_TRACE(ui ? "UI image" : "sprite renderer");
    Engine local;
    GameObject& root = local.scene().CreateObject("page");
    GameObject& panel = local.scene().CreateObject("Panel", root);
    GameObject& icon = local.scene().CreateObject("Icon", panel);
    // Both components have a color member of the same type, so one pointer serves both cases. It
    // points into the component and is valid only while local lives.
    Color* color = ui ? &icon.AddComponent<Image>().color : &icon.AddComponent<SpriteRenderer>().color;
    auto& a = root.AddComponent<Animator>();
    // The path is followed from the animator's own object, so it starts at "Panel" and leaves out
    // "page". The easing is named because the 0.75 below, after a quarter of the second, holds
    // only for a linear fade.
    a.AddState("Hide", AnimationClip("Hide").Fade(1.0f, 0.0f, 1.0f, {.path = "Panel/Icon", .ease = Ease::Linear}));
    for (int i = 0; i < 15; ++i) local.Frame(kFrame);
    EXPECT_NEAR(color->a, 0.75f, 1e-4);
    for (int i = 0; i < 60; ++i) local.Frame(kFrame);
    EXPECT_NEAR(color->a, 0.0f, 1e-6) << "a once clip holds its end";
    EXPECT_FLOAT_EQ(color->r, 1.0f) << "a fade leaves the colour alone";
  }
}

TEST_F(AnimatorScene, SpriteFramesShowEachFrameForItsShare) {
  const std::vector<Sprite> frames = {Sprite{"a.svg"}, Sprite{"b.svg"}, Sprite{"c.svg"}};
  anim->AddState("Blink", AnimationClip("Blink").SpriteFrames(frames, 10.0f).Looping());
  anim->SetDefaultState("Blink");
  // At 10 frames per second: a for [0, 0.1), b for [0.1, 0.2), c for [0.2, 0.3), then a again.
  const struct {
    double at;
    const char* file;
  } checks[] = {{0.05, "a.svg"}, {0.15, "b.svg"}, {0.25, "c.svg"}, {0.35, "a.svg"}};
  double now = 0.0;
  for (const auto& c : checks) {
    // A single frame jumps straight to the next sample. The samples lie mid-way through each
    // picture's share, away from the borders where rounding could pick the neighbour.
    Frames(1, c.at - now);
    now = c.at;
    EXPECT_EQ(sprite->sprite.file, c.file) << "at " << c.at;
  }
  anim->Play("Idle");
  Frames(1);
  EXPECT_EQ(sprite->sprite.file, "indicator.svg") << "a state without the track shows the rest sprite";
}

TEST_F(AnimatorScene, ACrossFadeBlendsTheTwoStatesValues) {
  // Start and end are equal in both clips, so nothing moves within a state and any change in
  // position comes from the blend.
  anim->AddState("Left", AnimationClip("Left").Move({0, 0, 0}, {0, 0, 0}, 1.0f).Looping());
  anim->AddState("Right", AnimationClip("Right").Move({2, 0, 0}, {2, 0, 0}, 1.0f).Looping());
  anim->SetDefaultState("Left");
  anim->AddTransition("Left", "Right").WhenBool("right").CrossFade(0.5f);
  // Set before the first frame, this is the rest position that the Move tracks add to. It is not
  // zero, so a track that overwrote the position would be noticed.
  object->transform().SetLocalPosition({1.0f, 1.0f, 0.0f});
  Frames(1);
  anim->SetBool("right", true);
  Frames(1);  // transition taken; the fade starts
  EXPECT_TRUE(anim->IsCrossFading());
  // 15 frames are half of the 0.5 s fade: 1 + 0.5 * 0 + 0.5 * 2 = 2.
  Frames(15);
  EXPECT_NEAR(object->transform().LocalPosition().x, 1.0f + 1.0f, 1e-3) << "half-way between rest+0 and rest+2";
  Frames(20);
  EXPECT_FALSE(anim->IsCrossFading());
  EXPECT_NEAR(object->transform().LocalPosition().x, 3.0f, 1e-5);
  EXPECT_FLOAT_EQ(object->transform().LocalPosition().y, 1.0f);
}

TEST_F(AnimatorScene, ADisabledAnimatorDoesNotAdvance) {
  for (bool keep : {false, true}) {
    SCOPED_TRACE(keep ? "keeping its state" : "restarting");
    Engine local;
    GameObject& o = local.scene().CreateObject("o");
    auto& a = o.AddComponent<Animator>();
    a.restartOnEnable = !keep;
    a.AddState("Spin", AnimationClip("Spin").Rotate(0.0f, 360.0f, 2.0f).Looping());
    a.AddState("Gone", AnimationClip("Gone").WithLength(1.0f));
    a.AddTransitionFromAny("Gone").WhenTrigger("Exit");
    for (int i = 0; i < 30; ++i) local.Frame(kFrame);
    // After 30 frames of a two-second clip this is about 0.25, a quarter turn.
    const float played = a.NormalizedTime();
    const glm::quat turned = o.transform().LocalRotation();
    a.SetEnabled(false);
    // Setting a trigger on a disabled animator is allowed. Whether it survives until the animator
    // is enabled again depends on restartOnEnable.
    a.SetTrigger("Exit");
    for (int i = 0; i < 30; ++i) local.Frame(kFrame);
    EXPECT_FLOAT_EQ(a.NormalizedTime(), played);
    EXPECT_EQ(o.transform().LocalRotation(), turned);
    EXPECT_TRUE(a.IsInState("Spin"));
    a.SetEnabled(true);
    local.Frame(kFrame);
    // Re-enabled: either carries on (and takes the pending trigger) or restarts clean.
    EXPECT_EQ(a.CurrentStateName(), keep ? "Gone" : "Spin");
    if (!keep) {
      // One frame after a clean restart, 1/60 s of the two-second clip has been played.
      EXPECT_NEAR(a.NormalizedTime(), kFrame / 2.0, 1e-5);
    }
  }
}

TEST_F(AnimatorScene, ConfigurationMistakesAreSkippedAndTheRestStillPlays) {
  Log::SetQuiet(true);
  anim->AddState("Show", AnimationClip("Show")
                             .Fade(0.0f, 1.0f, 0.5f, {.path = "No/Such/Child"})
                             .Scale({1, 1}, {2, 2}, 0.5f)
                             .FillTo(0.0f, 1.0f, 0.5f));  // no UI image here
  anim->AddTransition("Idle", "Show").WhenTrigger("Show");
  // This shares its trigger with the valid transition above, so the missing target must not use up
  // the trigger or block the move to Show.
  anim->AddTransition("Idle", "Nowhere").WhenTrigger("Show");
  anim->AddTransitionFromAny("Show");  // no condition: would fire every frame
  anim->AddTransition("Missing", "Show").WhenBool("x");
  anim->SetDefaultState("Missing");
  // Neither an unknown default nor an unknown Play target moves the animator, which stays in Idle
  // until the trigger comes.
  anim->Play("Missing");
  Frames(3);
  EXPECT_TRUE(anim->IsInState("Idle"));
  EXPECT_FALSE(anim->GetBool("NeverSet"));
  anim->SetTrigger("Show");
  // The tracks last 30 frames, so Scale has reached its end although the other two tracks have
  // nothing to drive.
  Frames(40);
  EXPECT_TRUE(anim->IsInState("Show"));
  EXPECT_NEAR(object->transform().LocalScale().x, 2.0f, 1e-5);
  EXPECT_FLOAT_EQ(sprite->color.a, 1.0f);
  // A parameter used as two types keeps working as the last set.
  anim->SetBool("Show", true);
  EXPECT_TRUE(anim->GetBool("Show"));
  Log::SetQuiet(false);
}

}  // namespace
}  // namespace engine::test

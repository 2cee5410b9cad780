#pragma once

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/AnimationClip.hpp"
#include "platform/Component.hpp"
#include "platform/Handle.hpp"

namespace engine {

class Transform;

enum class ParameterType { Bool, Trigger, Float, Integer };

// One test over a parameter. Triggers read as set or not; a transition taken because of a
// trigger consumes it.
struct AnimatorCondition {
  enum class Mode { IsTrue, IsFalse, TriggerSet, Greater, Less, Equals, NotEquals };
  Mode mode = Mode::IsTrue;
  std::string parameter;
  float threshold = 0.0f;  // Greater / Less; Equals / NotEquals compare it as an integer
};

// A move from one state (or from any state) to another, taken in the first frame in which all
// its conditions hold and, with an exit time, the source state has played at least that much.
// A transition from a named state with neither conditions nor exit time leaves when the clip
// ends (exit time 1). Configure by chaining:
//
//   animator.AddTransition("Idle", "Exit").WhenTrigger("Exit").CrossFade(0.1f);
//   animator.AddTransition("Shown", "Hidden").WhenBool("ShowFinger", false);
//   animator.AddTransitionFromAny("Glow").WhenBool("Glow");
struct AnimatorTransition {
  std::string from;  // empty = any state
  std::string to;
  std::vector<AnimatorCondition> conditions;
  float exitTime = -1.0f;   // normalised time of the source state (1 = its end; may exceed 1 for loops); < 0 = none
  float fadeSeconds = 0.0f; // cross-fade from the old state's values to the new one's
  bool allowToSelf = false; // any-state only: may restart the state it is already in

  AnimatorTransition& WhenBool(std::string parameter, bool value = true);
  AnimatorTransition& WhenTrigger(std::string parameter);
  AnimatorTransition& WhenGreater(std::string parameter, float threshold);
  AnimatorTransition& WhenLess(std::string parameter, float threshold);
  AnimatorTransition& WhenEquals(std::string parameter, int value);
  AnimatorTransition& WhenNotEquals(std::string parameter, int value);
  AnimatorTransition& AtExitTime(float normalizedTime = 1.0f);
  AnimatorTransition& CrossFade(float seconds);
  AnimatorTransition& ToSelf(bool allow = true);
};

// A state plays one clip. `onEnd` runs once each time a non-looping clip reaches its end while
// the state is current (before the animator's own onClipEnd).
struct AnimatorState {
  std::string name;
  AnimationClip clip;
  float speed = 1.0f;
  std::function<void()> onEnd;
};

// A small state machine of procedural clips, with named parameters, configured in code:
//
//   auto& anim = indicator.AddComponent<Animator>();
//   anim.AddState("Pulse", AnimationClip("Pulse").Pulse(1.0f, 1.2f, 0.8f).Looping());
//   anim.AddState("Exit", AnimationClip("Exit").Fade(1.0f, 0.0f, 0.3f)).onEnd = [&] { ... };
//   anim.AddTransitionFromAny("Exit").WhenTrigger("Exit");
//   ...
//   anim.SetTrigger("Exit");
//
// The first state added is the default, entered the first time the animator advances and again
// each time it is re-enabled (with restartOnEnable). A state's clock starts when it is
// entered; it first advances in the next frame (the default state: in the frame it is entered).
//
// Each frame, in its late per-frame call (after every per-frame call, tweens and routines, so a
// parameter the game sets in OnUpdate shows in the same frame), the animator advances on scaled
// time (unscaled with ignoreTimeScale) × speed × the state's speed, then in this order: fires the
// clip events passed, the end of a once clip, takes at most one transition (any-state transitions
// first, then the current state's, each in the order added), writes every animated property, and
// finally runs the callbacks collected. A disabled animator, or one on an inactive object, does
// not advance.
//
// The animator owns the properties its clips animate: every property that any state animates is
// written by every state (a state without a track for it holds it at its rest value), but only
// when its value changes, so other code may set a property no current state is moving.
// Parameters are made on first use with that use's type; declaring them (AddBool...) only sets a
// starting value. Mistakes (unknown state names, missing targets, a parameter used as two
// types) are logged once each and skipped.
class Animator : public Component {
 public:
  float speed = 1.0f;
  bool ignoreTimeScale = false;
  // Re-enabling restarts the default state and clears pending triggers; false carries on where
  // it was, pending triggers included.
  bool restartOnEnable = true;
  // A non-looping clip reached its end (state name), and clip events (event name). Called after
  // the frame's writes; they may change parameters, play states or deactivate the object.
  std::function<void(const std::string& state)> onClipEnd;
  std::function<void(const std::string& event)> onEvent;

  // States and transitions keep their addresses (a returned reference stays valid).
  AnimatorState& AddState(std::string name, AnimationClip clip);
  void SetDefaultState(const std::string& name);
  AnimatorTransition& AddTransition(std::string from, std::string to);
  AnimatorTransition& AddTransitionFromAny(std::string to);
  AnimatorState* FindState(std::string_view name);

  void AddBool(const std::string& name, bool value = false);
  void AddTrigger(const std::string& name);
  void AddFloat(const std::string& name, float value = 0.0f);
  void AddInteger(const std::string& name, int value = 0);
  bool HasParameter(std::string_view name) const;

  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;  // also reads a trigger: set or not
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name) const;
  void SetInteger(const std::string& name, int value);
  int GetInteger(const std::string& name) const;

  // Jumps to a state at once (no fade), its clock at `normalizedTime` of its clip.
  void Play(const std::string& state, float normalizedTime = 0.0f);
  // Empty until the animator has entered a state.
  const std::string& CurrentStateName() const;
  bool IsInState(std::string_view name) const { return CurrentStateName() == name; }
  // Played fraction of the current clip, counting loops (1.5 = half-way through the second); a
  // once clip stops at 1.
  float NormalizedTime() const;
  bool IsCrossFading() const { return previous_.state >= 0; }

  // Takes the targets' current values as their rest pose (after moving them by other means).
  void Rebind();
  // One animator step of `seconds` (before speed). Called by the late per-frame call; public for
  // callers that drive an animator by hand.
  void Advance(double seconds);

 protected:
  void OnEnable() override;
  void OnLateUpdate() override;

 private:
  struct Parameter {
    ParameterType type = ParameterType::Bool;
    double value = 0.0;
  };
  enum class TargetKind { None, Transform, SpriteRenderer, TextMesh, Graphic, Image, Rect };
  struct Binding {
    std::string path;
    TrackProperty property = TrackProperty::Scale;
    bool resolved = false;  // looked up (found or not)
    TargetKind kind = TargetKind::None;
    Handle<Transform> transform;
    Handle<Component> component;
    glm::vec3 restPosition{0.0f};
    glm::quat restRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 restScale{1.0f};
    glm::vec4 restValue{0.0f};
    Sprite restSprite;
    bool written = false;
    glm::vec4 lastRaw{0.0f};
  };
  struct Playhead {
    int state = -1;
    double time = 0.0;
    bool fresh = true;     // not advanced since it was entered
    bool endFired = false;
  };
  struct Link {
    int from = -1;  // -1 = any state
    int to = -1;
    bool valid = false;
    float exitTime = -1.0f;
    std::vector<Parameter*> parameters;  // one per condition
  };

  Parameter& Touch(const std::string& name, ParameterType type, const char* use);
  const Parameter* Lookup(const std::string& name, const char* use) const;
  void LogOnce(const std::string& message) const;
  void Build();
  void Bind(Binding& binding);
  int StateIndex(std::string_view name) const;
  void Enter(int state, double time, float fadeSeconds);
  double ClipNormalized(const Playhead& head) const;
  void CollectPassed(Playhead& head, double before, double after, bool entering, std::vector<std::function<void()>>& calls);
  bool Holds(const Link& link, const AnimatorTransition& transition) const;
  glm::vec4 Sample(const Playhead& head, size_t binding) const;
  void Write(Binding& binding, const glm::vec4& raw);
  void Apply();

  std::deque<AnimatorState> states_;
  std::deque<AnimatorTransition> transitions_;
  std::map<std::string, Parameter, std::less<>> parameters_;
  int defaultState_ = 0;
  // Derived from states_ and transitions_ by Build(), redone after any Add*.
  bool built_ = false;
  std::vector<Binding> bindings_;
  std::vector<std::vector<int>> stateTracks_;  // [state][binding] → track index or -1
  std::vector<Link> links_;
  Playhead current_;
  Playhead previous_;  // the state faded out of, while a cross-fade runs
  double fadeElapsed_ = 0.0;
  double fadeSeconds_ = 0.0;
  bool everEnabled_ = false;
  mutable std::set<std::string> logged_;
};

}  // namespace engine

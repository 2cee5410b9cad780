/*
 * Runs a state machine over animation clips and writes the sampled values onto transforms,
 * renderers, text and UI components. Configuration calls fill states_ and transitions_ and clear
 * built_; the next Advance then has Build derive bindings, track tables and links, and Bind look
 * up targets and record their rest pose. From there a step moves the playheads, collects passed
 * events, may take one transition, writes through Apply and Write, and runs the collected
 * callbacks last. Bindings, table columns, links and parameter pointers refer to each other by
 * index or address, so they have to be rebuilt together. States are appended and not removed,
 * which keeps stored state indices valid across rebuilds.
 */
#include "platform/Animator.hpp"

#include <algorithm>
#include <cmath>

#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Log.hpp"
#include "platform/SpriteRenderer.hpp"
#include "platform/TextMesh.hpp"
#include "platform/Transform.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/UIRect.hpp"

namespace engine {
namespace {
// Frame durations summed in floating point land a hair short of a clip's end.
constexpr double kTimeSlack = 1e-6;

// Used to word log messages. With no default case, a compiler that checks enum switches can report
// an enumerator added later and not handled here.
const char* TypeName(ParameterType type) {
  switch (type) {
    case ParameterType::Bool: return "bool";
    case ParameterType::Trigger: return "trigger";
    case ParameterType::Float: return "float";
    case ParameterType::Integer: return "integer";
  }
  return "?";
}

// The type a condition gives its parameter when Build is the first to mention it. Greater and Less
// mean Float, so testing a declared integer with WhenGreater logs a type mismatch, yet the
// comparison still works because values of all types are stored as double.
ParameterType TypeOf(AnimatorCondition::Mode mode) {
  switch (mode) {
    case AnimatorCondition::Mode::IsTrue:
    case AnimatorCondition::Mode::IsFalse: return ParameterType::Bool;
    case AnimatorCondition::Mode::TriggerSet: return ParameterType::Trigger;
    case AnimatorCondition::Mode::Greater:
    case AnimatorCondition::Mode::Less: return ParameterType::Float;
    case AnimatorCondition::Mode::Equals:
    case AnimatorCondition::Mode::NotEquals: return ParameterType::Integer;
  }
  return ParameterType::Bool;
}

// The value a property holds when the playing state has no track for it: no offset, no extra
// scale, and for absolute values whatever the target had at rest.
glm::vec4 Neutral(TrackProperty property, const glm::vec4& rest) {
  switch (property) {
    case TrackProperty::Scale: return glm::vec4(1.0f, 1.0f, 0.0f, 0.0f);
    case TrackProperty::Position:
    case TrackProperty::Rotation:
    case TrackProperty::AnchoredPosition: return glm::vec4(0.0f);
    // These tracks hold absolute values. For alpha and fill, Bind copies the single rest number
    // into all four components, so it is found in x, where Write reads it.
    case TrackProperty::Alpha:
    case TrackProperty::Color:
    case TrackProperty::Fill: return rest;
    // A negative x is the mark for "no frame"; Write then shows the rest sprite.
    case TrackProperty::Sprite: return glm::vec4(-1.0f);
  }
  return rest;
}

const char* PropertyName(TrackProperty property) {
  switch (property) {
    case TrackProperty::Scale: return "scale";
    case TrackProperty::Position: return "position";
    case TrackProperty::Rotation: return "rotation";
    case TrackProperty::Alpha: return "alpha";
    case TrackProperty::Color: return "colour";
    case TrackProperty::Fill: return "fill";
    case TrackProperty::AnchoredPosition: return "anchored position";
    case TrackProperty::Sprite: return "sprite";
  }
  return "?";
}
}  // namespace

// --- transitions ------------------------------------------------------------------------------

AnimatorTransition& AnimatorTransition::WhenBool(std::string parameter, bool value) {
  conditions.push_back({value ? AnimatorCondition::Mode::IsTrue : AnimatorCondition::Mode::IsFalse, std::move(parameter), 0.0f});
  return *this;
}
AnimatorTransition& AnimatorTransition::WhenTrigger(std::string parameter) {
  conditions.push_back({AnimatorCondition::Mode::TriggerSet, std::move(parameter), 0.0f});
  return *this;
}
AnimatorTransition& AnimatorTransition::WhenGreater(std::string parameter, float threshold) {
  conditions.push_back({AnimatorCondition::Mode::Greater, std::move(parameter), threshold});
  return *this;
}
AnimatorTransition& AnimatorTransition::WhenLess(std::string parameter, float threshold) {
  conditions.push_back({AnimatorCondition::Mode::Less, std::move(parameter), threshold});
  return *this;
}
AnimatorTransition& AnimatorTransition::WhenEquals(std::string parameter, int value) {
  // The value travels as a float and Holds rounds it back, which is exact for integers up to
  // 16777216 in magnitude.
  conditions.push_back({AnimatorCondition::Mode::Equals, std::move(parameter), static_cast<float>(value)});
  return *this;
}
AnimatorTransition& AnimatorTransition::WhenNotEquals(std::string parameter, int value) {
  conditions.push_back({AnimatorCondition::Mode::NotEquals, std::move(parameter), static_cast<float>(value)});
  return *this;
}
AnimatorTransition& AnimatorTransition::AtExitTime(float normalizedTime) {
  // A negative exit time means "none", so a negative argument is raised to 0, which is a real exit
  // time that is met at once.
  exitTime = std::max(normalizedTime, 0.0f);
  return *this;
}
AnimatorTransition& AnimatorTransition::CrossFade(float seconds) {
  fadeSeconds = std::max(seconds, 0.0f);
  return *this;
}
AnimatorTransition& AnimatorTransition::ToSelf(bool allow) {
  allowToSelf = allow;
  return *this;
}

// --- configuration ----------------------------------------------------------------------------

AnimatorState& Animator::AddState(std::string name, AnimationClip clip) {
  // A duplicate is still appended, but StateIndex returns the first match, so names in transitions
  // and in Play lead to the earlier state. The check comes before the move, which would leave name
  // unusable.
  if (StateIndex(name) >= 0) LogOnce("Animator on '" + gameObject().name + "': state '" + name + "' is added twice; the first one is used");
  built_ = false;
  states_.push_back({std::move(name), std::move(clip), 1.0f, {}});
  return states_.back();
}

void Animator::SetDefaultState(const std::string& name) {
  // Changes where the next entry into the default state lands; a state already playing goes on.
  // The choice is kept as an index, which later AddState calls do not shift.
  const int index = StateIndex(name);
  if (index < 0) {
    LogOnce("Animator on '" + gameObject().name + "': no state '" + name + "' to start in; keeping '" +
            (states_.empty() ? std::string() : states_[static_cast<size_t>(defaultState_)].name) + "'");
    return;
  }
  defaultState_ = index;
}

// Conditions chained onto the returned reference need to be in place before the next Advance:
// Build stores one parameter pointer per condition and Holds walks the two lists side by side.
AnimatorTransition& Animator::AddTransition(std::string from, std::string to) {
  built_ = false;
  AnimatorTransition& t = transitions_.emplace_back();
  t.from = std::move(from);
  t.to = std::move(to);
  // An unnamed source would silently turn this into an any-state transition.
  if (t.from.empty()) LogOnce("Animator on '" + gameObject().name + "': a transition to '" + t.to + "' has no source state; it is ignored");
  return t;
}

// The source name is left empty, which Build turns into a link.from of -1, the mark for any state.
AnimatorTransition& Animator::AddTransitionFromAny(std::string to) {
  built_ = false;
  AnimatorTransition& t = transitions_.emplace_back();
  t.to = std::move(to);
  return t;
}

AnimatorState* Animator::FindState(std::string_view name) {
  const int index = StateIndex(name);
  return index < 0 ? nullptr : &states_[static_cast<size_t>(index)];
}

// Linear search in the order added; the first match wins and -1 means not found.
int Animator::StateIndex(std::string_view name) const {
  for (size_t i = 0; i < states_.size(); ++i) {
    if (states_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

void Animator::LogOnce(const std::string& message) const {
  // The whole message is the key, so the same mistake on another state or parameter is still
  // reported. insert gives true just for text not seen before by this animator.
  if (logged_.insert(message).second) Log::Write(message);
}

// --- parameters -------------------------------------------------------------------------------

Animator::Parameter& Animator::Touch(const std::string& name, ParameterType type, const char* use) {
  auto it = parameters_.find(name);
  if (it == parameters_.end()) return parameters_.emplace(name, Parameter{type, 0.0}).first->second;
  if (it->second.type != type) {
    LogOnce("Animator on '" + gameObject().name + "': parameter '" + name + "' is a " + TypeName(it->second.type) + " but is " + use +
            " as a " + TypeName(type));
  }
  return it->second;
}

// Reading does not create the parameter, unlike Touch, so a misspelt name is logged and the
// getters fall back to false or 0.
const Animator::Parameter* Animator::Lookup(const std::string& name, const char* use) const {
  auto it = parameters_.find(name);
  if (it == parameters_.end()) {
    LogOnce("Animator on '" + gameObject().name + "': no parameter '" + name + "' to " + use);
    return nullptr;
  }
  return &it->second;
}

// Declaring a parameter that exists overwrites its value, so a declaration made after a Set call
// discards what was set, and AddTrigger clears a pending trigger.
void Animator::AddBool(const std::string& name, bool value) { Touch(name, ParameterType::Bool, "declared").value = value ? 1.0 : 0.0; }
void Animator::AddTrigger(const std::string& name) { Touch(name, ParameterType::Trigger, "declared").value = 0.0; }
void Animator::AddFloat(const std::string& name, float value) { Touch(name, ParameterType::Float, "declared").value = value; }
void Animator::AddInteger(const std::string& name, int value) { Touch(name, ParameterType::Integer, "declared").value = value; }
bool Animator::HasParameter(std::string_view name) const { return parameters_.find(name) != parameters_.end(); }

void Animator::SetBool(const std::string& name, bool value) { Touch(name, ParameterType::Bool, "set").value = value ? 1.0 : 0.0; }
void Animator::SetTrigger(const std::string& name) { Touch(name, ParameterType::Trigger, "set").value = 1.0; }
void Animator::ResetTrigger(const std::string& name) { Touch(name, ParameterType::Trigger, "reset").value = 0.0; }
void Animator::SetFloat(const std::string& name, float value) { Touch(name, ParameterType::Float, "set").value = value; }
void Animator::SetInteger(const std::string& name, int value) { Touch(name, ParameterType::Integer, "set").value = value; }

bool Animator::GetBool(const std::string& name) const {
  const Parameter* p = Lookup(name, "read");
  return p && p->value != 0.0;
}
float Animator::GetFloat(const std::string& name) const {
  const Parameter* p = Lookup(name, "read");
  return p ? static_cast<float>(p->value) : 0.0f;
}
int Animator::GetInteger(const std::string& name) const {
  const Parameter* p = Lookup(name, "read");
  // Rounds to nearest, halves away from zero, as Holds does for Equals: a stored 2.5 reads as 3.
  return p ? static_cast<int>(std::lround(p->value)) : 0;
}

// --- playback ---------------------------------------------------------------------------------

void Animator::Play(const std::string& state, float normalizedTime) {
  const int index = StateIndex(state);
  if (index < 0) {
    LogOnce("Animator on '" + gameObject().name + "': no state '" + state + "' to play");
    return;
  }
  const float length = states_[static_cast<size_t>(index)].clip.Length();
  // Playheads count in clip seconds, so 0.5 of a 0.8 s clip becomes 0.4. A clip without length
  // starts at 0 whatever was asked.
  Enter(index, static_cast<double>(std::max(normalizedTime, 0.0f)) * length, 0.0f);
}

const std::string& Animator::CurrentStateName() const {
  // The function returns a reference, so the empty name needs storage that outlives the call.
  static const std::string kNone;
  return current_.state >= 0 ? states_[static_cast<size_t>(current_.state)].name : kNone;
}

float Animator::NormalizedTime() const {
  if (current_.state < 0) return 0.0f;
  const double played = ClipNormalized(current_);
  return static_cast<float>(states_[static_cast<size_t>(current_.state)].clip.loop ? played : std::min(played, 1.0));
}

// Played time as a fraction of the clip, not clamped: a once clip goes on counting past 1 while it
// holds its end. The head must have a state.
double Animator::ClipNormalized(const Playhead& head) const {
  const float length = states_[static_cast<size_t>(head.state)].clip.Length();
  // A clip without length counts as 0 until its first advance and as 1 after it. That step from 0
  // to 1 lets its end fire and its exit time be met without dividing by zero.
  if (length <= 0.0f) return head.fresh ? 0.0 : 1.0;
  return head.time / length;
}

// Makes a state current, with a fade if one is asked for and there is a state to fade from. One
// outgoing playhead is kept, so a fade that starts during another blends from the current state
// alone and drops the older one. The fresh playhead also clears endFired, so a re-entered once
// clip reports its end again.
void Animator::Enter(int state, double time, float fadeSeconds) {
  if (fadeSeconds > 0.0f && current_.state >= 0) {
    previous_ = current_;
    fadeSeconds_ = fadeSeconds;
    fadeElapsed_ = 0.0;
  } else {
    previous_ = Playhead{};
  }
  current_ = Playhead{};
  current_.state = state;
  current_.time = time;
}

void Animator::Rebind() {
  // Just marks the bindings; the next Advance calls Bind, and the rest pose is what the targets
  // hold at that moment. Clearing written makes the following Apply write even if the sampled
  // value has not changed.
  for (Binding& b : bindings_) {
    b.resolved = false;
    b.written = false;
  }
}

void Animator::OnEnable() {
  // The first enable resets nothing, so a Play or SetTrigger made before it survives. Later ones
  // leave no current state, which makes the next Advance enter the default one. Bools, floats and
  // integers keep their values.
  if (everEnabled_ && restartOnEnable) {
    current_ = Playhead{};
    previous_ = Playhead{};
    for (auto& [name, p] : parameters_) {
      if (p.type == ParameterType::Trigger) p.value = 0.0;
    }
  }
  everEnabled_ = true;
}

void Animator::OnLateUpdate() {
  const Time& time = engine().time();
  Advance(ignoreTimeScale ? time.unscaledDeltaTime : time.deltaTime);
}

// Derives bindings, per-state track tables and resolved transitions from the configuration.
// Bindings already bound keep their rest pose, so adding a state later does not move anything.
void Animator::Build() {
  built_ = true;
  std::vector<Binding> old = std::move(bindings_);
  bindings_.clear();
  // Gives the index of the binding for a path and property, shared by all states that animate it.
  // A binding from the previous build is moved over whole, with its handles, rest pose and last
  // written value; a new one starts unresolved and is bound later in the same Advance.
  auto bindingOf = [&](const std::string& path, TrackProperty property) {
    for (size_t i = 0; i < bindings_.size(); ++i) {
      if (bindings_[i].path == path && bindings_[i].property == property) return static_cast<int>(i);
    }
    Binding fresh;
    for (Binding& o : old) {
      if (o.path == path && o.property == property) fresh = std::move(o);
    }
    fresh.path = path;
    fresh.property = property;
    bindings_.push_back(std::move(fresh));
    return static_cast<int>(bindings_.size() - 1);
  };
  // Two passes are needed because a table row is as wide as the number of bindings, known after
  // all clips are scanned. If state 0 animates scale then alpha and state 1 just alpha, the
  // bindings are 0 and 1 and the rows become {0, 1} and {-1, 0}.
  std::vector<std::vector<std::pair<int, int>>> pairs(states_.size());
  for (size_t s = 0; s < states_.size(); ++s) {
    const auto& tracks = states_[s].clip.tracks;
    for (size_t k = 0; k < tracks.size(); ++k) pairs[s].push_back({bindingOf(tracks[k].options.path, tracks[k].property), static_cast<int>(k)});
  }
  stateTracks_.assign(states_.size(), std::vector<int>(bindings_.size(), -1));
  for (size_t s = 0; s < states_.size(); ++s) {
    for (auto [binding, track] : pairs[s]) {
      int& slot = stateTracks_[s][static_cast<size_t>(binding)];
      if (slot >= 0) {
        LogOnce("Animator on '" + gameObject().name + "': clip '" + states_[s].clip.name + "' animates the " +
                PropertyName(states_[s].clip.tracks[static_cast<size_t>(track)].property) + " of '" +
                bindings_[static_cast<size_t>(binding)].path + "' twice; the last track wins");
      }
      slot = track;
    }
  }

  // links_ runs parallel to transitions_: Advance uses one index for both, so an ignored
  // transition keeps its slot with valid false.
  links_.assign(transitions_.size(), Link{});
  for (size_t i = 0; i < transitions_.size(); ++i) {
    const AnimatorTransition& t = transitions_[i];
    Link& link = links_[i];
    link.to = StateIndex(t.to);
    link.from = t.from.empty() ? -1 : StateIndex(t.from);
    link.exitTime = t.exitTime;
    const std::string where = "Animator on '" + gameObject().name + "': transition " + (t.from.empty() ? "from any state" : "'" + t.from + "'") +
                              " → '" + t.to + "'";
    // A misspelt source also gives -1, the same number as any state, so it has to be dropped here
    // or it would fire from everywhere.
    if (link.to < 0 || (!t.from.empty() && link.from < 0)) {
      LogOnce(where + " names a state that does not exist; it is ignored");
      continue;
    }
    if (t.from.empty() && t.conditions.empty() && t.exitTime < 0.0f) {
      LogOnce(where + " has no condition and would fire every frame; it is ignored");
      continue;
    }
    // The default goes into the link and leaves the transition as configured, so a later Build
    // decides afresh if conditions have been added since.
    if (!t.from.empty() && t.conditions.empty() && t.exitTime < 0.0f) link.exitTime = 1.0f;
    // Pushed in condition order, which Holds and the trigger reset in Advance rely on. An
    // undeclared parameter is created here as 0, so WhenBool(name, false) on it holds from the
    // start.
    for (const AnimatorCondition& c : t.conditions) link.parameters.push_back(&Touch(c.parameter, TypeOf(c.mode), "tested"));
    link.valid = true;
  }
}

void Animator::Bind(Binding& b) {
  // Set before the lookup can fail, so a missing target is not searched for again in each step;
  // Rebind is the way to try again.
  b.resolved = true;
  b.written = false;
  b.kind = TargetKind::None;
  Transform* target = &transform();
  size_t begin = 0;
  // Walks the path one name at a time. For "a/b" it looks up "a" on this object, then "b" on the
  // result; the last begin lies past the end and stops the loop. An empty path means this object
  // itself, and empty parts between slashes are skipped.
  while (target && begin < b.path.size()) {
    const size_t slash = std::min(b.path.find('/', begin), b.path.size());
    if (slash > begin) target = target->Find(b.path.substr(begin, slash - begin));
    begin = slash + 1;
  }
  const std::string what = std::string("Animator on '") + gameObject().name + "': the " + PropertyName(b.property) + " track's target '" + b.path + "'";
  if (!target) {
    LogOnce(what + " is not a child path of this object; the track is skipped");
    return;
  }
  GameObject& object = target->gameObject();
  b.transform = Handle<Transform>(target);
  b.restPosition = target->LocalPosition();
  b.restRotation = target->LocalRotation();
  b.restScale = target->LocalScale();
  Component* component = nullptr;
  switch (b.property) {
    case TrackProperty::Scale:
    case TrackProperty::Position:
    case TrackProperty::Rotation: b.kind = TargetKind::Transform; break;
    case TrackProperty::Alpha:
    case TrackProperty::Color:
      // The first match wins, in the order sprite renderer, text mesh, graphic. The kind records
      // which one was found, and Write casts by it.
      if (auto* r = object.GetComponent<SpriteRenderer>()) {
        b.kind = TargetKind::SpriteRenderer;
        component = r;
        b.restValue = r->color;
      } else if (auto* text = object.GetComponent<TextMesh>()) {
        b.kind = TargetKind::TextMesh;
        component = text;
        b.restValue = text->color;
      } else if (auto* g = object.GetComponent<Graphic>()) {
        b.kind = TargetKind::Graphic;
        component = g;
        b.restValue = g->color;
      }
      // An alpha track carries its number in x, so the rest alpha is spread over all components: a
      // rest colour with alpha 0.8 becomes 0.8 four times, and Neutral can return it unchanged.
      if (b.property == TrackProperty::Alpha) b.restValue = glm::vec4(b.restValue.a);
      break;
    case TrackProperty::Fill:
      if (auto* image = object.GetComponent<Image>()) {
        b.kind = TargetKind::Image;
        component = image;
        b.restValue = glm::vec4(image->fillAmount);
      }
      break;
    case TrackProperty::AnchoredPosition:
      if (auto* rect = object.GetComponent<UIRect>()) {
        b.kind = TargetKind::Rect;
        component = rect;
        b.restValue = glm::vec4(rect->anchoredPosition, 0, 0);
      }
      break;
    case TrackProperty::Sprite:
      if (auto* r = object.GetComponent<SpriteRenderer>()) {
        b.kind = TargetKind::SpriteRenderer;
        component = r;
        b.restSprite = r->sprite;
      } else if (auto* image = object.GetComponent<Image>()) {
        b.kind = TargetKind::Image;
        component = image;
        b.restSprite = image->sprite;
      }
      break;
  }
  if (b.kind == TargetKind::None) {
    LogOnce(what + " has nothing that shows a " + PropertyName(b.property) + "; the track is skipped");
    return;
  }
  // Stays null for scale, position and rotation, which go through the transform handle; Write
  // therefore asks for a component just for the other kinds.
  b.component = Handle<Component>(component);
}

// Turns the span from before to after, in clip fractions, into callbacks appended to calls, and
// runs none of them. In a loop going from 0.9 to 1.3, an event at 0.25 starts at k = 1 and fires
// once, at 1.25.
void Animator::CollectPassed(Playhead& head, double before, double after, bool entering, std::vector<std::function<void()>>& calls) {
  AnimatorState& state = states_[static_cast<size_t>(head.state)];
  const bool once = !state.clip.loop;
  // A once clip holds at its end, so its events cannot pass again.
  const double to = once ? std::min(after, 1.0) : after;
  for (const AnimationClip::Event& e : state.clip.events) {
    const double at = std::clamp(static_cast<double>(e.normalizedTime), 0.0, 1.0);
    // Every loop k puts the event at k + at; fire those in (before, to], and at 0 on entry. Both
    // ends carry the same slack, so an event caught a hair early is not caught again.
    double k = std::floor(before + kTimeSlack - at) + 1.0;
    // The span leaves out its start, so an event at 0 would be missed on entry without this. A
    // state started part-way by Play has before above 0 and does not fire the events it skipped.
    if (entering && before <= 0.0) k = 0.0;
    for (; k + at <= to + kTimeSlack; k += 1.0) {
      if (k + at < 0.0) continue;
      // The name is copied, and onEvent is tested again when the call runs, since an earlier
      // callback may have cleared it.
      if (onEvent) calls.push_back([this, name = e.name] {
        if (onEvent) onEvent(name);
      });
      if (once) break;
    }
  }
  // The position stays at or beyond 1 while the clip holds, so endFired limits the report to one
  // per entry. The end is queued after the step's events, and the state's own onEnd before
  // onClipEnd.
  if (once && !head.endFired && after + kTimeSlack >= 1.0) {
    head.endFired = true;
    if (state.onEnd) calls.push_back(state.onEnd);
    if (onClipEnd) calls.push_back([this, name = state.name] {
      if (onClipEnd) onClipEnd(name);
    });
  }
}

bool Animator::Holds(const Link& link, const AnimatorTransition& transition) const {
  // Tests the current state even for an any-state link. The position is not clamped, so an exit
  // time of 1.5 on a once clip of 1 s is met half a second after its end.
  if (link.exitTime >= 0.0f && ClipNormalized(current_) + kTimeSlack < link.exitTime) return false;
  for (size_t i = 0; i < transition.conditions.size(); ++i) {
    const AnimatorCondition& c = transition.conditions[i];
    const double v = link.parameters[i]->value;
    bool ok = false;
    switch (c.mode) {
      case AnimatorCondition::Mode::IsTrue:
      case AnimatorCondition::Mode::TriggerSet: ok = v != 0.0; break;
      case AnimatorCondition::Mode::IsFalse: ok = v == 0.0; break;
      case AnimatorCondition::Mode::Greater: ok = v > c.threshold; break;
      case AnimatorCondition::Mode::Less: ok = v < c.threshold; break;
      case AnimatorCondition::Mode::Equals: ok = std::lround(v) == std::lround(c.threshold); break;
      case AnimatorCondition::Mode::NotEquals: ok = std::lround(v) != std::lround(c.threshold); break;
    }
    if (!ok) return false;
  }
  return true;
}

// One full step. The order matters: targets are bound before the first write so the rest pose is
// not an animated one, and transitions are tested after time has moved.
void Animator::Advance(double seconds) {
  if (!built_) Build();
  if (states_.empty()) return;
  for (Binding& b : bindings_) {
    if (!b.resolved) Bind(b);
  }
  if (current_.state < 0) Enter(defaultState_, 0.0, 0.0f);
  if (speed < 0.0f) LogOnce("Animator on '" + gameObject().name + "': a negative speed plays nothing; use 0 to pause");
  const double step = std::max(seconds, 0.0) * std::max(speed, 0.0f);

  std::vector<std::function<void()>> calls;
  {
    // Has to be read before time and fresh change, because a clip without length reports 0 just
    // while it is fresh.
    const double before = ClipNormalized(current_);
    // A paused step leaves the state fresh, so events at 0 wait for the first step that moves.
    const bool entering = current_.fresh && step > 0.0;
    current_.time += step * std::max(states_[static_cast<size_t>(current_.state)].speed, 0.0f);
    if (step > 0.0) current_.fresh = false;
    CollectPassed(current_, before, ClipNormalized(current_), entering, calls);
  }
  if (previous_.state >= 0) {
    // The outgoing state keeps playing while it fades but fires no events. The fade clock follows
    // the animator's speed and not that of either state.
    previous_.time += step * std::max(states_[static_cast<size_t>(previous_.state)].speed, 0.0f);
    fadeElapsed_ += step;
    if (fadeElapsed_ + kTimeSlack >= fadeSeconds_) previous_ = Playhead{};
  }

  // Any-state transitions win over the current state's own, so an exit can interrupt anything.
  for (int pass = 0; pass < 2; ++pass) {
    bool taken = false;
    for (size_t i = 0; i < links_.size() && !taken; ++i) {
      const Link& link = links_[i];
      if (!link.valid || (pass == 0) != (link.from < 0)) continue;
      if (pass == 1 && link.from != current_.state) continue;
      const AnimatorTransition& t = transitions_[i];
      if (pass == 0 && link.to == current_.state && !t.allowToSelf) continue;
      if (!Holds(link, t)) continue;
      // Triggers are consumed when the transition is taken, not when they are tested; one that no
      // transition uses stays pending. If two transitions wait on the same trigger, the first that
      // holds gets it.
      for (size_t c = 0; c < t.conditions.size(); ++c) {
        if (t.conditions[c].mode == AnimatorCondition::Mode::TriggerSet) link.parameters[c]->value = 0.0;
      }
      // With a fade, fadeElapsed_ is 0 when Apply runs below, so this step still shows the
      // outgoing state's values.
      Enter(link.to, 0.0, t.fadeSeconds);
      taken = true;
    }
    if (taken) break;
  }

  Apply();

  // The callbacks may destroy the object, deactivate it or play another state: only the life
  // token is read after each one.
  const auto life = Life();
  // The list and the token are locals, so the loop itself reads no member of an object that may be
  // gone. After a mere deactivation the remaining callbacks still run.
  for (auto& call : calls) {
    if (!life->alive) break;
    call();
  }
}

// Gives the track's raw value at the playhead, still relative to the rest pose for scale and
// offsets. A loop wraps its time, so 2.0 s in a 0.8 s clip samples at 0.4, and exactly 0.8 samples
// at 0.8; a once clip holds its last value.
glm::vec4 Animator::Sample(const Playhead& head, size_t binding) const {
  const Binding& b = bindings_[binding];
  const int track = stateTracks_[static_cast<size_t>(head.state)][binding];
  if (track < 0) return Neutral(b.property, b.restValue);
  const AnimationClip& clip = states_[static_cast<size_t>(head.state)].clip;
  const double length = clip.Length();
  double t = head.time;
  if (length > 0.0) {
    if (clip.loop) {
      t = std::fmod(t, length);
      // A loop's last frame lands on its end, not back on its start.
      if (t < kTimeSlack && head.time > kTimeSlack) t = length;
    } else {
      t = std::min(t, length);
    }
  }
  glm::vec4 raw = clip.tracks[static_cast<size_t>(track)].Sample(static_cast<float>(t));
  // A frame number alone would look equal across clips, so the state and track are packed in with
  // it. Apply can then compare sprites like other values, and Write finds the frame again.
  if (b.property == TrackProperty::Sprite) raw = glm::vec4(static_cast<float>(head.state), static_cast<float>(track), raw.x, 0.0f);
  return raw;
}

void Animator::Apply() {
  // Weight of the current state: 1 without a fade, otherwise rising from 0 to 1.
  const float weight = previous_.state >= 0 && fadeSeconds_ > 0.0 ? static_cast<float>(std::clamp(fadeElapsed_ / fadeSeconds_, 0.0, 1.0)) : 1.0f;
  for (size_t i = 0; i < bindings_.size(); ++i) {
    Binding& b = bindings_[i];
    if (b.kind == TargetKind::None) continue;
    glm::vec4 raw = Sample(current_, i);
    if (weight < 1.0f) {
      const glm::vec4 old = Sample(previous_, i);
      // Frames cannot be mixed, so the sprite switches half-way: in a 0.2 s fade, at 0.1 s. Other
      // values blend linearly; a scale going from 1 to 1.2 is 1.05 at a quarter.
      if (b.property == TrackProperty::Sprite) raw = weight < 0.5f ? old : raw;
      else raw = glm::mix(old, raw, weight);
    }
    // Compares with the last value written, not with what the target holds now, so a change made
    // by other code stays until the animated value moves.
    if (b.written && raw == b.lastRaw) continue;
    Write(b, raw);
  }
}

void Animator::Write(Binding& b, const glm::vec4& raw) {
  Transform* t = b.transform.Get();
  Component* c = b.component.Get();
  // A destroyed target reads as absent: its track simply stops.
  if (!t || (b.kind != TargetKind::Transform && !c)) return;
  b.written = true;
  b.lastRaw = raw;
  // Alpha tracks replace just the alpha and leave red, green and blue as they are on the target.
  // The casts match the component type Bind stored with the kind.
  auto setColor = [&](const Color& color, bool alphaOnly) {
    auto assign = [&](Color& target) {
      if (alphaOnly) target.a = color.a;
      else target = color;
    };
    switch (b.kind) {
      case TargetKind::SpriteRenderer: assign(static_cast<SpriteRenderer*>(c)->color); break;
      case TargetKind::TextMesh: assign(static_cast<TextMesh*>(c)->color); break;
      case TargetKind::Graphic: assign(static_cast<Graphic*>(c)->color); break;
      default: break;
    }
  };
  switch (b.property) {
    // Scale multiplies the rest scale: a rest of 2 with a raw 1.2 gives 2.4, and z keeps its rest
    // value. Position and anchored position add to the rest, and rotation turns about z on top of
    // it, while alpha, colour and fill replace the value.
    case TrackProperty::Scale: t->SetLocalScale({b.restScale.x * raw.x, b.restScale.y * raw.y, b.restScale.z}); break;
    case TrackProperty::Position: t->SetLocalPosition(b.restPosition + glm::vec3(raw)); break;
    case TrackProperty::Rotation: t->SetLocalRotation(b.restRotation * Transform::EulerToQuat({0.0f, 0.0f, raw.x})); break;
    case TrackProperty::Alpha: setColor(Color(0.0f, 0.0f, 0.0f, raw.x), true); break;
    case TrackProperty::Color: setColor(raw, false); break;
    case TrackProperty::Fill: static_cast<Image*>(c)->SetFillAmount(raw.x); break;
    case TrackProperty::AnchoredPosition: static_cast<UIRect*>(c)->anchoredPosition = glm::vec2(b.restValue) + glm::vec2(raw); break;
    case TrackProperty::Sprite: {
      // Starts from the rest sprite, which therefore shows when the state has no sprite track or
      // the frame index is outside the track's list.
      Sprite sprite = b.restSprite;
      if (raw.x >= 0.0f) {
        const auto& frames = states_[static_cast<size_t>(raw.x)].clip.tracks[static_cast<size_t>(raw.y)].frames;
        if (raw.z >= 0.0f && static_cast<size_t>(raw.z) < frames.size()) sprite = frames[static_cast<size_t>(raw.z)];
      }
      if (b.kind == TargetKind::SpriteRenderer) static_cast<SpriteRenderer*>(c)->sprite = sprite;
      else static_cast<Image*>(c)->sprite = sprite;
      break;
    }
  }
}

}  // namespace engine

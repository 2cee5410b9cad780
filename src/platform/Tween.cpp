#include "platform/Tween.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "platform/Log.hpp"
#include "platform/Transform.hpp"

namespace engine {

// One tween or sequence. Shared by the manager (while it runs) and every handle, so a handle can
// still tell "complete" from "killed" after the manager has let go of it.
struct TweenRecord {
  enum class Kind : std::uint8_t { Position, LocalPosition, LocalAxis, LocalScale, Rotation, LocalRotation, Value, Sequence };
  enum class State : std::uint8_t { Active, Complete, Dead };

  std::uint64_t id = 0;
  Kind kind = Kind::Value;
  State state = State::Active;
  Ease ease = kDefaultEase;
  LoopType loopType = LoopType::Restart;
  bool unscaled = false;
  bool relative = false;
  bool started = false;   // start value read
  bool rotateBy = false;  // rotation kinds: turn by `endEuler` instead of to it
  bool owned = false;     // placed in a sequence, which drives it
  bool sequenceStarted = false;  // Sequence kind: has run at least once
  int axis = 0;           // LocalAxis: 0 = x, 1 = y, 2 = z
  int loops = 1;          // -1 = forever
  float delay = 0.0f;
  float duration = 0.0f;
  // Time since the tween began, delay included, on its own time base. Double so that thousands
  // of small frames add up without drift.
  double elapsed = 0.0;

  std::shared_ptr<LifeToken> life;
  Transform* transform = nullptr;  // reached only while `life` is alive

  // Vector kinds work on up to four components; unused ones stay 0.
  glm::vec4 end{0.0f};
  glm::vec4 from{0.0f};
  glm::vec4 to{0.0f};
  glm::vec3 endEuler{0.0f};
  glm::quat qFrom{1.0f, 0.0f, 0.0f, 0.0f};
  glm::quat qTo{1.0f, 0.0f, 0.0f, 0.0f};
  std::function<glm::vec4()> get;
  std::function<void(const glm::vec4&)> set;
  std::function<void()> onComplete;

  // Sequence kind.
  struct Item {
    int mode = 0;        // SequenceMode
    float value = 0.0f;  // interval length or insert time, as given
    float at = 0.0f;     // start on the timeline, set when the sequence starts
    std::shared_ptr<TweenRecord> tween;
    std::function<void()> callback;
    bool fired = false;
  };
  std::vector<Item> items;

  bool Finished() const { return state != State::Active; }
};

namespace {

using Kind = TweenRecord::Kind;
using State = TweenRecord::State;

enum SequenceMode { kAppend, kJoin, kInsert, kInterval, kCallback };

// Float frame times summed in double still miss exact sums (ten 0.1 s frames); a tween must not
// need an extra frame for that.
constexpr double kTimeEpsilon = 1e-6;

// A sequence lives only while every target of its tweens does: its callbacks usually touch the
// same objects, and must not run once those are gone.
bool TargetLive(const TweenRecord& r) {
  if (r.life && !r.life->alive) return false;
  for (const auto& item : r.items) {
    if (item.tween && !TargetLive(*item.tween)) return false;
  }
  return true;
}

void Finish(TweenRecord& r, bool complete);

double Span(TweenRecord& r);

// Places a sequence's items on its timeline (writing their start times when `place` is set) and
// returns its length. Done at the sequence's first update, so tweens configured after they were
// added are placed by their final delay and duration.
float LayOut(TweenRecord& r, bool place) {
  float end = 0.0f;
  float lastStart = 0.0f;
  for (auto& item : r.items) {
    const float span = item.tween ? static_cast<float>(Span(*item.tween)) : 0.0f;
    float at = end;
    switch (item.mode) {
      case kAppend: lastStart = end; break;
      case kJoin: at = lastStart; break;
      case kInsert: at = item.value; break;
      case kInterval: end += item.value; break;
      case kCallback: break;
    }
    if (place) item.at = at;
    end = std::max(end, at + span);
  }
  return end;
}

// Seconds the tween occupies on a timeline: delay plus every loop (one loop if it never ends).
double Span(TweenRecord& r) {
  if (r.kind == Kind::Sequence) {
    return r.delay + (r.started ? r.duration : LayOut(r, false));
  }
  const int loops = r.loops < 0 ? 1 : r.loops;
  return r.delay + static_cast<double>(r.duration) * loops;
}

void ReadStart(TweenRecord& r) {
  r.started = true;
  switch (r.kind) {
    case Kind::Position: r.from = glm::vec4(r.transform->Position(), 0.0f); break;
    case Kind::LocalPosition: r.from = glm::vec4(r.transform->LocalPosition(), 0.0f); break;
    case Kind::LocalAxis: r.from = glm::vec4(r.transform->LocalPosition()[r.axis], 0.0f, 0.0f, 0.0f); break;
    case Kind::LocalScale: r.from = glm::vec4(r.transform->LocalScale(), 0.0f); break;
    case Kind::Rotation:
    case Kind::LocalRotation:
      r.qFrom = r.kind == Kind::Rotation ? r.transform->Rotation() : r.transform->LocalRotation();
      if (r.relative) r.rotateBy = true;
      if (!r.rotateBy) r.qTo = Transform::EulerToQuat(r.endEuler);
      return;
    case Kind::Value: r.from = r.get(); break;
    case Kind::Sequence:
      r.duration = LayOut(r, true);
      std::stable_sort(r.items.begin(), r.items.end(), [](const auto& a, const auto& b) { return a.at < b.at; });
      return;
  }
  r.to = r.relative ? r.from + r.end : r.end;
}

// Sets the target to its value at eased progress `e` (0 = start, 1 = end; may overshoot).
void Apply(TweenRecord& r, float e) {
  if (r.kind == Kind::Rotation || r.kind == Kind::LocalRotation) {
    glm::quat q;
    if (r.rotateBy) {
      const glm::quat turn = Transform::EulerToQuat(r.endEuler * e);
      // World turns compose on the left (world axes), local ones on the right (own axes).
      q = r.kind == Kind::Rotation ? turn * r.qFrom : r.qFrom * turn;
    } else {
      q = glm::slerp(r.qFrom, r.qTo, e);
    }
    if (r.kind == Kind::Rotation) {
      r.transform->SetRotation(q);
    } else {
      r.transform->SetLocalRotation(q);
    }
    return;
  }
  const glm::vec4 v = r.from + (r.to - r.from) * e;
  switch (r.kind) {
    case Kind::Position: r.transform->SetPosition(glm::vec3(v)); break;
    case Kind::LocalPosition: r.transform->SetLocalPosition(glm::vec3(v)); break;
    case Kind::LocalAxis: {
      glm::vec3 p = r.transform->LocalPosition();
      p[r.axis] = v.x;
      r.transform->SetLocalPosition(p);
      break;
    }
    case Kind::LocalScale: r.transform->SetLocalScale(glm::vec3(v)); break;
    case Kind::Value: r.set(v); break;
    default: break;
  }
}

// Progress at the very end: a yoyo with an even number of runs ends back at the start.
float FinalProgress(const TweenRecord& r) {
  return (r.loopType == LoopType::Yoyo && r.loops > 0 && r.loops % 2 == 0) ? 0.0f : 1.0f;
}

void Advance(TweenRecord& r, double now);

// Runs every item that has begun by sequence time `t`.
void RunSequenceTo(TweenRecord& r, double t) {
  // Index loop: a callback may kill this sequence (which only flags records) but cannot add items,
  // because the layout is fixed once the sequence has started.
  for (size_t i = 0; i < r.items.size() && !r.Finished(); ++i) {
    TweenRecord::Item& item = r.items[i];
    if (t + kTimeEpsilon < item.at) break;
    if (item.tween) {
      Advance(*item.tween, t - item.at);
    } else if (!item.fired) {
      item.fired = true;
      if (item.callback) item.callback();
    }
  }
}

void AdvanceSequence(TweenRecord& r, double from, double t) {
  // A long frame may cross several starts and ends: stop at each in turn, so completions and
  // callbacks run in timeline order and each tween starts from where the previous one left off.
  double now = from;
  while (!r.Finished()) {
    double next = t;
    for (const auto& item : r.items) {
      const double start = item.at;
      const double end = item.tween ? start + Span(*item.tween) : start;
      if (start > now + kTimeEpsilon && start < next) next = start;
      if (end > now + kTimeEpsilon && end < next) next = end;
    }
    RunSequenceTo(r, next);
    now = next;
    if (now >= t) break;
  }
}

// Brings `r` to `now` seconds after it began (delay included).
void Advance(TweenRecord& r, double now) {
  if (r.Finished()) return;
  if (!TargetLive(r)) {
    Finish(r, false);
    return;
  }
  const double before = std::max(0.0, r.elapsed - r.delay);
  r.elapsed = now;
  if (now + kTimeEpsilon < r.delay) return;
  if (!r.started) ReadStart(r);
  const double t = std::max(0.0, now - r.delay);
  if (r.kind == Kind::Sequence) {
    AdvanceSequence(r, r.sequenceStarted ? before : 0.0, t);
    r.sequenceStarted = true;
    if (!r.Finished() && t + kTimeEpsilon >= r.duration) Finish(r, true);
    return;
  }
  const double duration = r.duration;
  if (duration <= 0.0 || (r.loops >= 0 && t + kTimeEpsilon >= duration * r.loops)) {
    Finish(r, true);
    return;
  }
  const double loop = std::floor(t / duration);
  float fraction = static_cast<float>((t - loop * duration) / duration);
  if (r.loopType == LoopType::Yoyo && static_cast<long long>(loop) % 2 == 1) fraction = 1.0f - fraction;
  Apply(r, Evaluate(r.ease, fraction));
}

// Ends `r`. Completing lands every value on its end first, then runs the callback; dying touches
// nothing. Either way children of a sequence end with it.
void Finish(TweenRecord& r, bool complete) {
  if (r.Finished()) return;
  if (complete && !TargetLive(r)) complete = false;
  if (!complete) {
    r.state = State::Dead;
    for (auto& item : r.items) {
      if (item.tween) Finish(*item.tween, false);
    }
    return;
  }
  if (!r.started) ReadStart(r);
  if (r.kind == Kind::Sequence) {
    // Run the rest of the timeline: children land and complete, callbacks fire, in order.
    for (size_t i = 0; i < r.items.size() && !r.Finished(); ++i) {
      TweenRecord::Item& item = r.items[i];
      if (item.tween) {
        Advance(*item.tween, Span(*item.tween));
        Finish(*item.tween, true);  // one that loops forever
      } else if (!item.fired) {
        item.fired = true;
        if (item.callback) item.callback();
      }
    }
    if (r.Finished()) return;  // a callback killed the sequence
  } else {
    Apply(r, FinalProgress(r));
  }
  r.state = State::Complete;
  if (r.onComplete) {
    // Moved out first: the callback may drop the last other reference to this record's owner.
    auto callback = std::move(r.onComplete);
    r.onComplete = nullptr;
    callback();
  }
}

// Frees what a finished tween captured (targets' lambdas may hold resources), keeping its state.
void Release(TweenRecord& r) {
  r.get = nullptr;
  r.set = nullptr;
  r.onComplete = nullptr;
  r.transform = nullptr;
  for (auto& item : r.items) {
    if (item.tween) Release(*item.tween);
  }
  r.items.clear();
}

// Setters only shape a tween that has not started; later changes would jump its value.
TweenRecord* Configurable(const std::shared_ptr<TweenRecord>& r, const char* what) {
  if (!r || r->Finished()) return nullptr;
  if (r->started) {
    Log::Write(std::string("Tween ") + std::to_string(r->id) + ": " + what + " after it started is ignored");
    return nullptr;
  }
  return r.get();
}

bool CheckDuration(float& seconds) {
  if (std::isfinite(seconds) && seconds >= 0.0f) return true;
  Log::Write("Tween duration " + std::to_string(seconds) + " is not a non-negative number of seconds; using 0");
  seconds = 0.0f;
  return false;
}

}  // namespace

// ---- Tween ---------------------------------------------------------------------------------

Tween& Tween::SetDelay(float seconds) {
  if (TweenRecord* r = Configurable(record_, "SetDelay")) {
    if (!std::isfinite(seconds) || seconds < 0.0f) {
      Log::Write("Tween delay " + std::to_string(seconds) + " is not a non-negative number of seconds; using 0");
      seconds = 0.0f;
    }
    r->delay = seconds;
  }
  return *this;
}

Tween& Tween::SetEase(Ease ease) {
  if (TweenRecord* r = Configurable(record_, "SetEase")) r->ease = ease;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (record_ && !record_->Finished()) record_->onComplete = std::move(callback);
  return *this;
}

Tween& Tween::SetUpdate(bool unscaled) {
  if (TweenRecord* r = Configurable(record_, "SetUpdate")) r->unscaled = unscaled;
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  if (TweenRecord* r = Configurable(record_, "SetLoops")) {
    if (r->kind == Kind::Sequence) {
      Log::Write("Sequences do not loop; SetLoops ignored");
      return *this;
    }
    if (count == 0 || count < -1) {
      Log::Write("Tween loop count " + std::to_string(count) + " is invalid (1 or more, or -1); using 1");
      count = 1;
    }
    r->loops = count;
    r->loopType = type;
  }
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (TweenRecord* r = Configurable(record_, "SetRelative")) r->relative = relative;
  return *this;
}

bool Tween::IsActive() const { return record_ && !record_->Finished(); }
bool Tween::IsComplete() const { return record_ && record_->state == State::Complete; }
void Tween::Kill(bool complete) {
  if (record_) Finish(*record_, complete);
}
std::uint64_t Tween::Id() const { return record_ ? record_->id : 0; }

void Tween::await_suspend(Routine::Handle routine) const {
  std::shared_ptr<TweenRecord> record = record_;
  WaitUntil{[record] { return !record || record->Finished(); }}.await_suspend(routine);
}

// ---- Sequence ------------------------------------------------------------------------------

Sequence& Sequence::Add(int mode, float at, const Tween* tween, std::function<void()> callback) {
  TweenRecord* r = Configurable(record_, "adding to a sequence");
  if (!r) return *this;
  TweenRecord::Item item;
  item.mode = mode;
  item.value = at;
  item.callback = std::move(callback);
  if (tween) {
    const std::shared_ptr<TweenRecord>& child = tween->record_;
    if (!child || child->Finished()) return *this;
    if (child->owned || child->started || child.get() == r) {
      Log::Write("Tween " + std::to_string(child->id) + " is already running or in a sequence; not added");
      return *this;
    }
    child->owned = true;
    item.tween = child;
  }
  r->items.push_back(std::move(item));
  return *this;
}

Sequence& Sequence::Append(const Tween& tween) { return Add(kAppend, 0.0f, &tween, nullptr); }
Sequence& Sequence::Join(const Tween& tween) { return Add(kJoin, 0.0f, &tween, nullptr); }
Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
  if (!std::isfinite(atSeconds) || atSeconds < 0.0f) {
    Log::Write("Sequence insert time " + std::to_string(atSeconds) + " is invalid; using 0");
    atSeconds = 0.0f;
  }
  return Add(kInsert, atSeconds, &tween, nullptr);
}
Sequence& Sequence::AppendInterval(float seconds) {
  if (!std::isfinite(seconds) || seconds < 0.0f) {
    Log::Write("Sequence interval " + std::to_string(seconds) + " is invalid; using 0");
    seconds = 0.0f;
  }
  return Add(kInterval, seconds, nullptr, nullptr);
}
Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  return Add(kCallback, 0.0f, nullptr, std::move(callback));
}

Sequence& Sequence::SetDelay(float seconds) {
  Tween(record_).SetDelay(seconds);
  return *this;
}
Sequence& Sequence::SetUpdate(bool unscaled) {
  Tween(record_).SetUpdate(unscaled);
  return *this;
}
Sequence& Sequence::OnComplete(std::function<void()> callback) {
  Tween(record_).OnComplete(std::move(callback));
  return *this;
}
bool Sequence::IsActive() const { return AsTween().IsActive(); }
bool Sequence::IsComplete() const { return AsTween().IsComplete(); }
void Sequence::Kill(bool complete) { AsTween().Kill(complete); }

// ---- TweenManager --------------------------------------------------------------------------

TweenManager::~TweenManager() { KillAll(); }

Tween TweenManager::Add(std::shared_ptr<TweenRecord> record) {
  record->id = nextId_++;
  CheckDuration(record->duration);
  pending_.push_back(record);
  return Tween(std::move(record));
}

namespace {
std::shared_ptr<TweenRecord> TransformRecord(Kind kind, Transform& target, float seconds) {
  auto r = std::make_shared<TweenRecord>();
  r->kind = kind;
  r->transform = &target;
  r->life = target.Life();
  r->duration = seconds;
  return r;
}
}  // namespace

Tween TweenManager::Move(Transform& target, const glm::vec3& end, float seconds) {
  auto r = TransformRecord(Kind::Position, target, seconds);
  r->end = glm::vec4(end, 0.0f);
  return Add(std::move(r));
}

Tween TweenManager::MoveLocal(Transform& target, const glm::vec3& end, float seconds) {
  auto r = TransformRecord(Kind::LocalPosition, target, seconds);
  r->end = glm::vec4(end, 0.0f);
  return Add(std::move(r));
}

Tween TweenManager::MoveLocalX(Transform& target, float end, float seconds) {
  auto r = TransformRecord(Kind::LocalAxis, target, seconds);
  r->end = glm::vec4(end, 0.0f, 0.0f, 0.0f);
  return Add(std::move(r));
}

Tween TweenManager::MoveLocalY(Transform& target, float end, float seconds) {
  auto r = TransformRecord(Kind::LocalAxis, target, seconds);
  r->axis = 1;
  r->end = glm::vec4(end, 0.0f, 0.0f, 0.0f);
  return Add(std::move(r));
}

Tween TweenManager::MoveLocalZ(Transform& target, float end, float seconds) {
  auto r = TransformRecord(Kind::LocalAxis, target, seconds);
  r->axis = 2;
  r->end = glm::vec4(end, 0.0f, 0.0f, 0.0f);
  return Add(std::move(r));
}

Tween TweenManager::Scale(Transform& target, const glm::vec3& end, float seconds) {
  auto r = TransformRecord(Kind::LocalScale, target, seconds);
  r->end = glm::vec4(end, 0.0f);
  return Add(std::move(r));
}

Tween TweenManager::Rotate(Transform& target, const glm::vec3& endDegrees, float seconds) {
  auto r = TransformRecord(Kind::Rotation, target, seconds);
  r->endEuler = endDegrees;
  return Add(std::move(r));
}

Tween TweenManager::RotateLocal(Transform& target, const glm::vec3& endDegrees, float seconds) {
  auto r = TransformRecord(Kind::LocalRotation, target, seconds);
  r->endEuler = endDegrees;
  return Add(std::move(r));
}

Tween TweenManager::RotateBy(Transform& target, const glm::vec3& degrees, float seconds) {
  auto r = TransformRecord(Kind::LocalRotation, target, seconds);
  r->endEuler = degrees;
  r->rotateBy = true;
  return Add(std::move(r));
}

namespace {
// Every value kind runs as a vec4; these adapt the caller's typed lambdas once, at creation.
template <class T>
std::shared_ptr<TweenRecord> ValueRecord(TweenTarget& target, std::function<T()> get, std::function<void(T)> set,
                                         const glm::vec4& end, float seconds, T (*narrow)(const glm::vec4&),
                                         glm::vec4 (*widen)(const T&)) {
  auto r = std::make_shared<TweenRecord>();
  r->kind = Kind::Value;
  r->life = std::move(target.life);
  r->duration = seconds;
  r->end = end;
  if (!get || !set) {
    // Nothing to read or write: the tween would crash at its first update. It ends at once.
    Log::Write("Tween without a getter or setter; it will end without effect");
    r->state = State::Dead;
    return r;
  }
  r->get = [get = std::move(get), widen] { return widen(get()); };
  r->set = [set = std::move(set), narrow](const glm::vec4& v) { set(narrow(v)); };
  return r;
}
}  // namespace

Tween TweenManager::To(TweenTarget target, std::function<float()> get, std::function<void(float)> set, float end,
                       float seconds) {
  return Add(ValueRecord<float>(
      target, std::move(get), std::move(set), glm::vec4(end, 0.0f, 0.0f, 0.0f), seconds,
      [](const glm::vec4& v) { return v.x; }, [](const float& v) { return glm::vec4(v, 0.0f, 0.0f, 0.0f); }));
}

Tween TweenManager::To(TweenTarget target, std::function<glm::vec2()> get, std::function<void(glm::vec2)> set,
                       const glm::vec2& end, float seconds) {
  return Add(ValueRecord<glm::vec2>(
      target, std::move(get), std::move(set), glm::vec4(end, 0.0f, 0.0f), seconds,
      [](const glm::vec4& v) { return glm::vec2(v); }, [](const glm::vec2& v) { return glm::vec4(v, 0.0f, 0.0f); }));
}

Tween TweenManager::To(TweenTarget target, std::function<glm::vec3()> get, std::function<void(glm::vec3)> set,
                       const glm::vec3& end, float seconds) {
  return Add(ValueRecord<glm::vec3>(
      target, std::move(get), std::move(set), glm::vec4(end, 0.0f), seconds,
      [](const glm::vec4& v) { return glm::vec3(v); }, [](const glm::vec3& v) { return glm::vec4(v, 0.0f); }));
}

Tween TweenManager::To(TweenTarget target, std::function<glm::vec4()> get, std::function<void(glm::vec4)> set,
                       const glm::vec4& end, float seconds) {
  return Add(ValueRecord<glm::vec4>(
      target, std::move(get), std::move(set), end, seconds, [](const glm::vec4& v) { return v; },
      [](const glm::vec4& v) { return v; }));
}

engine::Sequence TweenManager::Sequence() {
  auto r = std::make_shared<TweenRecord>();
  r->kind = Kind::Sequence;
  r->ease = Ease::Linear;
  Add(r);
  return engine::Sequence(std::move(r));
}

int TweenManager::KillTarget(const TweenTarget& target) {
  if (!target.life) return 0;
  int killed = 0;
  auto visit = [&](auto&& self, TweenRecord& r) -> void {
    if (r.Finished()) return;
    if (r.life == target.life) {
      Finish(r, false);
      ++killed;
      return;
    }
    for (auto& item : r.items) {
      if (item.tween) self(self, *item.tween);
    }
  };
  for (auto* list : {&active_, &pending_}) {
    // Killing only flags records, so the lists cannot change under this loop.
    for (auto& r : *list) visit(visit, *r);
  }
  return killed;
}

void TweenManager::KillAll() {
  for (auto* list : {&active_, &pending_}) {
    for (auto& r : *list) {
      Finish(*r, false);
      Release(*r);
    }
    list->clear();
  }
}

size_t TweenManager::ActiveCount() const {
  size_t n = 0;
  for (auto* list : {&active_, &pending_}) {
    for (const auto& r : *list) n += (!r->Finished() && !r->owned) ? 1 : 0;
  }
  return n;
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
  // Those made since the last update join now; ones placed in a sequence are its to drive.
  // Swapping keeps both vectors' storage, so a steady frame allocates nothing.
  scratch_.swap(pending_);
  for (auto& r : scratch_) {
    if (r->owned) continue;
    if (r->Finished()) {
      Release(*r);
      continue;
    }
    active_.push_back(std::move(r));
  }
  scratch_.clear();

  const double scaled = std::max(0.0f, deltaTime);
  const double unscaled = std::max(0.0f, unscaledDeltaTime);
  // Callbacks run inside this loop may make tweens (they land in pending_) and kill any (a flag),
  // so neither the list nor its elements move while it runs.
  const size_t count = active_.size();
  for (size_t i = 0; i < count; ++i) {
    TweenRecord& r = *active_[i];
    if (r.Finished() || r.owned) continue;
    Advance(r, r.elapsed + (r.unscaled ? unscaled : scaled));
  }

  std::erase_if(active_, [](const std::shared_ptr<TweenRecord>& r) {
    if (!r->Finished()) return false;
    Release(*r);
    return true;
  });
}

}  // namespace engine

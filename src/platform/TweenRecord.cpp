#include "platform/TweenRecord.hpp"

#include <algorithm>
#include <cmath>

#include "platform/Transform.hpp"

namespace engine {

namespace {

using Kind = TweenRecord::Kind;
using State = TweenRecord::State;
using Item = TweenRecord::Item;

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
      case TweenRecord::kAppend: lastStart = end; break;
      case TweenRecord::kJoin: at = lastStart; break;
      case TweenRecord::kInsert: at = item.value; break;
      case TweenRecord::kInterval: end += item.value; break;
      case TweenRecord::kCallback: break;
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

}  // namespace

void TweenRecord::Advance(double now) { engine::Advance(*this, now); }
void TweenRecord::Finish(bool complete) { engine::Finish(*this, complete); }
void TweenRecord::Release() { engine::Release(*this); }

}  // namespace engine

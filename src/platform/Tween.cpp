/*
 * Builds tween records and drives them once per update. Tween and Sequence are thin handles
 * sharing a TweenRecord, so a setter on one copy is seen by all. New records wait in pending_, and
 * Update moves them to active_, advances them and drops the finished ones. A record placed in a
 * sequence is marked owned, which makes the manager leave its timing to that sequence. Killing
 * marks a record as finished, and the lists are swept later, except in KillAll, which empties them
 * at once.
 */
#include "platform/Tween.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "platform/Log.hpp"
#include "platform/Transform.hpp"
#include "platform/TweenRecord.hpp"

namespace engine {

namespace {

using Kind = TweenRecord::Kind;
using State = TweenRecord::State;

// Setters only shape a tween that has not started; later changes would jump its value.
TweenRecord* Configurable(const std::shared_ptr<TweenRecord>& r, const char* what) {
  // Empty and finished handles are ignored silently; only a change to a running tween is worth a
  // log line.
  if (!r || r->Finished()) return nullptr;
  if (r->started) {
    Log::Write(std::string("Tween ") + std::to_string(r->id) + ": " + what + " after it started is ignored");
    return nullptr;
  }
  return r.get();
}

bool CheckDuration(float& seconds) {
  // isfinite rejects NaN and infinity, which the comparison alone would not fully cover: infinity
  // >= 0 is true. The value is corrected in place through the reference, so callers may ignore the
  // result.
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
  // Does not go through Configurable, because a callback can still be set or replaced while the
  // tween runs. A second call replaces the first callback.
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
    // -1 means endless and is let through; 0 and -2 both become 1.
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
  if (record_) record_->Finish(complete);
}
std::uint64_t Tween::Id() const { return record_ ? record_->id : 0; }

void Tween::await_suspend(Routine::Handle routine) const {
  // The predicate captures its own reference to the record instead of this, so it does not depend
  // on the handle, which may be a temporary, as in a wait on Sequence::AsTween().
  std::shared_ptr<TweenRecord> record = record_;
  WaitUntil{[record] { return !record || record->Finished(); }}.await_suspend(routine);
}

// ---- Sequence ------------------------------------------------------------------------------

Sequence& Sequence::Add(int mode, float at, const Tween* tween, std::function<void()> callback) {
  // Shared by all the builder calls. A null tween means an interval or a callback item; a tween
  // that is empty or finished adds nothing to the timeline, not even a gap.
  TweenRecord* r = Configurable(record_, "adding to a sequence");
  if (!r) return *this;
  TweenRecord::Item item;
  item.mode = mode;
  item.value = at;
  item.callback = std::move(callback);
  if (tween) {
    const std::shared_ptr<TweenRecord>& child = tween->record_;
    if (!child || child->Finished()) return *this;
    // A record may have only one driver. Being owned already, having started on its own, or being
    // this very sequence each rule it out.
    if (child->owned || child->started || child.get() == r) {
      Log::Write("Tween " + std::to_string(child->id) + " is already running or in a sequence; not added");
      return *this;
    }
    // From here the manager skips the child in its own lists; the reference held by the item keeps
    // it alive after pending_ lets go of it.
    child->owned = true;
    item.tween = child;
  }
  r->items.push_back(std::move(item));
  return *this;
}

Sequence& Sequence::Append(const Tween& tween) { return Add(TweenRecord::kAppend, 0.0f, &tween, nullptr); }
Sequence& Sequence::Join(const Tween& tween) { return Add(TweenRecord::kJoin, 0.0f, &tween, nullptr); }
Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
  if (!std::isfinite(atSeconds) || atSeconds < 0.0f) {
    Log::Write("Sequence insert time " + std::to_string(atSeconds) + " is invalid; using 0");
    atSeconds = 0.0f;
  }
  return Add(TweenRecord::kInsert, atSeconds, &tween, nullptr);
}
Sequence& Sequence::AppendInterval(float seconds) {
  if (!std::isfinite(seconds) || seconds < 0.0f) {
    Log::Write("Sequence interval " + std::to_string(seconds) + " is invalid; using 0");
    seconds = 0.0f;
  }
  return Add(TweenRecord::kInterval, seconds, nullptr, nullptr);
}
Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  return Add(TweenRecord::kCallback, 0.0f, nullptr, std::move(callback));
}

Sequence& Sequence::SetDelay(float seconds) {
  // The temporary handle shares this sequence's record, so the checks in Tween apply here
  // unchanged.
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
  // Ids start at 1 and go up by one per record, which leaves 0 free for empty handles.
  record->id = nextId_++;
  CheckDuration(record->duration);
  // The record is not advanced here. It waits for the next Update, which leaves the caller time to
  // chain setters or put it in a sequence.
  pending_.push_back(record);
  return Tween(std::move(record));
}

namespace {
std::shared_ptr<TweenRecord> TransformRecord(Kind kind, Transform& target, float seconds) {
  auto r = std::make_shared<TweenRecord>();
  r->kind = kind;
  r->transform = &target;
  // The life token goes along with the raw pointer, since the pointer alone cannot tell whether
  // its target still exists.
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
  // Single-axis moves carry their target value in x whichever axis they move; the Y and Z variants
  // set axis to 1 and 2 to pick the component.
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
  // The angles are kept in degrees, in endEuler, rather than packed into end like the positions.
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
  // Marks the angles as an amount to turn, not an orientation to reach. As orientations, 360 and 0
  // degrees are the same, so a full spin would be lost.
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
  // Moves the token out of the caller's target, which must not be used for its life afterwards.
  // The To overloads take the target by value, so only their own copy is emptied.
  r->life = std::move(target.life);
  r->duration = seconds;
  r->end = end;
  if (!get || !set) {
    // Nothing to read or write: the tween would crash at its first update. It ends at once.
    Log::Write("Tween without a getter or setter; it will end without effect");
    // The dead record is still returned, so the caller gets a usable handle with an id; the next
    // Update discards it instead of advancing it.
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
  // The value type is spelled out because it cannot be deduced from lambdas; once it is known,
  // they convert to the plain function pointers ValueRecord takes. Unused components stay 0.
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
  // Passes a copy of the pointer, since r is still needed for the handle below. The returned Tween
  // is dropped, but pending_ keeps the record.
  Add(r);
  return engine::Sequence(std::move(r));
}

int TweenManager::KillTarget(const TweenTarget& target) {
  // Without this check a null token would equal the null token of every tween made without a
  // target, and kill them all.
  if (!target.life) return 0;
  int killed = 0;
  // The lambda receives itself as self so it can recurse into nested sequences. A tween added this
  // frame can be reached twice, directly in pending_ and through its sequence; the Finished check
  // makes it count once.
  auto visit = [&](auto&& self, TweenRecord& r) -> void {
    if (r.Finished()) return;
    if (r.life == target.life) {
      r.Finish(false);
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
      // Handles outside the manager can keep a record alive after the lists are cleared, so each
      // one is finished explicitly rather than just dropped.
      r->Finish(false);
      r->Release();
    }
    list->clear();
  }
}

size_t TweenManager::ActiveCount() const {
  size_t n = 0;
  for (auto* list : {&active_, &pending_}) {
    // Owned tweens are left out, so a sequence holding three tweens counts as one.
    for (const auto& r : *list) n += (!r->Finished() && !r->owned) ? 1 : 0;
  }
  return n;
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
  // Those made since the last update join now; ones placed in a sequence are its to drive.
  // Swapping keeps both vectors' storage, so a steady frame allocates nothing.
  scratch_.swap(pending_);
  for (auto& r : scratch_) {
    // Dropping the manager's reference is fine here, because the sequence item holds another.
    if (r->owned) continue;
    // Killed before its first update, or created dead: it never enters active_.
    if (r->Finished()) {
      r->Release();
      continue;
    }
    active_.push_back(std::move(r));
  }
  scratch_.clear();

  // Negative deltas count as 0, so time never runs backwards. A NaN also gives 0, because std::max
  // returns its first argument when the comparison fails.
  const double scaled = std::max(0.0f, deltaTime);
  const double unscaled = std::max(0.0f, unscaledDeltaTime);
  // Callbacks run inside this loop may make tweens (they land in pending_) and kill any (a flag),
  // so neither the list nor its elements move while it runs.
  const size_t count = active_.size();
  for (size_t i = 0; i < count; ++i) {
    TweenRecord& r = *active_[i];
    // A callback earlier in this loop may have killed this tween. One that had not started can
    // also have been put in a sequence after it joined active_; advancing it here as well would
    // drive it twice.
    if (r.Finished() || r.owned) continue;
    // Advance is given the new total time, not the step. With the game paused, a tween at 1.2 s
    // and a real step of 0.016 s goes to 1.216 if unscaled and stays at 1.2 if scaled.
    r.Advance(r.elapsed + (r.unscaled ? unscaled : scaled));
  }

  // Done after the loop, because erasing shifts later elements down and would make the index skip
  // some.
  std::erase_if(active_, [](const std::shared_ptr<TweenRecord>& r) {
    if (!r->Finished()) return false;
    r->Release();
    return true;
  });
}

}  // namespace engine

/*
 * Runs coroutines in steps timed by frames. When a routine suspends, the awaitable stores a
 * RoutineWait in its promise; Tick and TickEndOfFrame walk the list and resume the routines whose
 * wait is met. Stopping a routine only marks it done, and its coroutine frame is freed later by
 * Sweep or by the scheduler's destructor. NextFrame and WaitSeconds measure from the current
 * scheduler's clock, so SetClock must advance before Tick can resume them.
 */
#include "platform/Routine.hpp"

#include <algorithm>
#include <cstdlib>

#include "platform/Component.hpp"
#include "platform/Log.hpp"

namespace engine {
namespace {
RoutineScheduler* gCurrent = nullptr;
// Scaled time accumulates in doubles; a wait of 0.5 s over five 0.1 s frames must not miss its
// frame by a rounding error.
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

void Routine::promise_type::unhandled_exception() noexcept {
  // The game throws no exceptions; one escaping a routine is a programming error.
  Log::Write("A timed routine threw an exception; aborting");
  std::abort();
}

Routine& Routine::operator=(Routine&& other) noexcept {
  // Assigning a routine to itself would otherwise destroy the frame and keep a handle to it.
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

void RoutineHandle::await_suspend(Routine::Handle h) const noexcept {
  std::weak_ptr<RoutineState> target = state_;
  h.promise().wait = RoutineWait{RoutineWait::Kind::Until, 0.0, 0, [target] {
                                   auto s = target.lock();
                                   // An expired record counts as finished, so the waiting routine
                                   // is not left suspended for good.
                                   return !s || s->done;
                                 }};
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
  RoutineScheduler* s = RoutineScheduler::Current();
  h.promise().wait = RoutineWait{RoutineWait::Kind::NextFrame, 0.0, s ? s->Frame() : 0, {}};
}

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
  RoutineScheduler* s = RoutineScheduler::Current();
  // The frame is stored beside the time so that even a wait of zero seconds ends in a later frame.
  // Started at time 2.0 in frame 7, a wait of 0.5 ends at 2.5 or later, in frame 8 at the
  // earliest.
  RoutineWait w{RoutineWait::Kind::Seconds, (s ? s->Now() : 0.0) + seconds, s ? s->Frame() : 0, {}};
  h.promise().wait = std::move(w);
}

void EndOfFrame::await_suspend(Routine::Handle h) const noexcept {
  h.promise().wait = RoutineWait{RoutineWait::Kind::EndOfFrame, 0.0, 0, {}};
}

void WaitUntil::await_suspend(Routine::Handle h) const {
  h.promise().wait = RoutineWait{RoutineWait::Kind::Until, 0.0, 0, predicate};
}

RoutineScheduler::~RoutineScheduler() {
  for (auto& r : routines_) {
    if (r->coroutine) r->coroutine.destroy();
    // Callers may still hold this state through a RoutineHandle, so it is emptied and marked done
    // for them.
    r->coroutine = {};
    r->done = true;
  }
  if (gCurrent == this) gCurrent = nullptr;
}

RoutineScheduler* RoutineScheduler::Current() { return gCurrent; }
void RoutineScheduler::SetCurrent(RoutineScheduler* scheduler) { gCurrent = scheduler; }

// Only the object's state counts here: a disabled component on an active object keeps its
// routines.
bool RoutineScheduler::OwnerLive(const RoutineState& state) {
  Component* owner = state.owner.Get();
  return owner && owner->gameObject().ActiveInHierarchy() && !owner->gameObject().IsDestroyRequested();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  auto state = std::make_shared<RoutineState>();
  state->coroutine = routine.Release();
  state->owner = Handle<Component>(&owner);
  if (!state->coroutine) {
    state->done = true;
    return RoutineHandle(state);
  }
  // Listed before it first runs, so a StopAllOf called from the routine's own body finds it.
  routines_.push_back(state);
  // Starting runs the routine up to its first wait.
  Resume(*state);
  return RoutineHandle(state);
}

void RoutineScheduler::Resume(RoutineState& state) {
  if (state.done || !state.coroutine) return;
  state.running = true;
  state.coroutine.resume();
  state.running = false;
  // A finished coroutine stays suspended at its final point with its frame intact, which is what
  // lets done() be asked here.
  if (state.coroutine.done()) state.done = true;
}

void RoutineScheduler::Stop(const RoutineHandle& routine) {
  if (routine.State()) routine.State()->done = true;
}

void RoutineScheduler::StopAllOf(const Component& owner) {
  for (auto& r : routines_) {
    if (r->owner.GetUnchecked() == &owner) r->done = true;
  }
}

bool RoutineScheduler::IsReady(const RoutineWait& w) const {
  switch (w.kind) {
    case RoutineWait::Kind::None: return true;
    case RoutineWait::Kind::NextFrame: return frame_ > w.frame;
    case RoutineWait::Kind::Seconds: return frame_ > w.frame && now_ + kTimeEpsilon >= w.until;
    // Tick passes these over; TickEndOfFrame picks them out by kind.
    case RoutineWait::Kind::EndOfFrame: return false;
    case RoutineWait::Kind::Until: return !w.done || w.done();
  }
  return false;
}

template <class Ready>
void RoutineScheduler::ResumeWhere(Ready&& ready) {
  // Routines started during this pass are not resumed by it: they already ran to their first wait.
  const size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    // Holds its own reference, because a resumed routine may start another and make the vector
    // reallocate.
    std::shared_ptr<RoutineState> r = routines_[i];
    if (r->done) continue;
    if (!OwnerLive(*r)) {
      r->done = true;
      continue;
    }
    RoutineWait& w = r->coroutine.promise().wait;
    if (ready(w)) {
      // Cleared before resuming: the body stores its next wait in this same place when it
      // suspends, and clearing afterwards would wipe that out.
      w = RoutineWait{};
      Resume(*r);
    }
  }
  Sweep();
}

void RoutineScheduler::Tick() {
  ResumeWhere([this](const RoutineWait& w) { return IsReady(w); });
}

void RoutineScheduler::TickEndOfFrame() {
  ResumeWhere([](const RoutineWait& w) { return w.kind == RoutineWait::Kind::EndOfFrame; });
}

void RoutineScheduler::Sweep() {
  // Frames are destroyed only here, never while any routine is executing: a routine may stop
  // itself (or deactivate its own object) from inside its body.
  for (auto& r : routines_) {
    if (r->done && !r->running && r->coroutine) {
      r->coroutine.destroy();
      r->coroutine = {};
    }
  }
  // An entry that is done but still running stays listed, so a later sweep can free its frame.
  std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& r) { return r->done && !r->running; });
}

size_t RoutineScheduler::RunningCount() const {
  return static_cast<size_t>(std::count_if(routines_.begin(), routines_.end(),
                                           [](const auto& r) { return !r->done; }));
}

}  // namespace engine

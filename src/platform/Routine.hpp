#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/Handle.hpp"

namespace engine {

class Component;

// What a suspended routine waits for.
struct RoutineWait {
  enum class Kind { None, NextFrame, Seconds, EndOfFrame, Until };
  Kind kind = Kind::None;
  double until = 0.0;              // Seconds: resume once scaled time reaches this
  long long frame = 0;             // NextFrame: resume in a later frame than this
  std::function<bool()> done;      // Until: resume once this returns true
};

// A timed routine: a C++20 coroutine that returns Routine and waits with co_await on
// NextFrame{}, WaitSeconds{s}, EndOfFrame{}, a RoutineHandle (another routine) or a Tween.
// Create one by calling a coroutine function, then hand it to Component::StartRoutine.
class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  Handle Release() { return std::exchange(handle_, {}); }

 private:
  Handle handle_;
};

// The scheduler's record of one started routine, shared with the handles callers keep.
struct RoutineState {
  Routine::Handle coroutine;
  engine::Handle<Component> owner;
  bool done = false;      // finished or stopped
  bool running = false;   // inside resume(): never destroy the frame now
};

// A started routine; awaitable from another routine (resumes when it has finished or stopped).
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}
  bool IsRunning() const { return state_ && !state_->done; }
  explicit operator bool() const { return static_cast<bool>(state_); }
  const std::shared_ptr<RoutineState>& State() const { return state_; }

  bool await_ready() const noexcept { return !IsRunning(); }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}

 private:
  std::shared_ptr<RoutineState> state_;
};

// Awaitables.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};
// Waits a number of scaled seconds (the engine's time scale applies). Zero or less waits one frame.
struct WaitSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};
// Waits for the end of this frame (after rendering).
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};
// Waits until the predicate holds; checked once per frame.
struct WaitUntil {
  std::function<bool()> predicate;
  bool await_ready() const { return predicate(); }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Runs every routine of the engine. Frame stages call Tick (the routine stage) and
// TickEndOfFrame (after rendering). Owners gone or inactive end their routines.
class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  RoutineHandle Start(Component& owner, Routine routine);
  void Stop(const RoutineHandle& routine);
  void StopAllOf(const Component& owner);
  // Called at the start of each frame, after time advances, so waits started anywhere in the
  // frame measure from this frame's time.
  void SetClock(double now, long long frame) {
    now_ = now;
    frame_ = frame;
  }
  void Tick();
  void TickEndOfFrame();
  size_t RunningCount() const;

  // The scheduler the awaitables talk to (the running engine's).
  static RoutineScheduler* Current();
  static void SetCurrent(RoutineScheduler* scheduler);
  double Now() const { return now_; }
  long long Frame() const { return frame_; }

 private:
  void Resume(RoutineState& state);
  bool IsReady(const RoutineWait& w) const;
  template <class Ready>
  void ResumeWhere(Ready&& ready);
  void Sweep();
  static bool OwnerLive(const RoutineState& state);

  std::vector<std::shared_ptr<RoutineState>> routines_;
  double now_ = 0.0;
  long long frame_ = 0;
  bool ticking_ = false;
};

}  // namespace engine

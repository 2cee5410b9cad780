#pragma once

#include <coroutine>
#include <exception>
#include <utility>

// A script of the automatic player: a coroutine resumed once per frame until it ends. A script
// waits for the next frame with `co_await NextFrame{}` and runs another script to its end with
// `co_await Other(...)`. Destroying a script destroys every script it is waiting on.
class AutoTask {
 public:
  struct promise_type {
    std::coroutine_handle<> continuation = std::noop_coroutine();

    AutoTask get_return_object() { return AutoTask(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct Final {
      bool await_ready() noexcept { return false; }
      // The script that waited on this one goes on at once, in the same frame.
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        return h.promise().continuation;
      }
      void await_resume() noexcept {}
    };
    Final final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  AutoTask() = default;
  explicit AutoTask(Handle h) : handle_(h) {}
  AutoTask(AutoTask&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  AutoTask& operator=(AutoTask&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  AutoTask(const AutoTask&) = delete;
  AutoTask& operator=(const AutoTask&) = delete;
  ~AutoTask() { Reset(); }

  explicit operator bool() const { return static_cast<bool>(handle_); }
  bool Done() const { return !handle_ || handle_.done(); }
  Handle handle() const { return handle_; }
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }

  // Awaiting a script runs it now, in this frame, and goes on when it has ended.
  bool await_ready() const noexcept { return Done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> waiting) noexcept {
    handle_.promise().continuation = waiting;
    return handle_;
  }
  void await_resume() const noexcept {}

 private:
  Handle handle_;
};

// Suspends the running script until the automatic player's next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) noexcept;
  void await_resume() const noexcept {}
};

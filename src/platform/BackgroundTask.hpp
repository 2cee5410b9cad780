#pragma once

#include <atomic>
#include <functional>
#include <memory>

namespace engine {

// One piece of work that must not hold up a frame (reading or writing pictures, a network
// check), on a thread of its own. The main thread polls Done() (a routine can wait with
// `co_await WaitUntil{[task] { return task->Done(); }}`), then reads what the work left in state
// both share. Nobody joins the thread: when the one who asked has gone, the work still ends on
// its own and its result is dropped. When the system starts no more threads, the work runs at
// once on the calling thread instead (after one log line), so it is never lost.
class BackgroundTask {
 public:
  static std::shared_ptr<BackgroundTask> Start(std::function<void()> work);
  bool Done() const { return done_.load(std::memory_order_acquire); }

 private:
  std::atomic<bool> done_{false};
};

}  // namespace engine

#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// The threads that rasterise art: at most one fewer than the machine has cores, since the main
// thread works the queue too whenever it waits for a raster, so rasterising never takes more
// threads than there are cores. Tasks run in priority order (what a frame waits for first, then
// what the next frames will want, then art prepared while idle), first in first out within one.
// Threads start with the first task; when the system refuses to start any, tasks run where they
// are submitted. Destroying the pool drops the tasks not yet begun and waits for the running ones.
class RasterPool {
 public:
  enum class Priority { Now = 0, Soon = 1, Idle = 2 };

  // `threads` < 0: one fewer than the cores (at least one).
  explicit RasterPool(int threads = -1);
  ~RasterPool();
  RasterPool(const RasterPool&) = delete;
  RasterPool& operator=(const RasterPool&) = delete;

  // Thread-safe; tasks may submit more tasks.
  void Submit(Priority priority, std::function<void()> task);
  // Runs queued tasks on the calling thread until `done()` holds, sleeping while the queue is
  // empty and tasks run elsewhere. `done` is checked, under the pool's lock, after each task and
  // on every wake-up: it must be cheap and must not use the pool.
  void HelpUntil(const std::function<bool()>& done);
  // One step of that: unless `ready()` holds, runs one queued task here or, with none queued,
  // sleeps until a task ends elsewhere (or a little while passes). `ready` as `done` above.
  void HelpOnce(const std::function<bool()>& ready);
  // Wakes HelpUntil callers: call when something they wait for may have happened.
  void Notify();

  int Threads() const { return threads_; }
  static int DefaultThreads();

 private:
  bool RunOne(std::unique_lock<std::mutex>& lock);
  // Under the lock.
  void StartWorker();
  void Work();

  int threads_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable progress_;
  std::deque<std::function<void()>> queues_[3];
  std::vector<std::thread> workers_;
  bool stopping_ = false;
  // No thread could be started: tasks run where they are submitted.
  bool noThreads_ = false;
  // A thread was refused: no more are tried.
  bool noMoreThreads_ = false;
  bool reportedNoThreads_ = false;
};

}  // namespace engine

#include "platform/backend/sdl/RasterPool.hpp"

#include <algorithm>
#include <chrono>
#include <system_error>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/Log.hpp"

namespace engine {

int RasterPool::DefaultThreads() {
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  return std::max(1, cores - 1);
}

RasterPool::RasterPool(int threads) : threads_(threads < 0 ? DefaultThreads() : std::max(1, threads)) {
#if defined(__GLIBC__)
  // Rasters are large buffers made and freed on many threads. Once one is freed glibc raises its
  // threshold for mapping blocks of their own, and each thread's arena then keeps the next ones
  // after they are freed; a fixed threshold hands every large buffer back to the system.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

RasterPool::~RasterPool() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    for (auto& q : queues_) q.clear();
  }
  wake_.notify_all();
  progress_.notify_all();
  for (std::thread& t : workers_) t.join();
}

void RasterPool::Submit(Priority priority, std::function<void()> task) {
  bool alone = false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (stopping_) return;
    // The first helper starts the next, and so on: a first frame asking for all its art at once
    // does not wait for a dozen threads to start.
    if (!noThreads_ && workers_.empty()) StartWorker();
    alone = noThreads_;
    if (!alone) queues_[static_cast<int>(priority)].push_back(std::move(task));
  }
  if (alone) {
    task();
    return;
  }
  wake_.notify_one();
  // A helper waiting on the main thread may take it too.
  progress_.notify_all();
}

void RasterPool::Notify() {
  { std::lock_guard<std::mutex> lock(mutex_); }
  progress_.notify_all();
}

bool RasterPool::RunOne(std::unique_lock<std::mutex>& lock) {
  for (auto& q : queues_) {
    if (q.empty()) continue;
    std::function<void()> task = std::move(q.front());
    q.pop_front();
    lock.unlock();
    task();
    lock.lock();
    progress_.notify_all();
    return true;
  }
  return false;
}

void RasterPool::StartWorker() {
  try {
    workers_.emplace_back([this] { Work(); });
  } catch (const std::system_error& e) {
    // The system refuses threads (a process limit): with none, what runs in the background runs
    // on the thread asking for it.
    noThreads_ = workers_.empty();
    noMoreThreads_ = true;
    if (!reportedNoThreads_) Log::Write(std::string("Art is rasterised with fewer helper threads: ") + e.what());
    reportedNoThreads_ = true;
  }
}

void RasterPool::Work() {
  std::unique_lock<std::mutex> lock(mutex_);
  if (!stopping_ && !noMoreThreads_ && workers_.size() < static_cast<size_t>(threads_)) StartWorker();
  while (!stopping_) {
    if (!RunOne(lock)) wake_.wait(lock);
  }
}

void RasterPool::HelpUntil(const std::function<bool()>& done) {
  std::unique_lock<std::mutex> lock(mutex_);
  // `done` is read under the lock: a task that finishes what it waits for does so before it
  // takes the lock to report progress, so the wake-up cannot slip between check and wait.
  while (!done() && !stopping_) {
    if (!RunOne(lock)) progress_.wait_for(lock, std::chrono::milliseconds(20));
  }
}

void RasterPool::HelpOnce(const std::function<bool()>& ready) {
  std::unique_lock<std::mutex> lock(mutex_);
  if (ready() || stopping_) return;
  if (!RunOne(lock)) progress_.wait_for(lock, std::chrono::milliseconds(20));
}

}  // namespace engine

/*
 * Hands out indexes through one atomic counter: each thread, the caller included, takes the next
 * one until count is reached, so uneven work balances itself.
 */
#include "platform/ParallelFor.hpp"

#include <algorithm>
#include <atomic>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include <SDL.h>

#include "platform/Log.hpp"

namespace engine {

void ParallelFor(std::size_t count, std::size_t threads, const std::function<void(std::size_t)>& body) {
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i = next++; i < count; i = next++) body(i);
  };
  std::vector<std::thread> workers;
  // With 8 threads and a count of 3, two workers start and the caller is the third; 0 or 1 threads
  // starts none.
  const std::size_t wanted = std::min(threads, count);
  for (std::size_t w = 1; w < wanted; ++w) {
    try {
      workers.emplace_back([&work] {
        work();
        // SDL keeps per-thread error text for threads it did not start until told to let it go.
        SDL_TLSCleanup();
      });
    } catch (const std::system_error& e) {
      static std::atomic<bool> reported{false};
      if (!reported.exchange(true)) {
        Log::Write(std::string("Fewer threads than wanted could be started (") + e.what() + "); work goes on more slowly");
      }
      break;
    }
  }
  work();
  // The workers use next, work and body by reference, so none may outlive this call.
  for (std::thread& t : workers) t.join();
}

bool CanStartThreads(std::string& error) {
  try {
    std::thread([] {}).join();
    return true;
  } catch (const std::system_error& e) {
    error = e.what();
    return false;
  }
}

}  // namespace engine

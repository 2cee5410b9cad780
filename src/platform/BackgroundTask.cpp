#include "platform/BackgroundTask.hpp"

#include <string>
#include <system_error>
#include <thread>
#include <utility>

#include <SDL.h>

#include "platform/Log.hpp"

namespace engine {

std::shared_ptr<BackgroundTask> BackgroundTask::Start(std::function<void()> work) {
  auto task = std::make_shared<BackgroundTask>();
  auto run = [task, work = std::move(work)] {
    if (work) work();
    task->done_.store(true, std::memory_order_release);
  };
  try {
    std::thread([run] {
      run();
      // SDL keeps per-thread error text for threads it did not start until told to let it go.
      SDL_TLSCleanup();
    }).detach();
  } catch (const std::system_error& e) {
    static std::atomic<bool> reported{false};
    if (!reported.exchange(true)) {
      Log::Write(std::string("No thread could be started for background work (") + e.what() + "); it runs in the frame");
    }
    run();
  }
  return task;
}

}  // namespace engine

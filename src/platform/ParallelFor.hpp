#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace engine {

// Runs body(0) … body(count - 1), each once, on the calling thread and up to `threads` - 1 worker
// threads, and returns when all are done. A worker that cannot be started (the system is out of
// threads) leaves its share to the others, after one log line; nothing throws.
void ParallelFor(std::size_t count, std::size_t threads, const std::function<void(std::size_t)>& body);

// Starts and joins one thread: false, with the system's reason in `error`, when the system
// refuses (a process or memory limit). Start-up asks once, so the game can say so and set itself
// up to run on one thread instead of failing later where it cannot.
bool CanStartThreads(std::string& error);

}  // namespace engine

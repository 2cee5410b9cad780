#pragma once

#include <cstddef>
#include <functional>

namespace engine {

// Runs body(0) … body(count - 1), each once, on the calling thread and up to `threads` - 1 worker
// threads, and returns when all are done. A worker that cannot be started (the system is out of
// threads) leaves its share to the others, after one log line; nothing throws.
void ParallelFor(std::size_t count, std::size_t threads, const std::function<void(std::size_t)>& body);

}  // namespace engine

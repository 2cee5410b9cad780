#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/audio/AudioClip.hpp"

namespace engine {

// Sounds made in code: the game registers a recipe (a function that synthesises the clip) under
// each name at start-up. A clip is built on its first Get() and kept, so nothing is synthesised
// before the first frame unless someone asks for it; ask for long ones ahead with
// PrepareInBackground. A recipe registered as slow (music: tens of milliseconds of synthesis) is
// never built on the asking thread by an AudioSource: it asks with Ready(), which queues the
// build on the worker and answers at once. Thread-safe: each clip is built once, outside the
// lock; a Get() for a clip being built elsewhere waits for it.
class ClipLibrary {
 public:
  using Recipe = std::function<AudioClip()>;

  ClipLibrary() = default;
  ~ClipLibrary();
  ClipLibrary(const ClipLibrary&) = delete;
  ClipLibrary& operator=(const ClipLibrary&) = delete;

  // The process-wide library the game uses.
  static ClipLibrary& Shared();

  enum class Cost { Quick, Slow };
  // Makes `name` buildable (a clip already built under it stays as it is).
  void Register(std::string name, Recipe recipe, Cost cost = Cost::Quick);

  // The clip called `name`, built now if it was not yet. An unknown name gives nullptr and one
  // log line per name.
  std::shared_ptr<const AudioClip> Get(std::string_view name);
  bool Has(std::string_view name) const;
  // Already synthesised (start-up checks: nothing is built before it is asked for).
  bool IsBuilt(std::string_view name) const;
  // Registered as Cost::Slow.
  bool IsSlow(std::string_view name) const;
  // The built clip, or nullptr after queueing its build on the worker (once per name): never
  // waits. An unknown name gives nullptr, as Get() does.
  std::shared_ptr<const AudioClip> Ready(std::string_view name);
  // Builds the named clips, in order, on one worker thread (unknown names are logged and
  // skipped). A second call queues behind the first.
  void PrepareInBackground(std::vector<std::string> names);
  // Every recipe name, sorted.
  std::vector<std::string> Names() const;

 private:
  mutable std::mutex mutex_;
  std::map<std::string, Recipe, std::less<>> recipes_;
  std::set<std::string, std::less<>> slow_;
  std::set<std::string, std::less<>> queued_;
  std::atomic<bool> noWorker_{false};  // a worker thread could not be started
  std::condition_variable builtSignal_;
  std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> built_;
  std::set<std::string, std::less<>> building_;
  std::vector<std::string> reportedUnknown_;
  std::thread worker_;
};

}  // namespace engine

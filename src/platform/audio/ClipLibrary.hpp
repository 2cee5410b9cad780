#pragma once

#include <condition_variable>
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

// Every sound of the game, synthesised in code from small recipes (there are no sound files).
// A clip is built on its first Get() and kept, so nothing is synthesised before the first frame
// unless someone asks for it. Most clips take a few milliseconds; the music loops take about a
// tenth of a second in a release build, so ask for them ahead with PrepareInBackground.
// Thread-safe: each clip is built once, outside the lock; a Get() for a clip being built elsewhere
// waits for it.
//
// Names (see Names()):
//   click, pop, chime, perfect1 … perfect5 (a rising run of chimes), scissorSnip, clipperSnip,
//   spray, motorHum (loop), fileRasp (loop), brush, bubbles, water (loop), success, levelComplete, coin, denied,
//   menuMusic (loop), gameplayMusic (loop)
class ClipLibrary {
 public:
  ClipLibrary() = default;
  ~ClipLibrary();
  ClipLibrary(const ClipLibrary&) = delete;
  ClipLibrary& operator=(const ClipLibrary&) = delete;

  // The process-wide library the game uses.
  static ClipLibrary& Shared();

  // The clip called `name`, built now if it was not yet. An unknown name gives nullptr and one
  // log line per name.
  std::shared_ptr<const AudioClip> Get(std::string_view name);
  bool Has(std::string_view name) const;
  // Already synthesised (start-up checks: nothing is built before it is asked for).
  bool IsBuilt(std::string_view name) const;
  // Builds the named clips, in order, on one worker thread (unknown names are logged and
  // skipped). A second call queues behind the first.
  void PrepareInBackground(std::vector<std::string> names);
  // Every recipe name, sorted.
  static std::vector<std::string> Names();

 private:
  mutable std::mutex mutex_;
  std::condition_variable builtSignal_;
  std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> built_;
  std::set<std::string, std::less<>> building_;
  std::vector<std::string> reportedUnknown_;
  std::thread worker_;
};

}  // namespace engine

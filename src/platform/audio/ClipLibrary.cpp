/*
 * Turns registered recipes into shared clips and keeps each finished clip by name. Get() builds on
 * the calling thread; Ready() normally just looks and hands a missing name to
 * PrepareInBackground(), whose worker calls Get() in turn, so both routes end in the same build
 * code. One mutex guards the tables, while building_ and builtSignal_ stop two threads from
 * building the same name at once.
 */
#include "platform/audio/ClipLibrary.hpp"

#include <algorithm>
#include <exception>
#include <system_error>

#include "platform/Log.hpp"

namespace engine {

ClipLibrary& ClipLibrary::Shared() {
  static ClipLibrary library;
  return library;
}

ClipLibrary::~ClipLibrary() {
  // Each worker joins the one before it, so joining the newest waits for the whole chain while the
  // members they use still exist.
  if (worker_.joinable()) worker_.join();
}

void ClipLibrary::Register(std::string name, Recipe recipe, Cost cost) {
  std::lock_guard lock(mutex_);
  if (cost == Cost::Slow) {
    // Copies the name, which must happen before the move into recipes_ below. Registering again as
    // Quick takes the slow mark off.
    slow_.insert(name);
  } else {
    slow_.erase(name);
  }
  recipes_[std::move(name)] = std::move(recipe);
}

bool ClipLibrary::IsSlow(std::string_view name) const {
  std::lock_guard lock(mutex_);
  return slow_.find(name) != slow_.end();
}

std::shared_ptr<const AudioClip> ClipLibrary::Ready(std::string_view name) {
  {
    std::lock_guard lock(mutex_);
    if (auto it = built_.find(name); it != built_.end()) return it->second;
    if (recipes_.find(name) == recipes_.end()) return nullptr;
    // The emplace succeeds just for the first caller to ask, so asking every frame queues one
    // build. The lock ends with this block because Get() and PrepareInBackground() take the same
    // non-recursive mutex.
    if (!noWorker_ && !queued_.emplace(name).second) return nullptr;
  }
  // Without a worker the clip is built here: late, but it plays.
  if (noWorker_) return Get(name);
  PrepareInBackground({std::string(name)});
  return nullptr;
}

std::shared_ptr<const AudioClip> ClipLibrary::Get(std::string_view name) {
  std::unique_lock lock(mutex_);
  auto found = recipes_.find(name);
  if (found == recipes_.end()) {
    if (std::find(reportedUnknown_.begin(), reportedUnknown_.end(), name) == reportedUnknown_.end()) {
      reportedUnknown_.emplace_back(name);
      Log::Write("No sound called '" + std::string(name) + "'; it stays silent");
    }
    return nullptr;
  }
  // The wait releases the mutex, but `found` stays valid: map insertions don't move other entries,
  // and recipes_ is never erased from. If the other thread's build failed, the name is still not
  // in built_ and this caller tries the recipe itself.
  builtSignal_.wait(lock, [&] { return !building_.contains(name); });
  if (auto it = built_.find(name); it != built_.end()) return it->second;
  building_.emplace(name);
  // A copy: the recipe runs outside the lock, while Register() may change the table.
  const Recipe recipe = found->second;
  lock.unlock();
  std::shared_ptr<const AudioClip> clip;
  try {
    clip = std::make_shared<const AudioClip>(recipe());
  } catch (const std::exception& e) {
    Log::Write("Building the sound '" + std::string(name) + "' failed: " + e.what());
  }
  lock.lock();
  // Clearing the mark and storing the clip under one lock means a woken waiter finds either the
  // clip or a failed build, never a state in between.
  building_.erase(building_.find(name));
  if (clip) built_.emplace(std::string(name), clip);
  builtSignal_.notify_all();
  return clip;
}

void ClipLibrary::PrepareInBackground(std::vector<std::string> names) {
  std::unique_lock lock(mutex_);
  queued_.insert(names.begin(), names.end());
  std::thread before = std::move(worker_);
  try {
    // The new worker waits for the one before it, so preparation never takes more than one core.
    worker_ = std::thread([this, names, before = std::move(before)]() mutable {
      if (before.joinable()) before.join();
      for (const std::string& name : names) Get(name);
    });
  } catch (const std::system_error& e) {
    // No thread to spare: each clip is then built at its first play instead.
    noWorker_ = true;
    for (const std::string& name : names) queued_.erase(name);
    if (before.joinable()) {
      lock.unlock();
      before.join();
    }
    Log::Write(std::string("Sounds are built when first played (no thread could be started: ") + e.what() + ")");
  }
}

bool ClipLibrary::Has(std::string_view name) const {
  std::lock_guard lock(mutex_);
  return recipes_.find(name) != recipes_.end();
}

bool ClipLibrary::IsBuilt(std::string_view name) const {
  std::lock_guard lock(mutex_);
  return built_.find(name) != built_.end();
}

std::vector<std::string> ClipLibrary::Names() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> names;
  for (const auto& [name, recipe] : recipes_) names.push_back(name);
  return names;
}

}  // namespace engine

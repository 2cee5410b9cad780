#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// Finished rasters kept on disk between runs, so a second start rasterises nothing it already
// has. An entry is found by what was rasterised: the SVG text (after colour substitution), the
// whole raster's size, the part of it, and the rasteriser's version; it holds the RGBA pixels
// (run-length packed: flat art packs well), whether they are all opaque and where they are not
// transparent. Every read checks the header against what was asked and the pixels against their
// checksum; an entry that is missing, stale or damaged is simply not found (and a damaged one is
// deleted), so the caller rasterises and stores it again: the disk is never trusted.
// Thread-safe; files are written under a temporary name and renamed, so a crash mid-write
// leaves no half entry. The directory is kept under kBudgetBytes, oldest entries first.
class RasterDiskCache {
 public:
  static constexpr std::uintmax_t kBudgetBytes = 192u * 1024u * 1024u;

  struct Key {
    const std::string* svg = nullptr;
    glm::ivec2 size{0};       // the whole raster
    glm::ivec4 region{0};     // the part kept (x, y, width, height)
  };
  struct Entry {
    std::vector<std::uint8_t> rgba;  // region width x height x 4, rows top down
    bool opaque = false;
    glm::ivec4 content{0};  // texels that are not transparent
  };

  // An empty directory turns the cache off.
  explicit RasterDiskCache(std::filesystem::path dir);
  ~RasterDiskCache();
  RasterDiskCache(const RasterDiskCache&) = delete;
  RasterDiskCache& operator=(const RasterDiskCache&) = delete;

  bool Enabled() const { return !dir_.empty(); }
  const std::filesystem::path& Dir() const { return dir_; }
  bool Load(const Key& key, Entry& out);
  void Store(const Key& key, const Entry& entry);
  // The same from pixels the caller keeps (`bytes` long), so none are copied.
  void Store(const Key& key, const std::uint8_t* rgba, size_t bytes, bool opaque, glm::ivec4 content);
  // A store that will come (a raster handed over before it is written): StoreComing() before
  // handing it over, StoreDone() after the Store; WaitForStores() returns once none is coming.
  void StoreComing();
  void StoreDone();
  void WaitForStores();

  // Starts reading, on threads of its own, the entries the first frame of the last run showed,
  // so the next first frame finds them read while the window is still being made. Load() takes
  // what was read (after the same checks) and waits for reading still under way.
  void Preload();
  // Notes which entries a first frame showed (for the next start's Preload) and forgets what
  // was read ahead and not used.
  void RememberFirstFrame(const std::vector<Key>& shown);
  // Where an entry lives (tests damage files on purpose).
  std::filesystem::path PathOf(const Key& key) const;

  static void Pack(const std::uint8_t* rgba, size_t pixels, std::vector<std::uint8_t>& out);
  static bool Unpack(const std::uint8_t* data, size_t bytes, size_t pixels, std::uint8_t* rgba);

 private:
  void Trim();

  // An entry read from a file, checked against its own checksum but not yet against a key.
  struct Read;
  static bool ReadFile(const std::filesystem::path& path, Read& out);
  bool Matches(const Read& read, const Key& key) const;
  void FinishPreload();

  std::filesystem::path dir_;
  std::mutex mutex_;
  std::condition_variable storesDone_;
  int storesComing_ = 0;
  std::mutex preloadMutex_;
  std::vector<std::thread> preloaders_;
  std::vector<std::unique_ptr<Read>> preloaded_;
  bool created_ = false;
  bool sized_ = false;
  std::uintmax_t bytes_ = 0;
  std::atomic<unsigned> serial_{0};
  bool reportedFailure_ = false;
};

}  // namespace engine

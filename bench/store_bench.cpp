// The store's per-frame cost (budget: 0.2 ms for one frame's commit) and its start-up cost.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "platform/Log.hpp"
#include "platform/SqliteStore.hpp"

namespace {

namespace fs = std::filesystem;

class TempDir {
 public:
  TempDir()
      : path_(fs::temp_directory_path() /
              ("nail-store-bench-" + std::to_string(getpid()) + "-" + std::to_string(std::random_device{}()))) {
    fs::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

std::vector<std::string> Keys(int count) {
  std::vector<std::string> keys;
  for (int i = 0; i < count; ++i) keys.push_back("level" + std::to_string(i) + "_bestScore");
  return keys;
}

// One frame: the game writes `keys` values (each one changed, so each is a real write), then the
// loop commits. Periodic WAL checkpoints fall inside the loop: they are part of the mean, and the
// slowest frame is reported as maxFrameUs since the budget holds for every frame.
void FrameWithKeys(benchmark::State& state) {
  TempDir dir;
  engine::SqliteStore store(dir.Path());
  const std::vector<std::string> keys = Keys(static_cast<int>(state.range(0)));
  int frame = 0;
  double slowest = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    ++frame;
    for (const std::string& key : keys) store.SetInt(key, frame);
    store.SetString("lastTool", frame % 2 ? "file" : "polish");
    store.Commit();
    slowest = std::max(slowest, std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["maxFrameUs"] = slowest;
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(keys.size() + 1));
}
BENCHMARK(FrameWithKeys)->Arg(1)->Arg(16)->Unit(benchmark::kMicrosecond);

// A frame that writes values equal to the stored ones: most frames of the game.
void FrameWithoutChanges(benchmark::State& state) {
  TempDir dir;
  engine::SqliteStore store(dir.Path());
  const std::vector<std::string> keys = Keys(16);
  for (const std::string& key : keys) store.SetInt(key, 1);
  store.Commit();
  for (auto _ : state) {
    for (const std::string& key : keys) store.SetInt(key, 1);
    store.Commit();
  }
}
BENCHMARK(FrameWithoutChanges)->Unit(benchmark::kMicrosecond);

// Start-up: open, validate and load a store of `rows` keys (part of the 150 ms start budget).
void OpenStore(benchmark::State& state) {
  TempDir dir;
  {
    engine::SqliteStore store(dir.Path());
    const std::vector<std::string> keys = Keys(static_cast<int>(state.range(0)));
    for (size_t i = 0; i < keys.size(); ++i) {
      if (i % 2) {
        store.SetInt(keys[i], static_cast<int>(i));
      } else {
        store.SetString(keys[i], "value number " + std::to_string(i));
      }
    }
  }
  for (auto _ : state) {
    auto store = std::make_unique<engine::SqliteStore>(dir.Path());
    benchmark::DoNotOptimize(store->GetInt("level1_bestScore"));
    // Closing folds the WAL in and syncs: a cost of quitting, not of starting.
    state.PauseTiming();
    store.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(OpenStore)->Arg(100)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

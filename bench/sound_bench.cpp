// The cost of synthesising the game's sounds. The menu's music is made while the first frame is
// drawn, beside the renderer's making, so on a machine with few cores its CPU is the start's;
// the rest are made when first heard.
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "platform/audio/ClipLibrary.hpp"
#include "services/SoundRecipes.hpp"

namespace {

// A fresh library each round: a clip is built once per library.
void Build(benchmark::State& state, const std::string& name) {
  for (auto _ : state) {
    engine::ClipLibrary library;
    SoundRecipes::Register(library);
    std::shared_ptr<const engine::AudioClip> clip = library.Get(name);
    if (!clip) {
      state.SkipWithError(("no sound " + name).c_str());
      return;
    }
    benchmark::DoNotOptimize(clip->samples.data());
  }
}

void BuildEveryOther(benchmark::State& state) {
  engine::ClipLibrary names;
  SoundRecipes::Register(names);
  for (auto _ : state) {
    engine::ClipLibrary library;
    SoundRecipes::Register(library);
    for (const std::string& name : names.Names()) {
      if (names.IsSlow(name)) continue;
      std::shared_ptr<const engine::AudioClip> clip = library.Get(name);
      benchmark::DoNotOptimize(clip.get());
    }
  }
}

}  // namespace

BENCHMARK_CAPTURE(Build, menuMusic, std::string("menuMusic"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Build, gameplayMusic, std::string("gameplayMusic"))->Unit(benchmark::kMillisecond);
BENCHMARK(BuildEveryOther)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

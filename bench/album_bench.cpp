// A frame of the album window holding 200 pictures against a frame of the main menu, in the
// same run of the real game scene, offscreen at 1080x1920. Thumbnails are made once (before the
// measurement, as a player's first look at the album makes them) and kept; the grid reuses a few
// cells, so the album's frame should cost about what the menu's does. Each frame ends by
// reading one pixel back, which waits for the GPU. Reported: "vs_menu", the album frame's CPU
// time over the menu frame's (the budget is 2), and the same for the wall clock.
#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include "layout/GameContent.hpp"
#include "layout/GameScene.hpp"
#include "platform/Album.hpp"
#include "platform/DeviceServices.hpp"
#include "platform/Display.hpp"
#include "platform/Engine.hpp"
#include "platform/Log.hpp"
#include "platform/MemoryStore.hpp"
#include "platform/RenderSystem.hpp"
#include "platform/backend/sdl/SdlRenderer.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/UIRect.hpp"
#include "services/UIAlbumView.hpp"

namespace {

constexpr int kPictures = 200;

struct Game {
  std::filesystem::path data;
  std::unique_ptr<engine::Display> display;
  std::unique_ptr<engine::RenderSystem> renders;
  std::unique_ptr<engine::Engine> engine;
  std::unique_ptr<engine::EventSystem> events;

  Game() {
    engine::Log::SetQuiet(true);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::string error;
    // The game's art (the menu, the album's frames); without it nothing but the pictures is drawn.
    if (!GameContent::Register(error)) {
      std::fprintf(stderr, "album_bench: %s\n", error.c_str());
      return;
    }
    engine::DisplayOptions options;
    options.size = {1080, 1920};
    options.vsync = false;
    display = engine::Display::Create(options, error);
    if (!display) return;
    data = std::filesystem::temp_directory_path() / ("nail-album-bench-" + std::to_string(getpid()));
    std::filesystem::remove_all(data);
    engine::Album::SetDataDirectory(data);
    // One real-sized picture, saved 200 times a second apart.
    std::vector<std::uint8_t> rgba(540 * 960 * 4);
    for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<std::uint8_t>((i * 7) ^ (i >> 11));
    const std::vector<std::uint8_t> png = engine::EncodePng(rgba, 540, 960);
    for (int i = 0; i < kPictures; ++i) engine::Album::Save(png, {2024, 3, 7, 10, i / 60, i % 60});

    renders = std::make_unique<engine::RenderSystem>(display->renderer());
    engine = std::make_unique<engine::Engine>(std::make_unique<engine::MemoryStore>(), 7);
    engine->AddSystem(renders.get());
    events = std::make_unique<engine::EventSystem>(*engine);
    GameScene::Register(*engine);
    engine->LoadSceneNow(GameScene::kIndex);
    for (int i = 0; i < 120; ++i) Frame();
  }
  ~Game() {
    events.reset();
    engine.reset();
    renders.reset();
    display.reset();
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
  }
  void Frame() {
    engine->Frame(1.0 / 60.0);
    auto* sdl = static_cast<engine::SdlRenderer*>(&display->renderer());
    Uint32 pixel = 0;
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(sdl->sdl(), &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
    benchmark::DoNotOptimize(pixel);
  }
  // Seconds per frame over `frames` frames: of this thread's CPU (the game's work and the draw
  // calls it makes), and of the wall clock (which also waits for the GPU).
  struct Cost {
    double cpu = 0.0;
    double wall = 0.0;
  };
  Cost Measure(int frames) {
    auto threadCpu = [] {
      timespec t{};
      clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
      return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    };
    const double cpu0 = threadCpu();
    const auto wall0 = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) Frame();
    Cost c;
    c.cpu = (threadCpu() - cpu0) / frames;
    c.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count() / frames;
    return c;
  }
};

void BM_MenuFrame(benchmark::State& state) {
  Game game;
  if (!game.display) return state.SkipWithError("offscreen video driver unavailable");
  for (auto _ : state) game.Frame();
}
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_AlbumFrame200Pictures(benchmark::State& state) {
  Game game;
  if (!game.display) return state.SkipWithError("offscreen video driver unavailable");
  const Game::Cost menu = game.Measure(300);
  UIAlbumView* album = UIAlbumView::Instance.Get();
  if (!album) return state.SkipWithError("no album window");
  album->Open();
  // The first look makes every thumbnail, one at a time on a worker; then they are kept.
  while (album->IsMakingThumbnails()) game.Frame();
  // Part way down the grid, so the reused cells show pictures from the middle.
  album->content->anchoredPosition.y = album->content->sizeDelta.y * 0.4f;
  for (int i = 0; i < 30; ++i) game.Frame();
  const Game::Cost shown = game.Measure(300);
  for (auto _ : state) game.Frame();
  state.counters["pictures"] = static_cast<double>(album->Pictures().size());
  state.counters["menu_cpu_us"] = menu.cpu * 1e6;
  state.counters["album_cpu_us"] = shown.cpu * 1e6;
  state.counters["vs_menu"] = shown.cpu / menu.cpu;
  state.counters["vs_menu_wall"] = shown.wall / menu.wall;
}
BENCHMARK(BM_AlbumFrame200Pictures)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();

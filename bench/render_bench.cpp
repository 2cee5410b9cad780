// Frame cost at 1080x1920 offscreen: a bare clear + present, frames with paint stamps inside
// nail masks (steady, one new stamp per frame, and everything moving), measured in one run so the
// ratio to the bare frame is meaningful. CPU is the whole process's (the GL driver rasterises on
// threads of its own). Every presented frame is waited for (the renderer does so without a
// display, and the bare frame reads a pixel back), so queued-but-unfinished work cannot flatter
// any case; a steady frame presents nothing, since nothing in it changed.
#include <algorithm>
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
#include "platform/Camera.hpp"
#include "platform/Display.hpp"
#include "platform/Engine.hpp"
#include "platform/RenderSystem.hpp"
#include "platform/SpriteMask.hpp"
#include "platform/SpriteRenderer.hpp"
#include "platform/Transform.hpp"
#include "platform/backend/sdl/SdlRenderer.hpp"

namespace {

using namespace engine;

struct World {
  std::unique_ptr<Display> display;
  std::unique_ptr<Engine> engine;
  std::unique_ptr<RenderSystem> renders;
  std::vector<GameObject*> nails;
  std::vector<SpriteRenderer*> stamps;
};

World& Shared() {
  static World world = [] {
    World w;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::string error;
    // The game's art (the nail masks and paint stamps drawn below); without it nothing is drawn.
    if (!GameContent::Register(error)) {
      std::fprintf(stderr, "render_bench: %s\n", error.c_str());
      return w;
    }
    DisplayOptions options;
    options.size = {1080, 1920};
    options.vsync = false;
    options.rasterCacheDir = std::filesystem::path();
    w.display = Display::Create(options, error);
    if (!w.display) return w;
    w.engine = std::make_unique<Engine>();
    w.renders = std::make_unique<RenderSystem>(w.display->renderer());
    GameObject& cam = w.engine->scene().CreateObject("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().SetPosition({0, 0, -10});
    cam.AddComponent<Camera>();
    return w;
  }();
  return world;
}

// Waits for the GPU: reading a pixel back cannot finish before the frame's drawing has.
void Sync(World& w) {
  auto* sdl = static_cast<SdlRenderer*>(&w.display->renderer());
  Uint32 pixel = 0;
  SDL_Rect one{0, 0, 1, 1};
  SDL_RenderReadPixels(sdl->sdl(), &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
  benchmark::DoNotOptimize(pixel);
}

void Populate(World& w, int stamps) {
  for (GameObject* n : w.nails) w.engine->scene().Destroy(*n);
  w.engine->Frame(1.0 / 60.0);
  w.nails.clear();
  w.stamps.clear();
  // Five nails of the hand, each with an oval mask and its share of paint stamps.
  const glm::vec2 anchors[5] = {{-1.565f, -1.156f}, {-0.811f, 1.483f}, {0.134f, 1.9f}, {1.118f, 1.572f}, {1.792f, 0.704f}};
  Random& random = w.engine->random();
  for (int n = 0; n < 5; ++n) {
    GameObject& nail = w.engine->scene().CreateObject("nail");
    nail.transform().SetPosition({anchors[n], 0.0f});
    nail.transform().SetLocalScale({1.5f, 1.5f, 1.0f});
    nail.AddComponent<SpriteMask>(Sprite{"nail_shape_oval.svg"});
    w.nails.push_back(&nail);
  }
  for (int i = 0; i < stamps; ++i) {
    GameObject& nail = *w.nails[i % 5];
    GameObject& s = w.engine->scene().CreateObject("stamp", nail);
    s.transform().SetLocalPosition({random.Range(-0.3f, 0.3f), random.Range(-0.6f, 0.6f), 0.0f});
    auto& r = s.AddComponent<SpriteRenderer>(Sprite{"paint_stamp.svg"});
    r.color = Color(0.9f, 0.3f, 0.5f, 1.0f);
    r.maskInteraction = MaskInteraction::VisibleInsideMask;
    w.stamps.push_back(&r);
  }
}

void Frame(World& w) {
  w.engine->Frame(1.0 / 60.0);
  w.renders->Render(*w.engine);
}

// SDL alone: clear the window, wait for it, present.
void BareClearPresent(benchmark::State& state) {
  World& w = Shared();
  if (!w.display) return state.SkipWithError("offscreen video driver unavailable");
  Populate(w, 0);
  SDL_Renderer* sdl = static_cast<SdlRenderer*>(&w.display->renderer())->sdl();
  for (auto _ : state) {
    SDL_SetRenderDrawColor(sdl, 255, 255, 255, 255);
    SDL_RenderClear(sdl);
    Sync(w);
    SDL_RenderPresent(sdl);
  }
  // The renderer's own frames must not take the window as it was left.
  w.display->renderer().Invalidate();
}

// mode 0: nothing changes between frames; 1: one new stamp per frame (painting); 2: every mask
// moves every frame (the worst case, e.g. the nail's mask being tweened).
void MaskedStamps(benchmark::State& state) {
  World& w = Shared();
  if (!w.display) return state.SkipWithError("offscreen video driver unavailable");
  const int count = static_cast<int>(state.range(0));
  const int mode = static_cast<int>(state.range(1));
  Populate(w, count);
  Frame(w);
  auto* sdl = static_cast<SdlRenderer*>(&w.display->renderer());
  const long long callsBefore = sdl->GeometryCalls();
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    if (mode == 1) {
      // Painting: the brush adds a stamp to one nail each frame (the count grows from `count`).
      GameObject& fresh = w.engine->scene().CreateObject("stamp", *w.nails[frame % 5]);
      fresh.transform().SetLocalPosition({0.01f * (frame % 30) - 0.15f, 0.0f, 0.0f});
      auto& r = fresh.AddComponent<SpriteRenderer>(Sprite{"paint_stamp.svg"});
      r.maskInteraction = MaskInteraction::VisibleInsideMask;
    } else if (mode == 2) {
      for (GameObject* n : w.nails) n->transform().SetLocalScale(glm::vec3(1.5f + 0.001f * (frame % 2), 1.5f, 1.0f));
    }
    Frame(w);
  }
  state.counters["stamps"] = count;
  // SDL_RenderGeometry calls per frame: batching keeps this near one per layer.
  state.counters["calls"] = benchmark::Counter(static_cast<double>(sdl->GeometryCalls() - callsBefore) / std::max(frame, 1));
}

// One nail zoomed in as the painting step shows it (camera size 1.2, the nail about half the
// screen wide), already holding `stamps` paint stamps. Frames take turns: one where nothing
// changes (it draws nothing), one where the brush adds a stamp at a new place on the nail, and
// the unchanged screen drawn whole. All are timed in the same loop, so a busy machine slows them
// alike and the ratios stay meaningful: "vs_redraw" is the stamp frame against the whole redraw,
// "ratio" against the frame that draws nothing. The reported time is the stamp frame's.
void ZoomedNail(benchmark::State& state) {
  World& w = Shared();
  if (!w.display) return state.SkipWithError("offscreen video driver unavailable");
  const int count = static_cast<int>(state.range(0));
  Populate(w, 0);
  GameObject& nail = w.engine->scene().CreateObject("nail");
  nail.AddComponent<SpriteMask>(Sprite{"nail_shape_round.svg"});
  w.nails.push_back(&nail);
  Random& random = w.engine->random();
  auto stamp = [&](glm::vec2 at) {
    GameObject& s = w.engine->scene().CreateObject("stamp", nail);
    s.transform().SetLocalPosition({at, 0.0f});
    auto& r = s.AddComponent<SpriteRenderer>(Sprite{"paint_stamp.svg"});
    r.color = Color(0.9f, 0.3f, 0.5f, 1.0f);
    r.maskInteraction = MaskInteraction::VisibleInsideMask;
  };
  for (int i = 0; i < count; ++i) stamp({random.Range(-0.25f, 0.25f), random.Range(-0.55f, 0.35f)});
  Camera* camera = Camera::Main();
  const float size = camera->orthographicSize;
  camera->orthographicSize = 1.2f;
  Frame(w);
  using Clock = std::chrono::steady_clock;
  double steady = 0.0, painting = 0.0, redraw = 0.0;
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    const Clock::time_point t0 = Clock::now();
    Frame(w);
    const Clock::time_point t1 = Clock::now();
    // A stroke: the tip sweeps across the nail, a little higher each pass.
    stamp({0.02f * static_cast<float>(frame % 25) - 0.25f, 0.03f * static_cast<float>((frame / 25) % 30) - 0.55f});
    Frame(w);
    const Clock::time_point t2 = Clock::now();
    // The same unchanged screen drawn whole (as after an expose): what every steady frame cost
    // before unchanged frames were skipped, and the yardstick a stamp's frame is held to.
    w.display->renderer().Invalidate();
    Frame(w);
    const Clock::time_point t3 = Clock::now();
    steady += std::chrono::duration<double>(t1 - t0).count();
    painting += std::chrono::duration<double>(t2 - t1).count();
    redraw += std::chrono::duration<double>(t3 - t2).count();
    state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
  }
  camera->orthographicSize = size;
  state.counters["stamps"] = count;
  state.counters["steady_ms"] = 1e3 * steady / std::max(frame, 1);
  state.counters["stamp_ms"] = 1e3 * painting / std::max(frame, 1);
  state.counters["redraw_ms"] = 1e3 * redraw / std::max(frame, 1);
  state.counters["ratio"] = steady > 0.0 ? painting / steady : 0.0;
  state.counters["vs_redraw"] = redraw > 0.0 ? painting / redraw : 0.0;
}

}  // namespace

BENCHMARK(BareClearPresent)->Unit(benchmark::kMillisecond)->MinTime(1.0)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(MaskedStamps)
    ->ArgsProduct({{500, 2000, 5000}, {0, 1, 2}})
    ->ArgNames({"stamps", "mode"})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

BENCHMARK(ZoomedNail)->Arg(500)->ArgName("stamps")->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

BENCHMARK_MAIN();

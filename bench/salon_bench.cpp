// What a player's machine pays for the game, side by side with bare_window (a bare SDL program
// that clears and presents the same window at 60 fps), in one run, as ratios:
//   CPU per frame on the idle menu (the day's gift taken; also with its button pulsing, as on a
//   first start), on the manicure screen with only its hint moving, and in
//   frames that add a paint stamp (and steady frames of that scene); start to the first presented
//   frame with the raster cache cold and warm; the longest frame of each page and step change;
//   the most memory the process held on the menu and on the manicure screen; and a whole
//   manicure played by the automatic player (CPU per frame, longest frame, peak memory).
//
//   salon_bench [--size WxH] [--runs N]            the whole table
//   salon_bench --probe SCENARIO [--size WxH]      one measured game run (used by the table)
//
// Every figure is of whole processes: CPU is user + system time of all threads (the GL driver
// rasterises on threads of its own), memory the peak resident set. The game runs as the product
// does: the same window, renderer, store, sound, scene and frame loop, paced at 60 fps.
// Run with SDL_VIDEODRIVER=offscreen without a display (the default when none is set).
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "autoplay/AutoPlayer.hpp"
#include "core/Controller.hpp"
#include "core/TimeStamp.hpp"
#include "core/FingerView.hpp"
#include "core/FullHandView.hpp"
#include "core/GameController.hpp"
#include "core/LevelController.hpp"
#include "core/ManicureController.hpp"
#include "core/ManicureView.hpp"
#include "core/NailView.hpp"
#include "layout/GameContent.hpp"
#include "layout/GameScene.hpp"
#include "platform/Camera.hpp"
#include "platform/DataDir.hpp"
#include "platform/Display.hpp"
#include "platform/Engine.hpp"
#include "platform/FreeMemory.hpp"
#include "platform/Log.hpp"
#include "platform/RenderSystem.hpp"
#include "platform/SpriteRenderer.hpp"
#include "platform/SqliteStore.hpp"
#include "platform/Transform.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/backend/sdl/SdlRenderer.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/UIRect.hpp"
#include "screens/UIMenu.hpp"
#include "ui/UI.hpp"
#include "ProcessClock.hpp"

namespace fs = std::filesystem;

namespace {

// Resident memory now, in megabytes.
double ResidentMb() {
  long size = 0, pages = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &size, &pages) != 2) pages = 0;
    std::fclose(f);
  }
  return static_cast<double>(pages) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576.0;
}

// ---------------------------------------------------------------------------------------------
// The probe: one game process, reporting "key value" lines on stdout.

engine::GameObject* Find(engine::GameObject& root, const std::string& name) {
  if (root.name == name) return &root;
  for (engine::Transform* child : root.transform().Children()) {
    if (engine::GameObject* found = Find(child->gameObject(), name)) return found;
  }
  return nullptr;
}

struct Probe {
  std::unique_ptr<engine::Display> display;
  std::unique_ptr<engine::RenderSystem> renders;
  std::unique_ptr<engine::Engine> eng;
  std::unique_ptr<engine::AudioSystem> audio;
  std::unique_ptr<engine::EventSystem> events;
  // Busy time of each frame (events, simulation, drawing, presenting; not the sleep before it).
  double lastFrameMs = 0.0;
  long long frames = 0;

  // `giftTaken`: the day's gift was taken just now, so its button on the menu does not pulse.
  bool Start(glm::ivec2 size, const fs::path& dataDir, bool giftTaken) {
    engine::Log::SetQuiet(true);
    if (std::getenv("SALON_BENCH_PHASES")) std::fprintf(stderr, "register_ns %lld\n", MonotonicNs());
    // The game's art and fonts, found as the game finds them: without them nothing is drawn.
    std::string contentError;
    if (!GameContent::Register(contentError)) {
      std::fprintf(stderr, "salon_bench: %s\n", contentError.c_str());
      return false;
    }
    engine::ReturnLargeBlocksWhenFreed();
    engine::Display::ChooseSoftwareRendererThreads(static_cast<int>(std::thread::hardware_concurrency()));
    const bool phases = std::getenv("SALON_BENCH_PHASES") != nullptr;
    const long long t0 = MonotonicNs();
    if (phases) std::fprintf(stderr, "t0_ns %lld\n", t0);
    auto phase = [&](const char* what) {
      if (phases) std::fprintf(stderr, "%-12s %7.1f ms\n", what, static_cast<double>(MonotonicNs() - t0) * 1e-6);
    };
    engine::AudioDeviceOpening audioOpening(false);
    engine::DisplayOptions options;
    options.size = size;
    // As the game starts: the sound device and the menu's music beside the renderer's making.
    options.onWindowMade = [&audioOpening] {
      audioOpening.Start();
      GameContent::PrepareLaunchSounds();
    };
    std::string error;
    display = engine::Display::Create(options, error);
    if (!display) {
      audioOpening.Wait();
      std::fprintf(stderr, "salon_bench: %s\n", error.c_str());
      return false;
    }
    phase("display");
    renders = std::make_unique<engine::RenderSystem>(display->renderer());
    const engine::DataDir::Result dir = engine::DataDir::Resolve(dataDir);
    eng = std::make_unique<engine::Engine>(std::make_unique<engine::SqliteStore>(dir.path), 5489u);
    eng->AddSystem(renders.get());
    phase("store");
    audio = engine::AudioSystem::Create(*eng, audioOpening);
    phase("audio");
    events = std::make_unique<engine::EventSystem>(*eng);
    if (giftTaken) {
      eng->store().SetInt("FIRST_TIME_OFFER", 1);
      TimeStamp::Write(eng->store(), "DAILY_OFFER_TIME", eng->clock().Now());
    }
    phase("engine");
    GameScene::Register(*eng);
    eng->LoadSceneNow(GameScene::kIndex);
    phase("scene");
    Frame();
    phase("first frame");
    std::printf("first_present_ns %lld\n", MonotonicNs());
    std::fflush(stdout);
    return true;
  }

  engine::SdlRenderer& Sdl() { return static_cast<engine::SdlRenderer&>(display->renderer()); }

  void Frame() {
    display->PumpEvents(*eng);
    const double delta = display->WaitFrame(eng->time().targetFrameRate);
    const long long begin = MonotonicNs();
    eng->Frame(delta);
    lastFrameMs = static_cast<double>(MonotonicNs() - begin) * 1e-6;
    ++frames;
    const char* verbose = std::getenv("SALON_BENCH_VERBOSE");
    if (verbose && (lastFrameMs > 20.0 || frames % 120 == 0 || verbose[0] == '2')) {
      // The frame's start on the monotonic clock, to find it in `perf record -k CLOCK_MONOTONIC`.
      const long rss = static_cast<long>(ResidentMb());
      std::fprintf(stderr, "frame %lld (from %.6f s): %.1f ms, %ld MB resident, rasters %lld (%lld from disk), %.1f MB of art, %.1f MB of targets\n",
                   frames, static_cast<double>(begin) * 1e-9, lastFrameMs, rss, Sdl().sprites().RasterCount(), Sdl().sprites().DiskHits(),
                   static_cast<double>(Sdl().sprites().Bytes()) / 1048576.0, static_cast<double>(Sdl().TargetBytes()) / 1048576.0);
    }
  }

  // Runs `count` frames and returns the longest.
  double Run(int count) {
    double longest = 0.0;
    for (int i = 0; i < count; ++i) {
      Frame();
      longest = std::max(longest, lastFrameMs);
    }
    return longest;
  }

  // CPU per frame over `count` frames, in milliseconds; also reports, under `key`, how many of
  // the frames drew anything and the screen pixels each drawn frame wrote on average.
  // Frames that drew something, and the pixels they filled.
  struct Fill {
    long long drawn = 0;
    long long pixels = 0;
  };
  // One frame, counted into `fill` when it drew.
  void Frame(Fill& fill) {
    const long long drawn = Sdl().stats().drawn;
    Frame();
    if (Sdl().stats().drawn != drawn) {
      ++fill.drawn;
      fill.pixels += Sdl().stats().lastFramePixels;
    }
  }
  double ScreensPerDrawnFrame(const Fill& fill) {
    const glm::ivec2 out = display->renderer().OutputSize();
    return fill.drawn > 0 ? static_cast<double>(fill.pixels) / static_cast<double>(fill.drawn) / (static_cast<double>(out.x) * out.y) : 0.0;
  }

  double CpuPerFrame(int count, const char* key = nullptr) {
    Fill fill;
    const double before = ProcessCpuSeconds();
    for (int i = 0; i < count; ++i) Frame(fill);
    const double cpu = (ProcessCpuSeconds() - before) * 1000.0 / count;
    if (key) std::printf("%s_drawn_frames %lld\n%s_screens_per_drawn_frame %.3f\n", key, fill.drawn, key, ScreensPerDrawnFrame(fill));
    return cpu;
  }

  glm::vec2 ScreenPositionOf(engine::GameObject& root, const std::string& name) {
    engine::GameObject* o = Find(root, name);
    engine::UIRect* rect = o ? o->GetComponent<engine::UIRect>() : nullptr;
    return rect ? rect->ScreenPosition() : glm::vec2(-1.0f);
  }

  // Presses and releases Play; the longest frame from the release for `seconds`.
  double PressPlay(double seconds) {
    if (!UIMenu::Instance) return -1.0;
    const glm::vec2 play = ScreenPositionOf(UIMenu::Instance->gameObject(), "PlayButton");
    eng->input().PushPointerDown(play);
    Frame();
    eng->input().PushPointerUp(play);
    return Run(static_cast<int>(seconds * 60.0));
  }

  // Finishes the current manicure step as its tools would and moves on; the longest frame of the
  // change over `seconds`.
  double NextStep(double seconds) {
    LevelController* lc = Controller::Level();
    GameController* gc = Controller::Game();
    Step* step = lc ? lc->GetManicureStep() : nullptr;
    if (!step || !gc) return -1.0;
    step->isComplete = true;
    gc->NextManicureStep();
    return Run(static_cast<int>(seconds * 60.0));
  }

  // Taps the middle finger, as a finger step asks; the longest frame of the zoom.
  double ZoomToFinger(double seconds) {
    ManicureController* mc = Controller::Manicure();
    if (!mc || !mc->manicureView || !mc->manicureView->fullHandView) return -1.0;
    FingerView* finger = mc->manicureView->fullHandView->fingerViews[2].Get();
    engine::Camera* camera = engine::Camera::Main();
    if (!finger || !camera) return -1.0;
    const glm::vec2 p(camera->WorldToScreen(finger->transform().Position()));
    eng->input().PushPointerDown(p);
    Frame();
    eng->input().PushPointerUp(p);
    return Run(static_cast<int>(seconds * 60.0));
  }
};

void Report(const char* key, double value) { std::printf("%s %.4f\n", key, value); }

// With SALON_BENCH_MAPS set, the largest resident mappings go to stderr at the end.
void DumpMaps() {
  if (!std::getenv("SALON_BENCH_MAPS")) return;
  FILE* f = std::fopen("/proc/self/smaps", "r");
  if (!f) return;
  char line[512];
  std::string name;
  std::map<std::string, long> rss;
  while (std::fgets(line, sizeof line, f)) {
    unsigned long a, b;
    char perms[8];
    if (std::sscanf(line, "%lx-%lx %7s", &a, &b, perms) == 3) {
      const char* slash = std::strchr(line, '/');
      const char* bracket = std::strchr(line, '[');
      name = slash ? std::string(slash) : bracket ? std::string(bracket) : std::string("anon");
      while (!name.empty() && (name.back() == '\n' || name.back() == ' ')) name.pop_back();
      continue;
    }
    long kb = 0;
    if (std::sscanf(line, "Rss: %ld kB", &kb) == 1) rss[name] += kb;
  }
  std::fclose(f);
  if (std::getenv("SALON_BENCH_MAPS")[0] == '2') {
    // Every large mapping on its own.
    FILE* maps = std::fopen("/proc/self/smaps", "r");
    unsigned long a = 0, b = 0;
    while (maps && std::fgets(line, sizeof line, maps)) {
      char perms[8];
      if (std::sscanf(line, "%lx-%lx %7s", &a, &b, perms) == 3) continue;
      long kb = 0;
      if (std::sscanf(line, "Rss: %ld kB", &kb) == 1 && kb > 4096) std::fprintf(stderr, "  mapping %lx of %lu kB: %ld kB resident\n", a, (b - a) / 1024, kb);
    }
    if (maps) std::fclose(maps);
  }
  std::vector<std::pair<long, std::string>> top;
  for (auto& [n, kb] : rss) top.push_back({kb, n});
  std::sort(top.rbegin(), top.rend());
  for (size_t i = 0; i < top.size() && i < 12; ++i) std::fprintf(stderr, "%8ld kB %s\n", top[i].first, top[i].second.c_str());
}

int RunProbe(const std::string& scenario, glm::ivec2 size, const fs::path& dataDir) {
  Probe p;
  struct AtEnd {
    ~AtEnd() { DumpMaps(); }
  } atEnd;
  if (!p.Start(size, dataDir, scenario == "menu")) return 1;
  if (scenario == "start") return 0;
  if (scenario == "menu") {
    p.Run(120);
    Report("menu_cpu_ms", p.CpuPerFrame(600, "menu"));
    Report("menu_resident_mb", ResidentMb());
    return 0;
  }
  // A first start: the gift's button pulses on the menu.
  if (scenario == "menu_gift") {
    p.Run(120);
    Report("menu_gift_cpu_ms", p.CpuPerFrame(600, "menu_gift"));
    return 0;
  }
  if (scenario == "manicure") {
    p.Run(60);
    const long long waited = p.Sdl().stats().waited;
    Report("play_longest_ms", p.PressPlay(3.0));
    Report("play_waits", static_cast<double>(p.Sdl().stats().waited - waited));
    Report("hint_cpu_ms", p.CpuPerFrame(600, "hint"));
    Report("manicure_resident_mb", ResidentMb());
    // The same frames drawn through the kept copy of the screen, as on a display that does not
    // tell how old its back buffer is.
    p.Sdl().SetUseBackBufferAge(false);
    p.Run(30);
    Report("hint_kept_cpu_ms", p.CpuPerFrame(300, "hint_kept"));
    p.Sdl().SetUseBackBufferAge(true);
    // Each whole-hand step to the next one, then the first finger step's zoom.
    const char* changes[] = {"step1_longest_ms", "step2_longest_ms"};
    for (const char* key : changes) Report(key, p.NextStep(2.5));
    Report("zoom_longest_ms", p.ZoomToFinger(2.0));
    return 0;
  }
  if (scenario == "play") {
    p.Run(60);
    Report("play_longest_ms", p.PressPlay(2.0));
    return 0;
  }
  if (scenario == "paint") {
    p.Run(60);
    p.PressPlay(3.0);
    p.ZoomToFinger(2.0);
    ManicureController* mc = Controller::Manicure();
    FingerView* finger = mc && mc->manicureView && mc->manicureView->fullHandView
                             ? mc->manicureView->fullHandView->fingerViews[2].Get()
                             : nullptr;
    NailView* nail = finger ? finger->nailView.Get() : nullptr;
    engine::GameObject* spawner = nail ? nail->brushSpawner.Get() : nullptr;
    if (!spawner) return 1;
    nail->gameObject().SetActive(true);
    Report("steady_cpu_ms", p.CpuPerFrame(300, "steady"));
    // A brush stroke: one new stamp a frame, walking up the nail.
    const double before = ProcessCpuSeconds();
    const int strokes = 300;
    Probe::Fill fill;
    for (int i = 0; i < strokes; ++i) {
      engine::GameObject& stamp = p.eng->scene().CreateObject("stamp", *spawner);
      stamp.transform().SetLocalPosition({0.02f * static_cast<float>(i % 20) - 0.2f, 0.004f * static_cast<float>(i % 150) - 0.3f, 0.0f});
      stamp.transform().SetLocalScale(glm::vec3(0.4f));
      auto& r = stamp.AddComponent<engine::SpriteRenderer>(engine::Sprite{"paint_stamp.svg"});
      r.color = engine::Color(0.88f, 0.25f, 0.48f, 1.0f);
      r.orderInLayer = 3;
      r.maskInteraction = engine::MaskInteraction::VisibleInsideMask;
      p.Frame(fill);
    }
    Report("paint_cpu_ms", (ProcessCpuSeconds() - before) * 1000.0 / strokes);
    Report("paint_screens_per_drawn_frame", p.ScreensPerDrawnFrame(fill));
    Report("painted_steady_cpu_ms", p.CpuPerFrame(300, "painted_steady"));
    return 0;
  }
  if (scenario == "autoplay") {
    // A whole manicure as a player plays it, tools dragged through pointer input: what memory and
    // frames cost while playing, not only on a still screen.
    p.Run(60);
    AutoPlayer::Options options;
    options.halfOnly = true;
    AutoPlayer player(*p.eng, options);
    double longest = 0.0;
    const double before = ProcessCpuSeconds();
    const long long first = p.frames;
    const bool verbose = std::getenv("SALON_BENCH_VERBOSE") != nullptr;
    std::string stepName;
    Probe::Fill fill;
    while (!player.Finished() && !player.Failed() && p.frames - first < 60LL * 60 * 4) {
      player.BeforeFrame();
      p.Frame(fill);
      longest = std::max(longest, p.lastFrameMs);
      LevelController* lc = Controller::Level();
      Step* step = lc ? lc->GetManicureStep() : nullptr;
      if (verbose && step && step->name != stepName) {
        stepName = step->name;
        std::fprintf(stderr, "step %s from frame %lld\n", stepName.c_str(), p.frames);
      }
    }
    if (!player.Finished()) {
      std::fprintf(stderr, "salon_bench: %s\n", player.Message().c_str());
      return 1;
    }
    Report("autoplay_frames", static_cast<double>(p.frames - first));
    Report("autoplay_cpu_ms", (ProcessCpuSeconds() - before) * 1000.0 / static_cast<double>(p.frames - first));
    Report("autoplay_longest_ms", longest);
    Report("autoplay_drawn_share", static_cast<double>(fill.drawn) / static_cast<double>(p.frames - first));
    Report("autoplay_screens_per_drawn_frame", p.ScreensPerDrawnFrame(fill));
    return 0;
  }
  std::fprintf(stderr, "salon_bench: unknown scenario \"%s\"\n", scenario.c_str());
  return 2;
}

// ---------------------------------------------------------------------------------------------
// The table: children measured one after another, each with fresh data and chosen cache dirs.

struct Child {
  std::map<std::string, double> values;
  long long startNs = 0;
  double maxRssMb = 0.0;
  int status = -1;
  double Value(const std::string& key) const {
    auto it = values.find(key);
    return it == values.end() ? -1.0 : it->second;
  }
  double StartSeconds() const {
    auto it = values.find("first_present_ns");
    return it == values.end() ? -1.0 : (it->second - static_cast<double>(startNs)) * 1e-9;
  }
};

// Every child shares one compiled-shader cache of the GL driver (kept under `work`), warmed
// before anything is measured: the cold start measured is the game's raster cache's.
fs::path gShaderCache;

Child Spawn(const std::vector<std::string>& args, const fs::path& cacheHome) {
  Child child;
  int out[2];
  if (pipe(out) != 0) return child;
  child.startNs = MonotonicNs();
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    if (!cacheHome.empty()) setenv("XDG_CACHE_HOME", cacheHome.c_str(), 1);
    if (!gShaderCache.empty()) setenv("MESA_SHADER_CACHE_DIR", gShaderCache.c_str(), 1);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(out[1]);
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    text.append(buffer, static_cast<size_t>(n));
  }
  close(out[0]);
  rusage usage{};
  int status = 0;
  wait4(pid, &status, 0, &usage);
  child.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  child.maxRssMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
  char key[128];
  double value = 0.0;
  for (const char* line = text.c_str(); *line;) {
    if (std::sscanf(line, "%127s %lf", key, &value) == 2) child.values[key] = value;
    const char* next = std::strchr(line, '\n');
    if (!next) break;
    line = next + 1;
  }
  return child;
}

double Median(std::vector<double> v) {
  if (v.empty()) return -1.0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

void Row(const char* measure, double game, double bare, const char* unit, double budget) {
  const double ratio = bare > 0.0 ? game / bare : 0.0;
  std::printf("| %-48s | %9.3f %-3s | %9.3f %-3s | %6.2fx |", measure, game, unit, bare, unit, ratio);
  if (budget > 0.0) std::printf(" %-8s |\n", ratio <= budget ? "ok" : "OVER");
  else std::printf("          |\n");
}

int RunTable(const fs::path& self, glm::ivec2 size, int runs) {
  const fs::path bare = self.parent_path() / "bare_window";
  const fs::path work = fs::temp_directory_path() / ("salon_bench_" + std::to_string(getpid()));
  fs::remove_all(work);
  fs::create_directories(work);
  const std::string sizeArg = std::to_string(size.x) + "x" + std::to_string(size.y);
  int serial = 0;
  auto fresh = [&](const char* what) {
    const fs::path dir = work / (what + std::to_string(++serial));
    fs::create_directories(dir);
    return dir;
  };
  auto probe = [&](const std::string& scenario, const fs::path& cache, const fs::path& data = {}) {
    return Spawn({self.string(), "--probe", scenario, "--size", sizeArg, "--data-dir", (data.empty() ? fresh("data") : data).string()},
                 cache);
  };

  gShaderCache = work / "shaders";
  fs::create_directories(gShaderCache);
  probe("manicure", fresh("cache"));  // warms the shader cache for every later run
  const Child bareRun = Spawn({bare.string(), "--size", sizeArg, "--frames", "660", "--settle", "60"}, {});
  if (bareRun.status != 0) {
    std::fprintf(stderr, "salon_bench: %s did not run\n", bare.c_str());
    return 1;
  }
  std::vector<double> bareStarts, coldStarts, warmStarts;
  // A warm cache means the game ran before: a returning player's start, with the store that
  // run left; a cold one is a first start, with neither.
  const fs::path warmCache = fresh("cache");
  const fs::path returningData = fresh("data");
  probe("start", warmCache, returningData);  // fills the warm cache
  for (int i = 0; i < runs; ++i) {
    bareStarts.push_back(Spawn({bare.string(), "--size", sizeArg, "--frames", "1", "--settle", "1"}, {}).StartSeconds());
    coldStarts.push_back(probe("start", fresh("cache")).StartSeconds());
    warmStarts.push_back(probe("start", warmCache, returningData).StartSeconds());
  }
  const Child menu = probe("menu", warmCache);
  const Child menuGift = probe("menu_gift", warmCache);
  const Child manicure = probe("manicure", warmCache);
  const Child paint = probe("paint", warmCache);
  const Child played = probe("autoplay", warmCache);
  const double bareCpu = bareRun.Value("cpu_per_frame_ms");
  const double slot = 1000.0 / 60.0;

  const char* driver = std::getenv("SDL_VIDEODRIVER");
  std::printf("%dx%d, video driver %s, %d start runs (medians); CPU is user + system time of the whole process\n\n", size.x,
              size.y, driver ? driver : "default", runs);
  std::printf("| %-48s | %13s | %13s | %7s | %-8s |\n", "measure", "game", "bare", "ratio", "budget");
  std::printf("|%s|%s|%s|%s|%s|\n", std::string(50, '-').c_str(), std::string(15, '-').c_str(), std::string(15, '-').c_str(),
              std::string(9, '-').c_str(), std::string(10, '-').c_str());
  Row("CPU per frame, menu (idle)", menu.Value("menu_cpu_ms"), bareCpu, "ms", 1.5);
  Row("  the same with the gift's button pulsing", menuGift.Value("menu_gift_cpu_ms"), bareCpu, "ms", 0.0);
  Row("CPU per frame, manicure (only the hint moves)", manicure.Value("hint_cpu_ms"), bareCpu, "ms", 4.0);
  Row("  the same through the kept copy of the screen", manicure.Value("hint_kept_cpu_ms"), bareCpu, "ms", 4.0);
  Row("CPU per frame, adding a paint stamp", paint.Value("paint_cpu_ms"), bareCpu, "ms", 6.0);
  Row("CPU per frame, steady painted nail", paint.Value("painted_steady_cpu_ms"), bareCpu, "ms", 0.0);
  Row("start to first presented frame, cache warm", Median(warmStarts), Median(bareStarts), "s", 1.2);
  Row("start to first presented frame, cache cold", Median(coldStarts), Median(bareStarts), "s", 1.5);
  Row("longest frame, Play to the first step", manicure.Value("play_longest_ms"), slot, "ms", 2.0);
  Row("longest frame, step 1 to step 2", manicure.Value("step1_longest_ms"), slot, "ms", 2.0);
  Row("longest frame, step 2 to step 3", manicure.Value("step2_longest_ms"), slot, "ms", 2.0);
  Row("longest frame, zoom to a finger", manicure.Value("zoom_longest_ms"), slot, "ms", 2.0);
  Row("memory, menu (resident, idle)", menu.Value("menu_resident_mb"), bareRun.maxRssMb, "MB", 0.0);
  Row("  peak of the run (start included)", menu.maxRssMb, bareRun.maxRssMb, "MB", 0.0);
  Row("memory, manicure screen (resident after Play)", manicure.Value("manicure_resident_mb"), bareRun.maxRssMb, "MB", 0.0);
  Row("  peak of the run (steps, zoom to a finger)", manicure.maxRssMb, bareRun.maxRssMb, "MB", 0.0);
  Row("CPU per frame, a whole manicure played", played.Value("autoplay_cpu_ms"), bareCpu, "ms", 0.0);
  Row("  its longest frame", played.Value("autoplay_longest_ms"), slot, "ms", 0.0);
  Row("  its peak memory", played.maxRssMb, bareRun.maxRssMb, "MB", 0.0);
  std::printf("\nframes drawn in 600 idle menu frames: %.0f (blinks), %.2f screens of pixels each\n", menu.Value("menu_drawn_frames"),
              menu.Value("menu_screens_per_drawn_frame"));
  std::printf("screens of pixels per frame with only the hint moving: %.3f (onto the window), %.3f (through the kept copy)\n",
              manicure.Value("hint_screens_per_drawn_frame"), manicure.Value("hint_kept_screens_per_drawn_frame"));
  std::printf("frames of the change from Play that waited for art: %.0f\n", manicure.Value("play_waits"));
  // The stamp's budget is against the scene it is painted in: the zoomed nail, drawn steady.
  std::printf("paint stamp frame / steady frame of the same zoomed nail: %.2fx before painting, %.2fx after (budget 1.5x)\n",
              paint.Value("paint_cpu_ms") / std::max(1e-9, paint.Value("steady_cpu_ms")),
              paint.Value("paint_cpu_ms") / std::max(1e-9, paint.Value("painted_steady_cpu_ms")));
  std::printf("paint stamp frame / frame of the unzoomed manicure screen with its hint moving: %.2fx\n",
              paint.Value("paint_cpu_ms") / std::max(1e-9, manicure.Value("hint_cpu_ms")));
  std::printf("zoomed, steady frame (nothing moves): %.3f ms; after painting: %.3f ms\n", paint.Value("steady_cpu_ms"),
              paint.Value("painted_steady_cpu_ms"));
  std::printf("screens of pixels per frame adding a paint stamp: %.3f (steady: %.3f)\n", paint.Value("paint_screens_per_drawn_frame"),
              paint.Value("steady_screens_per_drawn_frame"));
  std::printf("memory on the manicure screen: %.1f MB resident (budget 150 MB), %.1f MB at the run's peak\n",
              manicure.Value("manicure_resident_mb"), std::max(manicure.maxRssMb, paint.maxRssMb));
  std::printf("start, cache warm: %.0f ms of 150 ms\n", Median(warmStarts) * 1000.0);
  std::printf("a whole manicure played by the automatic player: %.0f frames, %.0f%% of them drawn, %.2f screens of pixels each\n",
              played.Value("autoplay_frames"), played.Value("autoplay_drawn_share") * 100.0,
              played.Value("autoplay_screens_per_drawn_frame"));
  fs::remove_all(work);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("SALON_BENCH_PHASES")) std::fprintf(stderr, "main_ns %lld\n", MonotonicNs());
  if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
  }
  std::string scenario;
  std::string dataDir;
  glm::ivec2 size{1080, 1920};
  int runs = 5;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--probe" && i + 1 < argc) {
      scenario = argv[++i];
    } else if (a == "--size" && i + 1 < argc) {
      if (std::sscanf(argv[++i], "%dx%d", &size.x, &size.y) != 2) return 2;
    } else if (a == "--data-dir" && i + 1 < argc) {
      dataDir = argv[++i];
    } else if (a == "--runs" && i + 1 < argc) {
      runs = std::max(1, std::atoi(argv[++i]));
    } else {
      std::fprintf(stderr, "usage: salon_bench [--size WxH] [--runs N] | --probe SCENARIO [--size WxH] [--data-dir DIR]\n");
      return 2;
    }
  }
  if (!scenario.empty()) return RunProbe(scenario, size, dataDir);
  return RunTable(fs::canonical("/proc/self/exe"), size, runs);
}

// nail-salon: parses the command line, picks the backends and runs the frame loop.
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <string_view>

#include <CLI/CLI.hpp>
// SDL's entry point: on Android the Java activity calls SDL_main, on the desktop this is main.
#include <SDL2/SDL_main.h>

#include "autoplay/AutoPlayer.hpp"
#include "autoplay/StepShots.hpp"
#include "layout/GameContent.hpp"
#include "layout/GameScene.hpp"
#include "platform/Album.hpp"
#include "platform/AppInfo.hpp"
#include "platform/Assets.hpp"
#include "platform/DataDir.hpp"
#include "platform/DeviceServices.hpp"
#include "platform/Display.hpp"
#include "platform/Engine.hpp"
#include "platform/EventLog.hpp"
#include "platform/FreeMemory.hpp"
#include "platform/GameLoop.hpp"
#include "platform/Haptics.hpp"
#include "platform/Log.hpp"
#include "platform/MemoryStore.hpp"
#include "platform/ParallelFor.hpp"
#include "platform/QuitSignals.hpp"
#include "platform/RenderSystem.hpp"
#include "platform/SqliteStore.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/backend/headless/HeadlessRenderer.hpp"
#include "platform/ui/EventSystem.hpp"

namespace {

// Window settings kept in the store beside the game's progress, so a player's window comes back
// as they left it.
constexpr const char* kWindowSizeKey = "WINDOW_SIZE";
constexpr const char* kWindowFullscreenKey = "WINDOW_FULLSCREEN";
// Larger windows than this are no screen's; GL textures end near here too.
constexpr std::uint64_t kMaxWindowSide = 16384;

struct Options {
  std::string dataDir;
  bool headless = false;
  long long frames = -1;
  int autoplay = 0;
  bool half = false;
  std::uint64_t seed = 5489u;
  std::string screenshot;
  std::string shots;
  glm::ivec2 size{0, 0};
  bool fullscreen = false;
  bool verbose = false;
};

// The options as typed: numbers are read by Parse(), which refuses what does not fit.
struct Typed {
  std::string dataDir, frames, autoplay, seed, screenshot, shots, size;
};

// A whole number written in plain digits, from `least` to `most`; nullopt for anything else
// (signs, spaces, fractions, numbers too large for the machine).
std::optional<std::uint64_t> Whole(std::string_view text, std::uint64_t least, std::uint64_t most) {
  std::uint64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, code] = std::from_chars(text.data(), end, value);
  if (text.empty() || code != std::errc() || stop != end || value < least || value > most) return std::nullopt;
  return value;
}

// Reads the typed numbers into `o`; an error sentence when one makes no sense.
std::string Parse(const Typed& t, CLI::App& app, Options& o) {
  if (app.count("--data-dir") && t.dataDir.empty()) return "--data-dir needs a directory";
  o.dataDir = t.dataDir;
  if (app.count("--frames")) {
    const auto frames = Whole(t.frames, 1, LLONG_MAX);
    if (!frames) return "--frames must be a whole number from 1 to " + std::to_string(LLONG_MAX) + ", not \"" + t.frames + "\"";
    o.frames = static_cast<long long>(*frames);
  }
  if (app.count("--autoplay")) {
    const auto levels = Whole(t.autoplay, 1, INT_MAX);
    if (!levels) return "--autoplay must be a whole number of levels from 1 to " + std::to_string(INT_MAX) + ", not \"" + t.autoplay + "\"";
    o.autoplay = static_cast<int>(*levels);
  }
  if (app.count("--seed")) {
    const auto seed = Whole(t.seed, 0, UINT64_MAX);
    if (!seed) return "--seed must be a whole number from 0 to " + std::to_string(UINT64_MAX) + ", not \"" + t.seed + "\"";
    o.seed = *seed;
  }
  if (app.count("--size")) {
    const size_t x = t.size.find('x');
    const auto w = x == std::string::npos ? std::nullopt : Whole(std::string_view(t.size).substr(0, x), 1, kMaxWindowSide);
    const auto h = x == std::string::npos ? std::nullopt : Whole(std::string_view(t.size).substr(x + 1), 1, kMaxWindowSide);
    if (!w || !h) return "--size must be WxH with each side from 1 to " + std::to_string(kMaxWindowSide) + ", for example 540x960, not \"" + t.size + "\"";
    o.size = {static_cast<int>(*w), static_cast<int>(*h)};
  }
  if (app.count("--screenshot")) {
    if (t.screenshot.empty()) return "--screenshot needs a file name";
    if (o.headless) return "--screenshot needs a window: drop --headless (set SDL_VIDEODRIVER=offscreen to draw without a display)";
  }
  if (app.count("--shots")) {
    if (t.shots.empty()) return "--shots needs a directory";
    if (o.headless) return "--shots needs a window: drop --headless (set SDL_VIDEODRIVER=offscreen to draw without a display)";
  }
  if (o.half && o.autoplay == 0) return "--half goes with --autoplay";
  if (o.fullscreen && o.headless) return "--fullscreen needs a window: drop --headless";
  o.screenshot = t.screenshot;
  o.shots = t.shots;
  return {};
}

// The store in the data directory; with no usable directory the game still runs, from memory,
// and says so once.
std::unique_ptr<engine::Store> OpenStore(const engine::DataDir::Result& dir) {
  if (!dir.Ok()) {
    engine::Log::Write(dir.error + "; progress is kept in memory only for this run");
    auto memory = std::make_unique<engine::MemoryStore>();
    memory->SetSaveProblem("Progress is not being saved: there is no folder to save it in.");
    return memory;
  }
  return std::make_unique<engine::SqliteStore>(dir.path);
}

// "540x960" → {540, 960}; zero for anything else.
glm::ivec2 StoredSize(const std::string& text) {
  const size_t x = text.find('x');
  if (x == std::string::npos) return {0, 0};
  const auto w = Whole(std::string_view(text).substr(0, x), 1, kMaxWindowSide);
  const auto h = Whole(std::string_view(text).substr(x + 1), 1, kMaxWindowSide);
  if (!w || !h) return {0, 0};
  return {static_cast<int>(*w), static_cast<int>(*h)};
}

std::string SizeText(glm::ivec2 size) { return std::to_string(size.x) + "x" + std::to_string(size.y); }

}  // namespace

int main(int argc, char* argv[]) {
  Options o;
  Typed typed;
  bool version = false;
  CLI::App app{"Nail salon: give each client a manicure and a pedicure."};
  app.add_option("--data-dir", typed.dataDir, "Directory for the store, log and shared images");
  app.add_flag("--headless", o.headless, "No window and no audio device; 60 simulated frames per second");
  app.add_option("--frames", typed.frames, "Exit after this many frames")->type_name("N");
  app.add_option("--autoplay", typed.autoplay, "Let the automatic player finish this many levels")->type_name("LEVELS");
  app.add_flag("--half", o.half, "With --autoplay: stop once the half of the level being played is done");
  app.add_option("--seed", typed.seed, "Seed of the random source")->type_name("N");
  app.add_option("--screenshot", typed.screenshot, "Write the last frame to this PNG file")->type_name("FILE.png");
  app.add_option("--shots", typed.shots, "Write a PNG in the middle and at the end of every step into this directory")
      ->type_name("DIR");
  app.add_option("--size", typed.size, "Window size WxH")->type_name("WxH");
  app.add_flag("--fullscreen", o.fullscreen, "Full-screen window (F11 or Alt+Enter switch while playing)");
  app.add_flag("--verbose", o.verbose, "Debug lines in the log");
  app.add_flag("--version", version, "Print the version and exit");
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::cout << app.help();
    return 0;
  } catch (const CLI::ParseError& e) {
    std::cerr << "nail-salon: " << e.what() << "\n" << app.help();
    return 2;
  }
  if (version) {
    std::cout << "nail-salon " << GameContent::Version() << "\n";
    return 0;
  }
  if (const std::string error = Parse(typed, app, o); !error.empty()) {
    std::cerr << "nail-salon: " << error << "\n" << app.help();
    return 2;
  }
  engine::Log::SetVerbose(o.verbose);
  engine::QuitSignals::Install();
  if (std::string threadError; !engine::CanStartThreads(threadError)) {
    engine::Log::Write("nail-salon: the system refuses to start threads (" + threadError +
                       "); the game runs on one thread, more slowly");
    // Mesa's software renderer would wait for worker threads that never started: it must draw
    // on the calling thread.
    setenv("LP_NUM_THREADS", "0", 0);
  }
  engine::ReturnLargeBlocksWhenFreed();
  engine::Display::ChooseSoftwareRendererThreads(static_cast<int>(std::thread::hardware_concurrency()));
  std::string contentError;
  if (!GameContent::Register(contentError)) {
    std::cerr << "nail-salon: " << contentError << "\n";
    return 1;
  }

  const engine::DataDir::Result dataDir = engine::DataDir::Resolve(o.dataDir);
  if (dataDir.Ok()) {
    engine::DataDir::OpenLog(dataDir.path);
    engine::EventLog::Open(dataDir.path);
    engine::Album::SetDataDirectory(dataDir.path);
  }
  std::unique_ptr<engine::Store> store = OpenStore(dataDir);
  engine::Store& settings = *store;

  // The sound device opens, and the menu's music is made, while the window's renderer is made.
  engine::AudioDeviceOpening audioOpening(o.headless);
  // The display (or the headless renderer) and the render system outlive the engine.
  std::unique_ptr<engine::Display> display;
  engine::HeadlessRenderer headlessRenderer(o.size.x > 0 ? o.size : glm::ivec2(540, 960));
  if (!o.headless) {
    engine::DisplayOptions displayOptions;
    displayOptions.size = o.size;
    displayOptions.fullscreen = o.fullscreen;
    if (o.size.x == 0 && !o.fullscreen) {
      displayOptions.size = StoredSize(settings.GetString(kWindowSizeKey));
      displayOptions.shrinkToScreen = true;
      displayOptions.fullscreen = settings.GetInt(kWindowFullscreenKey) == 1;
    }
    std::string iconError;
    engine::Assets::Read(engine::Assets::Path(GameContent::kIconFile), displayOptions.iconSvg, iconError);
    displayOptions.onWindowMade = [&audioOpening] {
      audioOpening.Start();
      GameContent::PrepareLaunchSounds();
    };
    std::string error;
    display = engine::Display::Create(displayOptions, error);
    if (!display) {
      audioOpening.Wait();
      std::cerr << "nail-salon: cannot open a window: " << error << "\n";
      return 1;
    }
    // With a known last frame only that one is read back; otherwise every frame is kept.
    if (!o.screenshot.empty() && o.frames < 0) display->SetCaptureEveryFrame(true);
  } else {
    GameContent::PrepareLaunchSounds();
  }
  engine::RenderSystem renders(display ? display->renderer() : headlessRenderer);

  // Made after the engine, so destroyed before it: they leave its frame loop on the way out.
  engine::Engine eng(std::move(store), o.seed);
  eng.AddSystem(&renders);
  std::unique_ptr<engine::AudioSystem> audio = engine::AudioSystem::Create(eng, audioOpening);
  engine::EventSystem events(eng);
  engine::Haptics::SetDeviceOutput(!o.headless);

  GameScene::Register(eng);
  eng.LoadSceneNow(GameScene::kIndex);

  std::unique_ptr<AutoPlayer> player;
  if (o.autoplay > 0) {
    // A demo never starts the browser: the addresses it would open are written to the log.
    engine::SetUrlOpener([](const std::string& address) {
      engine::Log::Write("Automatic player: would open " + address);
      return true;
    });
    AutoPlayer::Options options;
    options.levels = o.autoplay;
    options.seed = o.seed;
    options.halfOnly = o.half;
    player = std::make_unique<AutoPlayer>(eng, options);
  }
  std::unique_ptr<StepShots> shots;
  if (display && !o.shots.empty()) shots = std::make_unique<StepShots>(eng);
  // The automatic player runs as fast as the machine allows without a visible window (headless
  // or offscreen), in fixed frames; in a window a person watches, in real time.
  const char* videoDriver = std::getenv("SDL_VIDEODRIVER");
  const bool offscreen = videoDriver && std::string(videoDriver) == "offscreen";

  int status = 0;
  engine::GameLoop loop(eng, display.get());
  std::string shot;
  loop.beforeFrame = [&] {
    if (player) player->BeforeFrame();
    if (!shots) return;
    // The automatic player says itself when its work is under way; holding a tool half a second
    // is the middle of a step only when a person plays.
    shot = shots->BeforeFrame(!player && eng.input().PointerHeld(), player && player->MidwayThisFrame());
    if (!shot.empty()) display->CaptureNextFrame();
  };
  loop.afterFrame = [&] {
    if (display) {
      // Written only when changed: an unchanged value costs the store nothing.
      eng.store().SetString(kWindowSizeKey, SizeText(display->WindowedSize()));
      eng.store().SetInt(kWindowFullscreenKey, display->IsFullscreen() ? 1 : 0);
    }
    if (!shot.empty()) {
      std::string error;
      if (!display->SaveScreenshot(std::filesystem::path(o.shots) / shot, error)) {
        std::cerr << "nail-salon: " << error << "\n";
        status = 1;
        return false;
      }
    }
    return !(player && (player->Finished() || player->Failed()));
  };
  loop.Run({o.frames, !o.screenshot.empty() && o.frames > 0, player && offscreen});

  if (player) {
    engine::Log::Write(player->Message());
    if (player->Failed()) {
      std::cerr << "nail-salon: " << player->Message() << "\n";
      status = 1;
    } else if (!player->Finished() && !engine::QuitSignals::Requested()) {
      std::cerr << "nail-salon: the automatic player stopped after " << player->LevelsFinished()
                << " finished levels, before its work was done\n";
      status = 1;
    }
  }
  if (status == 0 && display && !o.screenshot.empty()) {
    std::string error;
    if (!display->SaveScreenshot(o.screenshot, error)) {
      std::cerr << "nail-salon: " << error << "\n";
      status = 1;
    }
  }
  if (engine::QuitSignals::Requested()) engine::Log::Write("Stopped by a signal; progress up to the last frame is saved");
  engine::EventLog::Flush();
  return status;
}

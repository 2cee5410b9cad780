// nail-salon: parses the command line, picks the backends and runs the frame loop.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include <CLI/CLI.hpp>

#include "autoplay/AutoPlayer.hpp"
#include "autoplay/StepShots.hpp"
#include "layout/GameScene.hpp"
#include "platform/DataDir.hpp"
#include "platform/Display.hpp"
#include "platform/Engine.hpp"
#include "platform/EventLog.hpp"
#include "platform/Haptics.hpp"
#include "platform/Log.hpp"
#include "platform/MemoryStore.hpp"
#include "platform/RenderSystem.hpp"
#include "platform/SqliteStore.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/backend/headless/HeadlessRenderer.hpp"
#include "platform/ui/EventSystem.hpp"

namespace {

struct Options {
  std::string dataDir;
  bool headless = false;
  long long frames = -1;
  int autoplay = 0;
  bool half = false;
  unsigned long long seed = 5489u;
  std::string screenshot;
  std::string shots;
  std::string size = "540x960";
  bool fullscreen = false;
};

// The store in the data directory; with no usable directory the game still runs, from memory,
// and says so once.
std::unique_ptr<engine::Store> OpenStore(const engine::DataDir::Result& dir) {
  if (!dir.Ok()) {
    engine::Log::Write(dir.error + "; progress is kept in memory only for this run");
    return std::make_unique<engine::MemoryStore>();
  }
  return std::make_unique<engine::SqliteStore>(dir.path);
}

// A whole number of at least 1, with a message a player can read.
const CLI::Validator kAtLeastOne(
    [](std::string& value) -> std::string {
      long long n = 0;
      size_t used = 0;
      try {
        n = std::stoll(value, &used);
      } catch (...) {
        return "must be a whole number of at least 1, not \"" + value + "\"";
      }
      if (used != value.size() || n < 1) return "must be a whole number of at least 1, not \"" + value + "\"";
      return {};
    },
    "N>=1");

}  // namespace

int main(int argc, char** argv) {
  Options o;
  CLI::App app{"Nail salon"};
  app.add_option("--data-dir", o.dataDir, "Directory for the store, log and shared images");
  app.add_flag("--headless", o.headless, "No window and no audio device; 60 simulated frames per second");
  app.add_option("--frames", o.frames, "Exit after this many frames")->check(kAtLeastOne);
  app.add_option("--autoplay", o.autoplay, "Let the automatic player finish this many levels")->check(kAtLeastOne);
  app.add_flag("--half", o.half, "With --autoplay: stop once the half of the level being played is done");
  app.add_option("--seed", o.seed, "Seed of the random source");
  app.add_option("--screenshot", o.screenshot, "Write the last frame to this PNG file");
  app.add_option("--shots", o.shots, "Write a PNG in the middle and at the end of every step into this directory");
  app.add_option("--size", o.size, "Window size WxH");
  app.add_flag("--fullscreen", o.fullscreen, "Full-screen window");
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    std::cout << app.help();
    return 0;
  } catch (const CLI::ParseError& e) {
    std::cerr << "nail-salon: " << e.what() << "\n" << app.help();
    return 2;
  }

  int width = 0, height = 0;
  char rest = 0;
  if (std::sscanf(o.size.c_str(), "%dx%d%c", &width, &height, &rest) != 2 || width <= 0 || height <= 0) {
    std::cerr << "nail-salon: --size must be WxH, for example 540x960\n" << app.help();
    return 2;
  }

  // The display (or the headless renderer) and the render system outlive the engine.
  std::unique_ptr<engine::Display> display;
  engine::HeadlessRenderer headlessRenderer({width, height});
  if (!o.headless) {
    engine::DisplayOptions displayOptions;
    displayOptions.size = {width, height};
    displayOptions.fullscreen = o.fullscreen;
    std::string error;
    display = engine::Display::Create(displayOptions, error);
    if (!display) {
      std::cerr << "nail-salon: cannot open a window: " << error
                << "\nRun with --headless to play without a window, or set SDL_VIDEODRIVER=offscreen to render "
                   "without a display.\n";
      return 1;
    }
    if (!o.screenshot.empty()) {
      // With a known last frame only that one is read back; otherwise every frame is kept.
      if (o.frames < 0) display->SetCaptureEveryFrame(true);
    }
  } else if (!o.screenshot.empty() || !o.shots.empty()) {
    engine::Log::Write("--screenshot and --shots are ignored with --headless: nothing is drawn without a window");
  }
  engine::RenderSystem renders(display ? display->renderer() : headlessRenderer);

  const engine::DataDir::Result dataDir = engine::DataDir::Resolve(o.dataDir);
  if (dataDir.Ok()) {
    engine::DataDir::OpenLog(dataDir.path);
    engine::EventLog::Open(dataDir.path);
  }

  // Made after the engine, so destroyed before it: they leave its frame loop on the way out.
  engine::Engine eng(OpenStore(dataDir), o.seed);
  eng.AddSystem(&renders);
  std::unique_ptr<engine::AudioSystem> audio = engine::AudioSystem::Create(eng, o.headless);
  engine::EventSystem events(eng);
  engine::Haptics::SetDeviceOutput(!o.headless);

  GameScene::Register(eng);
  eng.LoadSceneNow(GameScene::kIndex);

  std::unique_ptr<AutoPlayer> player;
  if (o.autoplay > 0) {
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
  const bool fixedFrames = !display || (player && offscreen);

  // Headless runs simulate 60 frames per second as fast as the machine allows.
  const double step = 1.0 / 60.0;
  int status = 0;
  for (long long f = 0; o.frames < 0 || f < o.frames; ++f) {
    double delta = step;
    if (display) {
      display->PumpEvents(eng);
      if (!fixedFrames) delta = display->WaitFrame(eng.time().targetFrameRate);
      if (!o.screenshot.empty() && o.frames >= 0 && f == o.frames - 1) display->CaptureNextFrame();
    }
    if (player) player->BeforeFrame();
    std::string shot;
    if (shots) {
      // The automatic player says itself when its work is under way; holding a tool half a
      // second is the middle of a step only when a person plays.
      shot = shots->BeforeFrame(!player && eng.input().PointerHeld(), player && player->MidwayThisFrame());
      if (!shot.empty()) display->CaptureNextFrame();
    }
    eng.Frame(delta);
    if (!shot.empty()) {
      std::string error;
      if (!display->SaveScreenshot(std::filesystem::path(o.shots) / shot, error)) {
        std::cerr << "nail-salon: " << error << "\n";
        status = 1;
        break;
      }
    }
    if (eng.QuitRequested()) break;
    if (player && (player->Finished() || player->Failed())) break;
  }
  if (player) {
    engine::Log::Write(player->Message());
    if (player->Failed()) {
      std::cerr << "nail-salon: " << player->Message() << "\n";
      status = 1;
    } else if (!player->Finished()) {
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
  engine::EventLog::Flush();
  return status;
}

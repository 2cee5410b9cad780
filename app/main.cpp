// nail-salon: parses the command line, picks the backends and runs the frame loop.
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include <CLI/CLI.hpp>

#include "platform/Display.hpp"
#include "platform/Engine.hpp"
#include "platform/Log.hpp"
#include "platform/RenderSystem.hpp"
#include "platform/backend/headless/HeadlessRenderer.hpp"

namespace {

struct Options {
  std::string dataDir;
  bool headless = false;
  long long frames = -1;
  int autoplay = 0;
  unsigned long long seed = 5489u;
  std::string screenshot;
  std::string size = "540x960";
  bool fullscreen = false;
};

}  // namespace

int main(int argc, char** argv) {
  Options o;
  CLI::App app{"Nail salon"};
  app.add_option("--data-dir", o.dataDir, "Directory for the store, log and shared images");
  app.add_flag("--headless", o.headless, "No window and no audio device; 60 simulated frames per second");
  app.add_option("--frames", o.frames, "Exit after this many frames")->check(CLI::PositiveNumber);
  app.add_option("--autoplay", o.autoplay, "Let the automatic player finish this many levels")->check(CLI::PositiveNumber);
  app.add_option("--seed", o.seed, "Seed of the random source");
  app.add_option("--screenshot", o.screenshot, "Write the last frame to this PNG file");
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
      std::cerr << "nail-salon: " << error << "\n";
      return 1;
    }
    if (!o.screenshot.empty()) {
      // With a known last frame only that one is read back; otherwise every frame is kept.
      if (o.frames < 0) display->SetCaptureEveryFrame(true);
    }
  } else if (!o.screenshot.empty()) {
    engine::Log::Write("--screenshot is ignored with --headless: nothing is drawn without a window");
  }
  engine::RenderSystem renders(display ? display->renderer() : headlessRenderer);

  engine::Engine eng(nullptr, o.seed);
  eng.AddSystem(&renders);
  eng.RegisterScene(0, [](engine::Scene&) {});
  eng.LoadSceneNow(0);
  const double step = 1.0 / 60.0;
  for (long long f = 0; o.frames < 0 || f < o.frames; ++f) {
    double delta = step;
    if (display) {
      display->PumpEvents(eng);
      delta = display->WaitFrame(eng.time().targetFrameRate);
      if (!o.screenshot.empty() && o.frames >= 0 && f == o.frames - 1) display->CaptureNextFrame();
    }
    eng.Frame(delta);
    if (eng.QuitRequested()) break;
  }
  if (display && !o.screenshot.empty()) {
    std::string error;
    if (!display->SaveScreenshot(o.screenshot, error)) {
      std::cerr << "nail-salon: " << error << "\n";
      return 1;
    }
  }
  return 0;
}

// nail-salon: parses the command line, picks the backends and runs the frame loop.
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include <CLI/CLI.hpp>

#include "platform/Engine.hpp"
#include "platform/Log.hpp"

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

  engine::Engine eng(nullptr, o.seed);
  eng.RegisterScene(0, [](engine::Scene&) {});
  eng.LoadSceneNow(0);
  const double step = 1.0 / 60.0;
  for (long long f = 0; o.frames < 0 || f < o.frames; ++f) {
    eng.Frame(step);
    if (eng.QuitRequested()) break;
  }
  return 0;
}

// The game window as a player meets it: its first size, fullscreen and back, sleeping while it is
// not seen, and what a lost render device or lost render targets leave to redraw.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/wait.h>
#include <unistd.h>

#include "RenderFixture.hpp"
#include "platform/GameLoop.hpp"
#include "platform/SpriteMask.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/backend/sdl/SdlRenderer.hpp"

namespace engine::test {
namespace {

constexpr Color kRed{1, 0, 0, 1};

TEST(DisplayWindow, TheFirstWindowIsAPortraitThatFitsTheScreen) {
  struct Case {
    const char* screen;
    glm::ivec2 usable, window;
  } const cases[] = {
      {"full HD, panel at the bottom", {1920, 1040}, {540, 960}},
      {"1366x768 laptop", {1366, 728}, {383, 680}},
      {"small 800x600", {800, 600}, {311, 552}},
      {"narrow portrait screen", {400, 900}, {384, 683}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    const glm::ivec2 size = Display::FittingWindowSize(c.usable);
    EXPECT_EQ(size, c.window);
    // Room is left for the title bar and frame the window manager adds.
    EXPECT_LE(size.y, c.usable.y - 40);
    EXPECT_LE(size.x, c.usable.x);
  }
}

class DisplayTest : public RenderFixture {
 protected:
  void SetUp() override { Open({360, 640}); }

  void PushKey(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = SDL_GetWindowID(display->window());
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    SDL_PushEvent(&e);
    display->PumpEvents(*engine);
  }
};

// A bare X server with no window manager (a kiosk, a session without one): nobody but the game
// sizes its window. The offscreen driver cannot show this, its surfaces keep their first size.
// A server that does not start, or hangs, fails the test within a bounded time rather than
// holding the whole run until its timeout.
class DisplayBareX : public DisplayTest {
 protected:
  static constexpr int kServerStartMs = 30000;
  static constexpr int kServerStopMs = 10000;
  static constexpr auto kWatchdog = std::chrono::seconds(120);

  void SetUp() override {
    if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) GTEST_SKIP() << "Xvfb is not installed";
    StartWatchdog();
    // Tests running side by side start their servers and open their windows one at a time, so
    // no two servers race for the same display.
    const std::string lockPath = (std::filesystem::temp_directory_path() / "nail-tests-xvfb.lock").string();
    const int lock = open(lockPath.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
    // A record lock, not flock: a child something forks inherits no record lock, so one left
    // behind by a hung start cannot hold every later test at this line.
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    if (lock >= 0) fcntl(lock, F_SETLKW, &whole);
    StartServer();
    std::string error;
    if (!HasFatalFailure()) {
      setenv("DISPLAY", (":" + std::to_string(number_)).c_str(), 1);
      setenv("SDL_VIDEODRIVER", "x11", 1);
      // No desktop bus, as on a bare server: starting video looks for one by forking.
      if (const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS")) savedBus_ = bus;
      unsetenv("DBUS_SESSION_BUS_ADDRESS");
      Stage("opening the window");
      forks_.Watch();
      display = Display::Create(WindowOptions(), error);
      forks_.Stop();
    }
    if (lock >= 0) close(lock);
    if (HasFatalFailure()) return;
    if (!display) GTEST_SKIP() << "No window on Xvfb: " << error;
    BuildScene();
    Stage("running the test");
  }
  void StartServer() {
    Stage("starting Xvfb");
    // The server writes its display's number to the pipe once it listens. Only the server
    // inherits the pipe, and the child does nothing but what is safe between fork and exec.
    int ready[2];
    ASSERT_EQ(pipe2(ready, O_CLOEXEC), 0);
    const std::string fdText = std::to_string(ready[1]);
    const pid_t child = fork();
    if (child == 0) {
      fcntl(ready[1], F_SETFD, 0);
      execlp("Xvfb", "Xvfb", "-displayfd", fdText.c_str(), "-screen", "0", "1280x720x24", "-nolisten", "tcp", static_cast<char*>(nullptr));
      _exit(127);
    }
    server_ = child;
    close(ready[1]);
    std::string digits;
    pollfd wait{ready[0], POLLIN, 0};
    while (server_ > 0 && digits.find('\n') == std::string::npos && poll(&wait, 1, kServerStartMs) > 0) {
      char chunk[16];
      const ssize_t got = read(ready[0], chunk, sizeof chunk);
      if (got <= 0) break;
      digits.append(chunk, static_cast<size_t>(got));
    }
    close(ready[0]);
    ASSERT_GT(server_, 0) << "Xvfb could not be started";
    ASSERT_FALSE(digits.empty()) << "Xvfb reported no display within " << kServerStartMs / 1000 << " s";
    number_ = std::atoi(digits.c_str());
  }
  // As the game opens its window: with an icon, and the sound device opening beside it.
  virtual DisplayOptions WindowOptions() const {
    DisplayOptions options;
    options.size = {360, 640};
    options.vsync = false;
    options.iconSvg = kIcon;
    options.onWindowMade = [opening = audio_.get()] { opening->Start(); };
    return options;
  }
  static constexpr const char* kIcon =
      "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 16 16'><circle cx='8' cy='8' r='7' fill='#e58'/></svg>";
  std::unique_ptr<AudioDeviceOpening> audio_ = std::make_unique<AudioDeviceOpening>(false);
  // Frames shown on the screen, with the window's events read between them.
  void Present(int frames) {
    for (int i = 0; i < frames; ++i) {
      display->PumpEvents(*engine);
      engine->Frame(1.0 / 60.0);
      renders->Render(*engine);
    }
  }
  void TearDown() override {
    Stage("closing the window");
    RenderFixture::TearDown();
    Stage("stopping Xvfb");
    StopServer();
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (savedBus_) setenv("DBUS_SESSION_BUS_ADDRESS", savedBus_->c_str(), 1);
    {
      std::lock_guard<std::mutex> hold(watch_);
      done_ = true;
    }
    woken_.notify_all();
    if (watchdog_.joinable()) watchdog_.join();
  }
  void StopServer() {
    if (server_ <= 0) return;
    kill(server_, SIGTERM);
    for (int waited = 0; waited < kServerStopMs; waited += 10) {
      if (waitpid(server_, nullptr, WNOHANG) == server_) {
        server_ = -1;
        return;
      }
      usleep(10000);
    }
    kill(server_, SIGKILL);
    waitpid(server_, nullptr, 0);
    server_ = -1;
  }
  // Past the watchdog's time the test is stuck: it says where and ends the process, so the
  // run goes on and the log tells what hung.
  void StartWatchdog() {
    watchdog_ = std::thread([this] {
      std::unique_lock<std::mutex> hold(watch_);
      if (woken_.wait_for(hold, kWatchdog, [this] { return done_; })) return;
      std::fprintf(stderr, "Stuck for %lld s while %s; ending the test.\n", static_cast<long long>(kWatchdog.count()), stage_);
      if (server_ > 0) kill(server_, SIGKILL);
      std::_Exit(3);
    });
  }
  void Stage(const char* what) {
    std::lock_guard<std::mutex> hold(watch_);
    stage_ = what;
  }
  // The threads alive whenever the process forks while it is watched, beside those alive when
  // the watch began.
  struct ForkWatch {
    static int Threads() {
      std::FILE* status = std::fopen("/proc/self/status", "r");
      if (!status) return -1;
      char line[256];
      int threads = -1;
      while (std::fgets(line, sizeof line, status)) {
        if (std::sscanf(line, "Threads: %d", &threads) == 1) break;
      }
      std::fclose(status);
      return threads;
    }
    static ForkWatch*& Current() {
      static ForkWatch* current = nullptr;
      return current;
    }
    void Watch() {
      static const bool registered = pthread_atfork([] { if (ForkWatch* w = Current()) w->atForks.push_back(Threads()); }, nullptr, nullptr) == 0;
      ASSERT_TRUE(registered);
      before = Threads();
      Current() = this;
    }
    void Stop() { Current() = nullptr; }
    int before = -1;
    std::vector<int> atForks;
  };
  ForkWatch forks_;
  std::optional<std::string> savedBus_;
  std::atomic<pid_t> server_{-1};
  int number_ = 0;
  std::thread watchdog_;
  std::mutex watch_;
  std::condition_variable woken_;
  bool done_ = false;
  const char* stage_ = "starting";
};

TEST_F(DisplayBareX, F11AndAltEnterToggleAFullscreenThatCoversTheScreen) {
  for (const auto& [key, mod] : {std::pair<SDL_Keycode, Uint16>{SDLK_F11, KMOD_NONE}, {SDLK_RETURN, KMOD_LALT}}) {
    SCOPED_TRACE(SDL_GetKeyName(key));
    PushKey(key, mod);
    EXPECT_TRUE(display->IsFullscreen());
    EXPECT_EQ(display->renderer().OutputSize(), glm::ivec2(1280, 720));
    // A few frames on, as the player sees it, the whole screen is drawn: the far corner shows
    // the frame's clear colour.
    Present(3);
    Draw();
    EXPECT_TRUE(At({1278.0f, 718.0f}).Near(kBackground));
    EXPECT_EQ(display->WindowedSize(), glm::ivec2(360, 640)) << "the size to come back to";

    PushKey(key, mod);
    EXPECT_FALSE(display->IsFullscreen());
    EXPECT_EQ(display->renderer().OutputSize(), glm::ivec2(360, 640));
  }
  // Enter alone is not a toggle.
  PushKey(SDLK_RETURN);
  EXPECT_FALSE(display->IsFullscreen());
}

// A child forked while another thread holds a lock (the allocator's, say) finds it held forever
// and hangs the window's start waiting for it. What the game starts beside the window's
// making waits until the window is made.
TEST_F(DisplayBareX, NothingOfTheGameRunsBesideAForkWhileTheWindowOpens) {
  if (forks_.atForks.empty()) GTEST_SKIP() << "Opening the window forked nothing here";
  for (const int threads : forks_.atForks) EXPECT_EQ(threads, forks_.before);
}

class DisplayBareXFullscreen : public DisplayBareX {
 protected:
  DisplayOptions WindowOptions() const override {
    DisplayOptions options = DisplayBareX::WindowOptions();
    options.fullscreen = true;
    return options;
  }
};

TEST_F(DisplayBareXFullscreen, AWindowOpenedFullscreenCoversTheScreen) {
  EXPECT_TRUE(display->IsFullscreen());
  EXPECT_EQ(display->WindowedSize(), glm::ivec2(360, 640)) << "the size to leave fullscreen for";
  Draw();
  EXPECT_EQ(size, glm::ivec2(1280, 720));
  EXPECT_TRUE(At({1278.0f, 718.0f}).Near(kBackground));
  EXPECT_TRUE(At({1.0f, 1.0f}).Near(kBackground));
}

// Whether SDL has a window open (window ids count up from 1 in a process).
bool AnyWindowOpen() {
  for (Uint32 id = 1; id < 10000; ++id) {
    if (SDL_GetWindowFromID(id)) return true;
  }
  return false;
}

// What the caller starts beside the window's renderer starts once, when the window is made and
// its renderer is not; with an icon cut short, or none, the window opens all the same. (Text that
// is no SVG at all is not tried: SDL2_image's SVG reader leaks a few bytes on it, which the leak
// checker would report.)
TEST(DisplayStart, TheCallersWorkStartsOnceAndAnIconCutShortIsNoFailure) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  for (const char* icon : {"<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 4 4'><rect width='4' height='4'/></svg>",
                           "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 4 4'><rect width='4' height='4'/>", ""}) {
    SCOPED_TRACE(icon);
    DisplayOptions options;
    options.size = {120, 200};
    options.vsync = false;
    options.rasterCacheDir = std::filesystem::path();
    options.iconSvg = icon;
    int started = 0;
    bool window = false, renderer = true;
    options.onWindowMade = [&] {
      ++started;
      window = AnyWindowOpen();
      renderer = SDL_GL_GetCurrentContext() != nullptr;
    };
    ASSERT_FALSE(AnyWindowOpen());
    std::string error;
    std::unique_ptr<Display> display = Display::Create(options, error);
    if (!display) GTEST_SKIP() << "The offscreen video driver cannot start here: " << error;
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(window) << "the caller's work started before the window was made";
    EXPECT_FALSE(renderer) << "the caller's work started only once the renderer was made";
  }
}

TEST_F(DisplayTest, AHiddenWindowRunsNoFrameUntilItIsSeenAgain) {
  GameLoop loop(*engine, display.get());
  long long framesWhileHidden = -1;
  loop.hiddenWait = [&] {
    if (framesWhileHidden < 0) framesWhileHidden = engine->time().frameCount;
    // The second wait ends with the window shown again (the player restores it).
    if (loop.HiddenWaits() == 2) SDL_ShowWindow(display->window());
  };
  SDL_HideWindow(display->window());
  ASSERT_TRUE(display->IsHidden());
  EXPECT_EQ(loop.Run({3, false}), 3);
  EXPECT_EQ(loop.HiddenWaits(), 2);
  EXPECT_EQ(framesWhileHidden, 0) << "no frame ran while nothing could be seen";
  EXPECT_EQ(engine->time().frameCount, 3);
}

// A nail's paint in a cached mask layer, as the game keeps it between frames.
class DisplayResetTest : public DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    if (!display) return;
    GameObject& nail = engine->scene().CreateObject("nail");
    nail.transform().SetLocalScale({2.0f, 2.0f, 1.0f});
    nail.AddComponent<SpriteMask>(Sprite{"disc.svg"});
    SpriteRenderer& paint = AddSprite("white.svg", {0.0f, 0.0f, 0.0f}, {1.5f, 1.5f, 1.0f}, &nail.transform());
    paint.maskInteraction = MaskInteraction::VisibleInsideMask;
    paint.color = kRed;
  }

  void Push(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    SDL_PushEvent(&e);
    display->PumpEvents(*engine);
  }

  SdlRenderer& Sdl() { return static_cast<SdlRenderer&>(display->renderer()); }
};

TEST_F(DisplayResetTest, PaintInLostRenderTargetsIsPaintedAgain) {
  Draw();
  ASSERT_TRUE(AtWorld({0.0f, 0.0f}).Near(kRed));
  // What the driver leaves after the reset: layers without their pixels.
  Sdl().ForgetLayerPixels();
  Push(SDL_RENDER_TARGETS_RESET);
  Draw();
  EXPECT_TRUE(AtWorld({0.0f, 0.0f}).Near(kRed)) << "the painted nail is drawn again from its stamps";
  EXPECT_TRUE(AtWorld({1.3f, 0.0f}).Near(kBackground)) << "and still only inside its mask";
}

TEST_F(DisplayResetTest, ALostDeviceMakesEveryTextureAgain) {
  Draw();
  const long long rasters = Sdl().sprites().RasterCount();
  Sdl().ForgetLayerPixels();
  Push(SDL_RENDER_DEVICE_RESET);
  Draw();
  EXPECT_GT(Sdl().sprites().RasterCount(), rasters) << "sprite textures are made again";
  EXPECT_TRUE(AtWorld({0.0f, 0.0f}).Near(kRed));
  EXPECT_TRUE(AtWorld({1.3f, 0.0f}).Near(kBackground));
}

}  // namespace
}  // namespace engine::test

// The game window as a player meets it: its first size, fullscreen and back, sleeping while it is
// not seen, and what a lost render device or lost render targets leave to redraw.
#include <csignal>
#include <cstdlib>
#include <string>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "RenderFixture.hpp"
#include "platform/GameLoop.hpp"
#include "platform/SpriteMask.hpp"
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
class DisplayBareX : public DisplayTest {
 protected:
  void SetUp() override {
    if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) GTEST_SKIP() << "Xvfb is not installed";
    // The server picks a free display itself and writes its number to the pipe once it listens.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    server_ = fork();
    if (server_ == 0) {
      close(ready[0]);
      const std::string fd = std::to_string(ready[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x720x24", "-nolisten", "tcp", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(ready[1]);
    ASSERT_GT(server_, 0);
    char digits[16] = {};
    const ssize_t got = read(ready[0], digits, sizeof digits - 1);
    close(ready[0]);
    ASSERT_GT(got, 0) << "Xvfb did not start";
    number_ = std::atoi(digits);
    setenv("DISPLAY", (":" + std::to_string(number_)).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    std::string error;
    display = Display::Create(WindowOptions(), error);
    if (!display) GTEST_SKIP() << "No window on Xvfb: " << error;
    BuildScene();
  }
  virtual DisplayOptions WindowOptions() const {
    DisplayOptions options;
    options.size = {360, 640};
    options.vsync = false;
    return options;
  }
  // Frames shown on the screen, with the window's events read between them.
  void Present(int frames) {
    for (int i = 0; i < frames; ++i) {
      display->PumpEvents(*engine);
      engine->Frame(1.0 / 60.0);
      renders->Render(*engine);
    }
  }
  void TearDown() override {
    RenderFixture::TearDown();
    if (server_ > 0) {
      kill(server_, SIGTERM);
      waitpid(server_, nullptr, 0);
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
  }
  pid_t server_ = -1;
  int number_ = 0;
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

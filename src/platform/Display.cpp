#include "platform/Display.hpp"

#include <cstdlib>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "platform/Engine.hpp"
#include "platform/Input.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/backend/sdl/FontLibrary.hpp"
#include "platform/backend/sdl/SdlRenderer.hpp"

namespace engine {

struct Display::Impl {
  SDL_Window* window = nullptr;
  SDL_Renderer* sdlRenderer = nullptr;
  std::unique_ptr<SdlRenderer> renderer;
  std::string rendererName;
  SDL_FingerID finger = 0;
  bool fingerDown = false;
  Uint64 lastFrame = 0;

  ~Impl() {
    renderer.reset();
    if (sdlRenderer) SDL_DestroyRenderer(sdlRenderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  // Window coordinates → screen pixels (high-DPI outputs have more pixels than coordinates).
  glm::vec2 ToPixels(float x, float y) const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    const glm::vec2 out(renderer->OutputSize());
    const glm::vec2 scale = out / glm::max(glm::vec2(ww, wh), glm::vec2(1.0f));
    return {x * scale.x, out.y - y * scale.y};
  }
};

Display::Display(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Display::~Display() = default;

std::unique_ptr<Display> Display::Create(const DisplayOptions& options, std::string& error) {
  const char* driverEnv = std::getenv("SDL_VIDEODRIVER");
  const std::string advice = driverEnv ? " Run with --headless to play without a window."
                                       : " Run with --headless, or set SDL_VIDEODRIVER=offscreen to render without a display.";
  // The font files are looked up while the window and its GL context are made.
  FontLibrary::Instance().DiscoverInBackground();
  // Touch is read from finger events; synthesised mouse events would double every tap.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("No display available (") + SDL_GetError() + ")." + advice;
    return nullptr;
  }
  auto impl = std::make_unique<Impl>();
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_OPENGL;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  const glm::ivec2 size = glm::max(options.size, glm::ivec2(1));
  impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
  if (!impl->window) {
    error = std::string("The game window could not be created (") + SDL_GetError() + ")." + advice;
    return nullptr;
  }
  std::string failures;
  // Naming the driver turns SDL's command batching off unless asked for; with it, state changes
  // and draws are sent to GL together at the next flush instead of one by one.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  for (const char* driver : {"opengl", "opengles2"}) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver);
    Uint32 rendererFlags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    if (options.vsync) rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
    impl->sdlRenderer = SDL_CreateRenderer(impl->window, -1, rendererFlags);
    SDL_RendererInfo info{};
    if (impl->sdlRenderer && SDL_GetRendererInfo(impl->sdlRenderer, &info) == 0 && std::string(info.name) == driver &&
        SDL_RenderTargetSupported(impl->sdlRenderer)) {
      impl->rendererName = driver;
      break;
    }
    failures += std::string(failures.empty() ? "" : "; ") + driver + ": " + (impl->sdlRenderer ? "no render targets" : SDL_GetError());
    if (impl->sdlRenderer) SDL_DestroyRenderer(impl->sdlRenderer);
    impl->sdlRenderer = nullptr;
  }
  if (!impl->sdlRenderer) {
    error = "No OpenGL renderer for the game window (" + failures + ")." + advice;
    return nullptr;
  }
  impl->renderer = std::make_unique<SdlRenderer>(impl->sdlRenderer);
  return std::unique_ptr<Display>(new Display(std::move(impl)));
}

Renderer& Display::renderer() { return *impl_->renderer; }
std::string Display::RendererName() const { return impl_->rendererName; }

void Display::PumpEvents(Engine& engine) {
  Input& input = engine.input();
  Impl& d = *impl_;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        engine.Quit();
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) d.renderer->RefreshOutputSize();
        // Sound pauses while the game is not in front (a phone call, another window).
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
          if (AudioSystem* audio = AudioSystem::Current()) audio->SetPaused(e.window.event == SDL_WINDOWEVENT_FOCUS_LOST);
        }
        break;
      case SDL_APP_WILLENTERBACKGROUND:
      case SDL_APP_DIDENTERFOREGROUND:
        if (AudioSystem* audio = AudioSystem::Current()) audio->SetPaused(e.type == SDL_APP_WILLENTERBACKGROUND);
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) input.PushPointerDown(d.ToPixels(e.button.x, e.button.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) input.PushPointerUp(d.ToPixels(e.button.x, e.button.y));
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID) input.PushPointerMove(d.ToPixels(e.motion.x, e.motion.y));
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        // Finger positions are normalised to the window; only the first finger down is the pointer.
        const glm::vec2 out(d.renderer->OutputSize());
        const glm::vec2 p(e.tfinger.x * out.x, (1.0f - e.tfinger.y) * out.y);
        if (e.type == SDL_FINGERDOWN && !d.fingerDown) {
          d.fingerDown = true;
          d.finger = e.tfinger.fingerId;
          input.PushPointerDown(p);
        } else if (d.fingerDown && e.tfinger.fingerId == d.finger) {
          if (e.type == SDL_FINGERUP) {
            d.fingerDown = false;
            input.PushPointerUp(p);
          } else if (e.type == SDL_FINGERMOTION) {
            input.PushPointerMove(p);
          }
        }
        break;
      }
      case SDL_KEYDOWN:
        if (e.key.repeat) break;
        if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.scancode == SDL_SCANCODE_AC_BACK) input.PushKey(Key::Back);
        if (e.key.keysym.sym == SDLK_r) input.PushKey(Key::R);
        if (e.key.keysym.sym == SDLK_c) input.PushKey(Key::C);
        break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        d.renderer->RefreshOutputSize();
        break;
      default:
        break;
    }
  }
}

double Display::WaitFrame(int targetFrameRate) {
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  const double target = targetFrameRate > 0 ? 1.0 / targetFrameRate : 0.0;
  Uint64 now = SDL_GetPerformanceCounter();
  if (impl_->lastFrame == 0) {
    impl_->lastFrame = now;
    return target > 0.0 ? target : 1.0 / 60.0;
  }
  double elapsed = static_cast<double>(now - impl_->lastFrame) / frequency;
  if (elapsed < target) {
    // Sleep most of the remainder, then spin the last millisecond for an even frame rate.
    const double remaining = target - elapsed;
    if (remaining > 0.002) SDL_Delay(static_cast<Uint32>((remaining - 0.001) * 1000.0));
    do {
      now = SDL_GetPerformanceCounter();
      elapsed = static_cast<double>(now - impl_->lastFrame) / frequency;
    } while (elapsed < target);
  }
  impl_->lastFrame = now;
  return elapsed;
}

void Display::CaptureNextFrame() { impl_->renderer->CaptureNextFrame(); }
void Display::SetCaptureEveryFrame(bool every) { impl_->renderer->SetCaptureEveryFrame(every); }

bool Display::ReadPixels(std::vector<std::uint8_t>& rgba, glm::ivec2& size) {
  if (impl_->renderer->LastCapture(rgba, size)) return true;
  return impl_->renderer->ReadPixels(rgba, size);
}

bool Display::SaveScreenshot(const std::filesystem::path& file, std::string& error) {
  std::vector<std::uint8_t> rgba;
  glm::ivec2 size{0};
  if (!ReadPixels(rgba, size)) {
    error = "Screenshot \"" + file.string() + "\" not written: the frame could not be read back";
    return false;
  }
  return SavePng(file, rgba, size, error);
}

bool Display::SavePng(const std::filesystem::path& file, const std::vector<std::uint8_t>& rgba, glm::ivec2 size,
                      std::string& error) {
  if (size.x <= 0 || size.y <= 0 || rgba.size() < static_cast<size_t>(size.x) * size.y * 4u) {
    error = "PNG \"" + file.string() + "\" not written: no pixels";
    return false;
  }
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), size.x, size.y, 32,
                                                            size.x * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    error = std::string("PNG \"") + file.string() + "\" not written: " + SDL_GetError();
    return false;
  }
  const int result = IMG_SavePNG(surface, file.c_str());
  SDL_FreeSurface(surface);
  if (result != 0) {
    error = std::string("PNG \"") + file.string() + "\" not written: " + IMG_GetError();
    return false;
  }
  return true;
}

}  // namespace engine

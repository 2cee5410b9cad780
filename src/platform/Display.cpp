#include "platform/Display.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <system_error>
#include <thread>

#include <SDL2/SDL.h>

#include "platform/AppInfo.hpp"
#include "platform/CacheDir.hpp"
#include "platform/DeviceServices.hpp"
#include "platform/Engine.hpp"
#include "platform/Input.hpp"
#include "platform/SafeFiles.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/backend/sdl/FontLibrary.hpp"
#include "platform/backend/sdl/RasterDiskCache.hpp"
#include "platform/backend/sdl/SdlRenderer.hpp"
#include "platform/backend/sdl/SvgRasteriser.hpp"

namespace engine {

struct Display::Impl {
  SDL_Window* window = nullptr;
  SDL_Renderer* sdlRenderer = nullptr;
  std::unique_ptr<SdlRenderer> renderer;
  std::string rendererName;
  SDL_FingerID finger = 0;
  bool fingerDown = false;
  // The display waits for its refresh on present.
  bool vsync = false;
  Uint64 lastFrame = 0;
  // Where the window was and how large before it went fullscreen.
  glm::ivec2 windowedSize{540, 960};
  glm::ivec2 windowedPosition{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED};
  bool inBackground = false;
  Uint64 deadline = 0;
  long long presentedSeen = 0;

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

namespace {

// The usable area less a title bar and a frame, which the window manager adds around the window.
glm::ivec2 FittingRoom(glm::ivec2 usable) { return glm::max(usable - glm::ivec2(16, 48), glm::ivec2(1)); }

// Drivers SDL falls back to when there is no display at all: the game would run unseen.
bool IsInvisibleDriver(const std::string& driver) { return driver == "offscreen" || driver == "dummy" || driver == "evdev"; }

glm::ivec2 ShrinkToFit(glm::ivec2 size, glm::ivec2 usable) {
  const glm::ivec2 room = FittingRoom(usable);
  const float scale = std::min({1.0f, static_cast<float>(room.x) / size.x, static_cast<float>(room.y) / size.y});
  return glm::max(glm::ivec2(glm::round(glm::vec2(size) * scale)), glm::ivec2(1));
}

struct FreeSurface {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, FreeSurface>;

// Window managers scale the icon down for title bars and task lists; 128 px stays sharp there.
SurfacePtr MakeIcon(const std::string& svg) { return SurfacePtr(svg.empty() ? nullptr : SvgRasteriser::Rasterise(svg, 128, 128, 1)); }

}  // namespace

glm::ivec2 Display::FittingWindowSize(glm::ivec2 usable) {
  const glm::ivec2 room = FittingRoom(usable);
  const int height = std::clamp(std::min(960, room.y), 1, 960);
  const int width = std::max(1, static_cast<int>(std::lround(height * 9.0 / 16.0)));
  if (width <= room.x) return {width, height};
  // A screen narrower than tall portrait windows: as wide as it is.
  return {room.x, std::max(1, static_cast<int>(std::lround(room.x * 16.0 / 9.0)))};
}

void Display::ChooseSoftwareRendererThreads(int cores) {
  // An unknown count (0) gets the usual number.
  const int threads = cores > 0 ? std::min(cores, kSoftwareRendererThreads) : kSoftwareRendererThreads;
  setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
}

std::unique_ptr<Display> Display::Create(const DisplayOptions& options, std::string& error) {
  const char* driverEnv = std::getenv("SDL_VIDEODRIVER");
  const bool driverAsked = driverEnv && *driverEnv;
  const std::string advice = driverAsked ? " Run with --headless to play without a window."
                                         : " Run with --headless, or set SDL_VIDEODRIVER=offscreen to render without a display.";
  // Touch is read from finger events; synthesised mouse events would double every tap.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("No display available (") + SDL_GetError() + ")." + advice;
    return nullptr;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driverAsked && IsInvisibleDriver(driver ? driver : "")) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    error = "No display found: there is no desktop session (X11 or Wayland) to open the game window on." + advice;
    return nullptr;
  }
  const std::filesystem::path cache = options.rasterCacheDir ? *options.rasterCacheDir : CacheDir::Resolve();
  auto rasters = std::make_shared<RasterDiskCache>(cache.empty() ? cache : cache / "rasters");
  auto impl = std::make_unique<Impl>();
  SDL_Rect bounds{0, 0, 540, 960};
  SDL_GetDisplayBounds(0, &bounds);
  SDL_Rect usable = bounds;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = bounds;
  const glm::ivec2 usableSize(usable.w, usable.h);
  glm::ivec2 size = options.size;
  if (size.x <= 0 || size.y <= 0) {
    size = FittingWindowSize(usableSize);
  } else if (options.shrinkToScreen) {
    size = ShrinkToFit(size, usableSize);
  }
  impl->windowedSize = size;
  // The 2D renderer never tests depth: without a depth buffer the window saves a screen's worth
  // of 16-bit pixels (4 MB at 1080x1920). Masks work through render targets and blending.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_OPENGL;
  const std::string title = options.title.empty() ? AppInfo::Get().title : options.title;
  if (options.fullscreen) {
    // Made at the screen's own size: without a window manager nobody else would resize it.
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    impl->window = SDL_CreateWindow(title.c_str(), bounds.x, bounds.y, bounds.w, bounds.h, flags);
  } else {
    impl->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
  }
  if (!impl->window) {
    error = std::string("The game window could not be created (") + SDL_GetError() + ")." + advice;
    return nullptr;
  }
  // Work beside the window's making slowed the GL driver's loading inside it (11 ms here) by
  // more than it saved later, so the font files are looked up, the art the last run's first
  // frame showed is read from the raster cache, the icon is drawn and the caller's work starts
  // only now, beside the renderer's making and the first frame's. (Not before video started in
  // any case: starting video on X11 can fork, the desktop bus being launched when no session has
  // one, and a child forked while a worker allocates may wait forever on the allocator's lock.)
  FontLibrary::Instance().DiscoverInBackground();
  rasters->Preload();
  if (options.onWindowMade) options.onWindowMade();
  // The thread is joined on every way out.
  SurfacePtr icon;
  std::jthread iconMaker;
  if (!options.iconSvg.empty()) {
    try {
      iconMaker = std::jthread([&icon, &options] { icon = MakeIcon(options.iconSvg); });
    } catch (const std::system_error&) {
      icon = MakeIcon(options.iconSvg);
    }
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
      impl->vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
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
  if (iconMaker.joinable()) iconMaker.join();
  if (icon) SDL_SetWindowIcon(impl->window, icon.get());
  impl->renderer = std::make_unique<SdlRenderer>(impl->sdlRenderer);
  // Without a display, frames are drawn only when something waits for them.
  const char* videoDriver = SDL_GetCurrentVideoDriver();
  impl->renderer->SetFinishEachFrame(videoDriver && std::string(videoDriver) == "offscreen");
  impl->renderer->sprites().SetDiskCache(std::move(rasters));
  return std::unique_ptr<Display>(new Display(std::move(impl)));
}

Renderer& Display::renderer() { return *impl_->renderer; }
std::string Display::RendererName() const { return impl_->rendererName; }
SDL_Window* Display::window() const { return impl_->window; }

bool Display::IsFullscreen() const { return (SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN) != 0; }

glm::ivec2 Display::WindowedSize() const {
  if (IsFullscreen()) return impl_->windowedSize;
  glm::ivec2 size{0};
  SDL_GetWindowSize(impl_->window, &size.x, &size.y);
  return size;
}

void Display::SetFullscreen(bool fullscreen) {
  Impl& d = *impl_;
  if (fullscreen == IsFullscreen()) return;
  if (fullscreen) {
    SDL_GetWindowSize(d.window, &d.windowedSize.x, &d.windowedSize.y);
    SDL_GetWindowPosition(d.window, &d.windowedPosition.x, &d.windowedPosition.y);
    SDL_Rect bounds{0, 0, 0, 0};
    const int index = std::max(0, SDL_GetWindowDisplayIndex(d.window));
    // Covering the screen first makes the fullscreen picture whole even when no window manager
    // acts on the request.
    if (SDL_GetDisplayBounds(index, &bounds) == 0) {
      SDL_SetWindowPosition(d.window, bounds.x, bounds.y);
      SDL_SetWindowSize(d.window, bounds.w, bounds.h);
    }
    SDL_SetWindowFullscreen(d.window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  } else {
    SDL_SetWindowFullscreen(d.window, 0);
    SDL_SetWindowSize(d.window, d.windowedSize.x, d.windowedSize.y);
    SDL_SetWindowPosition(d.window, d.windowedPosition.x, d.windowedPosition.y);
  }
  d.renderer->RefreshOutputSize();
}

bool Display::IsHidden() const {
  return impl_->inBackground || (SDL_GetWindowFlags(impl_->window) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0;
}

void Display::WaitForEvent(int timeoutMs) { SDL_WaitEventTimeout(nullptr, timeoutMs); }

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
        // The renderer shows a changed frame only; a window whose pixels were lost or resized
        // gets the whole frame again.
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN) {
          d.renderer->Invalidate();
        }
        // Sound pauses while the game is not in front (a phone call, another window).
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
          if (AudioSystem* audio = AudioSystem::Current()) audio->SetPaused(e.window.event == SDL_WINDOWEVENT_FOCUS_LOST);
        }
        break;
      case SDL_APP_WILLENTERBACKGROUND:
      case SDL_APP_DIDENTERFOREGROUND:
        d.inBackground = e.type == SDL_APP_WILLENTERBACKGROUND;
        if (AudioSystem* audio = AudioSystem::Current()) audio->SetPaused(d.inBackground);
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
        if (e.key.keysym.sym == SDLK_F11 ||
            ((e.key.keysym.mod & KMOD_ALT) && (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER))) {
          SetFullscreen(!IsFullscreen());
          break;
        }
        if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.scancode == SDL_SCANCODE_AC_BACK) input.PushKey(Key::Back);
        if (e.key.keysym.sym == SDLK_r) input.PushKey(Key::R);
        if (e.key.keysym.sym == SDLK_c) input.PushKey(Key::C);
        break;
      // Android drops GL state when the app is paused and D3D when a device is lost: what the
      // textures held is gone and is made again.
      case SDL_RENDER_TARGETS_RESET:
        d.renderer->OnTargetsReset();
        d.renderer->RefreshOutputSize();
        break;
      case SDL_RENDER_DEVICE_RESET:
        d.renderer->OnDeviceReset();
        d.renderer->RefreshOutputSize();
        break;
      default:
        break;
    }
  }
}

double Display::WaitFrame(int targetFrameRate) {
  Impl& d = *impl_;
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  const double target = targetFrameRate > 0 ? 1.0 / targetFrameRate : 0.0;
  const Uint64 slot = static_cast<Uint64>(target * frequency);
  Uint64 now = SDL_GetPerformanceCounter();
  const long long presented = d.renderer->stats().presented;
  const bool presentedLast = presented != d.presentedSeen;
  d.presentedSeen = presented;
  if (d.lastFrame == 0) {
    d.lastFrame = now;
    d.deadline = now + slot;
    return target > 0.0 ? target : 1.0 / 60.0;
  }
  // A present that waited for the display's refresh has paced the frame already; sleeping on top
  // of it would miss the next refresh. A present that returned at once (no refresh to wait for)
  // paces nothing, and neither does a frame that showed nothing new.
  const double sincePresent = static_cast<double>(now - d.lastFrame) / frequency;
  const bool paced = d.vsync && presentedLast && sincePresent >= 0.75 * target;
  if (slot > 0 && !paced && now < d.deadline) {
    // Sleep to the deadline: the thread wakes within a fraction of a millisecond of it, which is
    // well inside a frame, and spinning for the rest would burn a core.
    std::this_thread::sleep_for(std::chrono::nanoseconds(static_cast<long long>(static_cast<double>(d.deadline - now) / frequency * 1e9)));
    now = SDL_GetPerformanceCounter();
  }
  const double elapsed = static_cast<double>(now - d.lastFrame) / frequency;
  d.lastFrame = now;
  // Deadlines follow one another a slot apart, so sleeps that end late do not add up; after a
  // frame that ran long, or one the display paced, the next slot starts now.
  d.deadline = paced || now > d.deadline + slot ? now + slot : d.deadline + slot;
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
  const std::vector<std::uint8_t> png =
      EncodePng(std::span(rgba.data(), static_cast<size_t>(size.x) * size.y * 4u), size.x, size.y);
  if (png.empty()) {
    error = "PNG \"" + file.string() + "\" not written: the picture could not be encoded";
    return false;
  }
  std::string why;
  if (!WriteWholeFile(file, png, why)) {
    error = "PNG \"" + file.string() + "\" not written: " + why;
    return false;
  }
  return true;
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

struct SDL_Window;

namespace engine {

class Engine;
class Renderer;

struct DisplayOptions {
  // Window size in screen coordinates; zero picks a portrait window that fits the usable area of
  // the screen it opens on. A size larger than that area is shrunk to fit, keeping its shape.
  glm::ivec2 size{0, 0};
  // A remembered size from another screen: shrunk, keeping its shape, to fit this one.
  bool shrinkToScreen = false;
  bool fullscreen = false;
  bool vsync = true;
  // Empty: the registered application's title.
  std::string title;
  // The window icon as SVG text (empty: the platform's default icon).
  std::string iconSvg;
  // Where rasterised art is kept between runs: unset, the user's cache directory (CacheDir);
  // an empty path keeps nothing (tests).
  std::optional<std::filesystem::path> rasterCacheDir;
  // Runs once the window is made, before its renderer: work of the caller's that may run beside
  // the making of the renderer and the first frame starts here. Not sooner: starting video on
  // X11 can fork, and the child may hang on a lock a thread of ours held at that moment; and
  // while the window is made the GL driver loads, which took 11 ms longer with work beside it.
  std::function<void()> onWindowMade;
};

// The game window and its renderer (SDL2 with the opengl or opengles2 backend, which give the
// render targets and blend modes sprite masks need). Without a display it refuses to start unless
// SDL_VIDEODRIVER=offscreen asks for rendering without one. One per process.
class Display {
 public:
  // Null, with a one-line reason in `error`, when no window can be made (no display, no GL).
  static std::unique_ptr<Display> Create(const DisplayOptions& options, std::string& error);

  // Threads of Mesa's software renderer (a machine without a GPU driver) for a process on
  // `cores` cores: at most kSoftwareRendererThreads, never more than the cores. Its threads all
  // fault in the same fresh window memory on the first frames, and beyond a few they wait on each
  // other in the kernel far longer than they draw. Sets LP_NUM_THREADS unless the player did;
  // it changes the environment, so call it before any thread is started.
  static constexpr int kSoftwareRendererThreads = 4;
  static void ChooseSoftwareRendererThreads(int cores);
  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  Renderer& renderer();
  // "opengl" or "opengles2".
  std::string RendererName() const;
  SDL_Window* window() const;

  // The portrait window that fits `usable` (the screen's area outside panels and docks): 9:16,
  // at most 540×960, leaving room for a title bar.
  static glm::ivec2 FittingWindowSize(glm::ivec2 usable);

  // Moves pending window events into the engine's input queue: the left mouse button and the
  // first finger are the primary pointer (screen pixels, origin bottom-left, y up); Escape and the
  // Android back key are Key::Back; R, C; F11 and Alt+Enter toggle fullscreen; closing the window
  // asks the engine to quit. A lost render device or lost render targets are rebuilt.
  void PumpEvents(Engine& engine);

  // Fullscreen covers the whole screen the window is on, also without a window manager; leaving
  // it brings the window back to its size and place before.
  void SetFullscreen(bool fullscreen);
  bool IsFullscreen() const;
  // The size of the window when not fullscreen (what the player chose, to be remembered).
  glm::ivec2 WindowedSize() const;

  // Minimised, hidden, or the app is in the background: nothing is seen, so nothing should be
  // drawn.
  bool IsHidden() const;
  // Sleeps until an event arrives or `timeoutMs` passes (events stay queued for PumpEvents).
  void WaitForEvent(int timeoutMs);

  // Sleeps until the frame's deadline, 1/targetFrameRate seconds after the previous one (no wait
  // when targetFrameRate <= 0, nor after a present the display's refresh already paced), and
  // returns the real time since the previous call, for Engine::Frame. Never spins. The first call
  // returns one target frame.
  double WaitFrame(int targetFrameRate);

  // Screenshots: the renderer keeps a copy of a presented frame when asked to, because a window's
  // back buffer is undefined after presenting.
  void CaptureNextFrame();
  void SetCaptureEveryFrame(bool every);
  // The last captured frame, else the renderer's current pixels; RGBA rows, top row first.
  bool ReadPixels(std::vector<std::uint8_t>& rgba, glm::ivec2& size);
  // False, with a sentence in `error`, unless the whole PNG was written.
  bool SaveScreenshot(const std::filesystem::path& file, std::string& error);

  // Encodes RGBA rows (top row first) as PNG and writes it whole (never a truncated file);
  // usable without a window.
  static bool SavePng(const std::filesystem::path& file, const std::vector<std::uint8_t>& rgba, glm::ivec2 size,
                      std::string& error);

 private:
  struct Impl;
  explicit Display(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine

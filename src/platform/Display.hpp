#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Engine;
class Renderer;

struct DisplayOptions {
  glm::ivec2 size{540, 960};  // window size in screen coordinates (portrait)
  bool fullscreen = false;
  bool vsync = true;
  std::string title = "Nail salon";
};

// The game window and its renderer (SDL2 with the opengl or opengles2 backend, which give the
// render targets and blend modes sprite masks need). Without a display it runs through
// SDL_VIDEODRIVER=offscreen. One per process.
class Display {
 public:
  // Null, with a one-line reason in `error`, when no window can be made (no display, no GL).
  static std::unique_ptr<Display> Create(const DisplayOptions& options, std::string& error);
  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  Renderer& renderer();
  // "opengl" or "opengles2".
  std::string RendererName() const;

  // Moves pending window events into the engine's input queue: the left mouse button and the
  // first finger are the primary pointer (screen pixels, origin bottom-left, y up); Escape and the
  // Android back key are Key::Back; R, C; closing the window asks the engine to quit.
  void PumpEvents(Engine& engine);

  // Waits until at least 1/targetFrameRate seconds have passed since the previous call (no wait
  // when targetFrameRate <= 0) and returns the real time since then, for Engine::Frame. The first
  // call returns one target frame.
  double WaitFrame(int targetFrameRate);

  // Screenshots: the renderer keeps a copy of a presented frame when asked to, because a window's
  // back buffer is undefined after presenting.
  void CaptureNextFrame();
  void SetCaptureEveryFrame(bool every);
  // The last captured frame, else the renderer's current pixels; RGBA rows, top row first.
  bool ReadPixels(std::vector<std::uint8_t>& rgba, glm::ivec2& size);
  bool SaveScreenshot(const std::filesystem::path& file, std::string& error);

  // Encodes RGBA rows (top row first) as PNG; usable without a window.
  static bool SavePng(const std::filesystem::path& file, const std::vector<std::uint8_t>& rgba, glm::ivec2 size,
                      std::string& error);

 private:
  struct Impl;
  explicit Display(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine

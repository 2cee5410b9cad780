#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <SDL2/SDL_ttf.h>
#include <glm/glm.hpp>

#include "platform/Fonts.hpp"

namespace engine {

// The game's fonts through SDL2_ttf: the first registered face whose files are shipped or that
// fontconfig knows. When none is found, one log line says so and Font() returns null (text is not
// drawn). Works without a video device, so the headless renderer measures with it too.
class FontLibrary {
 public:
  static FontLibrary& Instance();
  ~FontLibrary();

  // The faces to try, in order; call before the first text (start-up). Drops fonts found so far.
  void SetFaces(std::vector<FontFace> faces);

  // Starts finding the font files on a worker thread (fontconfig takes several milliseconds), so
  // the first text drawn does not wait for it. Call from the thread that draws; every other call
  // waits for the worker first, so nothing is read while it writes.
  void DiscoverInBackground();

  // Null when no font is available. Sizes are pixels (line height as SDL2_ttf understands it).
  TTF_Font* Font(int pixelSize, bool bold);
  bool Available();
  // Width of the widest line and height of all lines, in pixels.
  glm::vec2 Measure(const std::string& text, int pixelSize, bool bold);
  const std::string& Family() {
    Settle();
    return family_;
  }

 private:
  FontLibrary() = default;
  void Discover();
  // Joins the background discovery, if one was started.
  void Settle();

  // The bytes of a face's file: SDL2_ttf reads a font from memory for as long as it is open.
  bool Load(const std::filesystem::path& file, std::string& bytes);
  void CloseFonts();

  std::thread worker_;
  std::vector<FontFace> faces_;
  bool discovered_ = false;
  bool ttfReady_ = false;
  bool unusable_ = false;
  std::string family_;
  std::string regular_;
  std::string boldFile_;  // empty: synthesise bold from the regular face
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
};

}  // namespace engine

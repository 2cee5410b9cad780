#include "platform/backend/sdl/SvgRasteriser.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <regex>
#include <sstream>
#include <thread>
#include <vector>

#include <SDL2/SDL_image.h>

#include "platform/ParallelFor.hpp"

namespace engine {
namespace {

// The root start tag and its viewBox (x, y, width, height).
struct Root {
  size_t begin = 0, end = 0;  // "<svg" … ">" inclusive
  float x = 0, y = 0, w = 0, h = 0;
};

std::optional<Root> ParseRoot(const std::string& svg) {
  Root root;
  root.begin = svg.find("<svg");
  if (root.begin == std::string::npos) return std::nullopt;
  root.end = svg.find('>', root.begin);
  if (root.end == std::string::npos) return std::nullopt;
  const std::string head = svg.substr(root.begin, root.end - root.begin);
  static const std::regex viewBox(R"(\sviewBox\s*=\s*["']([^"']*)["'])");
  std::smatch m;
  if (!std::regex_search(head, m, viewBox)) return std::nullopt;
  std::string values = m[1];
  std::replace(values.begin(), values.end(), ',', ' ');
  std::istringstream in(values);
  if (!(in >> root.x >> root.y >> root.w >> root.h) || root.w <= 0 || root.h <= 0) return std::nullopt;
  return root;
}

// Bands change the viewport, so lengths in percent of it would change meaning, and SDL2_image
// places gradients against the viewport too (a banded gradient shows seams). Such art is
// rasterised in one piece.
bool BandSafe(const std::string& svg) {
  return svg.find('%') == std::string::npos && svg.find("Gradient") == std::string::npos;
}

// The document with its root's size and viewBox replaced: rows [row, row + rows) of the art
// rasterised at `scale` pixels per unit.
std::string BandText(const std::string& svg, const Root& root, float scale, int row, int rows) {
  static const std::regex sizing(R"(\s(width|height|viewBox)\s*=\s*("[^"]*"|'[^']*'))");
  const std::string head = std::regex_replace(svg.substr(root.begin, root.end - root.begin), sizing, "");
  const double top = root.y + static_cast<double>(row) / scale;
  const double height = static_cast<double>(rows) / scale;
  char attributes[200];
  std::snprintf(attributes, sizeof attributes, " width=\"%.10g\" height=\"%.10g\" viewBox=\"%.10g %.10g %.10g %.10g\"",
                static_cast<double>(root.w), height, static_cast<double>(root.x), top, static_cast<double>(root.w), height);
  std::string out;
  out.reserve(svg.size() + 64);
  out.append(svg, 0, root.begin).append(head).append(attributes).append(svg, root.end, std::string::npos);
  return out;
}

}  // namespace

SDL_Surface* SvgRasteriser::Whole(const std::string& svg, int width, int height) {
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  if (!rw) return nullptr;
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, height);
  SDL_RWclose(rw);
  return surface;
}

SDL_Surface* SvgRasteriser::Rasterise(const std::string& svg, int width, int height, int bands) {
  if (bands <= 0) {
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    bands = width * height < kBandedPixels ? 1 : std::min({cores, 8, height / 64});
  }
  const std::optional<Root> root = bands > 1 ? ParseRoot(svg) : std::nullopt;
  if (!root || !BandSafe(svg)) return Whole(svg, width, height);

  // The scale SDL2_image would pick for the whole art, so bands line up with a whole raster.
  const float scale = std::min(static_cast<float>(width) / root->w, static_cast<float>(height) / root->h);
  std::vector<SDL_Surface*> parts(static_cast<size_t>(bands), nullptr);
  std::vector<int> firstRow(static_cast<size_t>(bands) + 1);
  for (int b = 0; b <= bands; ++b) firstRow[static_cast<size_t>(b)] = height * b / bands;
  ParallelFor(static_cast<size_t>(bands), static_cast<size_t>(bands), [&](size_t b) {
    const int row = firstRow[b];
    const int rows = firstRow[b + 1] - row;
    parts[b] = Whole(BandText(svg, *root, scale, row, rows), width, rows);
  });

  // A band may come out a pixel larger from rounding; only its own rows and columns are used.
  SDL_Surface* out = nullptr;
  bool complete = true;
  for (int b = 0; b < bands; ++b) {
    const SDL_Surface* part = parts[static_cast<size_t>(b)];
    const int rows = firstRow[static_cast<size_t>(b) + 1] - firstRow[static_cast<size_t>(b)];
    complete = complete && part && part->w >= width && part->h >= rows && part->format->BytesPerPixel == 4 &&
               part->format->format == parts[0]->format->format;
  }
  if (complete) out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, parts[0]->format->format);
  if (out) {
    for (int b = 0; b < bands; ++b) {
      const SDL_Surface* part = parts[static_cast<size_t>(b)];
      for (int y = firstRow[static_cast<size_t>(b)]; y < firstRow[static_cast<size_t>(b) + 1]; ++y) {
        std::memcpy(static_cast<Uint8*>(out->pixels) + static_cast<size_t>(y) * out->pitch,
                    static_cast<const Uint8*>(part->pixels) + static_cast<size_t>(y - firstRow[static_cast<size_t>(b)]) * part->pitch,
                    static_cast<size_t>(width) * 4u);
      }
    }
  }
  for (SDL_Surface* part : parts) {
    if (part) SDL_FreeSurface(part);
  }
  // Anything unexpected in a band: the whole art in one piece is always right.
  return out ? out : Whole(svg, width, height);
}

}  // namespace engine

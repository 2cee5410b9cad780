#include "platform/backend/sdl/SvgRasteriser.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <regex>
#include <sstream>
#include <vector>

#include <SDL2/SDL_image.h>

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

// The document with its root's size and viewBox replaced: pixels `region` of the art
// rasterised at `scale` pixels per unit.
std::string RegionText(const std::string& svg, const Root& root, float scale, const glm::ivec4& region) {
  static const std::regex sizing(R"(\s(width|height|viewBox)\s*=\s*("[^"]*"|'[^']*'))");
  const std::string head = std::regex_replace(svg.substr(root.begin, root.end - root.begin), sizing, "");
  const double left = root.x + static_cast<double>(region.x) / scale;
  const double top = root.y + static_cast<double>(region.y) / scale;
  const double width = static_cast<double>(region.z) / scale;
  const double height = static_cast<double>(region.w) / scale;
  char attributes[240];
  std::snprintf(attributes, sizeof attributes, " width=\"%.10g\" height=\"%.10g\" viewBox=\"%.10g %.10g %.10g %.10g\"", width, height,
                left, top, width, height);
  std::string out;
  out.reserve(svg.size() + 64);
  out.append(svg, 0, root.begin).append(head).append(attributes).append(svg, root.end, std::string::npos);
  return out;
}

// A surface in the one layout every raster uses (RGBA bytes), or null.
SDL_Surface* AsRgba(SDL_Surface* surface) {
  if (!surface || surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(surface);
  return converted;
}

}  // namespace

SDL_Surface* SvgRasteriser::Whole(const std::string& svg, int width, int height) {
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  if (!rw) return nullptr;
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, height);
  SDL_RWclose(rw);
  return AsRgba(surface);
}

bool SvgRasteriser::Divisible(const std::string& svg) {
  return svg.find('%') == std::string::npos && svg.find("Gradient") == std::string::npos && ParseRoot(svg).has_value();
}

std::optional<std::uint32_t> SvgRasteriser::FlatColour(const std::string& svg) {
  // Flat art is a few lines; anything longer is not looked through (every art file loaded asks,
  // some on the frame that first shows them).
  constexpr size_t kLongestFlat = 1024;
  if (svg.size() > kLongestFlat) return std::nullopt;
  const std::optional<Root> root = ParseRoot(svg);
  if (!root || root->x != 0.0f || root->y != 0.0f) return std::nullopt;
  // What follows the root's start tag, without comments and white space: one rect, then the end.
  std::string body = svg.substr(root->end + 1);
  static const std::regex comments(R"(<!--[\s\S]*?-->)");
  body = std::regex_replace(body, comments, "");
  static const std::regex rect(R"(^\s*<rect((?:\s+[a-z]+\s*=\s*"[^"]*")*)\s*/>\s*</svg>\s*$)");
  std::smatch m;
  if (!std::regex_match(body, m, rect)) return std::nullopt;
  // Only position, size and a plain fill: a stroke, rounded corners, opacity or a transform
  // would make the raster other than flat.
  static const std::regex attribute(R"rx(([a-z]+)\s*=\s*"([^"]*)")rx");
  const std::string attributes = m[1];
  float x = 0.0f, y = 0.0f, w = -1.0f, h = -1.0f;
  std::optional<std::uint32_t> colour;
  for (auto it = std::sregex_iterator(attributes.begin(), attributes.end(), attribute); it != std::sregex_iterator(); ++it) {
    const std::string name = (*it)[1], value = (*it)[2];
    char* end = nullptr;
    const float number = std::strtof(value.c_str(), &end);
    const bool isNumber = end && end != value.c_str() && *end == '\0';
    if (name == "x" && isNumber) {
      x = number;
    } else if (name == "y" && isNumber) {
      y = number;
    } else if (name == "width" && isNumber) {
      w = number;
    } else if (name == "height" && isNumber) {
      h = number;
    } else if (name == "fill" && value.size() == 7 && value[0] == '#' &&
               value.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos) {
      colour = static_cast<std::uint32_t>(std::stoul(value.substr(1), nullptr, 16));
    } else {
      return std::nullopt;
    }
  }
  if (!colour || x != 0.0f || y != 0.0f || w != root->w || h != root->h) return std::nullopt;
  return colour;
}

SDL_Surface* SvgRasteriser::RasteriseRegion(const std::string& svg, int width, int height, const glm::ivec4& region) {
  if (region == glm::ivec4(0, 0, width, height)) return Whole(svg, width, height);
  if (region.x < 0 || region.y < 0 || region.z <= 0 || region.w <= 0 || region.x + region.z > width || region.y + region.w > height) {
    SDL_SetError("raster region outside the art");
    return nullptr;
  }
  const std::optional<Root> root = ParseRoot(svg);
  if (!root || !Divisible(svg)) {
    SDL_SetError("this art is only rasterised whole");
    return nullptr;
  }
  // The scale SDL2_image picks for the whole art, so parts line up with a whole raster.
  const float scale = std::min(static_cast<float>(width) / root->w, static_cast<float>(height) / root->h);
  SDL_Surface* part = Whole(RegionText(svg, *root, scale, region), region.z, region.w);
  // A part may come out a pixel larger from rounding; only its own rows and columns are used.
  if (part && (part->w < region.z || part->h < region.w)) {
    SDL_FreeSurface(part);
    SDL_SetError("raster part came out too small");
    return nullptr;
  }
  if (part && (part->w != region.z || part->h != region.w)) {
    SDL_Surface* exact = SDL_CreateRGBSurfaceWithFormat(0, region.z, region.w, 32, SDL_PIXELFORMAT_RGBA32);
    if (exact) {
      for (int y = 0; y < region.w; ++y) {
        std::memcpy(static_cast<Uint8*>(exact->pixels) + static_cast<size_t>(y) * exact->pitch,
                    static_cast<const Uint8*>(part->pixels) + static_cast<size_t>(y) * part->pitch, static_cast<size_t>(region.z) * 4u);
      }
    }
    SDL_FreeSurface(part);
    part = exact;
  }
  return part;
}

SDL_Surface* SvgRasteriser::Rasterise(const std::string& svg, int width, int height, int bands) {
  bands = std::clamp(bands, 1, std::max(1, height));
  if (bands == 1 || !Divisible(svg)) return Whole(svg, width, height);
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!out) return nullptr;
  for (int b = 0; b < bands; ++b) {
    const int row = height * b / bands;
    const int rows = height * (b + 1) / bands - row;
    SDL_Surface* part = RasteriseRegion(svg, width, height, glm::ivec4(0, row, width, rows));
    if (!part) {
      // Anything unexpected in a band: the whole art in one piece is always right.
      SDL_FreeSurface(out);
      return Whole(svg, width, height);
    }
    for (int y = 0; y < rows; ++y) {
      std::memcpy(static_cast<Uint8*>(out->pixels) + static_cast<size_t>(row + y) * out->pitch,
                  static_cast<const Uint8*>(part->pixels) + static_cast<size_t>(y) * part->pitch, static_cast<size_t>(width) * 4u);
    }
    SDL_FreeSurface(part);
  }
  return out;
}

}  // namespace engine

// Build step: the game's SVG icon as PNGs of the sizes desktops look for, rasterised by the
// engine's own SVG path, so the installed icons are exactly the game's art.
//   icon_png ICON.svg OUTPUT_DIR SIZE...   writes OUTPUT_DIR/SIZE/ICON_NAME.png
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <SDL2/SDL.h>

#include "platform/Assets.hpp"
#include "platform/Display.hpp"
#include "platform/backend/sdl/SvgRasteriser.hpp"

int main(int argc, char* argv[]) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: icon_png ICON.svg OUTPUT_DIR SIZE...\n");
    return 2;
  }
  const std::filesystem::path icon = argv[1];
  std::string svg, error;
  if (!engine::Assets::Read(icon, svg, error)) {
    std::fprintf(stderr, "icon_png: cannot read %s: %s\n", icon.c_str(), error.c_str());
    return 1;
  }
  for (int i = 3; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    SDL_Surface* surface = size > 0 ? engine::SvgRasteriser::Rasterise(svg, size, size, 1) : nullptr;
    SDL_Surface* rgba = surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (surface) SDL_FreeSurface(surface);
    if (!rgba) {
      std::fprintf(stderr, "icon_png: cannot rasterise %s at %s px\n", icon.c_str(), argv[i]);
      return 1;
    }
    std::vector<std::uint8_t> pixels(static_cast<size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y) {
      std::memcpy(pixels.data() + static_cast<size_t>(y) * size * 4, static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch,
                  static_cast<size_t>(size) * 4);
    }
    SDL_FreeSurface(rgba);
    const std::filesystem::path out = std::filesystem::path(argv[2]) / argv[i] / icon.filename().replace_extension(".png");
    if (!engine::Display::SavePng(out, pixels, {size, size}, error)) {
      std::fprintf(stderr, "icon_png: %s\n", error.c_str());
      return 1;
    }
  }
  return 0;
}

#pragma once

#include <cstdint>
#include <optional>

#include <string>

#include <SDL2/SDL.h>
#include <glm/glm.hpp>

namespace engine {

// Turns SVG text into pixels with SDL2_image. A part of a raster (a band of rows, or the part of
// a zoomed backdrop that is on the screen) is the same document with its viewport moved over the
// art, so large rasters are made in bands on several threads and rasters larger than the screen
// only where they show. Art whose meaning depends on the viewport (lengths in percent, gradients,
// which SDL2_image places against the viewport) is only ever rasterised whole.
class SvgRasteriser {
 public:
  // Below this many pixels one piece is faster than bands.
  static constexpr int kBandedPixels = 256 * 256;

  // A surface of `width` x `height` pixels showing the whole art, or null (with the reason in
  // SDL_GetError / IMG_GetError) when the text is not a drawable SVG. `bands` > 1 makes it band by
  // band on this thread (the same pixels a pool of threads makes band by band). The caller frees
  // the surface.
  static SDL_Surface* Rasterise(const std::string& svg, int width, int height, int bands = 1);
  // Pixels `region` (x, y, width, height; rows top down) of the whole art rasterised at
  // `width` x `height`; the region must lie inside. Null when the text is not drawable, or when
  // the art cannot be rasterised in parts (see Divisible) and the region is not the whole.
  static SDL_Surface* RasteriseRegion(const std::string& svg, int width, int height, const glm::ivec4& region);
  // True when parts of the art can be rasterised on their own.
  static bool Divisible(const std::string& svg);
  // The colour (0xRRGGBB) of art that is one opaque rectangle of one colour
  // filling its whole view box, such as a plain square tinted where it is drawn; such art looks
  // the same from a few texels stretched as from a raster of any size. Nullopt for anything else.
  static std::optional<std::uint32_t> FlatColour(const std::string& svg);

 private:
  static SDL_Surface* Whole(const std::string& svg, int width, int height);
};

}  // namespace engine

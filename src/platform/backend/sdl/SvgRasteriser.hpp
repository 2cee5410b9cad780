#pragma once

#include <string>

#include <SDL2/SDL.h>

namespace engine {

// Turns SVG text into pixels with SDL2_image. A large raster (a full-screen backdrop) is split
// into horizontal bands rasterised on worker threads, each band being the same document with its
// viewport moved down the art: the first screen shows two backdrops, and rasterising each on one
// core was most of the time before the first frame.
class SvgRasteriser {
 public:
  // Below this many pixels one call on the calling thread is faster than starting workers.
  static constexpr int kBandedPixels = 256 * 256;

  // A surface of `width` × `height` pixels showing the whole art, or null (with the reason in
  // SDL_GetError / IMG_GetError) when the text is not a drawable SVG. `bands` 0 picks a count
  // from the size and the cores; 1 rasterises in one piece. The caller frees the surface.
  static SDL_Surface* Rasterise(const std::string& svg, int width, int height, int bands = 0);

 private:
  static SDL_Surface* Whole(const std::string& svg, int width, int height);
};

}  // namespace engine

#pragma once

#include <cstdint>

#include <SDL2/SDL.h>

namespace engine {

// Every texture the renderer draws carries a tag in its SDL user data: a number unique to what
// the texture holds (a new one for every texture made and every change of a layer's pixels) and
// whether all its texels are opaque. Frames are compared by these numbers, so a texture freed and
// another made at the same address never look alike.
class TextureTag {
 public:
  // Gives `texture` a new content number.
  static void Tag(SDL_Texture* texture, bool opaque);
  static std::uint64_t Content(SDL_Texture* texture);
  static bool Opaque(SDL_Texture* texture);
  // True when no pixel of the surface (32 bits per pixel with alpha) is transparent at all.
  static bool SurfaceOpaque(SDL_Surface* surface);
};

}  // namespace engine

/*
 * Packs a content number and an opaque flag into the user data pointer of a texture, and reads
 * them back by shift and mask.
 */
#include "platform/backend/sdl/TextureTag.hpp"

#include <atomic>
#include <cstdint>

namespace engine {
namespace {
std::atomic<std::uint64_t> gNextContent{1};
}

void TextureTag::Tag(SDL_Texture* texture, bool opaque) {
  if (!texture) return;
  // The flag takes bit 0 and the number the bits above: number 5, opaque, is stored as 11, and 11
  // >> 1 gives 5 again. Counting from 1 leaves 0 for a null texture.
  const std::uint64_t tag = (gNextContent++ << 1) | (opaque ? 1u : 0u);
  SDL_SetTextureUserData(texture, reinterpret_cast<void*>(static_cast<std::uintptr_t>(tag)));
}

std::uint64_t TextureTag::Content(SDL_Texture* texture) {
  if (!texture) return 0;
  return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(SDL_GetTextureUserData(texture))) >> 1;
}

bool TextureTag::Opaque(SDL_Texture* texture) {
  if (!texture) return false;
  return (reinterpret_cast<std::uintptr_t>(SDL_GetTextureUserData(texture)) & 1u) != 0;
}

bool TextureTag::SurfaceOpaque(SDL_Surface* surface) {
  if (!surface || !surface->format || surface->format->BytesPerPixel != 4 || surface->format->Amask == 0) return false;
  const Uint32 mask = surface->format->Amask;
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch);
    Uint32 all = mask;
    // ANDing keeps only alpha bits set in every pixel of the row, so one pixel below full alpha
    // makes `all` differ from the mask.
    for (int x = 0; x < surface->w; ++x) all &= row[x];
    if (all != mask) return false;
  }
  return true;
}

}  // namespace engine

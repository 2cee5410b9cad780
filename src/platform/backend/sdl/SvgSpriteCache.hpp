#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL2/SDL.h>
#include <glm/glm.hpp>

#include "platform/Renderer.hpp"
#include "platform/Sprite.hpp"

namespace engine {

// Textures of SVG sprites (and of raster pictures, loaded as they are: see
// SpriteLibrary::IsPicture), rasterised lazily at the size they are drawn. The on-screen scale is
// rounded up to a size bucket (steps of √2), so a zoom rasterises at most a few times and never
// every frame, and a drawn texture is at most √2 larger than needed (never magnified, so edges
// stay crisp at any zoom). Screen-space art (UI, which does not zoom) uses fine buckets instead
// (steps of 2^(1/16), under 4.5% larger than drawn): full-screen UI art is the largest raster
// there is. Very large rasters are capped at kMaxTextureSide pixels. Textures not used recently
// are dropped once the cache holds more than kBudgetBytes.
class SvgSpriteCache {
 public:
  static constexpr int kMaxTextureSide = 4096;
  static constexpr size_t kBudgetBytes = 96u * 1024u * 1024u;

  // `beforeRelease` runs before any texture is destroyed while the cache lives, so a renderer can
  // submit queued draws that still use it.
  explicit SvgSpriteCache(SDL_Renderer* renderer, std::function<void()> beforeRelease = {})
      : renderer_(renderer), beforeRelease_(std::move(beforeRelease)) {}
  ~SvgSpriteCache();
  SvgSpriteCache(const SvgSpriteCache&) = delete;
  SvgSpriteCache& operator=(const SvgSpriteCache&) = delete;

  // Natural size in SVG units (zero when missing).
  glm::vec2 Size(const Sprite& sprite);
  // The texture to draw `sprite` at `pixelsPerSvgUnit`; null when the art is missing or broken.
  SDL_Texture* Texture(const Sprite& sprite, float pixelsPerSvgUnit, bool screenSpace = false);
  // Rasterises the requests that have no texture yet, the pixels on worker threads (CPU only) and
  // the textures on this thread, so later Texture() calls for them rasterise nothing.
  void Prepare(const std::vector<SpriteRequest>& requests);

  // Once per frame: ages textures and evicts over budget.
  void EndFrame();
  void Clear();

  static int Bucket(float pixelsPerSvgUnit);
  static float BucketScale(int bucket);
  static int FineBucket(float pixelsPerSvgUnit);
  static float FineBucketScale(int bucket);
  // Pixel size of the raster of art `size` (SVG units) at `scale`, within kMaxTextureSide.
  static glm::ivec2 RasterSize(glm::vec2 size, float scale);
  // Rasterisations done so far (a zoom must not add one per frame).
  long long RasterCount() const { return rasterCount_; }
  size_t Bytes() const { return bytes_; }

 private:
  struct Raster {
    int bucket = 0;
    bool fine = false;  // a screen-space bucket
    SDL_Texture* texture = nullptr;  // null: rasterising failed, do not retry
    size_t bytes = 0;
    long long lastUsed = 0;
  };
  struct VariantEntry {
    int variant = 0;
    bool loaded = false;
    std::string svg;  // empty when missing
    std::vector<Raster> rasters;
  };
  struct FileEntry {
    glm::vec2 size{0.0f};
    bool sized = false;
    std::vector<VariantEntry> variants;
  };

  FileEntry& File(const std::string& file);
  // The loaded variant of `sprite` (its svg empty when missing); null when the art has no size.
  VariantEntry* Variant(const Sprite& sprite, FileEntry*& file);
  Raster* Find(VariantEntry& variant, int bucket, bool fine);
  // The texture of a raster picture (loaded once from its file, then kept like any raster).
  SDL_Texture* PictureTexture(const std::string& file, VariantEntry& variant);
  void ReleaseAll();
  // Takes the surface (may be null: rasterising failed) and makes the texture.
  SDL_Texture* Upload(const std::string& file, SDL_Surface* surface, size_t& bytes);

  SDL_Renderer* renderer_;
  std::function<void()> beforeRelease_;
  std::unordered_map<std::string, FileEntry> files_;
  // The file looked up last: a layer of stamps asks for the same file thousands of times a frame.
  const std::string* lastName_ = nullptr;
  FileEntry* lastFile_ = nullptr;
  unsigned generation_ = 0;
  long long frame_ = 1;
  long long rasterCount_ = 0;
  size_t bytes_ = 0;
};

}  // namespace engine

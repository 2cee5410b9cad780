#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL2/SDL.h>
#include <glm/glm.hpp>

#include "platform/Sprite.hpp"

namespace engine {

// Textures of SVG sprites, rasterised lazily at the size they are drawn. The on-screen scale is
// rounded up to a size bucket (steps of √2), so a zoom rasterises at most a few times and never
// every frame, and a drawn texture is at most √2 larger than needed (never magnified, so edges
// stay crisp at any zoom). Very large rasters are capped at kMaxTextureSide pixels. Textures not
// used recently are dropped once the cache holds more than kBudgetBytes.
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
  SDL_Texture* Texture(const Sprite& sprite, float pixelsPerSvgUnit);

  // Once per frame: ages textures and evicts over budget.
  void EndFrame();
  void Clear();

  static int Bucket(float pixelsPerSvgUnit);
  static float BucketScale(int bucket);
  // Rasterisations done so far (a zoom must not add one per frame).
  long long RasterCount() const { return rasterCount_; }
  size_t Bytes() const { return bytes_; }

 private:
  struct Raster {
    int bucket = 0;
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
  void ReleaseAll();
  SDL_Texture* Rasterise(const std::string& file, const std::string& svg, glm::vec2 size, int bucket, size_t& bytes);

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

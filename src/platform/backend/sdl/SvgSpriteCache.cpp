#include "platform/backend/sdl/SvgSpriteCache.hpp"

#include <algorithm>
#include <cmath>
#include <set>

#include <SDL2/SDL_image.h>

#include "platform/Log.hpp"
#include "platform/SpriteLibrary.hpp"
#include "platform/backend/sdl/SvgRasteriser.hpp"

namespace engine {
namespace {
constexpr int kEvicted = 1 << 20;
}

SvgSpriteCache::~SvgSpriteCache() { ReleaseAll(); }

void SvgSpriteCache::Clear() {
  if (beforeRelease_) beforeRelease_();
  ReleaseAll();
}

void SvgSpriteCache::ReleaseAll() {
  for (auto& [name, file] : files_) {
    for (auto& variant : file.variants) {
      for (auto& raster : variant.rasters) {
        if (raster.texture) SDL_DestroyTexture(raster.texture);
      }
    }
  }
  files_.clear();
  lastName_ = nullptr;
  lastFile_ = nullptr;
  bytes_ = 0;
}

int SvgSpriteCache::Bucket(float pixelsPerSvgUnit) {
  const float s = std::clamp(pixelsPerSvgUnit, 1.0f / 256.0f, 256.0f);
  // Tiny epsilon: an exact bucket scale (1.0, 2.0 …) maps to its own bucket, not the next.
  return static_cast<int>(std::ceil(2.0f * std::log2(s) - 1e-4f));
}

float SvgSpriteCache::BucketScale(int bucket) { return std::exp2(static_cast<float>(bucket) * 0.5f); }

SvgSpriteCache::FileEntry& SvgSpriteCache::File(const std::string& file) {
  SpriteLibrary& library = SpriteLibrary::Instance();
  if (library.Generation() != generation_) {
    Clear();
    generation_ = library.Generation();
  }
  if (lastFile_ && *lastName_ == file) return *lastFile_;
  auto it = files_.find(file);
  if (it == files_.end()) it = files_.emplace(file, FileEntry{}).first;
  FileEntry& entry = it->second;
  // Node-based map: the key and the entry stay put until Clear().
  lastName_ = &it->first;
  lastFile_ = &entry;
  if (!entry.sized) {
    entry.size = library.NaturalSize(file);
    entry.sized = true;
  }
  return entry;
}

glm::vec2 SvgSpriteCache::Size(const Sprite& sprite) {
  if (!sprite) return glm::vec2(0.0f);
  return File(sprite.file).size;
}

SDL_Texture* SvgSpriteCache::Texture(const Sprite& sprite, float pixelsPerSvgUnit) {
  if (!sprite) return nullptr;
  FileEntry& file = File(sprite.file);
  if (file.size.x <= 0.0f || file.size.y <= 0.0f) return nullptr;
  auto v = std::find_if(file.variants.begin(), file.variants.end(),
                        [&](const VariantEntry& e) { return e.variant == sprite.variant; });
  if (v == file.variants.end()) {
    file.variants.push_back(VariantEntry{sprite.variant, false, {}, {}});
    v = file.variants.end() - 1;
  }
  if (!v->loaded) {
    v->loaded = true;
    if (auto svg = SpriteLibrary::Instance().LoadSvg(sprite.file, sprite.variant)) v->svg = std::move(*svg);
  }
  if (v->svg.empty()) return nullptr;
  const int bucket = Bucket(pixelsPerSvgUnit);
  for (auto& raster : v->rasters) {
    if (raster.bucket == bucket) {
      raster.lastUsed = frame_;
      return raster.texture;
    }
  }
  Raster raster;
  raster.bucket = bucket;
  raster.lastUsed = frame_;
  raster.texture = Rasterise(sprite.file, v->svg, file.size, bucket, raster.bytes);
  bytes_ += raster.bytes;
  v->rasters.push_back(raster);
  return raster.texture;
}

SDL_Texture* SvgSpriteCache::Rasterise(const std::string& file, const std::string& svg, glm::vec2 size, int bucket,
                                       size_t& bytes) {
  ++rasterCount_;
  float scale = BucketScale(bucket);
  scale = std::min(scale, static_cast<float>(kMaxTextureSide) / std::max(size.x, size.y));
  const int w = std::max(1, static_cast<int>(std::ceil(size.x * scale)));
  const int h = std::max(1, static_cast<int>(std::ceil(size.y * scale)));
  SDL_Surface* surface = SvgRasteriser::Rasterise(svg, w, h);
  static std::set<std::string> reported;
  if (!surface) {
    if (reported.insert(file).second) Log::Write("Sprite \"" + file + "\" could not be rasterised (" + IMG_GetError() + "); it is not drawn");
    return nullptr;
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
  if (!texture) {
    if (reported.insert(file).second) Log::Write("Sprite \"" + file + "\" could not become a texture (" + SDL_GetError() + "); it is not drawn");
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  bytes = static_cast<size_t>(w) * static_cast<size_t>(h) * 4u;
  return texture;
}

void SvgSpriteCache::EndFrame() {
  ++frame_;
  if (bytes_ <= kBudgetBytes) return;
  // Oldest first, but never what the last two frames drew.
  struct Victim {
    long long lastUsed;
    Raster* raster;
  };
  std::vector<Victim> victims;
  for (auto& [name, file] : files_) {
    for (auto& variant : file.variants) {
      for (auto& raster : variant.rasters) {
        if (raster.texture && raster.lastUsed < frame_ - 2) victims.push_back({raster.lastUsed, &raster});
      }
    }
  }
  std::sort(victims.begin(), victims.end(), [](const Victim& a, const Victim& b) { return a.lastUsed < b.lastUsed; });
  if (!victims.empty() && beforeRelease_) beforeRelease_();
  for (const Victim& v : victims) {
    if (bytes_ <= kBudgetBytes) break;
    SDL_DestroyTexture(v.raster->texture);
    v.raster->texture = nullptr;
    bytes_ -= v.raster->bytes;
    v.raster->bytes = 0;
    v.raster->bucket = kEvicted;
  }
  for (auto& [name, file] : files_) {
    for (auto& variant : file.variants) {
      std::erase_if(variant.rasters, [](const Raster& r) { return r.bucket == kEvicted; });
    }
  }
}

}  // namespace engine

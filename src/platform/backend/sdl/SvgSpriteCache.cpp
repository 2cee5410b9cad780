#include "platform/backend/sdl/SvgSpriteCache.hpp"

#include <algorithm>
#include <cmath>
#include <set>
#include <thread>

#include <SDL2/SDL_image.h>

#include "platform/Log.hpp"
#include "platform/ParallelFor.hpp"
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

int SvgSpriteCache::FineBucket(float pixelsPerSvgUnit) {
  const float s = std::clamp(pixelsPerSvgUnit, 1.0f / 256.0f, 256.0f);
  return static_cast<int>(std::ceil(16.0f * std::log2(s) - 1e-3f));
}

float SvgSpriteCache::FineBucketScale(int bucket) { return std::exp2(static_cast<float>(bucket) / 16.0f); }

glm::ivec2 SvgSpriteCache::RasterSize(glm::vec2 size, float scale) {
  scale = std::min(scale, static_cast<float>(kMaxTextureSide) / std::max(size.x, size.y));
  return {std::max(1, static_cast<int>(std::ceil(size.x * scale))), std::max(1, static_cast<int>(std::ceil(size.y * scale)))};
}

SvgSpriteCache::VariantEntry* SvgSpriteCache::Variant(const Sprite& sprite, FileEntry*& out) {
  FileEntry& file = File(sprite.file);
  out = &file;
  if (file.size.x <= 0.0f || file.size.y <= 0.0f) return nullptr;
  auto v = std::find_if(file.variants.begin(), file.variants.end(),
                        [&](const VariantEntry& e) { return e.variant == sprite.variant; });
  if (v == file.variants.end()) {
    file.variants.push_back(VariantEntry{sprite.variant, false, {}, {}});
    v = file.variants.end() - 1;
  }
  if (!v->loaded) {
    v->loaded = true;
    if (SpriteLibrary::IsPicture(sprite.file)) return &*v;
    if (auto svg = SpriteLibrary::Instance().LoadSvg(sprite.file, sprite.variant)) v->svg = std::move(*svg);
  }
  return &*v;
}

SvgSpriteCache::Raster* SvgSpriteCache::Find(VariantEntry& variant, int bucket, bool fine) {
  for (auto& raster : variant.rasters) {
    if (raster.bucket == bucket && raster.fine == fine) return &raster;
  }
  return nullptr;
}

SDL_Texture* SvgSpriteCache::Texture(const Sprite& sprite, float pixelsPerSvgUnit, bool screenSpace) {
  if (!sprite) return nullptr;
  FileEntry* file = nullptr;
  VariantEntry* v = Variant(sprite, file);
  if (!v) return nullptr;
  if (SpriteLibrary::IsPicture(sprite.file)) return PictureTexture(sprite.file, *v);
  if (v->svg.empty()) return nullptr;
  const int bucket = screenSpace ? FineBucket(pixelsPerSvgUnit) : Bucket(pixelsPerSvgUnit);
  if (Raster* raster = Find(*v, bucket, screenSpace)) {
    raster->lastUsed = frame_;
    return raster->texture;
  }
  ++rasterCount_;
  const glm::ivec2 px = RasterSize(file->size, screenSpace ? FineBucketScale(bucket) : BucketScale(bucket));
  Raster raster;
  raster.bucket = bucket;
  raster.fine = screenSpace;
  raster.lastUsed = frame_;
  raster.texture = Upload(sprite.file, SvgRasteriser::Rasterise(v->svg, px.x, px.y), raster.bytes);
  bytes_ += raster.bytes;
  v->rasters.push_back(raster);
  return raster.texture;
}

SDL_Texture* SvgSpriteCache::PictureTexture(const std::string& file, VariantEntry& variant) {
  // A picture has one raster, its own pixels; the GPU scales it when drawn.
  if (Raster* raster = Find(variant, 0, false)) {
    raster->lastUsed = frame_;
    return raster->texture;
  }
  ++rasterCount_;
  Raster raster;
  raster.lastUsed = frame_;
  SDL_Surface* pixels = nullptr;
  if (const auto bytes = SpriteLibrary::Instance().ReadFile(file)) {
    pixels = IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1, "PNG");
  }
  raster.texture = Upload(file, pixels, raster.bytes);
  bytes_ += raster.bytes;
  variant.rasters.push_back(raster);
  return raster.texture;
}

void SvgSpriteCache::Prepare(const std::vector<SpriteRequest>& requests) {
  // Entries are made first, so the pointers taken below stay valid while workers run.
  FileEntry* file = nullptr;
  for (const SpriteRequest& r : requests) {
    if (r.sprite) Variant(r.sprite, file);
  }
  struct Job {
    const std::string* name;
    VariantEntry* variant;
    int bucket;
    bool fine;
    glm::ivec2 px;
    SDL_Surface* surface = nullptr;
  };
  std::vector<Job> jobs;
  for (const SpriteRequest& r : requests) {
    if (!r.sprite) continue;
    VariantEntry* v = Variant(r.sprite, file);
    if (!v || v->svg.empty()) continue;
    const int bucket = r.screenSpace ? FineBucket(r.pixelsPerSvgUnit) : Bucket(r.pixelsPerSvgUnit);
    if (Find(*v, bucket, r.screenSpace)) continue;
    const bool queued = std::any_of(jobs.begin(), jobs.end(), [&](const Job& j) {
      return j.variant == v && j.bucket == bucket && j.fine == r.screenSpace;
    });
    if (queued) continue;
    const glm::ivec2 px = RasterSize(file->size, r.screenSpace ? FineBucketScale(bucket) : BucketScale(bucket));
    jobs.push_back(Job{&r.sprite.file, v, bucket, r.screenSpace, px});
  }
  if (jobs.empty()) return;
  // Largest first, so the longest raster starts at once; each large one also bands itself.
  std::sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) {
    return static_cast<long long>(a.px.x) * a.px.y > static_cast<long long>(b.px.x) * b.px.y;
  });
  ParallelFor(jobs.size(), std::max(1u, std::thread::hardware_concurrency()), [&](size_t i) {
    jobs[i].surface = SvgRasteriser::Rasterise(jobs[i].variant->svg, jobs[i].px.x, jobs[i].px.y);
  });
  for (Job& job : jobs) {
    ++rasterCount_;
    Raster raster;
    raster.bucket = job.bucket;
    raster.fine = job.fine;
    raster.lastUsed = frame_;
    raster.texture = Upload(*job.name, job.surface, raster.bytes);
    bytes_ += raster.bytes;
    job.variant->rasters.push_back(raster);
  }
}

SDL_Texture* SvgSpriteCache::Upload(const std::string& file, SDL_Surface* surface, size_t& bytes) {
  static std::set<std::string> reported;
  if (!surface) {
    if (reported.insert(file).second) Log::Write("Sprite \"" + file + "\" could not be rasterised (" + IMG_GetError() + "); it is not drawn");
    return nullptr;
  }
  const int w = surface->w, h = surface->h;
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

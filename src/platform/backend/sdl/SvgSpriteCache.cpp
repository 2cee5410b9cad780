#include "platform/backend/sdl/SvgSpriteCache.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <mutex>
#include <set>

#include <SDL2/SDL_image.h>

#include "platform/Log.hpp"
#include "platform/SpriteLibrary.hpp"
#include "platform/backend/sdl/RasterDiskCache.hpp"
#include "platform/backend/sdl/SvgRasteriser.hpp"
#include "platform/backend/sdl/TextureTag.hpp"

namespace engine {
namespace {

// Rasters larger than this many screens are made only around the part on the screen.
constexpr long long kCropAbove = 5;  // quarters of a screen
// Art that is only ever made around the part on the screen may be this large as a whole.
constexpr int kMaxCroppedSide = 16384;
// Bytes of finished rasters turned into textures per frame when no frame waits for them.
constexpr size_t kUploadBytesPerFrame = 8u * 1024u * 1024u;
// Bytes of rasters being made or made and not yet textures, at once (each holds its pixels
// twice while it is made).
constexpr size_t kJobBytesInFlight = 32u * 1024u * 1024u;
// Rasters smaller than this are begun however much is being made.
constexpr size_t kSmallJobBytes = 2u * 1024u * 1024u;
// Art prepared while idle is asked for only while the cache holds less than this.
constexpr size_t kPrefetchBytes = 18u * 1024u * 1024u;
// Art no frame has drawn for this long (two seconds at 60 fps) is dropped, once the cache holds
// more than this.
constexpr size_t kSmallCacheBytes = 16u * 1024u * 1024u;
constexpr long long kForgetAfterFrames = 120;
// Sides of the texture flat art is drawn from.
constexpr int kFlatSide = 4;

bool Covers(const glm::vec4& part, const glm::vec4& visible) {
  constexpr float e = 1e-4f;
  return part.x <= visible.x + e && part.y <= visible.y + e && part.z >= visible.z - e && part.w >= visible.w - e;
}

bool Contains(const glm::ivec4& outer, const glm::ivec4& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.z <= outer.x + outer.z && inner.y + inner.w <= outer.y + outer.w;
}

// What the texels are: every alpha at 255, and the rectangle of texels that are not fully
// transparent, widened by two texels so filtering at its edges samples what it always did.
void Measure(const std::vector<std::uint8_t>& rgba, int w, int h, bool& opaque, glm::ivec4& content) {
  int x0 = w, y0 = h, x1 = -1, y1 = -1;
  bool all = true;
  for (int y = 0; y < h; ++y) {
    const std::uint8_t* row = rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(w) * 4u;
    int first = -1, last = -1;
    for (int x = 0; x < w; ++x) {
      const std::uint8_t a = row[static_cast<size_t>(x) * 4u + 3u];
      if (a != 255) all = false;
      if (a != 0) {
        if (first < 0) first = x;
        last = x;
      }
    }
    if (first >= 0) {
      x0 = std::min(x0, first);
      x1 = std::max(x1, last);
      y0 = std::min(y0, y);
      y1 = y;
    }
  }
  opaque = all && w > 0 && h > 0;
  if (x1 < 0) {
    content = glm::ivec4(0);
    return;
  }
  x0 = std::max(0, x0 - 2);
  y0 = std::max(0, y0 - 2);
  x1 = std::min(w - 1, x1 + 2);
  y1 = std::min(h - 1, y1 + 2);
  content = glm::ivec4(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
}

}  // namespace

// One raster being made: the text, the size, the part, and the pixels once done. Shared by the
// cache and the pool's tasks, so either may go first.
struct SvgSpriteCache::Job {
  std::shared_ptr<const std::string> svg;
  std::shared_ptr<RasterDiskCache> disk;
  RasterPool* pool = nullptr;
  glm::ivec2 size{0};
  glm::ivec4 region{0};
  bool divisible = false;
  std::atomic<int> priority{static_cast<int>(RasterPool::Priority::Soon)};
  std::atomic<bool> started{false};
  std::atomic<bool> planned{false};
  std::vector<glm::ivec4> bands;
  std::unique_ptr<std::atomic<bool>[]> claimed;
  std::atomic<int> left{0};
  std::atomic<bool> failed{false};
  std::atomic<bool> done{false};
  // Its pixels are being written to the disk (set before `done`, cleared after the write).
  std::atomic<bool> storing{false};
  // Nobody wants it any more (a zoom moved on before it began).
  std::atomic<bool> cancelled{false};
  // Written before `done` is set, read after.
  bool fromDisk = false;
  std::vector<std::uint8_t> rgba;
  bool opaque = false;
  glm::ivec4 content{0};
  std::mutex errorMutex;
  std::string error;

  static void Start(const std::shared_ptr<Job>& job);
  static void Band(const std::shared_ptr<Job>& job, size_t index);
  static void Complete(const std::shared_ptr<Job>& job);
  static void Hurry(const std::shared_ptr<Job>& job, RasterPool::Priority priority);
  RasterDiskCache::Key Key() const { return RasterDiskCache::Key{svg.get(), size, region}; }
  void Fail(const char* why) {
    failed = true;
    std::lock_guard<std::mutex> lock(errorMutex);
    if (error.empty()) error = why ? why : "unknown error";
  }
};

void SvgSpriteCache::Job::Start(const std::shared_ptr<Job>& job) {
  if (job->started.exchange(true)) return;
  if (job->cancelled) {
    job->done = true;
    return;
  }
  RasterDiskCache::Entry entry;
  if (job->disk && job->disk->Load(job->Key(), entry)) {
    job->rgba = std::move(entry.rgba);
    job->opaque = entry.opaque;
    job->content = entry.content;
    job->fromDisk = true;
    job->done = true;
    job->pool->Notify();
    return;
  }
  job->rgba.assign(static_cast<size_t>(job->region.z) * static_cast<size_t>(job->region.w) * 4u, 0);
  // Large art that can be made in parts goes out in bands of rows, one per thread.
  int count = 1;
  if (job->divisible && job->region.z * job->region.w >= SvgRasteriser::kBandedPixels) {
    count = std::clamp(std::min(job->pool->Threads() + 1, job->region.w / 64), 1, 8);
  }
  for (int b = 0; b < count; ++b) {
    const int row = job->region.w * b / count;
    const int rows = job->region.w * (b + 1) / count - row;
    job->bands.push_back(glm::ivec4(job->region.x, job->region.y + row, job->region.z, rows));
  }
  job->claimed = std::make_unique<std::atomic<bool>[]>(job->bands.size());
  job->left = count;
  job->planned = true;
  const auto priority = static_cast<RasterPool::Priority>(job->priority.load());
  for (size_t b = 1; b < job->bands.size(); ++b) job->pool->Submit(priority, [job, b] { Band(job, b); });
  Band(job, 0);
}

void SvgSpriteCache::Job::Band(const std::shared_ptr<Job>& job, size_t index) {
  if (job->claimed[index].exchange(true)) return;
  const glm::ivec4 band = job->bands[index];
  if (SDL_Surface* part = SvgRasteriser::RasteriseRegion(*job->svg, job->size.x, job->size.y, band)) {
    for (int y = 0; y < band.w; ++y) {
      std::memcpy(job->rgba.data() + (static_cast<size_t>(band.y - job->region.y + y) * static_cast<size_t>(job->region.z)) * 4u,
                  static_cast<const Uint8*>(part->pixels) + static_cast<size_t>(y) * part->pitch, static_cast<size_t>(band.z) * 4u);
    }
    SDL_FreeSurface(part);
  } else {
    job->Fail(IMG_GetError());
  }
  if (--job->left == 0) Complete(job);
}

void SvgSpriteCache::Job::Complete(const std::shared_ptr<Job>& job) {
  if (job->failed && job->bands.size() > 1) {
    // Anything unexpected in a band: the part in one piece.
    job->failed = false;
    if (SDL_Surface* whole = SvgRasteriser::RasteriseRegion(*job->svg, job->size.x, job->size.y, job->region)) {
      for (int y = 0; y < job->region.w; ++y) {
        std::memcpy(job->rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(job->region.z) * 4u,
                    static_cast<const Uint8*>(whole->pixels) + static_cast<size_t>(y) * whole->pitch, static_cast<size_t>(job->region.z) * 4u);
      }
      SDL_FreeSurface(whole);
    } else {
      job->Fail(IMG_GetError());
    }
  }
  const bool store = !job->failed && job->disk;
  if (!job->failed) Measure(job->rgba, job->region.z, job->region.w, job->opaque, job->content);
  // The raster is ready before it is on the disk: a frame waiting for it need not wait for the
  // packing and the write too. While `storing`, the cache only reads the pixels and leaves them.
  if (store) {
    job->storing = true;
    job->disk->StoreComing();
  }
  job->done = true;
  job->pool->Notify();
  if (store) {
    job->disk->Store(job->Key(), job->rgba.data(), job->rgba.size(), job->opaque, job->content);
    job->storing = false;
    job->disk->StoreDone();
  }
}

void SvgSpriteCache::Job::Hurry(const std::shared_ptr<Job>& job, RasterPool::Priority priority) {
  if (static_cast<int>(priority) >= job->priority.load()) return;
  job->priority = static_cast<int>(priority);
  // Queued tasks stay where they are; copies at the new priority go first, and whichever runs
  // first does the work.
  if (!job->started) {
    job->pool->Submit(priority, [job] { Start(job); });
  } else if (job->planned) {
    for (size_t b = 0; b < job->bands.size(); ++b) {
      if (!job->claimed[b]) job->pool->Submit(priority, [job, b] { Band(job, b); });
    }
  }
}

SvgSpriteCache::SvgSpriteCache(SDL_Renderer* renderer, std::function<void()> beforeRelease)
    : renderer_(renderer), beforeRelease_(std::move(beforeRelease)), pool_(std::make_unique<RasterPool>()) {}

SvgSpriteCache::~SvgSpriteCache() {
  ReleaseAll();
  // Tasks still running finish on their own jobs; the pool waits for them.
  pool_.reset();
}

void SvgSpriteCache::SetDiskCache(const std::filesystem::path& dir) {
  disk_ = dir.empty() ? nullptr : std::make_shared<RasterDiskCache>(dir);
}

void SvgSpriteCache::Clear() {
  if (beforeRelease_) beforeRelease_();
  ReleaseAll();
}

void SvgSpriteCache::ReleaseAll() {
  for (auto& [name, file] : files_) {
    for (auto& variant : file.variants) {
      for (auto& raster : variant->rasters) {
        if (raster->texture) SDL_DestroyTexture(raster->texture);
      }
    }
  }
  files_.clear();
  inFlight_.clear();
  lastName_ = nullptr;
  lastFile_ = nullptr;
  bytes_ = 0;
  ++clears_;
}

int SvgSpriteCache::Bucket(float pixelsPerSvgUnit) {
  const float s = std::clamp(pixelsPerSvgUnit, 1.0f / 256.0f, 256.0f);
  // Tiny epsilon: an exact bucket scale (1.0, 2.0 …) maps to its own bucket, not the next.
  return static_cast<int>(std::ceil(4.0f * std::log2(s) - 1e-4f));
}

float SvgSpriteCache::BucketScale(int bucket) { return std::exp2(static_cast<float>(bucket) * 0.25f); }

int SvgSpriteCache::FineBucket(float pixelsPerSvgUnit) {
  const float s = std::clamp(pixelsPerSvgUnit, 1.0f / 256.0f, 256.0f);
  return static_cast<int>(std::ceil(16.0f * std::log2(s) - 1e-3f));
}

float SvgSpriteCache::FineBucketScale(int bucket) { return std::exp2(static_cast<float>(bucket) / 16.0f); }

glm::ivec2 SvgSpriteCache::RasterSize(glm::vec2 size, float scale) {
  scale = std::min(scale, static_cast<float>(kMaxTextureSide) / std::max(size.x, size.y));
  return {std::max(1, static_cast<int>(std::ceil(size.x * scale))), std::max(1, static_cast<int>(std::ceil(size.y * scale)))};
}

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

SvgSpriteCache::VariantEntry* SvgSpriteCache::Variant(const Sprite& sprite, FileEntry*& out) {
  FileEntry& file = File(sprite.file);
  out = &file;
  if (file.size.x <= 0.0f || file.size.y <= 0.0f) return nullptr;
  VariantEntry* v = nullptr;
  for (auto& e : file.variants) {
    if (e->variant == sprite.variant) v = e.get();
  }
  if (!v) {
    file.variants.push_back(std::make_unique<VariantEntry>());
    v = file.variants.back().get();
    v->variant = sprite.variant;
  }
  if (!v->loaded) {
    v->loaded = true;
    if (SpriteLibrary::IsPicture(sprite.file)) return v;
    if (auto svg = SpriteLibrary::Instance().LoadSvg(sprite.file, sprite.variant)) {
      v->divisible = SvgRasteriser::Divisible(*svg);
      v->flat = SvgRasteriser::FlatColour(*svg);
      v->svg = std::make_shared<const std::string>(std::move(*svg));
    }
  }
  return v;
}

glm::ivec2 SvgSpriteCache::WholeSize(const FileEntry& file, const VariantEntry& variant, int bucket, bool fine) const {
  const float scale = fine ? FineBucketScale(bucket) : BucketScale(bucket);
  // Art made only around what shows may be far larger as a whole than any texture.
  if (Croppable(variant)) {
    const float capped = std::min(scale, static_cast<float>(kMaxCroppedSide) / std::max(file.size.x, file.size.y));
    return {std::max(1, static_cast<int>(std::ceil(file.size.x * capped))), std::max(1, static_cast<int>(std::ceil(file.size.y * capped)))};
  }
  return RasterSize(file.size, scale);
}

bool SvgSpriteCache::Croppable(const VariantEntry& variant) const {
  return variant.divisible && screen_.x > 0 && screen_.y > 0;
}

bool SvgSpriteCache::Cropped(glm::ivec2 whole) const {
  return static_cast<long long>(whole.x) * whole.y * 4 > static_cast<long long>(screen_.x) * screen_.y * kCropAbove ||
         whole.x > kMaxTextureSide || whole.y > kMaxTextureSide;
}

glm::ivec4 SvgSpriteCache::RegionFor(const VariantEntry& variant, bool fine, glm::ivec2 px, const glm::vec4& visible) const {
  glm::ivec4 region(0, 0, px);
  if (!Croppable(variant) || !Cropped(px)) return region;
  // The visible part on a grid, and never more than a texture can hold. World art keeps a
  // sixteenth of the screen around it, so small camera moves keep the raster; screen art (a
  // backdrop bleeding off the screen's edges for other shapes of screen) stays where it is laid.
  const int margin = fine ? 0 : std::max(screen_.x, screen_.y) / 16;
  constexpr int kGrid = 64;
  glm::ivec2 lo(static_cast<int>(std::floor(visible.x * px.x)) - margin, static_cast<int>(std::floor(visible.y * px.y)) - margin);
  glm::ivec2 hi(static_cast<int>(std::ceil(visible.z * px.x)) + margin, static_cast<int>(std::ceil(visible.w * px.y)) + margin);
  lo = glm::max(lo / kGrid * kGrid, glm::ivec2(0));
  hi = glm::min((hi + kGrid - 1) / kGrid * kGrid, px);
  const glm::ivec2 over = glm::max(hi - lo - glm::ivec2(kMaxTextureSide), glm::ivec2(0));
  lo += over / 2;
  hi -= over - over / 2;
  if (hi.x > lo.x && hi.y > lo.y) region = glm::ivec4(lo, hi - lo);
  return region;
}

SvgSpriteCache::Raster* SvgSpriteCache::Want(const std::string& file, VariantEntry& variant, glm::ivec2 size, int bucket, bool fine,
                                             const glm::ivec4& region, RasterPool::Priority priority, bool prefetch) {
  for (auto& r : variant.rasters) {
    if (r->bucket == bucket && r->fine == fine && r->size == size && Contains(r->region, region)) {
      if (r->parked && priority == RasterPool::Priority::Now) Unpark(*r);
      if (r->job) Job::Hurry(r->job, priority);
      r->prefetched = r->prefetched || prefetch;
      return r.get();
    }
  }
  // What frames asked for earlier and no frame draws now, not begun yet, is not made: a zoom or
  // a pan that moved on wants this one instead. Prepared art stays asked for.
  std::erase_if(variant.rasters, [&](const std::unique_ptr<Raster>& r) {
    if (!r->job || r->prefetched || r->lastUsed >= frame_ || r->job->started) return false;
    r->job->cancelled = true;
    std::erase_if(inFlight_, [&](const InFlight& f) { return f.raster == r.get(); });
    return true;
  });
  auto raster = std::make_unique<Raster>();
  raster->bucket = bucket;
  raster->fine = fine;
  raster->prefetched = prefetch;
  raster->size = size;
  raster->region = region;
  raster->lastUsed = frame_;
  auto job = std::make_shared<Job>();
  job->svg = variant.svg;
  job->disk = disk_;
  job->pool = pool_.get();
  job->size = raster->size;
  job->region = region;
  job->divisible = variant.divisible;
  job->priority = static_cast<int>(priority);
  raster->job = job;
  raster->variant = &variant;
  raster->parked = priority != RasterPool::Priority::Now && MustWait(*raster);
  if (!raster->parked) pool_->Submit(priority, [job] { Job::Start(job); });
  Raster* out = raster.get();
  variant.rasters.push_back(std::move(raster));
  // The file's name lives in the node-based map until Clear(), which also forgets this list.
  inFlight_.push_back({&files_.find(file)->first, out});
  return out;
}

size_t SvgSpriteCache::JobBytes(const Raster& raster) {
  // The pixels, and as much again for the parts being made or the packed file being read.
  return static_cast<size_t>(raster.region.z) * static_cast<size_t>(raster.region.w) * 8u;
}

bool SvgSpriteCache::MustWait(const Raster& raster) const {
  // One raster of a piece of art at a time while a zoom or pan asks for a new one every few
  // frames: the newest waits for the one being made, and those it replaces are never begun.
  if (!raster.prefetched && Busy(*raster.variant)) return true;
  // And only so much being made at once, since each holds its pixels twice while it is made
  // (small ones, icons and buttons, never wait for that).
  if (JobBytes(raster) < kSmallJobBytes) return false;
  // Finished ones count until they are textures: read from the disk in a moment, they would
  // otherwise pile up, pixels waiting for their turn to upload.
  size_t running = 0;
  for (const InFlight& f : inFlight_) {
    if (f.raster == &raster || !f.raster->job || f.raster->parked) continue;
    running += f.raster->job->done ? JobBytes(*f.raster) / 2 : JobBytes(*f.raster);
  }
  return running > 0 && running + JobBytes(raster) > kJobBytesInFlight;
}

bool SvgSpriteCache::Busy(const VariantEntry& variant) const {
  for (const auto& r : variant.rasters) {
    if (r->job && !r->parked && !r->job->done) return true;
  }
  return false;
}

void SvgSpriteCache::Unpark(Raster& raster) {
  if (!raster.parked || !raster.job) return;
  raster.parked = false;
  std::shared_ptr<Job> job = raster.job;
  pool_->Submit(static_cast<RasterPool::Priority>(job->priority.load()), [job] { Job::Start(job); });
}

void SvgSpriteCache::ReleasePixels(std::vector<std::uint8_t>& pixels) {
  constexpr size_t kReleasedLater = 1u << 20;
  if (pixels.capacity() >= kReleasedLater) released_.push_back(std::move(pixels));
  std::vector<std::uint8_t>().swap(pixels);
}

bool SvgSpriteCache::Finish(const std::string* file, Raster& raster) {
  if (!raster.job) return true;
  if (!raster.job->done) return false;
  std::shared_ptr<Job> job = std::move(raster.job);
  ++rasterCount_;
  static std::set<std::string> reported;
  if (job->failed) {
    raster.failed = true;
    if (file && reported.insert(*file).second) Log::Write("Sprite \"" + *file + "\" could not be rasterised (" + job->error + "); it is not drawn");
    return true;
  }
  if (job->fromDisk) ++diskHits_;
  const glm::ivec4 region = job->region;
  // Only the texels that are not transparent become the texture, when that leaves out much:
  // layers of a figure are mostly empty canvas.
  const bool empty = job->content.z <= 0 || job->content.w <= 0;
  glm::ivec4 kept = empty ? glm::ivec4(0, 0, 1, 1) : job->content;
  if (!empty && static_cast<long long>(kept.z) * kept.w * 20 > static_cast<long long>(region.z) * region.w * 17) {
    kept = glm::ivec4(0, 0, region.z, region.w);
  }
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kept.z, kept.w);
  const std::uint8_t* first = job->rgba.data() + (static_cast<size_t>(kept.y) * static_cast<size_t>(region.z) + static_cast<size_t>(kept.x)) * 4u;
  if (!texture || SDL_UpdateTexture(texture, nullptr, first, region.z * 4) != 0) {
    if (texture) SDL_DestroyTexture(texture);
    raster.failed = true;
    if (file && reported.insert(*file).second) Log::Write("Sprite \"" + *file + "\" could not become a texture (" + SDL_GetError() + "); it is not drawn");
    return true;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  TextureTag::Tag(texture, job->opaque);
  // Tasks still queued for the job may hold it a while: the pixels go now. A large raster's go
  // back to the system after the frame is out: unmapping megabytes stalls every core's TLB, and
  // inside the frame (often the first) that holds it back.
  // Still being written to the disk, they go with the job, on the worker, when the write ends.
  if (!job->storing) ReleasePixels(job->rgba);
  raster.texture = texture;
  raster.bytes = static_cast<size_t>(kept.z) * static_cast<size_t>(kept.w) * 4u;
  bytes_ += raster.bytes;
  const glm::vec2 whole(raster.size);
  raster.covers = glm::vec4(region.x / whole.x, region.y / whole.y, (region.x + region.z) / whole.x, (region.y + region.w) / whole.y);
  raster.view.texture = texture;
  raster.view.textureSize = glm::ivec2(kept.z, kept.w);
  const glm::vec2 at(region.x + kept.x, region.y + kept.y);
  raster.view.part = glm::vec4(at.x / whole.x, at.y / whole.y, (at.x + kept.z) / whole.x, (at.y + kept.w) / whole.y);
  // The content rectangle within the texture kept.
  raster.view.content = empty ? glm::ivec4(0) : job->content - glm::ivec4(kept.x, kept.y, 0, 0);
  raster.view.opaque = job->opaque;
  return true;
}

bool SvgSpriteCache::Settled(VariantEntry& variant, int bucket, bool fine) {
  if (variant.askedFrame != frame_) {
    if (variant.askedFrame == frame_ - 1) {
      variant.askedBefore.swap(variant.askedNow);
    } else {
      variant.askedBefore.clear();
    }
    variant.askedNow.clear();
    variant.askedFrame = frame_;
  }
  auto same = [&](const VariantEntry::Asked& a) { return a.bucket == bucket && a.fine == fine; };
  auto now = std::find_if(variant.askedNow.begin(), variant.askedNow.end(), same);
  if (now == variant.askedNow.end()) {
    auto before = std::find_if(variant.askedBefore.begin(), variant.askedBefore.end(), same);
    variant.askedNow.push_back({bucket, fine, before == variant.askedBefore.end() ? 1 : before->frames + 1});
    now = variant.askedNow.end() - 1;
  }
  // Art that was not drawn the frame before has just come: its size is the one it shows at.
  return variant.askedBefore.empty() || now->frames >= kSettleFrames;
}

SvgSpriteCache::Raster* SvgSpriteCache::StandIn(VariantEntry& variant, int bucket, bool fine, const glm::vec4& visible) {
  Raster* best = nullptr;
  float bestDistance = 0.0f;
  // Compared as log2 of the scale: coarse buckets are quarter steps, fine ones sixteenths.
  auto log2Scale = [](int b, bool isFine) { return static_cast<float>(b) / (isFine ? 16.0f : 4.0f); };
  const float wanted = log2Scale(bucket, fine);
  for (auto& r : variant.rasters) {
    if (!r->texture || !Covers(r->covers, visible)) continue;
    const float scale = log2Scale(r->bucket, r->fine);
    // A larger stand-in is better than an equally far smaller one (it is only made smaller).
    const float distance = std::abs(scale - wanted) - (scale > wanted ? 0.01f : 0.0f);
    if (!best || distance < bestDistance) {
      best = r.get();
      bestDistance = distance;
    }
  }
  return best;
}

SvgSpriteCache::Found SvgSpriteCache::Find(const Sprite& sprite, float pixelsPerSvgUnit, bool screenSpace,
                                           const glm::vec4& visible, View& view, Ticket& ticket, bool standIns) {
  view = View{};
  if (!sprite) return Found::Missing;
  FileEntry* file = nullptr;
  VariantEntry* v = Variant(sprite, file);
  if (v && (SpriteLibrary::IsPicture(sprite.file) || v->flat)) {
    Raster* picture = Picture(sprite.file, *v);
    if (!picture) return Found::Missing;
    Touch(*picture);
    view = picture->view;
    return Found::Ready;
  }
  if (!v || !v->svg) return Found::Missing;
  int bucket = screenSpace ? FineBucket(pixelsPerSvgUnit) : Bucket(pixelsPerSvgUnit);
  glm::ivec2 px = WholeSize(*file, *v, bucket, screenSpace);
  glm::ivec4 region = RegionFor(*v, screenSpace, px, visible);
  // A size that changes from frame to frame (a pop-up growing, a tool lifted, particles
  // shrinking) is drawn with a size of the art already made, and made once it holds: a raster
  // for every step of the animation would cost far more than the frame. So is every size while
  // a zoom or a camera move runs.
  // (Art without stand-ins, a layer's thousands of stamps, keeps no history.)
  const bool settled = !standIns || Settled(*v, bucket, screenSpace);
  const bool held = !screenSpace && holdSizes_;
  if (standIns && (held || !settled)) {
    Raster* exact = nullptr;
    for (auto& r : v->rasters) {
      if (r->texture && r->bucket == bucket && r->fine == screenSpace && r->size == px && Contains(r->region, region)) exact = r.get();
    }
    if (exact) {
      Touch(*exact);
      view = exact->view;
      return Found::Ready;
    }
    if (Raster* standIn = StandIn(*v, bucket, screenSpace, visible)) {
      Touch(*standIn);
      view = standIn->view;
      return Found::Pending;
    }
  }
  if (standIns && held && Cropped(px)) {
    // Art made only around what shows has nothing for a part the camera moves onto: the whole
    // art, at the largest size made whole (a screen or so), serves the whole move, made once,
    // where a raster per step of the move would be made otherwise.
    while (bucket > -64 && Cropped(WholeSize(*file, *v, bucket, false))) --bucket;
    px = WholeSize(*file, *v, bucket, false);
    region = glm::ivec4(0, 0, px);
  }
  // A frame asks for what it draws "soon": it draws a stand-in meanwhile, or waits (Resolve).
  Raster* raster = Want(sprite.file, *v, px, bucket, screenSpace, region, RasterPool::Priority::Soon, false);
  Touch(*raster);
  // A raster made meanwhile is taken now, within the frame's share of uploads (several large
  // ones at once would stall the frame; the stand-in serves a frame longer).
  if (raster->job && raster->job->done && uploaded_ < kUploadBytesPerFrame) {
    Finish(&sprite.file, *raster);
    uploaded_ += raster->bytes;
  }
  if (raster->failed) return Found::Missing;
  if (raster->texture) {
    view = raster->view;
    return Found::Ready;
  }
  ticket = Ticket{raster, clears_};
  if (Raster* standIn = standIns ? StandIn(*v, bucket, screenSpace, visible) : nullptr) {
    Touch(*standIn);
    view = standIn->view;
  }
  return Found::Pending;
}

void SvgSpriteCache::Resolve(const std::vector<Ticket>& tickets, std::vector<View>& views, bool drawn,
                             const std::function<void()>& whileWaiting) {
  std::vector<Raster*> rasters;
  for (const Ticket& t : tickets) {
    Raster* r = t.clears == clears_ ? static_cast<Raster*>(t.raster) : nullptr;
    rasters.push_back(r);
    if (r) Unpark(*r);
    if (r && r->job) Job::Hurry(r->job, RasterPool::Priority::Now);
  }
  // Each raster becomes a texture as soon as it is made, while the rest are still being made: a
  // first start's frame waits for the last raster, not for the last and then every upload.
  bool waited = false;
  for (;;) {
    bool all = true;
    for (Raster* r : rasters) {
      if (!r || !r->job) continue;
      if (r->job->done) {
        Finish(nullptr, *r);
      } else {
        all = false;
      }
    }
    if (all) break;
    if (!waited && whileWaiting) whileWaiting();
    waited = true;
    pool_->HelpOnce([&] {
      for (Raster* r : rasters) {
        if (r && r->job && r->job->done) return true;
      }
      return false;
    });
  }
  views.clear();
  for (Raster* r : rasters) {
    View view;
    if (r) {
      Finish(nullptr, *r);
      if (drawn) Touch(*r);
      if (r->texture) view = r->view;
    }
    views.push_back(view);
  }
}

void SvgSpriteCache::Request(const Sprite& sprite, float pixelsPerSvgUnit, bool screenSpace, RasterPool::Priority priority,
                             const std::optional<glm::vec4>& visible) {
  if (!sprite) return;
  FileEntry* file = nullptr;
  VariantEntry* v = Variant(sprite, file);
  if (!v || !v->svg) return;
  if (v->flat) {
    // Made at once: a few texels.
    if (Raster* flat = Picture(sprite.file, *v)) flat->askedInRound = rounds_;
    return;
  }
  const int bucket = screenSpace ? FineBucket(pixelsPerSvgUnit) : Bucket(pixelsPerSvgUnit);
  const glm::ivec2 px = WholeSize(*file, *v, bucket, screenSpace);
  // A raster made only around what shows waits until it is known where it shows.
  if (!visible && Croppable(*v) && Cropped(px)) return;
  const glm::ivec4 region = RegionFor(*v, screenSpace, px, visible.value_or(glm::vec4(0.0f, 0.0f, 1.0f, 1.0f)));
  for (auto& r : v->rasters) {
    if (r->bucket == bucket && r->fine == screenSpace && r->size == px && Contains(r->region, region)) {
      r->askedInRound = rounds_;
      return;
    }
  }
  if (priority == RasterPool::Priority::Idle) {
    size_t coming = bytes_ + static_cast<size_t>(region.z) * static_cast<size_t>(region.w) * 4u;
    for (const InFlight& f : inFlight_) coming += static_cast<size_t>(f.raster->region.z) * static_cast<size_t>(f.raster->region.w) * 4u;
    if (coming > kPrefetchBytes) return;
  }
  Want(sprite.file, *v, px, bucket, screenSpace, region, priority, true)->askedInRound = rounds_;
}

SDL_Texture* SvgSpriteCache::Texture(const Sprite& sprite, float pixelsPerSvgUnit, bool screenSpace) {
  if (!sprite) return nullptr;
  FileEntry* file = nullptr;
  VariantEntry* v = Variant(sprite, file);
  if (!v) return nullptr;
  if (SpriteLibrary::IsPicture(sprite.file) || v->flat) {
    Raster* picture = Picture(sprite.file, *v);
    return picture ? picture->texture : nullptr;
  }
  if (!v->svg) return nullptr;
  const int bucket = screenSpace ? FineBucket(pixelsPerSvgUnit) : Bucket(pixelsPerSvgUnit);
  const glm::ivec2 px = RasterSize(file->size, screenSpace ? FineBucketScale(bucket) : BucketScale(bucket));
  Raster* raster = Want(sprite.file, *v, px, bucket, screenSpace, glm::ivec4(0, 0, px), RasterPool::Priority::Now, true);
  std::vector<View> views;
  Resolve({Ticket{raster, clears_}}, views);
  return views.empty() ? nullptr : views[0].texture;
}

SvgSpriteCache::Raster* SvgSpriteCache::Picture(const std::string& file, VariantEntry& variant) {
  // A picture has one raster, its own pixels, read at once (it is small: a thumbnail, or the one
  // picture shown whole); the GPU scales it when drawn.
  for (auto& r : variant.rasters) {
    if (r->texture || r->failed) return r->texture ? r.get() : nullptr;
  }
  ++rasterCount_;
  auto raster = std::make_unique<Raster>();
  raster->variant = &variant;
  raster->lastUsed = frame_;
  static std::set<std::string> reported;
  SDL_Surface* pixels = nullptr;
  if (variant.flat) {
    // A few texels: stretched, linear filtering of one colour gives that colour everywhere.
    pixels = SDL_CreateRGBSurfaceWithFormat(0, kFlatSide, kFlatSide, 32, SDL_PIXELFORMAT_RGBA32);
    const std::uint32_t rgb = *variant.flat;
    if (pixels) SDL_FillRect(pixels, nullptr, SDL_MapRGBA(pixels->format, static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb), 255));
  } else {
    SDL_Surface* loaded = nullptr;
    if (const auto bytes = SpriteLibrary::Instance().ReadFile(file)) {
      loaded = IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1, "PNG");
    }
    pixels = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
  }
  SDL_Texture* texture = pixels ? SDL_CreateTextureFromSurface(renderer_, pixels) : nullptr;
  if (!texture) {
    if (reported.insert(file).second) Log::Write("Picture \"" + file + "\" could not be read (" + SDL_GetError() + "); it is not drawn");
    if (pixels) SDL_FreeSurface(pixels);
    raster->failed = true;
    variant.rasters.push_back(std::move(raster));
    return nullptr;
  }
  const bool opaque = TextureTag::SurfaceOpaque(pixels);
  const glm::ivec2 size(pixels->w, pixels->h);
  SDL_FreeSurface(pixels);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  TextureTag::Tag(texture, opaque);
  raster->texture = texture;
  raster->size = size;
  raster->region = glm::ivec4(0, 0, size);
  raster->covers = glm::vec4(0.0f, 0.0f, 1.0f, 1.0f);
  raster->bytes = static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 4u;
  bytes_ += raster->bytes;
  raster->view.texture = texture;
  raster->view.textureSize = size;
  raster->view.content = glm::ivec4(0, 0, size);
  raster->view.opaque = opaque;
  Raster* out = raster.get();
  variant.rasters.push_back(std::move(raster));
  return out;
}

void SvgSpriteCache::Prepare(const std::vector<SpriteRequest>& requests) {
  std::vector<Ticket> tickets;
  for (const SpriteRequest& r : requests) {
    if (!r.sprite) continue;
    FileEntry* file = nullptr;
    VariantEntry* v = Variant(r.sprite, file);
    if (!v || !v->svg) continue;
    if (v->flat) {
      Picture(r.sprite.file, *v);
      continue;
    }
    const int bucket = r.screenSpace ? FineBucket(r.pixelsPerSvgUnit) : Bucket(r.pixelsPerSvgUnit);
    const glm::ivec2 px = RasterSize(file->size, r.screenSpace ? FineBucketScale(bucket) : BucketScale(bucket));
    Raster* raster = Want(r.sprite.file, *v, px, bucket, r.screenSpace, glm::ivec4(0, 0, px), RasterPool::Priority::Now, true);
    if (raster->job) tickets.push_back(Ticket{raster, clears_});
  }
  std::vector<View> views;
  if (!tickets.empty()) Resolve(tickets, views);
}

void SvgSpriteCache::FinishAll() {
  std::vector<Ticket> tickets;
  for (const InFlight& f : inFlight_) tickets.push_back(Ticket{f.raster, clears_});
  std::vector<View> views;
  // Made is not drawn: art prepared ahead stays what it was.
  if (!tickets.empty()) Resolve(tickets, views, false);
  for (const InFlight& f : inFlight_) Finish(f.file, *f.raster);
  inFlight_.clear();
  // What is finished is on the disk too.
  if (disk_) disk_->WaitForStores();
}

void SvgSpriteCache::RememberFirstFrame() {
  // The next start reads this art from the disk while its window opens.
  if (disk_) {
    std::vector<RasterDiskCache::Key> shown;
    for (auto& [name, file] : files_) {
      for (auto& variant : file.variants) {
        for (auto& r : variant->rasters) {
          if (r->drawn && r->texture && variant->svg) shown.push_back(RasterDiskCache::Key{variant->svg.get(), r->size, r->region});
        }
      }
    }
    disk_->RememberFirstFrame(shown);
  }
}

void SvgSpriteCache::EndFrame() {
  ++frame_;
  // The last frame is out: what it uploaded goes back to the system now, not inside it.
  released_.clear();
  // Parked rasters begin once their art has none being made; those no frame drew lately go.
  for (size_t i = 0; i < inFlight_.size();) {
    Raster& r = *inFlight_[i].raster;
    if (!r.parked || MustWait(r)) {
      ++i;
      continue;
    }
    if (r.prefetched || r.lastUsed >= frame_ - 2) {
      Unpark(r);
      ++i;
      continue;
    }
    VariantEntry& v = *r.variant;
    inFlight_.erase(inFlight_.begin() + static_cast<long>(i));
    std::erase_if(v.rasters, [&](const std::unique_ptr<Raster>& x) { return x.get() == &r; });
  }
  // Finished rasters become textures, a frame's share at a time so no frame stalls on uploads.
  uploaded_ = 0;
  for (size_t i = 0; i < inFlight_.size();) {
    Raster& r = *inFlight_[i].raster;
    if (r.job && r.job->done && uploaded_ >= kUploadBytesPerFrame) break;
    if (Finish(inFlight_[i].file, r)) {
      uploaded_ += r.bytes;
      inFlight_.erase(inFlight_.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
  if (bytes_ > kBudgetBytes || frame_ % 30 == 0) Evict();
}

void SvgSpriteCache::EndPreparationRound() {
  ++rounds_;
  Evict();
}

void SvgSpriteCache::Evict() {
  // Art a frame drew but none has drawn for a while goes (the screen it was on is gone; it is
  // read back from the disk if it comes again); over budget, the oldest goes first. What the
  // last two frames drew and what is being made always stay, and so does art prepared ahead
  // until it is over budget, or until two rounds of preparing running no longer asked for it
  // (what it was prepared for has left the scene: a pop-up of the screen before).
  struct Victim {
    long long lastUsed;
    Raster* raster;
  };
  std::vector<Victim> victims;
  for (auto& [name, file] : files_) {
    for (auto& variant : file.variants) {
      for (auto& raster : variant->rasters) {
        if (raster->texture && raster->lastUsed < frame_ - 2) victims.push_back({raster->lastUsed, raster.get()});
      }
    }
  }
  // Art drawn before goes before art prepared and not drawn yet: that is the next screen's.
  std::sort(victims.begin(), victims.end(), [](const Victim& a, const Victim& b) {
    if (a.raster->drawn != b.raster->drawn) return a.raster->drawn;
    return a.lastUsed < b.lastUsed;
  });
  std::set<Raster*> gone;
  for (const Victim& v : victims) {
    const Raster& r = *v.raster;
    // Art shown now and then (a blink) stays while the cache is small.
    const bool stale = r.drawn && v.lastUsed < frame_ - kForgetAfterFrames;
    const bool abandoned = !r.drawn && r.askedInRound >= 0 && r.askedInRound < rounds_ - 2;
    if (bytes_ <= kBudgetBytes && !((stale || abandoned) && bytes_ > kSmallCacheBytes)) continue;
    if (gone.empty() && beforeRelease_) beforeRelease_();
    SDL_DestroyTexture(v.raster->texture);
    v.raster->texture = nullptr;
    bytes_ -= v.raster->bytes;
    gone.insert(v.raster);
  }
  if (gone.empty()) return;
  for (auto& [name, file] : files_) {
    for (auto& variant : file.variants) {
      std::erase_if(variant->rasters, [&](const std::unique_ptr<Raster>& r) { return gone.count(r.get()) != 0; });
    }
  }
}

}  // namespace engine

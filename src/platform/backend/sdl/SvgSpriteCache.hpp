#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL2/SDL.h>
#include <glm/glm.hpp>

#include "platform/Renderer.hpp"
#include "platform/Sprite.hpp"
#include "platform/backend/sdl/RasterPool.hpp"

namespace engine {

class RasterDiskCache;

// Textures of SVG sprites (and of raster pictures, read as they are: see
// SpriteLibrary::IsPicture), rasterised at the size they are drawn. The on-screen scale is rounded
// up to a size bucket (quarter octaves, steps of 2^(1/4)), so a zoom rasterises a few times and
// never every frame, and a drawn texture is at most 19% larger than needed (never magnified, so
// edges stay crisp at any zoom). Screen-space art (UI, which does not zoom) uses fine buckets instead
// (steps of 2^(1/16), under 4.5% larger than drawn): full-screen UI art is the largest raster
// there is, and a backdrop larger than the screen is made only where it shows. Textures are capped at kMaxTextureSide pixels.
// A size that animates (a pop-up growing, particles shrinking) is drawn with a size already made
// until it has held kSettleFrames frames; while a zoom or a camera move runs (HoldSizes), so is
// every world size, and art made only around what shows is drawn whole at about a screen's size.
//
// Rasterising never holds up a frame that can do without it. Rasters are made on a RasterPool
// (bands of a large one on several threads); a frame that asks for one not made yet draws a
// stand-in (the same art at another size) while it is made, and waits only for art it shows and
// has nothing for (Resolve), working the pool's queue meanwhile. Finished rasters are kept on
// disk (RasterDiskCache), so art made once is read back on later starts. A raster more than a
// screen large is made only around the part on the screen (art that can be made in parts). Each
// raster records its opaque texels and the rectangle that is not transparent, so the renderer
// can draw it without blending and without its empty margins. Art no frame has drawn for two
// seconds is dropped (it comes back from the disk), so is art prepared ahead that rounds of
// preparing no longer ask for, and the least recently drawn once the cache holds more than
// kBudgetBytes. Main thread only (workers touch nothing of it but their own jobs).
class SvgSpriteCache {
 public:
  static constexpr int kMaxTextureSide = 4096;
  // Not less: at 32 MB a played manicure peaked about 9 MB lower, but the art the menu prepares
  // for the manicure screen no longer all lasted until Play, and Play's frames waited for it.
  static constexpr size_t kBudgetBytes = 48u * 1024u * 1024u;
  // Frames in a row a size must be asked for, the art drawn at other sizes just before, before
  // it is made: a size animating passes on sooner.
  static constexpr int kSettleFrames = 6;

  // What to draw for a sprite.
  struct View {
    SDL_Texture* texture = nullptr;
    glm::ivec2 textureSize{0};
    // The part of the art the texture holds, as fractions of the whole art: left, top, right,
    // bottom (rows top down). A raster larger than the screen holds only part of it.
    glm::vec4 part{0.0f, 0.0f, 1.0f, 1.0f};
    // Texels that are not transparent (x, y, width, height), within the texture.
    glm::ivec4 content{0};
    bool opaque = false;
  };
  // A raster a frame waits for (valid until the cache is cleared).
  struct Ticket {
    void* raster = nullptr;
    unsigned clears = 0;
  };
  enum class Found { Ready, Pending, Missing };

  // `beforeRelease` runs before any texture is destroyed while the cache lives, so a renderer can
  // submit queued draws that still use it.
  explicit SvgSpriteCache(SDL_Renderer* renderer, std::function<void()> beforeRelease = {});
  ~SvgSpriteCache();
  SvgSpriteCache(const SvgSpriteCache&) = delete;
  SvgSpriteCache& operator=(const SvgSpriteCache&) = delete;

  // Where finished rasters are kept between runs; empty: nowhere.
  void SetDiskCache(const std::filesystem::path& dir);
  void SetDiskCache(std::shared_ptr<RasterDiskCache> disk) { disk_ = std::move(disk); }
  // Rasters larger than this many pixels (the screen) are made only where they show.
  void SetScreenSize(glm::ivec2 size) { screen_ = size; }

  // Natural size in SVG units (zero when missing).
  glm::vec2 Size(const Sprite& sprite);
  // The raster for `sprite` at `pixelsPerSvgUnit`, covering `visible` (fractions of the art, as
  // in View::part). Ready: `view` is that raster. Pending: it is being made (asked for now, in the
  // background); `view` holds a stand-in when there is one (texture null otherwise) and `ticket`
  // names it for Resolve. Missing: the art is missing or broken; nothing is drawn.
  // Without `standIns` (art drawn where it stays, a layer of stamps) no stand-in is given.
  Found Find(const Sprite& sprite, float pixelsPerSvgUnit, bool screenSpace, const glm::vec4& visible, View& view,
             Ticket& ticket, bool standIns = true);
  // Waits until the rasters of `tickets` are made (rasterising on this thread too, and making
  // each a texture as it comes) and gives their views (texture null when rasterising failed).
  // `drawn`: the frame draws them. `whileWaiting` runs once, when there is something to wait for.
  void Resolve(const std::vector<Ticket>& tickets, std::vector<View>& views, bool drawn = true,
               const std::function<void()>& whileWaiting = {});
  // Asks for a raster in the background (as Find would, for the `visible` part; unknown, a
  // raster made only around what shows is not asked for), with no frame waiting for it. At Idle
  // priority (art prepared ahead) nothing is asked for that would take the cache past its budget.
  void Request(const Sprite& sprite, float pixelsPerSvgUnit, bool screenSpace, RasterPool::Priority priority,
               const std::optional<glm::vec4>& visible = std::nullopt);

  // While held (a zoom, a camera move), world art with a raster of another size that shows what
  // is visible is drawn with it (Find gives Pending with the stand-in) and no new size is asked
  // for; art made only around what shows, with none, is asked for whole at a screen's size.
  void HoldSizes(bool hold) { holdSizes_ = hold; }

  // The whole raster of `sprite` at `pixelsPerSvgUnit`, made now if needed; null when the art
  // is missing or broken.
  SDL_Texture* Texture(const Sprite& sprite, float pixelsPerSvgUnit, bool screenSpace = false);
  // Makes the requests' whole rasters that are not made yet, all at once on the pool, so later
  // Texture() calls for them rasterise nothing.
  void Prepare(const std::vector<SpriteRequest>& requests);

  // Waits for every raster being made and turns them into textures (tests, and a caller that
  // must show the final pixels at once, such as a screenshot).
  void FinishAll();

  // Call once the first frame is shown: its art is what the next start reads ahead.
  void RememberFirstFrame();

  // Once per frame: turns finished rasters into textures, ages textures and evicts over budget.
  void EndFrame();
  // A round of preparing ahead has asked again for everything the scene will show: art it asked
  // for before, not drawn since and left out of two rounds running, is not coming any more.
  void EndPreparationRound();
  void Clear();

  static int Bucket(float pixelsPerSvgUnit);
  static float BucketScale(int bucket);
  static int FineBucket(float pixelsPerSvgUnit);
  static float FineBucketScale(int bucket);
  // Pixel size of the raster of art `size` (SVG units) at `scale`, within kMaxTextureSide.
  static glm::ivec2 RasterSize(glm::vec2 size, float scale);
  // Rasters made so far (a zoom must not add one per frame), and how many of them were read
  // back from the disk instead of rasterised.
  long long RasterCount() const { return rasterCount_; }
  long long DiskHits() const { return diskHits_; }
  size_t Bytes() const { return bytes_; }
  RasterPool& pool() { return *pool_; }

 private:
  struct Job;
  struct VariantEntry;
  struct Raster {
    int bucket = 0;
    bool fine = false;
    glm::ivec2 size{0};      // the whole raster
    glm::ivec4 region{0};    // the part this texture holds
    SDL_Texture* texture = nullptr;
    View view;
    // The part of the art the raster was made for (its texture may keep less: not the empty).
    glm::vec4 covers{0.0f};
    bool failed = false;     // rasterising failed: never retried
    bool prefetched = false;  // asked for ahead of use
    long long askedInRound = -1;  // the last round of preparing that asked for it (-1: none)
    bool drawn = false;       // a frame has drawn it
    bool parked = false;      // waits for another raster of its art to be made first
    VariantEntry* variant = nullptr;
    std::shared_ptr<Job> job;  // while being made
    size_t bytes = 0;
    long long lastUsed = 0;
  };
  struct VariantEntry {
    int variant = 0;
    bool loaded = false;
    bool divisible = false;
    std::shared_ptr<const std::string> svg;  // null when missing
    // One colour filling the art (SvgRasteriser::FlatColour): drawn from a few texels of it,
    // stretched, at every size.
    std::optional<std::uint32_t> flat;
    std::vector<std::unique_ptr<Raster>> rasters;
    // Sizes frames asked for, by the frame `askedFrame` and by the one before it, with the
    // frames in a row each was asked for.
    struct Asked {
      int bucket;
      bool fine;
      int frames;
    };
    long long askedFrame = 0;
    std::vector<Asked> askedNow, askedBefore;
  };
  struct FileEntry {
    glm::vec2 size{0.0f};
    bool sized = false;
    std::vector<std::unique_ptr<VariantEntry>> variants;
  };

  FileEntry& File(const std::string& file);
  // The loaded variant of `sprite` (its svg null when missing); null when the art has no size.
  VariantEntry* Variant(const Sprite& sprite, FileEntry*& file);
  // The raster of a picture, read from its file the first time (or of flat art, its colour);
  // null when it cannot be read.
  Raster* Picture(const std::string& file, VariantEntry& variant);
  // The raster `bucket`/`fine` holding `region` (made or being made), else a new one asked for.
  // `prefetch`: asked for ahead of use, so never given up for a newer request.
  Raster* Want(const std::string& file, VariantEntry& variant, glm::ivec2 size, int bucket, bool fine, const glm::ivec4& region,
               RasterPool::Priority priority, bool prefetch);
  // The size of the whole raster (art made in parts may be larger than a texture as a whole).
  glm::ivec2 WholeSize(const FileEntry& file, const VariantEntry& variant, int bucket, bool fine) const;
  // The variant can be made around what shows, and a raster of this size is.
  bool Croppable(const VariantEntry& variant) const;
  bool Cropped(glm::ivec2 whole) const;
  // The part of a raster of `whole` pixels to make for showing `visible`.
  glm::ivec4 RegionFor(const VariantEntry& variant, bool fine, glm::ivec2 whole, const glm::vec4& visible) const;
  // Notes that this frame asks for the size; false while it is animating: the art was drawn at
  // other sizes just before and this one has not lasted kSettleFrames yet.
  bool Settled(VariantEntry& variant, int bucket, bool fine);
  // A made raster of the variant showing all of `visible`, closest in size to `bucket`.
  Raster* StandIn(VariantEntry& variant, int bucket, bool fine, const glm::vec4& visible);
  // A raster of the variant is being made.
  bool Busy(const VariantEntry& variant) const;
  // The raster waits before it is begun (see Want).
  bool MustWait(const Raster& raster) const;
  static size_t JobBytes(const Raster& raster);
  void Unpark(Raster& raster);
  // Turns a finished job into the raster's texture; false while the job still runs.
  bool Finish(const std::string* file, Raster& raster);
  void ReleaseAll();
  void Evict();
  // Empties `pixels`; a large buffer is freed at the next EndFrame.
  void ReleasePixels(std::vector<std::uint8_t>& pixels);
  // A frame draws the raster.
  void Touch(Raster& raster) {
    raster.lastUsed = frame_;
    raster.drawn = true;
  }

  SDL_Renderer* renderer_;
  std::function<void()> beforeRelease_;
  std::unique_ptr<RasterPool> pool_;
  std::shared_ptr<RasterDiskCache> disk_;
  std::unordered_map<std::string, FileEntry> files_;
  // Rasters being made, with the file they belong to (for the log).
  struct InFlight {
    const std::string* file;
    Raster* raster;
  };
  std::vector<InFlight> inFlight_;
  // The file looked up last: a layer of stamps asks for the same file thousands of times a frame.
  const std::string* lastName_ = nullptr;
  FileEntry* lastFile_ = nullptr;
  glm::ivec2 screen_{0};
  unsigned generation_ = 0;
  unsigned clears_ = 0;
  long long frame_ = 1;
  long long rounds_ = 0;  // rounds of preparing ended
  long long rasterCount_ = 0;
  long long diskHits_ = 0;
  size_t bytes_ = 0;
  size_t uploaded_ = 0;  // bytes turned into textures this frame
  bool holdSizes_ = false;
  std::vector<std::vector<std::uint8_t>> released_;  // pixels uploaded this frame, freed at the next
};

}  // namespace engine

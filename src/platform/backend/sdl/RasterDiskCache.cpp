/*
 * Keeps rasterised SVG pixels on disk as one file per raster: a fixed header, then a run-length
 * packed payload. Store packs the pixels, writes a temporary file and renames it into place; Load
 * finds the file by a name hashed from the key, then checks header, checksum and key before
 * handing the pixels out. Preload reads the files listed by the previous run's RememberFirstFrame
 * on a few threads, and Load joins those threads before searching their results. preloadMutex_
 * guards the read-ahead results, while mutex_ guards the count of coming stores and the size
 * accounting that decides when Trim runs.
 */
#include "platform/backend/sdl/RasterDiskCache.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>
#include <thread>

#include <SDL2/SDL_image.h>

#include "platform/Log.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr char kMagic[8] = {'N', 'S', 'R', 'A', 'S', 'T', 'E', 'R'};
// Part of both the file name and the header. Raise it whenever Header or the packing changes:
// older files are then no longer looked up, and age out through Trim.
constexpr std::uint32_t kFormat = 1;

struct Header {
  char magic[8];
  std::uint32_t format;
  std::uint32_t rasteriser;  // SDL2_image's version: another rasteriser draws other pixels
  std::int32_t width, height;
  // In the order x, y, width, height; the last two give the pixel count the payload must unpack
  // to.
  std::int32_t region[4];
  std::uint64_t svgHash;  // a second hash of the text, beside the one in the file name
  std::uint64_t svgLength;
  std::uint32_t opaque;
  std::int32_t content[4];
  // Fills bytes 76 to 79, so that payloadBytes starts at 80, a multiple of eight, with no hidden
  // padding before it.
  std::uint32_t reserved;
  std::uint64_t payloadBytes;
  std::uint64_t payloadHash;
};
static_assert(sizeof(Header) == 96, "the header is written as it lies in memory");

// Passing an earlier result as `h` continues that hash, which is how PathOf runs several buffers
// into one value.
std::uint64_t Fnv(const void* data, size_t bytes, std::uint64_t h = 1469598103934665603ull) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < bytes; ++i) h = (h ^ p[i]) * 1099511628211ull;
  return h;
}

// A quick 64-bit hash of a long buffer, eight bytes at a step.
std::uint64_t WordHash(const std::uint8_t* data, size_t bytes) {
  // The length goes into the seed, so buffers that differ only in trailing zero bytes still start
  // from different states.
  std::uint64_t h = 0x243F6A8885A308D3ull ^ bytes;
  size_t i = 0;
  for (; i + 8 <= bytes; i += 8) {
    std::uint64_t w;
    std::memcpy(&w, data + i, 8);
    h = (h ^ w) * 0x100000001B3ull;
    // Multiplication carries changes only towards the high bits; the shift brings them back down
    // so they affect the low bits too.
    h ^= h >> 29;
  }
  // The tail that fills no whole word goes in byte by byte: 20 bytes make two words and four
  // single steps.
  for (; i < bytes; ++i) h = (h ^ data[i]) * 0x100000001B3ull;
  return h ^ (h >> 32);
}

// Asks the library loaded at run time, not the headers compiled against, so replacing the shared
// library also retires the entries. Major 1, minor 2, patch 3 gives 0x010203.
std::uint32_t RasteriserVersion() {
  const SDL_version* v = IMG_Linked_Version();
  return v ? (static_cast<std::uint32_t>(v->major) << 16) | (static_cast<std::uint32_t>(v->minor) << 8) | v->patch : 0;
}

}  // namespace

RasterDiskCache::RasterDiskCache(fs::path dir) : dir_(std::move(dir)) {}

// Needs a non-null key.svg. Text, dimensions and versions are chained into one hash, so a change
// in one of them normally leads to another file.
fs::path RasterDiskCache::PathOf(const Key& key) const {
  std::uint64_t h = Fnv(key.svg->data(), key.svg->size());
  const std::int32_t dims[6] = {key.size.x, key.size.y, key.region.x, key.region.y, key.region.z, key.region.w};
  h = Fnv(dims, sizeof dims, h);
  const std::uint32_t version[2] = {kFormat, RasteriserVersion()};
  h = Fnv(version, sizeof version, h);
  char name[32];
  // Zero-padded to 16 digits, so a name has exactly 23 characters; Preload's check of the list
  // relies on that length.
  std::snprintf(name, sizeof name, "%016llx.raster", static_cast<unsigned long long>(h));
  return dir_ / name;
}

// For example, the pixels A A A A B C become 0x80000004, A, 2, B, C: 20 bytes instead of 24.
// Unpack reverses it, and the two must change together.
void RasterDiskCache::Pack(const std::uint8_t* rgba, size_t pixels, std::vector<std::uint8_t>& out) {
  // Words of 32 bits: a count with the top bit set is a run of one pixel, otherwise that many
  // literal pixels follow.
  out.clear();
  out.reserve(pixels / 8 + 64);
  auto word = [&](std::uint32_t w) {
    const size_t at = out.size();
    out.resize(at + 4);
    std::memcpy(&out[at], &w, 4);
  };
  auto pixel = [&](size_t i) {
    std::uint32_t p;
    std::memcpy(&p, rgba + i * 4, 4);
    return p;
  };
  size_t i = 0;
  while (i < pixels) {
    size_t run = 1;
    while (i + run < pixels && run < 0x7FFFFFFFu && pixel(i + run) == pixel(i)) ++run;
    // A run costs eight bytes whatever its length. Two equal pixels cost the same as literals, so
    // a run starts to pay at three.
    if (run >= 3) {
      word(0x80000000u | static_cast<std::uint32_t>(run));
      word(pixel(i));
      i += run;
      continue;
    }
    // Literals up to the next run of three.
    size_t end = i + run;
    while (end < pixels && end - i < 0x7FFFFFFFu) {
      // Stops the literals where a run of three begins, leaving it to the outer loop. Within two
      // pixels of the end no such run fits, so the rest stays literal.
      if (end + 2 < pixels && pixel(end) == pixel(end + 1) && pixel(end) == pixel(end + 2)) break;
      ++end;
    }
    word(static_cast<std::uint32_t>(end - i));
    const size_t at = out.size();
    out.resize(at + (end - i) * 4);
    std::memcpy(&out[at], rgba + i * 4, (end - i) * 4);
    i = end;
  }
}

// Returns false on malformed input, possibly after writing part of `rgba`, which must have room
// for `pixels` * 4 bytes.
bool RasterDiskCache::Unpack(const std::uint8_t* data, size_t bytes, size_t pixels, std::uint8_t* rgba) {
  size_t at = 0, done = 0;
  while (at + 4 <= bytes && done < pixels) {
    std::uint32_t w;
    std::memcpy(&w, data + at, 4);
    at += 4;
    const size_t count = w & 0x7FFFFFFFu;
    // Checked before either branch writes, so a count cannot run past the end of `rgba`. Pack
    // emits no zero counts, so one means damage.
    if (count == 0 || count > pixels - done) return false;
    if (w & 0x80000000u) {
      if (at + 4 > bytes) return false;
      std::uint32_t p;
      std::memcpy(&p, data + at, 4);
      at += 4;
      auto* out = reinterpret_cast<std::uint32_t*>(rgba) + done;
      std::fill(out, out + count, p);
    } else {
      if (at + count * 4 > bytes) return false;
      std::memcpy(rgba + done * 4, data + at, count * 4);
      at += count * 4;
    }
    done += count;
  }
  // The data must fill the raster exactly and be used up exactly; a short payload or left-over
  // bytes both fail.
  return done == pixels && at == bytes;
}

struct RasterDiskCache::Read {
  // The bare file name, kept so Load can compare it with PathOf's cheaply before Matches hashes
  // the SVG text.
  std::string name;
  Header header{};
  Entry entry;
};

// The preload threads use this object, and destroying a std::thread that is still joinable ends
// the program, so they are joined first.
RasterDiskCache::~RasterDiskCache() { FinishPreload(); }

// Touches no members, so the preload threads can run it without a lock. Whether the entry belongs
// to a given key is left to Matches.
bool RasterDiskCache::ReadFile(const fs::path& path, Read& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  Header& h = out.header;
  if (!in.read(reinterpret_cast<char*>(&h), sizeof h)) return false;
  // The sides are limited to 16384 before they are multiplied, which keeps the pixel count at 2^28
  // or less and the sizes derived from it in range.
  if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 || h.format != kFormat || h.rasteriser != RasteriserVersion() ||
      h.region[2] <= 0 || h.region[3] <= 0 || h.region[2] > 1 << 14 || h.region[3] > 1 << 14) {
    return false;
  }
  const size_t pixels = static_cast<size_t>(h.region[2]) * static_cast<size_t>(h.region[3]);
  // Packing never needs more than eight bytes a pixel (a lone literal is a count and a pixel), so
  // a larger size is damage, refused before memory is allocated for it.
  if (h.payloadBytes > pixels * 8 + 16) return false;
  std::vector<std::uint8_t> payload(static_cast<size_t>(h.payloadBytes));
  // The peek requires the file to end right after the payload, so trailing bytes count as damage
  // too.
  if (!in.read(reinterpret_cast<char*>(payload.data()), static_cast<std::streamsize>(payload.size())) ||
      in.peek() != std::char_traits<char>::eof() || WordHash(payload.data(), payload.size()) != h.payloadHash) {
    return false;
  }
  out.entry.rgba.resize(pixels * 4);
  if (!Unpack(payload.data(), payload.size(), pixels, out.entry.rgba.data())) return false;
  out.entry.opaque = h.opaque != 0;
  out.entry.content = glm::ivec4(h.content[0], h.content[1], h.content[2], h.content[3]);
  out.name = path.filename().string();
  return true;
}

// Compares the full dimensions and a second hash of the text, so two keys whose file names collide
// are still told apart.
bool RasterDiskCache::Matches(const Read& read, const Key& key) const {
  const Header& h = read.header;
  return h.width == key.size.x && h.height == key.size.y && h.region[0] == key.region.x && h.region[1] == key.region.y &&
         h.region[2] == key.region.z && h.region[3] == key.region.w && h.svgLength == key.svg->size() &&
         h.svgHash == WordHash(reinterpret_cast<const std::uint8_t*>(key.svg->data()), key.svg->size());
}

void RasterDiskCache::Preload() {
  if (!Enabled()) return;
  std::ifstream list(dir_ / "first-frame.list");
  std::vector<std::string> names;
  for (std::string line; std::getline(list, line);) {
    // Names this cache wrote: hexadecimal digits and the extension, nothing that leaves the folder.
    if (line.size() == 23 && line.find_first_not_of("0123456789abcdef") == 16 && line.ends_with(".raster")) names.push_back(line);
  }
  if (names.empty()) return;
  const size_t threads = std::min<size_t>(names.size(), 3);
  for (size_t t = 0; t < threads; ++t) {
    // The names are captured by value because the threads outlive this call. Shares are
    // interleaved: with seven names and three threads, the first reads 0, 3 and 6, the second 1
    // and 4, the third 2 and 5.
    auto readShare = [this, names, t, threads] {
      for (size_t i = t; i < names.size(); i += threads) {
        auto read = std::make_unique<Read>();
        // A listed file that is gone or damaged is skipped here; Load deals with it if that raster
        // is asked for.
        if (!ReadFile(dir_ / names[i], *read)) continue;
        std::lock_guard<std::mutex> lock(preloadMutex_);
        preloaded_.push_back(std::move(read));
      }
    };
    try {
      preloaders_.emplace_back(readShare);
    } catch (const std::system_error&) {
      // No threads to spare: each entry is read when it is asked for.
      return;
    }
  }
}

void RasterDiskCache::FinishPreload() {
  std::vector<std::thread> threads;
  {
    std::lock_guard<std::mutex> lock(preloadMutex_);
    // Taken out under the lock but joined after its release: the readers need the same lock to
    // deliver their results, so joining while holding it would deadlock. A later call finds no
    // threads and returns at once.
    threads.swap(preloaders_);
  }
  for (std::thread& t : threads) t.join();
}

bool RasterDiskCache::Load(const Key& key, Entry& out) {
  if (!Enabled() || !key.svg) return false;
  const fs::path path = PathOf(key);
  // What was read ahead for this start, if it is this very raster.
  FinishPreload();
  {
    std::lock_guard<std::mutex> lock(preloadMutex_);
    for (auto it = preloaded_.begin(); it != preloaded_.end(); ++it) {
      if ((*it)->name != path.filename().string() || !Matches(**it, key)) continue;
      // The pixels are moved out and the record dropped, so a second Load of the same key goes to
      // the file.
      out = std::move((*it)->entry);
      preloaded_.erase(it);
      return true;
    }
  }
  Read read;
  const bool exists = fs::exists(path);
  // An ordinary miss ends here, leaving the removal below for files that exist but fail a check.
  if (!exists) return false;
  std::error_code ec;
  if (!ReadFile(path, read) || !Matches(read, key)) {
    // Stale or damaged: never used, and gone so it is stored afresh.
    fs::remove(path, ec);
    return false;
  }
  out = std::move(read.entry);
  // Recently used entries are the last to go when the directory is trimmed.
  fs::last_write_time(path, fs::file_time_type::clock::now(), ec);
  return true;
}

void RasterDiskCache::RememberFirstFrame(const std::vector<Key>& shown) {
  if (!Enabled()) return;
  {
    std::lock_guard<std::mutex> lock(preloadMutex_);
    preloaded_.clear();
  }
  std::error_code ec;
  fs::create_directories(dir_, ec);
  const fs::path list = dir_ / "first-frame.list";
  // The serial number gives each write its own temporary name, so concurrent writers in this
  // object do not share one.
  const fs::path temp = list.string() + ".tmp" + std::to_string(serial_++);
  {
    std::ofstream out(temp, std::ios::trunc);
    // Names are derived from the keys alone, so an entry need not be stored yet to be listed.
    for (const Key& key : shown) out << PathOf(key).filename().string() << "\n";
    if (!out) {
      out.close();
      fs::remove(temp, ec);
      return;
    }
  }
  fs::rename(temp, list, ec);
  if (ec) fs::remove(temp, ec);
}

void RasterDiskCache::StoreComing() {
  std::lock_guard<std::mutex> lock(mutex_);
  // Counted before the hand-over; otherwise WaitForStores could see zero while a raster is still
  // on its way to be written.
  ++storesComing_;
}

void RasterDiskCache::StoreDone() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    --storesComing_;
  }
  storesDone_.notify_all();
}

void RasterDiskCache::WaitForStores() {
  std::unique_lock<std::mutex> lock(mutex_);
  storesDone_.wait(lock, [this] { return storesComing_ <= 0; });
}

void RasterDiskCache::Store(const Key& key, const Entry& entry) {
  Store(key, entry.rgba.data(), entry.rgba.size(), entry.opaque, entry.content);
}

// Packing, hashing and file writing happen outside the lock, so stores on several threads only
// queue for the directory check and the accounting.
void RasterDiskCache::Store(const Key& key, const std::uint8_t* rgba, size_t bytes, bool opaque, glm::ivec4 content) {
  if (!Enabled() || !key.svg) return;
  const size_t pixels = static_cast<size_t>(key.region.z) * static_cast<size_t>(key.region.w);
  if (bytes != pixels * 4) return;
  std::vector<std::uint8_t> payload;
  Pack(rgba, pixels, payload);
  Header h{};
  std::memcpy(h.magic, kMagic, sizeof kMagic);
  h.format = kFormat;
  h.rasteriser = RasteriserVersion();
  h.width = key.size.x;
  h.height = key.size.y;
  h.region[0] = key.region.x;
  h.region[1] = key.region.y;
  h.region[2] = key.region.z;
  h.region[3] = key.region.w;
  h.svgHash = WordHash(reinterpret_cast<const std::uint8_t*>(key.svg->data()), key.svg->size());
  h.svgLength = key.svg->size();
  h.opaque = opaque ? 1u : 0u;
  for (int i = 0; i < 4; ++i) h.content[i] = content[i];
  h.payloadBytes = payload.size();
  h.payloadHash = WordHash(payload.data(), payload.size());

  std::error_code ec;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // The directory is made at the first store rather than at construction. A failure is logged
    // once, but each later store tries again.
    if (!created_) {
      fs::create_directories(dir_, ec);
      if (ec) {
        if (!reportedFailure_) Log::Write("Raster cache directory " + dir_.string() + " cannot be made (" + ec.message() + "); art is rasterised every start");
        reportedFailure_ = true;
        return;
      }
      created_ = true;
    }
  }
  const fs::path path = PathOf(key);
  // The suffix makes the extension ".tmp0" or similar, so Trim, which looks at ".raster" files
  // only, leaves unfinished writes alone.
  const fs::path temp = path.string() + ".tmp" + std::to_string(serial_++);
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&h), sizeof h);
    out.write(reinterpret_cast<const char*>(payload.data()), static_cast<std::streamsize>(payload.size()));
    if (!out) {
      out.close();
      fs::remove(temp, ec);
      return;
    }
  }
  fs::rename(temp, path, ec);
  if (ec) {
    fs::remove(temp, ec);
    return;
  }
  std::lock_guard<std::mutex> lock(mutex_);
  bytes_ += sizeof h + payload.size();
  // Until the directory has been measured, bytes_ knows only this run's stores, so the first
  // successful one always calls Trim to learn the real total.
  if (!sized_ || bytes_ > kBudgetBytes) Trim();
}

void RasterDiskCache::Trim() {
  // Called with the lock held: measures the directory and drops the oldest entries over budget.
  struct File {
    fs::path path;
    fs::file_time_type time;
    std::uintmax_t bytes;
  };
  std::vector<File> files;
  std::uintmax_t total = 0;
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator(dir_, ec)) {
    if (e.path().extension() != ".raster") continue;
    std::error_code fileEc;
    const std::uintmax_t bytes = e.file_size(fileEc);
    // A file whose size cannot be read, for instance because it has just vanished, is left out of
    // both the list and the total.
    if (fileEc) continue;
    files.push_back({e.path(), e.last_write_time(fileEc), bytes});
    total += bytes;
  }
  sized_ = true;
  if (total > kBudgetBytes) {
    std::sort(files.begin(), files.end(), [](const File& a, const File& b) { return a.time < b.time; });
    for (const File& f : files) {
      // Goes on down to three quarters of the budget, 144 of 192 MiB, so the next stores have room
      // before the directory must be walked again.
      if (total <= kBudgetBytes * 3 / 4) break;
      // Only a file really removed lowers the total, so bytes_ still counts those that could not
      // be deleted.
      if (fs::remove(f.path, ec)) total -= f.bytes;
    }
  }
  bytes_ = total;
}

}  // namespace engine

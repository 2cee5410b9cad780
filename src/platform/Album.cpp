#include "platform/Album.hpp"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cctype>
#include <fstream>
#include <system_error>

#include "platform/DeviceServices.hpp"
#include "platform/Log.hpp"

namespace engine {
namespace {

std::filesystem::path& DataDirectory() {
  static std::filesystem::path dir;
  return dir;
}

constexpr const char* kPrefix = "nail_salon_";

// Tells apart the files being written at the same time (shares finishing on worker threads).
std::atomic<unsigned>& PartCounter() {
  static std::atomic<unsigned> counter{0};
  return counter;
}
// A picture this large is not one of ours; reading it would only stall the frame.
constexpr std::uintmax_t kMaxPictureBytes = 64u * 1024u * 1024u;

std::string TwoDigits(int v) {
  std::string digits = std::to_string(v);
  if (v >= 0 && v < 10) digits.insert(digits.begin(), '0');
  return digits;
}

// Why a file could not be written, in the player's words.
std::string WriteFailure(int error, const std::filesystem::path& dir) {
  switch (error) {
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
      return "Your picture was not saved: there is not enough free space on this device.";
    case EACCES:
    case EPERM:
    case EROFS:
      return "Your picture was not saved: the album folder " + dir.string() + " cannot be written.";
    case ENOTDIR:
      return "Your picture was not saved: the album folder " + dir.string() + " is not a folder.";
    default:
      return std::string("Your picture was not saved: ") + std::strerror(error) + ".";
  }
}

// Writes `bytes` to a file that must not exist yet. Returns 0, EEXIST when the name is taken, or
// the error of the write; a file left half written is removed again.
int WriteNewFile(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
  // "x": created here or not at all, so an existing picture is never written over.
  std::FILE* out = std::fopen(file.c_str(), "wbx");
  if (!out) return errno ? errno : EIO;
  int error = 0;
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size()) error = errno ? errno : EIO;
  if (!error && std::fflush(out) != 0) error = errno ? errno : EIO;
  // The picture is on the disk before the player is told it was saved.
  if (!error && fsync(fileno(out)) != 0 && errno != EINVAL) error = errno;
  if (std::fclose(out) != 0 && !error) error = errno ? errno : EIO;
  if (error) {
    std::error_code ec;
    std::filesystem::remove(file, ec);
  }
  return error;
}

bool ReadFileBytes(const std::filesystem::path& file, std::vector<std::uint8_t>& bytes, std::uintmax_t limit) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec || size > limit) return false;
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  bytes.resize(static_cast<std::size_t>(size));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
  return static_cast<std::uintmax_t>(in.gcount()) == size;
}

bool ReadHeader(const std::filesystem::path& file, int& width, int& height) {
  std::ifstream in(file, std::ios::binary);
  std::uint8_t head[24] = {};
  if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
  return PngHeaderSize(head, width, height);
}

}  // namespace

void Album::SetDataDirectory(const std::filesystem::path& dir) { DataDirectory() = dir; }

std::filesystem::path Album::Directory() {
  return DataDirectory().empty() ? std::filesystem::path() : DataDirectory() / kFolder;
}

std::string Album::NameFor(const LocalDateTime& when, int count) {
  // Appended piece by piece: `"..." + std::string` trips a false overlap warning in optimised builds.
  std::string name = kPrefix;
  name += std::to_string(when.year);
  name += TwoDigits(when.month);
  name += TwoDigits(when.day);
  name += '_';
  name += TwoDigits(when.hour);
  name += TwoDigits(when.minute);
  name += TwoDigits(when.second);
  if (count > 1) {
    name += '_';
    name += std::to_string(count);
  }
  return name;
}

std::optional<std::pair<std::string, int>> Album::ParseName(const std::string& name) {
  const std::string prefix = kPrefix;
  if (name.rfind(prefix, 0) != 0) return std::nullopt;
  const std::string rest = name.substr(prefix.size());
  // YYYYMMDD_HHMMSS, optionally _N.
  if (rest.size() < 15 || rest[8] != '_') return std::nullopt;
  for (std::size_t i = 0; i < 15; ++i) {
    if (i != 8 && !std::isdigit(static_cast<unsigned char>(rest[i]))) return std::nullopt;
  }
  int count = 1;
  if (rest.size() > 15) {
    if (rest[15] != '_' || rest.size() == 16 || rest.size() > 20) return std::nullopt;
    count = 0;
    for (std::size_t i = 16; i < rest.size(); ++i) {
      if (!std::isdigit(static_cast<unsigned char>(rest[i]))) return std::nullopt;
      count = count * 10 + (rest[i] - '0');
    }
    if (count < 2) return std::nullopt;
  }
  return std::make_pair(rest.substr(0, 15), count);
}

Album::SaveResult Album::Save(std::span<const std::uint8_t> png, const LocalDateTime& when,
                              const std::vector<std::pair<std::string, std::string>>& texts) {
  const std::filesystem::path dir = Directory();
  if (dir.empty()) return {{}, "Your picture was not saved: this device has no folder for the album."};
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec || !std::filesystem::is_directory(dir, ec)) {
    return {{}, WriteFailure(ec && ec.value() != EEXIST ? ec.value() : ENOTDIR, dir)};
  }
  std::vector<std::uint8_t> withTexts;
  if (!texts.empty()) {
    withTexts = AddPngText(png, texts);
    if (withTexts.empty()) return {{}, "Your picture was not saved: the picture could not be made."};
    png = withTexts;
  }
  // Written whole under a name of its own first, then given its album name in one step that
  // never replaces a file: a picture cut short (a full disk, the game quitting) never shows up
  // half written, and two pictures of one second both keep theirs.
  std::string partName = ".";
  partName += NameFor(when, 1);
  partName += '-';
  partName += std::to_string(getpid());
  partName += '-';
  partName += std::to_string(++PartCounter());
  partName += ".part";
  const std::filesystem::path part = dir / partName;
  if (const int error = WriteNewFile(part, png)) return {{}, WriteFailure(error, dir)};
  bool linked = true;
  for (int count = 1; count <= kMaxPerSecond; ++count) {
    const std::filesystem::path file = dir / (NameFor(when, count) + ".png");
    if (linked) {
      if (link(part.c_str(), file.c_str()) == 0) {
        std::filesystem::remove(part, ec);
        return {file, {}};
      }
      if (errno == EEXIST) continue;
      const int error = errno;
      // A file system without links (a memory card's): each name is tried by creating it.
      if (error != EPERM && error != EOPNOTSUPP && error != ENOSYS && error != EXDEV && error != EMLINK) {
        std::filesystem::remove(part, ec);
        return {{}, WriteFailure(error, dir)};
      }
      linked = false;
      std::filesystem::remove(part, ec);
    }
    const int error = WriteNewFile(file, png);
    if (error == EEXIST) continue;
    if (error) return {{}, WriteFailure(error, dir)};
    return {file, {}};
  }
  std::filesystem::remove(part, ec);
  return {{}, "Your picture was not saved: too many pictures were taken in one second."};
}

std::vector<Album::Picture> Album::List() {
  std::vector<Picture> pictures;
  const std::filesystem::path dir = Directory();
  std::error_code ec;
  if (dir.empty() || !std::filesystem::is_directory(dir, ec)) return pictures;
  for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code fileError;
    if (!it->is_regular_file(fileError) || it->path().extension() != ".png") continue;
    Picture picture;
    picture.file = it->path();
    picture.name = it->path().stem().string();
    if (!ReadHeader(picture.file, picture.width, picture.height)) continue;
    pictures.push_back(std::move(picture));
  }
  // The album's own names sort by when they were taken; anything else goes last, by name.
  std::sort(pictures.begin(), pictures.end(), [](const Picture& a, const Picture& b) {
    const auto ka = ParseName(a.name);
    const auto kb = ParseName(b.name);
    if (ka && kb) return *ka > *kb;
    if (ka != kb) return ka.has_value();
    return a.name > b.name;
  });
  return pictures;
}

std::optional<std::filesystem::path> Album::Thumbnail(const Picture& picture) {
  const std::filesystem::path thumb = picture.file.parent_path() / kThumbFolder / (picture.name + ".png");
  std::error_code ec;
  if (std::filesystem::is_regular_file(thumb, ec)) return thumb;
  return std::nullopt;
}

bool Album::MakeThumbnail(const Picture& picture, std::string& error) {
  if (Thumbnail(picture)) return true;
  std::vector<std::uint8_t> bytes;
  if (!ReadFileBytes(picture.file, bytes, kMaxPictureBytes)) {
    error = "the picture " + picture.file.filename().string() + " cannot be read";
    return false;
  }
  std::vector<std::uint8_t> rgba;
  int width = 0, height = 0;
  std::string why;
  if (!DecodePng(bytes, rgba, width, height, why)) {
    error = "the picture " + picture.file.filename().string() + " cannot be shown: " + why;
    return false;
  }
  const int thumbWidth = std::min(kThumbWidth, width);
  const int thumbHeight = std::max(1, (height * thumbWidth + width / 2) / width);
  const std::vector<std::uint8_t> small = ShrinkRgba(rgba, width, height, thumbWidth, thumbHeight);
  const std::vector<std::uint8_t> png = EncodePng(small, thumbWidth, thumbHeight);
  if (png.empty()) {
    error = "the small copy of " + picture.file.filename().string() + " could not be made";
    return false;
  }
  const std::filesystem::path folder = picture.file.parent_path() / kThumbFolder;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  // Written aside and renamed, so the renderer never reads half a thumbnail.
  const std::filesystem::path part = folder / (picture.name + ".part");
  std::filesystem::remove(part, ec);
  if (const int failure = WriteNewFile(part, png)) {
    error = WriteFailure(failure, folder);
    return false;
  }
  std::filesystem::rename(part, folder / (picture.name + ".png"), ec);
  if (ec) {
    std::filesystem::remove(part, ec);
    error = "the small copy of " + picture.file.filename().string() + " could not be kept";
    return false;
  }
  return true;
}

std::vector<std::pair<std::string, std::string>> Album::Texts(const Picture& picture) {
  std::vector<std::uint8_t> bytes;
  if (!ReadFileBytes(picture.file, bytes, kMaxPictureBytes)) return {};
  return ReadPngText(bytes);
}

}  // namespace engine

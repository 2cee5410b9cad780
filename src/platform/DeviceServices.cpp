/*
 * Turns bytes into Base64 text and back, makes, reads, labels and shrinks pictures in memory, and
 * hands web addresses to a replaceable opener. PngHeaderSize is the gate for the functions that
 * take a PNG: DecodePng, AddPngText and ReadPngText give up when it refuses the first bytes.
 * EncodePng works the other way, letting SDL_image write through a custom SDL stream into a
 * vector. OpenUrl passes on an address only after IsOpenableUrl accepts it, and the opener it
 * calls is one value for the whole process, which SetUrlOpener swaps.
 */
#include "platform/DeviceServices.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/Engine.hpp"
#include "platform/Log.hpp"

namespace engine {

std::string Base64Encode(std::span<const std::uint8_t> bytes) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  // Every started group of three bytes becomes four characters, so 4 bytes reserve (4 + 2) / 3 * 4
  // = 8.
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    // Three bytes form 24 bits, cut into four 6-bit indexes: 77, 97, 110 give 19, 22, 5, 46, which
    // is "TWFu".
    const std::uint32_t v = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += kAlphabet[v & 63];
  }
  const std::size_t rest = bytes.size() - i;
  if (rest > 0) {
    // One or two leftover bytes are filled up with zero bits: a lone 77 gives the indexes 19 and
    // 16, then two padding signs, "TQ==".
    std::uint32_t v = bytes[i] << 16;
    if (rest == 2) v |= bytes[i + 1] << 8;
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

std::string Base64Encode(std::string_view bytes) {
  return Base64Encode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

bool Base64Decode(std::string_view text, std::vector<std::uint8_t>& bytes) {
  bytes.clear();
  // Empty text passes this test and decodes to no bytes with a true result.
  if (text.size() % 4 != 0) return false;
  auto value = [](char c) -> int {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
  };
  bytes.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    int v[4];
    int padding = 0;
    for (int k = 0; k < 4; ++k) {
      const char c = text[i + static_cast<std::size_t>(k)];
      // Padding only closes the text: "=" in the last two places of the last group.
      if (c == '=' && last && k >= 2) {
        v[k] = 0;
        ++padding;
        continue;
      }
      // Once padding has begun, a further character is an error, so "TQ=A" fails; a "=" anywhere
      // else fails because value() does not know it.
      if (padding > 0) v[k] = -1; else v[k] = value(c);
      if (v[k] < 0) {
        bytes.clear();
        return false;
      }
    }
    const std::uint32_t n = (static_cast<std::uint32_t>(v[0]) << 18) | (static_cast<std::uint32_t>(v[1]) << 12) |
                            (static_cast<std::uint32_t>(v[2]) << 6) | static_cast<std::uint32_t>(v[3]);
    bytes.push_back(static_cast<std::uint8_t>(n >> 16));
    // Each "=" takes one byte off the group: "TQ==" makes n 0x4D0000 and yields only the byte 77.
    if (padding < 2) bytes.push_back(static_cast<std::uint8_t>(n >> 8));
    if (padding < 1) bytes.push_back(static_cast<std::uint8_t>(n));
  }
  return true;
}

namespace {

// An SDL stream that appends whatever is written to a byte vector, so the PNG never touches disk.
struct GrowingBuffer {
  // Borrowed from EncodePng, which keeps both the vector and this struct alive until the stream is
  // closed.
  std::vector<std::uint8_t>* bytes;
  Sint64 position = 0;
};

size_t SDLCALL WriteToBuffer(SDL_RWops* ops, const void* data, size_t size, size_t count) {
  auto* buffer = static_cast<GrowingBuffer*>(ops->hidden.unknown.data1);
  const size_t total = size * count;
  const auto end = static_cast<std::size_t>(buffer->position) + total;
  // The vector only grows: a write after a seek backwards replaces bytes in place, and a gap left
  // by a seek past the end is filled with zeros.
  if (buffer->bytes->size() < end) buffer->bytes->resize(end);
  std::copy_n(static_cast<const std::uint8_t*>(data), total, buffer->bytes->begin() + buffer->position);
  buffer->position = static_cast<Sint64>(end);
  return count;
}

Sint64 SDLCALL SeekBuffer(SDL_RWops* ops, Sint64 offset, int whence) {
  auto* buffer = static_cast<GrowingBuffer*>(ops->hidden.unknown.data1);
  Sint64 base = 0;
  if (whence == RW_SEEK_CUR) base = buffer->position;
  if (whence == RW_SEEK_END) base = static_cast<Sint64>(buffer->bytes->size());
  // A target before the start is refused and the position stays where it was. RW_SEEK_SET needs no
  // case of its own, as base is already 0.
  if (base + offset < 0) return -1;
  buffer->position = base + offset;
  return buffer->position;
}

Sint64 SDLCALL SizeOfBuffer(SDL_RWops* ops) {
  return static_cast<Sint64>(static_cast<GrowingBuffer*>(ops->hidden.unknown.data1)->bytes->size());
}

size_t SDLCALL ReadNothing(SDL_RWops*, void*, size_t, size_t) { return 0; }

// Frees only the SDL_RWops from SDL_AllocRW; the bytes written stay with EncodePng.
int SDLCALL CloseBuffer(SDL_RWops* ops) {
  SDL_FreeRW(ops);
  return 0;
}

bool SystemOpener(const std::string& address) {
  if (SDL_OpenURL(address.c_str()) != 0) {
    Log::Write("Could not open " + address + ": " + SDL_GetError());
    return false;
  }
  return true;
}

// The static is made on first use, and returning a reference lets SetUrlOpener replace it in
// place.
UrlOpener& Opener() {
  static UrlOpener opener = SystemOpener;
  return opener;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    // Only the text is lowered, so the prefix must be given in lower case. The cast matters
    // because std::tolower is undefined for negative char values.
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(std::span<const std::uint8_t> rgba, int width, int height) {
  // The product is worked out in size_t, because width comes first and is cast, so large sizes do
  // not overflow int.
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4) {
    Log::Write("Cannot encode a PNG of " + std::to_string(width) + "x" + std::to_string(height) + " from " +
               std::to_string(rgba.size()) + " bytes");
    return {};
  }
  // SDL only reads the pixels; the surface borrows them.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height, 32,
                                                            width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    Log::Write(std::string("Cannot encode a PNG: ") + SDL_GetError());
    return {};
  }
  std::vector<std::uint8_t> bytes;
  GrowingBuffer buffer{&bytes};
  SDL_RWops* ops = SDL_AllocRW();
  if (!ops) {
    SDL_FreeSurface(surface);
    Log::Write(std::string("Cannot encode a PNG: ") + SDL_GetError());
    return {};
  }
  ops->type = SDL_RWOPS_UNKNOWN;
  ops->size = SizeOfBuffer;
  ops->seek = SeekBuffer;
  ops->read = ReadNothing;
  ops->write = WriteToBuffer;
  ops->close = CloseBuffer;
  ops->hidden.unknown.data1 = &buffer;
  // The final 1 makes SDL_image close the stream, which runs CloseBuffer and frees ops; ops must
  // not be used or freed after this call.
  const int result = IMG_SavePNG_RW(surface, ops, 1);
  SDL_FreeSurface(surface);
  if (result != 0) {
    Log::Write(std::string("Encoding a PNG failed: ") + IMG_GetError());
    return {};
  }
  return bytes;
}

bool DecodePng(std::span<const std::uint8_t> png, std::vector<std::uint8_t>& rgba, int& width, int& height,
               std::string& error) {
  // The outputs are cleared first, so a failure leaves no pixels and a size of 0x0 rather than old
  // values.
  rgba.clear();
  width = height = 0;
  int headerWidth = 0, headerHeight = 0;
  if (!PngHeaderSize(png, headerWidth, headerHeight)) {
    error = "not a PNG picture";
    return false;
  }
  SDL_RWops* ops = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
  if (!ops) {
    error = SDL_GetError();
    return false;
  }
  // The 1 hands ops over to SDL_image, which closes it whether or not loading succeeds.
  SDL_Surface* loaded = IMG_LoadTyped_RW(ops, 1, "PNG");
  if (!loaded) {
    error = std::string("the picture cannot be read (") + IMG_GetError() + ")";
    return false;
  }
  // A PNG may be stored as palette, grey or RGB; RGBA32 means the bytes R, G, B, A in memory order
  // on any machine.
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!converted) {
    error = std::string("the picture cannot be converted (") + SDL_GetError() + ")";
    return false;
  }
  width = converted->w;
  height = converted->h;
  rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u);
  const auto* pixels = static_cast<const std::uint8_t*>(converted->pixels);
  for (int y = 0; y < height; ++y) {
    // A surface row may be longer than its pixels, so the source advances by pitch while the
    // output rows are packed at width * 4.
    std::copy_n(pixels + static_cast<std::ptrdiff_t>(y) * converted->pitch, static_cast<std::size_t>(width) * 4u,
                rgba.begin() + static_cast<std::ptrdiff_t>(y) * width * 4);
  }
  SDL_FreeSurface(converted);
  return true;
}

namespace {

constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

std::uint32_t ReadBigEndian(const std::uint8_t* p) {
  return (static_cast<std::uint32_t>(p[0]) << 24) | (static_cast<std::uint32_t>(p[1]) << 16) |
         (static_cast<std::uint32_t>(p[2]) << 8) | static_cast<std::uint32_t>(p[3]);
}

void AppendBigEndian(std::vector<std::uint8_t>& out, std::uint32_t v) {
  // Most significant byte first, as PNG stores its numbers: 13 becomes 0, 0, 0, 13.
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// The CRC-32 every PNG chunk ends with, over its type and data.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0xFFFFFFFFu) {
  // Built once, on the first call: each entry is one byte value taken through eight single-bit
  // steps, so the loop below handles a whole byte per lookup.
  static const auto table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFFu] ^ (crc >> 8);
  // The result is not yet inverted; the caller applies the closing XOR with 0xFFFFFFFF.
  return crc;
}

}  // namespace

bool PngHeaderSize(std::span<const std::uint8_t> head, int& width, int& height) {
  // 24 bytes cover the signature (8), the chunk's length (4) and type (4), the width (4) and the
  // height (4), so the reads below stay in bounds.
  if (head.size() < 24 || !std::equal(std::begin(kPngSignature), std::end(kPngSignature), head.begin())) return false;
  if (ReadBigEndian(head.data() + 8) != 13 || std::string_view(reinterpret_cast<const char*>(head.data() + 12), 4) != "IHDR") {
    return false;
  }
  const std::uint32_t w = ReadBigEndian(head.data() + 16);
  const std::uint32_t h = ReadBigEndian(head.data() + 20);
  // The format allows up to 2^31 - 1; nothing this game shows comes near 1 << 16.
  if (w == 0 || h == 0 || w > (1u << 16) || h > (1u << 16)) return false;
  // Written only on success; the limit above means both values fit an int.
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

std::vector<std::uint8_t> AddPngText(std::span<const std::uint8_t> png,
                                     const std::vector<std::pair<std::string, std::string>>& texts) {
  int w = 0, h = 0;
  // The signature (8) and the whole IHDR chunk (4 + 4 + 13 + 4) come first.
  constexpr std::size_t kAfterHeader = 33;
  if (!PngHeaderSize(png, w, h) || png.size() < kAfterHeader) return {};
  std::vector<std::uint8_t> out(png.begin(), png.begin() + kAfterHeader);
  for (const auto& [keyword, text] : texts) {
    // An entry with an unusable keyword is skipped, and the other texts are still added.
    if (keyword.empty() || keyword.size() > 79) continue;
    std::vector<std::uint8_t> chunk = {'t', 'E', 'X', 't'};
    chunk.insert(chunk.end(), keyword.begin(), keyword.end());
    chunk.push_back(0);
    // A zero byte would end the text early: the text stops where one would be.
    chunk.insert(chunk.end(), text.begin(), std::find(text.begin(), text.end(), '\0'));
    // The length field counts the data without the four type bytes: "Title" with "Hi" is 5 + 1 + 2
    // = 8, while chunk holds 12 bytes.
    AppendBigEndian(out, static_cast<std::uint32_t>(chunk.size() - 4));
    out.insert(out.end(), chunk.begin(), chunk.end());
    // The checksum covers the type and data but not the length, which is why chunk is built apart
    // from out.
    AppendBigEndian(out, Crc32(chunk.data(), chunk.size()) ^ 0xFFFFFFFFu);
  }
  out.insert(out.end(), png.begin() + kAfterHeader, png.end());
  return out;
}

std::vector<std::pair<std::string, std::string>> ReadPngText(std::span<const std::uint8_t> png) {
  std::vector<std::pair<std::string, std::string>> texts;
  int w = 0, h = 0;
  if (!PngHeaderSize(png, w, h)) return texts;
  std::size_t at = 8;
  // 12 is the cost of an empty chunk: length, type and checksum, 4 bytes each.
  while (at + 12 <= png.size()) {
    const std::uint32_t length = ReadBigEndian(png.data() + at);
    // Subtracting from the size, which the loop condition keeps from going below zero, avoids the
    // overflow that adding an untested length could cause.
    if (length > png.size() - at - 12) break;
    const std::string_view type(reinterpret_cast<const char*>(png.data() + at + 4), 4);
    if (type == "tEXt") {
      const std::string_view data(reinterpret_cast<const char*>(png.data() + at + 8), length);
      const std::size_t zero = data.find('\0');
      if (zero != std::string_view::npos) texts.emplace_back(std::string(data.substr(0, zero)), std::string(data.substr(zero + 1)));
    }
    // The walk ends at the pixel data, so text chunks stored after it are not returned; those from
    // AddPngText sit right behind the header and are found.
    if (type == "IDAT" || type == "IEND") break;
    at += 12 + length;
  }
  return texts;
}

std::vector<std::uint8_t> ShrinkRgba(std::span<const std::uint8_t> rgba, int width, int height, int outWidth,
                                     int outHeight) {
  if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u) {
    return {};
  }
  // Clamping to the source size means a picture is never enlarged; asking for more returns that
  // side unchanged.
  outWidth = std::clamp(outWidth, 1, width);
  outHeight = std::clamp(outHeight, 1, height);
  std::vector<std::uint8_t> out(static_cast<std::size_t>(outWidth) * static_cast<std::size_t>(outHeight) * 4u);
  for (int oy = 0; oy < outHeight; ++oy) {
    // Neighbouring bands share their border, so no source row is skipped or counted twice: 5 rows
    // into 2 gives rows 0-1 and 2-4. Columns work the same way.
    const int y0 = oy * height / outHeight;
    const int y1 = std::max(y0 + 1, (oy + 1) * height / outHeight);
    for (int ox = 0; ox < outWidth; ++ox) {
      const int x0 = ox * width / outWidth;
      const int x1 = std::max(x0 + 1, (ox + 1) * width / outWidth);
      std::uint64_t sum[4] = {0, 0, 0, 0};
      for (int y = y0; y < y1; ++y) {
        const std::uint8_t* row = rgba.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x0)) * 4u;
        for (int x = x0; x < x1; ++x, row += 4) {
          for (int c = 0; c < 4; ++c) sum[c] += row[c];
        }
      }
      const std::uint64_t count = static_cast<std::uint64_t>(x1 - x0) * static_cast<std::uint64_t>(y1 - y0);
      std::uint8_t* px = out.data() + (static_cast<std::size_t>(oy) * static_cast<std::size_t>(outWidth) + static_cast<std::size_t>(ox)) * 4u;
      // Adding half the count rounds to the nearest value instead of down: a sum of 5 over 2
      // pixels gives 3. Alpha is averaged like the colours, without weighting them.
      for (int c = 0; c < 4; ++c) px[c] = static_cast<std::uint8_t>((sum[c] + count / 2) / count);
    }
  }
  return out;
}

bool IsOpenableUrl(std::string_view address) {
  std::size_t schemeLength = 0;
  if (StartsWithNoCase(address, "https://")) {
    schemeLength = 8;
  } else if (StartsWithNoCase(address, "http://")) {
    schemeLength = 7;
  } else {
    return false;
  }
  // Spaces and control characters have no place in an address and can smuggle in a second one.
  for (char c : address) {
    const auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7F) return false;
  }
  const std::string_view rest = address.substr(schemeLength);
  const std::size_t hostEnd = rest.find_first_of("/?#");
  // With no "/", "?" or "#" hostEnd is npos, and substr then takes all that remains. A slash
  // straight after the scheme leaves an empty host, which is refused.
  const std::string_view host = rest.substr(0, hostEnd);
  return !host.empty() && host.find('@') != 0;
}

bool OpenUrl(std::string_view address) {
  if (!IsOpenableUrl(address)) {
    std::string shown;
    // At most 200 characters are logged, with unprintable ones shown as "?", so a refused address
    // cannot break the log line or flood it.
    for (char c : address.substr(0, 200)) shown += std::isprint(static_cast<unsigned char>(c)) ? c : '?';
    Log::Write("Refused to open the address '" + shown + "': only http and https addresses are opened");
    return false;
  }
  UrlOpener& opener = Opener();
  return opener(std::string(address));
}

UrlOpener SetUrlOpener(UrlOpener opener) {
  UrlOpener previous = std::move(Opener());
  // An empty function is swapped for SystemOpener, so OpenUrl always has something to call;
  // calling an empty std::function would throw. Passing the returned opener back in restores the
  // earlier state.
  Opener() = opener ? std::move(opener) : UrlOpener(SystemOpener);
  return previous;
}

void Quit() {
  // With no current engine the request is only logged; it is not kept for an engine started later.
  if (Engine* e = Engine::Current()) {
    e->Quit();
  } else {
    Log::Write("Quit was asked for with no engine running");
  }
}

}  // namespace engine

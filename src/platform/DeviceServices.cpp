#include "platform/DeviceServices.hpp"

#include <algorithm>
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
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const std::uint32_t v = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += kAlphabet[v & 63];
  }
  const std::size_t rest = bytes.size() - i;
  if (rest > 0) {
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

namespace {

// An SDL stream that appends whatever is written to a byte vector, so the PNG never touches disk.
struct GrowingBuffer {
  std::vector<std::uint8_t>* bytes;
  Sint64 position = 0;
};

size_t SDLCALL WriteToBuffer(SDL_RWops* ops, const void* data, size_t size, size_t count) {
  auto* buffer = static_cast<GrowingBuffer*>(ops->hidden.unknown.data1);
  const size_t total = size * count;
  const auto end = static_cast<std::size_t>(buffer->position) + total;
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
  if (base + offset < 0) return -1;
  buffer->position = base + offset;
  return buffer->position;
}

Sint64 SDLCALL SizeOfBuffer(SDL_RWops* ops) {
  return static_cast<Sint64>(static_cast<GrowingBuffer*>(ops->hidden.unknown.data1)->bytes->size());
}

size_t SDLCALL ReadNothing(SDL_RWops*, void*, size_t, size_t) { return 0; }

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

UrlOpener& Opener() {
  static UrlOpener opener = SystemOpener;
  return opener;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(std::span<const std::uint8_t> rgba, int width, int height) {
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
  const int result = IMG_SavePNG_RW(surface, ops, 1);
  SDL_FreeSurface(surface);
  if (result != 0) {
    Log::Write(std::string("Encoding a PNG failed: ") + IMG_GetError());
    return {};
  }
  return bytes;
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
  const std::string_view host = rest.substr(0, hostEnd);
  return !host.empty() && host.find('@') != 0;
}

bool OpenUrl(std::string_view address) {
  if (!IsOpenableUrl(address)) {
    std::string shown;
    for (char c : address.substr(0, 200)) shown += std::isprint(static_cast<unsigned char>(c)) ? c : '?';
    Log::Write("Refused to open the address '" + shown + "': only http and https addresses are opened");
    return false;
  }
  UrlOpener& opener = Opener();
  return opener(std::string(address));
}

UrlOpener SetUrlOpener(UrlOpener opener) {
  UrlOpener previous = std::move(Opener());
  Opener() = opener ? std::move(opener) : UrlOpener(SystemOpener);
  return previous;
}

void Quit() {
  if (Engine* e = Engine::Current()) {
    e->Quit();
  } else {
    Log::Write("Quit was asked for with no engine running");
  }
}

}  // namespace engine

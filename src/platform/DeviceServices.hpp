#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Small services of the device: encodings for sharing and saving, opening an address in the
// browser, quitting.

// Standard Base64 with padding (the alphabet A–Z a–z 0–9 + /).
std::string Base64Encode(std::span<const std::uint8_t> bytes);
std::string Base64Encode(std::string_view bytes);
// The bytes of standard Base64 text with padding. False for anything else (a character outside
// the alphabet, a length that is not a multiple of 4, padding in the middle); `bytes` is then
// left empty.
bool Base64Decode(std::string_view text, std::vector<std::uint8_t>& bytes);

// A PNG file in memory from `width` × `height` RGBA pixels, 8 bits each, rows top to bottom
// (`rgba` holds width × height × 4 bytes). Empty, with one log line, for a size that does not
// match or when encoding fails.
std::vector<std::uint8_t> EncodePng(std::span<const std::uint8_t> rgba, int width, int height);
// The RGBA pixels (rows top to bottom) of a PNG file in memory. False, with `error` set, when the
// bytes are not a PNG that can be read.
bool DecodePng(std::span<const std::uint8_t> png, std::vector<std::uint8_t>& rgba, int& width, int& height,
               std::string& error);
// The width and height a PNG's header gives (the signature and the IHDR chunk, the first 24
// bytes); false for anything that does not start like a PNG.
bool PngHeaderSize(std::span<const std::uint8_t> head, int& width, int& height);
// `png` with text chunks added after its header (tEXt: keyword, a zero byte, the text; Latin-1,
// keywords of 1 to 79 characters). Empty when `png` is not a PNG.
std::vector<std::uint8_t> AddPngText(std::span<const std::uint8_t> png,
                                     const std::vector<std::pair<std::string, std::string>>& texts);
// The tEXt chunks of a PNG, keyword → text, in file order; empty for anything else.
std::vector<std::pair<std::string, std::string>> ReadPngText(std::span<const std::uint8_t> png);
// Averages `rgba` (width × height) down to `outWidth` × `outHeight` (each at least 1 and at most
// the source's size), every output pixel the mean of the source area it covers.
std::vector<std::uint8_t> ShrinkRgba(std::span<const std::uint8_t> rgba, int width, int height, int outWidth,
                                     int outHeight);

// Only http:// and https:// addresses (scheme in any case) with a host and no spaces or control
// characters can be opened; everything else (javascript:, file:, empty) is refused.
bool IsOpenableUrl(std::string_view address);
// Opens `address` in the device's browser. Returns false, with one log line, when the address
// is refused or the opener fails.
bool OpenUrl(std::string_view address);
// Replaces what OpenUrl calls for an accepted address (tests: no browser is launched). An empty
// function restores the system opener. Returns the previous opener.
using UrlOpener = std::function<bool(const std::string& address)>;
UrlOpener SetUrlOpener(UrlOpener opener);

// Ends the run at the end of the current frame (the normal end of the loop).
void Quit();

}  // namespace engine

#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Small services of the device: encodings for sharing and saving, opening an address in the
// browser, quitting.

// Standard Base64 with padding (the alphabet A–Z a–z 0–9 + /).
std::string Base64Encode(std::span<const std::uint8_t> bytes);
std::string Base64Encode(std::string_view bytes);

// A PNG file in memory from `width` × `height` RGBA pixels, 8 bits each, rows top to bottom
// (`rgba` holds width × height × 4 bytes). Empty, with one log line, for a size that does not
// match or when encoding fails.
std::vector<std::uint8_t> EncodePng(std::span<const std::uint8_t> rgba, int width, int height);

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

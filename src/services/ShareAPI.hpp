#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A picture read from the screen: RGBA rows, top row first. The share treats it as RGB (alpha
// is ignored and written opaque).
struct Texture2D {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

// What the share part of the native plugin did with a picture.
struct ShareResult {
  bool ok = false;
  // Where the picture went (the album file here).
  std::string where;
  // Why it failed, in the player's words.
  std::string error;
};

// The game's bridge to the share part of the native plugin.
class ShareAPI {
 public:
  static constexpr const char* kShareClass = "tamsorin.nativeactivity.NativeShare";

  // Encodes the texture as PNG, the bytes as Base64, and hands title, message and picture to the
  // plugin's "shareImage". The plugin's handle is released afterwards, also when the call fails;
  // a failure is passed on in the result.
  static ShareResult ShareImage(const std::string& title, const std::string& message, const Texture2D& texture);
};

#pragma once

#include <glm/glm.hpp>

namespace engine {

// Linear RGBA in 0..1, the colour of sprites, texts, UI images and particles.
using Color = glm::vec4;

inline constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color kClear{0.0f, 0.0f, 0.0f, 0.0f};

// 0xRRGGBB or 0xRRGGBBAA literal → Color.
constexpr Color ColorFromHex(unsigned hex, bool hasAlpha = false) {
  if (!hasAlpha) hex = (hex << 8) | 0xFFu;
  return Color(static_cast<float>((hex >> 24) & 0xFFu) / 255.0f, static_cast<float>((hex >> 16) & 0xFFu) / 255.0f,
               static_cast<float>((hex >> 8) & 0xFFu) / 255.0f, static_cast<float>(hex & 0xFFu) / 255.0f);
}

}  // namespace engine

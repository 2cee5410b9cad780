#include "platform/backend/headless/HeadlessRenderer.hpp"

#include <algorithm>
#include <cmath>

#include "platform/SpriteLibrary.hpp"
#include "platform/backend/sdl/FontLibrary.hpp"

namespace engine {

glm::vec2 HeadlessRenderer::SpriteSize(const Sprite& sprite) {
  return sprite ? SpriteLibrary::Instance().NaturalSize(sprite.file) : glm::vec2(0.0f);
}

glm::vec2 HeadlessRenderer::MeasureText(const std::string& text, float fontSize, bool bold) {
  const int pixels = std::max(1, static_cast<int>(std::lround(fontSize)));
  if (FontLibrary::Instance().Available()) return FontLibrary::Instance().Measure(text, pixels, bold);
  // No font installed: an average glyph is a little over half the line height wide.
  size_t widest = 0, line = 0, lines = 1;
  for (unsigned char c : text) {
    if (c == '\n') {
      ++lines;
      line = 0;
    } else if ((c & 0xC0) != 0x80) {  // count UTF-8 code points, not bytes
      widest = std::max(widest, ++line);
    }
  }
  return {static_cast<float>(widest) * fontSize * 0.55f, static_cast<float>(lines) * fontSize * 1.2f};
}

}  // namespace engine

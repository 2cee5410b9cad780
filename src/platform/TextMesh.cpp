/*
 * Draws a string through its object's transform and the given matrix, and hashes the text fields
 * with the transform's version and address; worldToScreen stays out of that hash.
 */
#include "platform/TextMesh.hpp"

#include <functional>

#include "platform/Transform.hpp"

namespace engine {

void TextMesh::DrawWorld(Renderer& renderer, const glm::mat4& worldToScreen) {
  if (text.empty() || color.a <= 0.0f || fontSize <= 0.0f) return;
  const glm::mat4 toScreen = worldToScreen * transform().LocalToWorld();
  // Glyphs are rasterised at the on-screen line height, so world text stays crisp under zoom.
  const float pixelsPerUnit = glm::length(glm::vec2(toScreen[1]));
  TextParams params;
  params.text = text;
  // Only the Y axis sets the size, so horizontal scale has no effect: 0.5 units at 100 pixels each
  // give 50.
  params.fontSize = fontSize * pixelsPerUnit;
  params.color = color;
  params.align = align;
  params.valign = valign;
  params.bold = bold;
  renderer.DrawText(params, toScreen);
}

std::uint64_t TextMesh::DrawSignature() const {
  std::uint64_t h = HashMix(DrawSerial(), transform().Version());
  h = HashMix(h, reinterpret_cast<std::uintptr_t>(&transform()));
  h = HashFloats(h, &color.r, 4);
  h = HashFloats(h, &fontSize, 1);
  h = HashMix(h, std::hash<std::string>{}(text));
  // Valign must stay below 4 to keep clear of align's bits: align 1, valign 2 and bold pack to 8 +
  // 4 + 1 = 13.
  h = HashMix(h, static_cast<std::uint64_t>(align) * 8 + static_cast<std::uint64_t>(valign) * 2 + (bold ? 1 : 0));
  return h;
}

}  // namespace engine

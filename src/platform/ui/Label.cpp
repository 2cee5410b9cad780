#include "platform/ui/Label.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/RenderSystem.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/UIRect.hpp"

namespace engine {

std::optional<glm::vec2> Label::PreferredSize() const {
  RenderSystem* system = RenderSystem::Current();
  if (!system || fontSize <= 0.0f) return std::nullopt;
  if (text.empty()) return glm::vec2(0.0f, fontSize);
  // Measured at the on-screen size (glyph metrics are not linear in size), then back to reference px.
  const UIRect* rect = ElementRect();
  const Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
  const float scale = canvas ? canvas->Scale() : 1.0f;
  if (scale <= 0.0f) return std::nullopt;
  return system->renderer().MeasureText(text, fontSize * scale, bold) / scale;
}

void Label::Draw(Renderer& renderer, const UIRect& rect, const glm::mat4& toScreen, float canvasScale) {
  (void)canvasScale;
  const Color c = DrawColor();
  if (text.empty() || c.a <= 0.0f || fontSize <= 0.0f) return;
  const Rect r = rect.LocalRect();
  const glm::mat4 centred = toScreen * glm::translate(glm::mat4(1.0f), glm::vec3(r.Center(), 0.0f));
  // Glyphs are rasterised at the on-screen line height (canvas and element scale together), so
  // text stays crisp while a pop-up zooms.
  const float pixelsPerUnit = glm::length(glm::vec2(centred[1]));
  if (pixelsPerUnit <= 0.0f) return;
  TextParams params;
  params.text = text;
  params.fontSize = fontSize * pixelsPerUnit;
  params.color = c;
  params.rectSize = r.size;
  params.align = align;
  params.valign = valign;
  params.bold = bold;
  renderer.DrawText(params, centred);
}

}  // namespace engine

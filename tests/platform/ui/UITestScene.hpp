#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/Engine.hpp"
#include "platform/Renderer.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/UIRect.hpp"

namespace engine::test {

// A small UI scene: an engine with an event system and one canvas on a headless output size.
// Elements are placed from their parent's bottom-left corner (pivot at their own bottom-left),
// so expected rects read straight from the numbers in a test.
struct UIScene {
  Engine engine;
  EventSystem events{engine};
  GameObject* canvasObject = nullptr;
  Canvas* canvas = nullptr;

  explicit UIScene(glm::ivec2 screen = {540, 960}) {
    Canvas::SetScreenSize(screen);
    canvasObject = &engine.scene().CreateObject("Canvas");
    canvas = &canvasObject->AddComponent<Canvas>();
  }

  GameObject& AddCanvas(const std::string& name, int sortOrder) {
    GameObject& go = engine.scene().CreateObject(name);
    go.AddComponent<Canvas>().sortOrder = sortOrder;
    return go;
  }

  UIRect& Element(const std::string& name, GameObject& parent, glm::vec2 min, glm::vec2 size) {
    GameObject& go = engine.scene().CreateObject(name, parent);
    UIRect& r = go.AddComponent<UIRect>();
    r.anchorMin = r.anchorMax = r.pivot = glm::vec2(0.0f);
    r.anchoredPosition = min;
    r.sizeDelta = size;
    return r;
  }
  UIRect& Element(const std::string& name, glm::vec2 min, glm::vec2 size) { return Element(name, *canvasObject, min, size); }

  // Reference px → screen px on this canvas.
  glm::vec2 Screen(glm::vec2 reference) const { return reference * canvas->Scale(); }

  void Frame() { engine.Frame(1.0 / 60.0); }
  void Press(glm::vec2 reference) {
    engine.input().PushPointerDown(Screen(reference));
    Frame();
  }
  void MoveTo(glm::vec2 reference) {
    engine.input().PushPointerMove(Screen(reference));
    Frame();
  }
  void Release(glm::vec2 reference) {
    engine.input().PushPointerUp(Screen(reference));
    Frame();
  }
  void Tap(glm::vec2 reference) {
    Press(reference);
    Release(reference);
  }
};

// Records draws so tests can check what the UI asks of the renderer.
class RecordingRenderer : public Renderer {
 public:
  struct Call {
    std::string kind;  // "sprite", "rect", "text", "clip", "pop"
    Sprite sprite;
    glm::mat4 toScreen{1.0f};
    DrawParams params;
    glm::vec2 size{0.0f};
    glm::vec2 pivot{0.0f};
    TextParams text;
    glm::vec4 clip{0.0f};
  };
  std::vector<Call> calls;
  glm::ivec2 output{540, 960};

  glm::ivec2 OutputSize() const override { return output; }
  // "wide.svg" is 200×100; anything else is missing art.
  glm::vec2 SpriteSize(const Sprite& sprite) override {
    return sprite.file == "wide.svg" ? glm::vec2(200.0f, 100.0f) : glm::vec2(0.0f);
  }
  void DrawSprite(const Sprite& sprite, const glm::mat4& toScreen, const DrawParams& params) override {
    Call c;
    c.kind = "sprite";
    c.sprite = sprite;
    c.toScreen = toScreen;
    c.params = params;
    c.size = SpriteSize(sprite);
    c.pivot = sprite.pivot;
    calls.push_back(c);
  }
  void DrawRect(glm::vec2 size, glm::vec2 pivot, const glm::mat4& toScreen, const DrawParams& params) override {
    Call c;
    c.kind = "rect";
    c.toScreen = toScreen;
    c.params = params;
    c.size = size;
    c.pivot = pivot;
    calls.push_back(c);
  }
  void DrawText(const TextParams& params, const glm::mat4& toScreen) override {
    Call c;
    c.kind = "text";
    c.text = params;
    c.toScreen = toScreen;
    calls.push_back(c);
  }
  glm::vec2 MeasureText(const std::string& text, float fontSize, bool) override {
    return glm::vec2(static_cast<float>(text.size()) * fontSize * 0.5f, fontSize);
  }
  void PushClipRect(const glm::vec4& rect) override {
    Call c;
    c.kind = "clip";
    c.clip = rect;
    calls.push_back(c);
  }
  void PopClipRect() override {
    Call c;
    c.kind = "pop";
    calls.push_back(c);
  }

  // The screen rect (x, y, w, h) a sprite or rect call covers.
  static glm::vec4 ScreenRectOf(const Call& c) {
    const glm::vec2 lo = -c.pivot * c.size;
    const glm::vec2 hi = lo + c.size;
    const glm::vec2 a(c.toScreen * glm::vec4(lo, 0.0f, 1.0f));
    const glm::vec2 b(c.toScreen * glm::vec4(hi, 0.0f, 1.0f));
    const glm::vec2 mn = glm::min(a, b), mx = glm::max(a, b);
    return glm::vec4(mn, mx - mn);
  }
};

}  // namespace engine::test

/*
 * Gives render tests an engine that draws into an offscreen display and lets them probe the result
 * pixel by pixel. Open makes the display and BuildScene puts the engine, render system and camera
 * on it. Draw then runs a frame and reads it into the shared pixels and size, which At and AtWorld
 * look up, so a probe shows the last read, not later scene changes.
 */
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Camera.hpp"
#include "platform/Display.hpp"
#include "platform/Engine.hpp"
#include "platform/RenderSystem.hpp"
#include "platform/Renderer.hpp"
#include "platform/SpriteLibrary.hpp"
#include "platform/SpriteRenderer.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/UIRect.hpp"

namespace engine::test {

// Goes two levels up from this header: tests/platform/RenderFixture.hpp gives tests/data.
inline std::filesystem::path RenderTestData() { return std::filesystem::path(__FILE__).parent_path().parent_path() / "data"; }

struct Rgba {
  int r, g, b, a;
  // Alpha is not compared. Channels are cut to whole numbers, so 0.5 becomes 127 and the default
  // tolerance accepts 87 to 167.
  bool Near(const Color& c, int tolerance = 40) const {
    return std::abs(r - static_cast<int>(c.r * 255)) <= tolerance && std::abs(g - static_cast<int>(c.g * 255)) <= tolerance &&
           std::abs(b - static_cast<int>(c.b * 255)) <= tolerance;
  }
};

// An offscreen window, an engine with a main camera at (0, 0, -10) and a render system; frames
// are drawn and read back without presenting.
class RenderFixture : public ::testing::Test {
 protected:
  static constexpr Color kBackground{1.0f, 1.0f, 1.0f, 1.0f};

  void SetUp() override { Open({200, 300}); }

  void Open(glm::ivec2 size) {
    // Set before Display::Create so that SDL finds it on starting; the 1 replaces a value already
    // set.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SpriteLibrary::Instance().AddSearchDir(RenderTestData());
    std::string error;
    DisplayOptions options;
    options.size = size;
    options.vsync = false;
    options.rasterCacheDir = std::filesystem::path();  // nothing kept between tests
    display = Display::Create(options, error);
    // The skip returns from Open only, leaving the engine and camera null, so a derived SetUp that
    // goes on must check display first.
    if (!display) GTEST_SKIP() << "The offscreen video driver cannot start here: " << error;
    BuildScene();
  }

  // The engine, its render system and the main camera, on the open display.
  void BuildScene() {
    engine = std::make_unique<Engine>();
    renders = std::make_unique<RenderSystem>(display->renderer());
    GameObject& cameraObject = engine->scene().CreateObject("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.transform().SetPosition({0.0f, 0.0f, -10.0f});
    camera = &cameraObject.AddComponent<Camera>();
    camera->backgroundColor = kBackground;
  }

  // The render system was built on the display's renderer, so it goes first and the display last.
  // Resetting an empty pointer does nothing, which covers skipped tests.
  void TearDown() override {
    renders.reset();
    engine.reset();
    display.reset();
  }

  SpriteRenderer& AddSprite(const std::string& file, glm::vec3 position, glm::vec3 scale = glm::vec3(1.0f),
                            Transform* parent = nullptr) {
    GameObject& o = engine->scene().CreateObject(file, parent);
    o.transform().SetLocalPosition(position);
    o.transform().SetLocalScale(scale);
    return o.AddComponent<SpriteRenderer>(Sprite{file});
  }

  // A canvas laid out for the fixture's 200 x 300 screen.
  GameObject& AddCanvas() {
    GameObject& canvasObject = engine->scene().CreateObject("canvas");
    canvasObject.AddComponent<Canvas>().referenceResolution = glm::vec2(200.0f, 300.0f);
    return canvasObject;
  }
  // A picture of `file` on `canvas`: the rect it gives is the caller's to lay out.
  UIRect& AddPicture(GameObject& canvas, const std::string& name, const std::string& file) {
    GameObject& o = engine->scene().CreateObject(name, canvas);
    UIRect& rect = o.AddComponent<UIRect>();
    o.AddComponent<Image>().sprite = Sprite{file};
    return rect;
  }

  void Draw() {
    engine->Frame(1.0 / 60.0);
    renders->DrawFrame(*engine);
    // A failed read ends only Draw; the calling test runs on.
    ASSERT_TRUE(display->renderer().ReadPixels(pixels, size));
  }

  // Screen pixels, origin bottom-left, y up.
  Rgba At(glm::vec2 screen) const {
    const int x = std::clamp(static_cast<int>(std::floor(screen.x)), 0, size.x - 1);
    // Rows are stored top first: on 200 x 300, screen (60, 250) is row 49, at byte (49 * 200 + 60)
    // * 4 = 39440. Points off the screen give the nearest edge pixel.
    const int y = std::clamp(size.y - 1 - static_cast<int>(std::floor(screen.y)), 0, size.y - 1);
    const std::uint8_t* p = &pixels[(static_cast<size_t>(y) * size.x + x) * 4];
    return {p[0], p[1], p[2], p[3]};
  }
  Rgba AtWorld(glm::vec2 world) const { return At(glm::vec2(camera->WorldToScreen(glm::vec3(world, 0.0f)))); }

  std::unique_ptr<Display> display;
  std::unique_ptr<Engine> engine;
  std::unique_ptr<RenderSystem> renders;
  // Belongs to the current engine's scene; BuildScene points it at the new camera.
  Camera* camera = nullptr;
  std::vector<std::uint8_t> pixels;
  glm::ivec2 size{0};
};

}  // namespace engine::test

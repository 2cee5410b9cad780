#include <array>

#include <gtest/gtest.h>

#include "RenderFixture.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/UIRect.hpp"

namespace engine::test {
namespace {

// Quadrants of the image around its centre: bottom-left, bottom-right, top-left, top-right.
enum Quadrant { kBottomLeft, kBottomRight, kTopLeft, kTopRight };
// The colour quadrants.svg has in each quadrant, in the order above.
const Color kArt[4] = {Color(1, 0, 0, 1), Color(0, 1, 0, 1), Color(0, 0, 1, 1), Color(1, 1, 0, 1)};

using RenderFillTest = RenderFixture;

// A UI image with a fill shows exactly the part of the art the fill selects: the covered
// quadrants are filled with their own colour of the art (so the fan and the strips carry the
// sprite's texture coordinates) and the others stay background.
TEST_F(RenderFillTest, FillShowsTheSelectedPartOfTheArt) {
  struct Case {
    const char* name;
    FillMethod method;
    float amount;
    int origin;
    bool clockwise;
    std::array<bool, 4> covered;  // bottom-left, bottom-right, top-left, top-right
  };
  const Case cases[] = {
      {"radial quarter from the bottom, clockwise", FillMethod::Radial360, 0.25f, 0, true, {true, false, false, false}},
      {"radial quarter from the bottom, anticlockwise", FillMethod::Radial360, 0.25f, 0, false, {false, true, false, false}},
      {"radial quarter from the right, clockwise", FillMethod::Radial360, 0.25f, 1, true, {false, true, false, false}},
      {"radial quarter from the top, clockwise", FillMethod::Radial360, 0.25f, 2, true, {false, false, false, true}},
      {"radial quarter from the left, clockwise", FillMethod::Radial360, 0.25f, 3, true, {false, false, true, false}},
      {"radial three quarters from the top, anticlockwise", FillMethod::Radial360, 0.75f, 2, false, {true, true, true, false}},
      {"horizontal half from the left", FillMethod::Horizontal, 0.5f, 0, true, {true, false, true, false}},
      {"horizontal half from the right", FillMethod::Horizontal, 0.5f, 1, true, {false, true, false, true}},
      {"vertical half from the top", FillMethod::Vertical, 0.5f, 1, true, {false, false, true, true}},
      {"radial empty", FillMethod::Radial360, 0.0f, 0, true, {false, false, false, false}},
  };
  GameObject& canvasObject = engine->scene().CreateObject("canvas");
  canvasObject.AddComponent<Canvas>().referenceResolution = glm::vec2(size.x > 0 ? size : glm::ivec2(200, 300));
  GameObject& imageObject = engine->scene().CreateObject("timer", canvasObject);
  UIRect& rect = imageObject.AddComponent<UIRect>();
  rect.sizeDelta = {160.0f, 120.0f};  // not square: angles are measured on the art, not the screen
  Image& image = imageObject.AddComponent<Image>();
  image.sprite = Sprite{"quadrants.svg"};
  Draw();
  const glm::vec2 centre = glm::vec2(size) * 0.5f;
  const glm::vec2 half(80.0f, 60.0f);

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    image.fillMethod = c.method;
    image.fillAmount = c.amount;
    image.fillOrigin = c.origin;
    image.fillClockwise = c.clockwise;
    Draw();
    // Inside the image, away from the quadrant borders and the image's edge (anti-aliasing).
    for (int q = 0; q < 4; ++q) {
      const glm::vec2 sign(q % 2 ? 1.0f : -1.0f, q / 2 ? 1.0f : -1.0f);
      int art = 0, background = 0, samples = 0;
      for (float u = 0.1f; u < 0.9f; u += 0.05f) {
        for (float v = 0.1f; v < 0.9f; v += 0.05f) {
          const Rgba p = At(centre + sign * glm::vec2(u, v) * half);
          art += p.Near(kArt[q], 30);
          background += p.Near(kBackground, 30);
          ++samples;
        }
      }
      SCOPED_TRACE(q);
      if (c.covered[q]) {
        EXPECT_GE(art, samples * 95 / 100);
      } else {
        EXPECT_GE(background, samples * 95 / 100);
      }
    }
    // Nothing spills outside the image.
    for (glm::vec2 outside : {glm::vec2(-1.1f, 0.0f), glm::vec2(1.1f, 0.5f), glm::vec2(0.0f, 1.15f), glm::vec2(-0.5f, -1.15f)}) {
      EXPECT_TRUE(At(centre + outside * half).Near(kBackground, 10));
    }
  }
}

}  // namespace
}  // namespace engine::test

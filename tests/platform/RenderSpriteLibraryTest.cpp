#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "RenderFixture.hpp"
#include "layout/GameContent.hpp"
#include "platform/SpriteLibrary.hpp"
#include "platform/backend/headless/HeadlessRenderer.hpp"
#include "platform/backend/sdl/SvgRasteriser.hpp"
#include "platform/backend/sdl/SvgSpriteCache.hpp"

namespace engine::test {
namespace {

TEST(RenderSpriteLibraryTest, ViewBoxSize) {
  struct Case {
    const char* svg;
    glm::vec2 size;
  };
  const Case cases[] = {
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="60" height="120" viewBox="0 0 60 120">)", {60, 120}},
      {R"(<svg viewBox="10,20 44.5,30" width="1" height="1">)", {44.5f, 30}},          // commas, viewBox wins
      {R"(<svg stroke-width="3" width="40" height="24">)", {40, 24}},                  // no viewBox
      {R"(<?xml version="1.0"?><svg width='7' height='9'>)", {7, 9}},
      {R"(<svg viewBox="0 0 0 0">)", {0, 0}},
      {"not svg at all", {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.svg);
    EXPECT_EQ(SpriteLibrary::ParseViewBoxSize(c.svg), c.size);
  }
}

TEST(RenderSpriteLibraryTest, SkinVariantsSubstituteOnceAndExactly) {
  const std::string svg = R"(<rect fill="#F6CFB5" stroke="#D9A282"/><path fill="#f6cfb5"/><circle fill="#FBE3D3"/>)";
  const auto* dark = SpriteLibrary::Instance().Variant(GameContent::kSkinDark);
  ASSERT_NE(dark, nullptr);
  EXPECT_EQ(SpriteLibrary::ApplyColorTable(svg, *dark),
            R"(<rect fill="#7E4F36" stroke="#553221"/><path fill="#f6cfb5"/><circle fill="#9C6A4D"/>)");
  // A replacement that is itself a key is not substituted again.
  EXPECT_EQ(SpriteLibrary::ApplyColorTable("#AAA #BBB", {{"#AAA", "#BBB"}, {"#BBB", "#CCC"}}), "#BBB #CCC");
}

TEST(RenderSpriteLibraryTest, HeadlessAnswersSizesWithoutDrawing) {
  SpriteLibrary::Instance().AddSearchDir(RenderTestData());
  HeadlessRenderer headless({1080, 1920});
  EXPECT_EQ(headless.SpriteSize(Sprite{"nail.svg"}), glm::vec2(60, 120));
  EXPECT_EQ(headless.SpriteSize(Sprite{"no_such_file_here.svg"}), glm::vec2(0, 0));
  const glm::vec2 short_ = headless.MeasureText("Hi", 40.0f);
  const glm::vec2 long_ = headless.MeasureText("Hi there, welcome", 40.0f);
  EXPECT_GT(short_.x, 0.0f);
  EXPECT_GT(long_.x, short_.x * 3.0f);
  EXPECT_GT(headless.MeasureText("a\nb", 40.0f).y, short_.y * 1.5f);
}

TEST(RenderSpriteLibraryTest, SizeBucketsCoverTheScaleWithinAQuarterOctave) {
  for (float scale : {0.013f, 0.3f, 0.5f, 0.7071f, 1.0f, 1.01f, 3.9f, 4.0f, 17.0f}) {
    SCOPED_TRACE(scale);
    const float bucketScale = SvgSpriteCache::BucketScale(SvgSpriteCache::Bucket(scale));
    EXPECT_GE(bucketScale, scale * 0.999f);  // never magnified
    EXPECT_LE(bucketScale, scale * 1.1893f);  // never more than one step too big
  }
}

// Rasterising in bands gives the same picture as one piece, seams included: for a backdrop of rectangles and strokes, for curves and a diagonal stroke at an
// odd size, and for art that bands would change (a gradient, viewport percentages), which is
// rasterised in one piece however it is asked.
// Art that is one opaque rectangle of one colour filling its view box is flat (drawn from a few
// texels); anything that would make its raster other than that colour everywhere is not.
TEST(RenderSpriteLibraryTest, FlatArtIsOneOpaqueRectangleFillingTheViewBox) {
  const std::string head = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">)";
  struct Case {
    const char* name;
    std::string svg;
    std::optional<std::uint32_t> colour;
  };
  const Case cases[] = {
      {"a plain square", head + R"(<rect x="0" y="0" width="64" height="64" fill="#FFFFFF"/></svg>)", 0xFFFFFFu},
      {"with a comment and no position",
       head + "\n<!-- tinted where drawn -->\n" + R"(<rect width="64" height="64" fill="#1a2B3c"/>)" + "\n</svg>\n", 0x1A2B3Cu},
      {"rounded corners", head + R"(<rect width="64" height="64" rx="8" fill="#FFFFFF"/></svg>)", std::nullopt},
      {"a stroke", head + R"(<rect width="64" height="64" fill="#FFFFFF" stroke="#000000"/></svg>)", std::nullopt},
      {"half transparent", head + R"(<rect width="64" height="64" fill="#FFFFFF" opacity="0.5"/></svg>)", std::nullopt},
      {"smaller than the view box", head + R"(<rect width="60" height="64" fill="#FFFFFF"/></svg>)", std::nullopt},
      {"moved", head + R"(<rect x="2" width="64" height="64" fill="#FFFFFF"/></svg>)", std::nullopt},
      {"a named colour", head + R"(<rect width="64" height="64" fill="white"/></svg>)", std::nullopt},
      {"two shapes", head + R"(<rect width="64" height="64" fill="#FFFFFF"/><circle cx="3" cy="3" r="2" fill="#000000"/></svg>)",
       std::nullopt},
      {"a view box not at the origin",
       R"(<svg viewBox="4 0 64 64"><rect x="0" y="0" width="64" height="64" fill="#FFFFFF"/></svg>)", std::nullopt},
      {"no view box", R"(<svg width="64" height="64"><rect width="64" height="64" fill="#FFFFFF"/></svg>)", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SvgRasteriser::FlatColour(c.svg), c.colour);
  }
}

TEST(RenderSpriteLibraryTest, BandedRasterMatchesWholeRaster) {
  struct Case {
    const char* name;
    std::string svg;
    int width, height, bands;
  };
  const std::string gradient = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="500" viewBox="-20 40 300 500">
<defs><radialGradient id="g" cx="50%" cy="50%" r="50%"><stop offset="0" stop-color="#FF0000"/><stop offset="1" stop-color="#0000FF" stop-opacity="0.2"/></radialGradient></defs>
<ellipse cx="130" cy="290" rx="140" ry="230" fill="url(#g)"/><path d="M -20 40 L 280 540" stroke="#00AA00" stroke-width="7"/></svg>)svg";
  const std::string percent = R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="400" viewBox="0 0 200 400">
<rect x="0" y="0" width="100%" height="50%" fill="#336699"/></svg>)";
  const auto backdrop = SpriteLibrary::Instance().LoadSvg("ui_menu_background.svg", 0);
  ASSERT_TRUE(backdrop.has_value());
  const Case cases[] = {
      {"backdrop at half size in 7 bands", *backdrop, 720, 1260, 7},
      {"backdrop at an odd size in 5 bands", *backdrop, 601, 1052, 5},
      {"gradient", gradient, 301, 503, 5},
      {"viewport percentages", percent, 200, 400, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SDL_Surface* whole = SvgRasteriser::Rasterise(c.svg, c.width, c.height, 1);
    SDL_Surface* banded = SvgRasteriser::Rasterise(c.svg, c.width, c.height, c.bands);
    ASSERT_NE(whole, nullptr);
    ASSERT_NE(banded, nullptr);
    ASSERT_EQ(banded->format->format, whole->format->format);
    const int w = std::min(whole->w, banded->w), h = std::min(whole->h, banded->h);
    EXPECT_GE(h, c.height - 1);
    // Each banded pixel matches a whole-raster pixel on its row within one pixel: the rasteriser
    // steps long edges incrementally, so a band may place one a pixel aside.
    auto pixel = [](const SDL_Surface* s, int x, int y) { return static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4; };
    int worst = 0;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        int best = 255;
        for (int dx = -1; dx <= 1; ++dx) {
          if (x + dx < 0 || x + dx >= w) continue;
          int diff = 0;
          for (int i = 0; i < 4; ++i) diff = std::max(diff, std::abs(pixel(banded, x, y)[i] - pixel(whole, x + dx, y)[i]));
          best = std::min(best, diff);
        }
        worst = std::max(worst, best);
      }
    }
    EXPECT_LE(worst, 8);
    SDL_FreeSurface(whole);
    SDL_FreeSurface(banded);
  }
}

}  // namespace
}  // namespace engine::test

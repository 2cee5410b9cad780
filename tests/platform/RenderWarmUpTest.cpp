#include <cmath>

#include <gtest/gtest.h>

#include "RenderFixture.hpp"
#include "platform/SpriteMask.hpp"
#include "platform/backend/sdl/SdlRenderer.hpp"
#include "platform/backend/sdl/SvgSpriteCache.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/UIRect.hpp"

namespace engine::test {
namespace {

// A scene with a plain sprite, a masked stamp and a UI image: every kind of sprite draw.
class RenderWarmUpTest : public RenderFixture {
 protected:
  void Build() {
    AddSprite("quadrants.svg", {-1.5f, 1.0f, 0.0f}, {1.3f, 1.3f, 1.0f});
    GameObject& nail = engine->scene().CreateObject("nail");
    nail.transform().SetLocalPosition({1.0f, -1.0f, 0.0f});
    nail.transform().SetLocalScale({2.0f, 2.0f, 1.0f});
    nail.AddComponent<SpriteMask>(Sprite{"disc.svg"});
    SpriteRenderer& stamp = AddSprite("white.svg", {0.0f, 0.0f, 0.0f}, {1.5f, 1.5f, 1.0f}, &nail.transform());
    stamp.maskInteraction = MaskInteraction::VisibleInsideMask;
    stamp.color = Color(1.0f, 0.0f, 0.0f, 1.0f);
    AddPicture(AddCanvas(), "image", "nail.svg").sizeDelta = {90.0f, 70.0f};
  }
  SvgSpriteCache& Cache() { return static_cast<SdlRenderer&>(display->renderer()).sprites(); }
};

// Warming up rasterises the frame's art ahead, so drawing the frame rasterises nothing more and
// shows exactly what a frame that rasterised lazily shows.
TEST_F(RenderWarmUpTest, PreparedFrameMatchesLazyFrame) {
  Build();
  engine->Frame(1.0 / 60.0);
  renders->DrawFrame(*engine);
  std::vector<std::uint8_t> lazy;
  glm::ivec2 lazySize{0};
  ASSERT_TRUE(display->renderer().ReadPixels(lazy, lazySize));
  const long long lazyRasters = Cache().RasterCount();
  EXPECT_GE(lazyRasters, 4);  // the sprite, the stamp, the mask and the image

  // The same scene again from an empty cache and a new render system (no cached mask layers),
  // warmed up first. The new system is made before the old one goes, so the canvas moves to it.
  Cache().Clear();
  auto fresh = std::make_unique<RenderSystem>(display->renderer());
  renders = std::move(fresh);
  engine->Frame(1.0 / 60.0);
  const long long before = Cache().RasterCount();
  renders->WarmUp(*engine);
  EXPECT_EQ(Cache().RasterCount() - before, lazyRasters);
  renders->DrawFrame(*engine);
  EXPECT_EQ(Cache().RasterCount() - before, lazyRasters);  // nothing rasterised while drawing
  std::vector<std::uint8_t> prepared;
  glm::ivec2 preparedSize{0};
  ASSERT_TRUE(display->renderer().ReadPixels(prepared, preparedSize));
  EXPECT_EQ(preparedSize, lazySize);
  EXPECT_TRUE(prepared == lazy);
}

// Screen-space art is rasterised at its drawn size, less than one fine step (4.5%) above it and
// never below it; world art keeps the coarser quarter-octave buckets, so zooms stay cheap.
TEST_F(RenderWarmUpTest, ScreenSpaceRasterIsAtMostAFineStepLargerThanDrawn) {
  // Opaque to its edges, so the texture keeps the whole raster (empty margins would be left out).
  const Sprite art{"skin.svg"};  // 100 x 100 units
  for (float scale : {0.37f, 1.0f, 1.1f, 2.9f}) {
    SCOPED_TRACE(scale);
    SDL_Texture* texture = Cache().Texture(art, scale, true);
    ASSERT_NE(texture, nullptr);
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    EXPECT_GE(w, static_cast<int>(std::floor(100.0f * scale)));
    EXPECT_GE(h, static_cast<int>(std::floor(100.0f * scale)));
    EXPECT_LE(w, static_cast<int>(std::ceil(100.0f * scale * 1.045f)));
    EXPECT_LE(h, static_cast<int>(std::ceil(100.0f * scale * 1.045f)));
  }
  for (float scale : {0.013f, 0.5f, 1.0f, 1.01f, 3.9f, 17.0f}) {
    SCOPED_TRACE(scale);
    const float fine = SvgSpriteCache::FineBucketScale(SvgSpriteCache::FineBucket(scale));
    EXPECT_GE(fine, scale * 0.9999f);
    EXPECT_LE(fine, scale * 1.0443f);
  }
  // Drawing the same UI size again reuses the raster.
  const long long count = Cache().RasterCount();
  Cache().Texture(art, 1.1f, true);
  EXPECT_EQ(Cache().RasterCount(), count);
}

}  // namespace
}  // namespace engine::test

#include <gtest/gtest.h>

#include "RenderFixture.hpp"
#include "platform/SpriteLibrary.hpp"
#include "platform/backend/headless/HeadlessRenderer.hpp"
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
  const auto* dark = SpriteLibrary::Instance().Variant(SpriteLibrary::kSkinDark);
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

TEST(RenderSpriteLibraryTest, SizeBucketsCoverTheScaleWithinRootTwo) {
  for (float scale : {0.013f, 0.3f, 0.5f, 0.7071f, 1.0f, 1.01f, 3.9f, 4.0f, 17.0f}) {
    SCOPED_TRACE(scale);
    const float bucketScale = SvgSpriteCache::BucketScale(SvgSpriteCache::Bucket(scale));
    EXPECT_GE(bucketScale, scale * 0.999f);  // never magnified
    EXPECT_LE(bucketScale, scale * 1.415f);  // never more than one step too big
  }
}

}  // namespace
}  // namespace engine::test

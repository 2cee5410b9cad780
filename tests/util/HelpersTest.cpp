// The game helpers' exact results, their edge cases and the faults they no longer have.
#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Log.hpp"
#include "platform/Transform.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/UIRect.hpp"
#include "util/CMath.hpp"
#include "util/Colors.hpp"
#include "util/GameBehaviour.hpp"

namespace {

// The table expects commas below 10,000 and a suffix from there on, with one decimal below 100
// units and none above. Rounding can carry into the next suffix: 999,499 stays 999K, but 999,999
// would round to 1000K and so becomes 1M. Negative numbers keep their commas however large the
// size, as -12,345 does, and NaN reads as 0.
TEST(HelpersFormat, NumbersWithThousandsGetExactlyOneSuffix) {
  const std::pair<double, const char*> cases[] = {
      {0, "0"},           {999, "999"},          {1234, "1,234"},       {9999, "9,999"},        {10000, "10K"},
      {12345, "12.3K"},   {99999, "100K"},       {100000, "100K"},      {123456, "123K"},       {999499, "999K"},
      {999999, "1M"},     {1234567, "1.2M"},     {12345678, "12.3M"},   {123456789, "123M"},    {2e9, "2B"},
      {3.5e12, "3.5T"},   {-12345, "-12,345"},   {1234.6, "1,235"},     {std::nan(""), "0"},
  };
  for (const auto& [number, text] : cases) EXPECT_EQ(CMath::FormatNumberWithK(number), text) << number;
}

// The last two digits are looked at before the last one: 101 ends in 1 and takes "st", while 111
// ends in 11 and takes "th". The sign plays no part, so -11 follows 11.
TEST(HelpersFormat, OrdinalsReadAsEnglish) {
  const std::pair<int, const char*> cases[] = {
      {0, "0th"},    {1, "1st"},    {2, "2nd"},    {3, "3rd"},     {4, "4th"},     {11, "11th"},  {12, "12th"},
      {13, "13th"},  {21, "21st"},  {22, "22nd"},  {23, "23rd"},   {101, "101st"}, {111, "111th"}, {112, "112th"},
      {1002, "1002nd"}, {-1, "-1st"}, {-11, "-11th"},
  };
  for (const auto& [index, text] : cases) EXPECT_EQ(CMath::GetIndexPostFix(index), text) << index;
}

TEST(HelpersMath, PercentagesAndAngles) {
  EXPECT_EQ(CMath::GetPercentage(7, 50), 3);
  // 7 % of 50 is 3.5, cut to 3, and the negative case gives -3 rather than -4: the fraction is
  // dropped towards zero, not rounded down.
  EXPECT_EQ(CMath::GetPercentage(-7, 50), -3);
  // The exact result is 6,000,000,000, beyond what an int can hold, so the largest int is
  // expected.
  EXPECT_EQ(CMath::GetPercentage(2000000000, 300), 2147483647) << "clamped instead of wrapping";
  // The version with one argument gives 100 / 4 = 25.
  EXPECT_FLOAT_EQ(CMath::GetPercentage(4.0f), 25.0f);
  EXPECT_FLOAT_EQ(CMath::GetAngle({1, 0, 0}, {0, 0, 1}), -90.0f) << "x × z points down y";
  EXPECT_FLOAT_EQ(CMath::GetAngle({0, 0, 1}, {1, 0, 0}), 90.0f);
  // Opposite vectors have a zero cross product and so no y to take a sign from; the expected
  // answer is plus 180.
  EXPECT_FLOAT_EQ(CMath::GetAngle({1, 0, 0}, {-1, 0, 0}), 180.0f);
  // A zero vector has no direction, and the result must be 0 rather than NaN.
  EXPECT_FLOAT_EQ(CMath::GetAngle({0, 0, 0}, {1, 0, 0}), 0.0f);
  // The target lies 5 units up, yet the expected forward is level: height is ignored, which leaves
  // a quarter turn about y from +z to +x.
  const glm::quat turn = GameBehaviour::LookAt({0, 0, 0}, {1, 5, 0});
  const glm::vec3 forward = turn * glm::vec3(0, 0, 1);
  EXPECT_NEAR(forward.x, 1.0f, 1e-5f);
  EXPECT_NEAR(forward.y, 0.0f, 1e-5f);
  EXPECT_NEAR(glm::degrees(glm::angle(turn)), 90.0f, 1e-3f);
}

TEST(HelpersColors, ChannelsOf255) {
  EXPECT_EQ(Colors::RGB(255, 128, 0), (engine::Color{1.0f, 128.0f / 255.0f, 0.0f, 1.0f}));
  // 51 / 255 = 0.2 and 102 / 255 = 0.4.
  EXPECT_EQ(Colors::RGBA(0, 51, 255, 102), (engine::Color{0.0f, 0.2f, 1.0f, 0.4f}));
  // Just the alpha is replaced; the colour channels are not scaled by it.
  EXPECT_EQ(Colors::Alpha({0.1f, 0.2f, 0.3f, 1.0f}, 51), (engine::Color{0.1f, 0.2f, 0.3f, 0.2f}));
}

TEST(HelpersRandom, UniquePicksCoverTheRangeAndThenSaySoInsteadOfLoopingForEver) {
  engine::Engine engine;
  // The setting belongs to the class and not to this engine, so it has to be put back at the end
  // or later tests would run quiet too.
  engine::Log::SetQuiet(true);
  std::vector<int> list;
  // Each pick is also added to the list. Three picks that fill the set 0, 1, 2 with a list of size
  // 3 mean that no number came twice.
  for (int i = 0; i < 3; ++i) EXPECT_NE(GameBehaviour::UniqueRandomNumber(3, list), GameBehaviour::kNoNumber);
  EXPECT_EQ(std::set<int>(list.begin(), list.end()), (std::set<int>{0, 1, 2}));
  EXPECT_EQ(GameBehaviour::UniqueRandomNumber(3, list), GameBehaviour::kNoNumber);
  EXPECT_EQ(list.size(), 3u) << "the list is left as it was";
  std::vector<int> none;
  EXPECT_EQ(GameBehaviour::UniqueRandomNumber(0, none), GameBehaviour::kNoNumber);

  // Twice the drawn number: the even numbers up to 2 × (maxNum - 1); odd ones in the list do not
  // count as taken.
  std::vector<int> evens = {1, 3};
  for (int i = 0; i < 4; ++i) GameBehaviour::UniqueRandomNumber(4, 99, evens);
  // The first two entries are the 1 and 3 put in by hand, so the comparison starts at the third.
  EXPECT_EQ(std::set<int>(evens.begin() + 2, evens.end()), (std::set<int>{0, 2, 4, 6}));
  EXPECT_EQ(GameBehaviour::UniqueRandomNumber(4, 99, evens), GameBehaviour::kNoNumber);
  engine::Log::SetQuiet(false);
}

TEST(HelpersScene, ChildrenByTagDescendantsByNameAndThePointerOverTheUI) {
  engine::Engine engine;
  engine::Scene& s = engine.scene();
  engine::GameObject& root = s.CreateObject("Root");
  engine::GameObject& a = s.CreateObject("A", root);
  engine::GameObject& b = s.CreateObject("B", root);
  engine::GameObject& deep = s.CreateObject("Deep", a);
  s.CreateObject("Target", deep);
  engine::GameObject& later = s.CreateObject("Later", b);
  a.tag = "Nail";
  // Deep carries the tag as well, though it is a grandchild of Root, so a search that went below
  // the direct children would return three objects instead of two.
  deep.tag = "Nail";
  b.tag = "Nail";
  const auto tagged = GameBehaviour::FindSceneObjectsWithTagInChild(root, "Nail");
  EXPECT_EQ(tagged, (std::vector<engine::GameObject*>{&a, &b})) << "direct children only, in order";
  EXPECT_TRUE(GameBehaviour::FindSceneObjectsWithTagInChild(root, "Toe").empty());
  ASSERT_NE(GameBehaviour::GetChildTransform(root.transform(), "Target"), nullptr);
  // Found even after a branch without it: the search goes on through the later siblings.
  EXPECT_EQ(GameBehaviour::GetChildTransform(root.transform(), "Later"), &later.transform());
  EXPECT_EQ(GameBehaviour::GetChildTransform(root.transform(), "Missing"), nullptr);

  engine::Canvas::SetScreenSize({1080, 1920});
  engine::GameObject& canvasObject = s.CreateObject("Canvas");
  auto& canvas = canvasObject.AddComponent<engine::Canvas>();
  engine::GameObject& button = s.CreateObject("Button", canvasObject);
  auto& rect = button.AddComponent<engine::UIRect>();
  // The screen's centre is (540, 960). The button is expected there, covering x from 440 to 640
  // and y from 910 to 1010, so the first point below hits it and (100, 100) misses.
  rect.sizeDelta = {200.0f, 100.0f};
  button.AddComponent<engine::Image>();
  engine.Frame(1.0 / 60.0);
  EXPECT_TRUE(GameBehaviour::IsPointerOverUIObject(canvas, {540.0f, 960.0f}));
  EXPECT_FALSE(GameBehaviour::IsPointerOverUIObject(canvas, {100.0f, 100.0f}));
}

TEST(HelpersMaterial, TheFadeModeOfALitMaterial) {
  engine::Material m;
  // Switched on beforehand, so that finding it off later proves the call clears it.
  m.EnableKeyword("_ALPHATEST_ON");
  GameBehaviour::SetAlphaRendererMode(m);
  EXPECT_EQ(m.GetFloat("_Mode"), 2.0f);
  EXPECT_EQ(m.GetFloat("_SrcBlend"), 5.0f);
  EXPECT_EQ(m.GetFloat("_DstBlend"), 10.0f);
  EXPECT_EQ(m.GetFloat("_ZWrite"), 0.0f);
  EXPECT_FALSE(m.IsKeywordEnabled("_ALPHATEST_ON"));
  EXPECT_TRUE(m.IsKeywordEnabled("_ALPHABLEND_ON"));
  EXPECT_FALSE(m.IsKeywordEnabled("_ALPHAPREMULTIPLY_ON"));
  EXPECT_EQ(m.renderQueue, 3000);
}

}  // namespace

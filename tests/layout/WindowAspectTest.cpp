// The game at the shapes of real screens, from very tall phones to landscape monitors: backdrops
// cover the window, the hand fits, the UI stays on screen and anchored to its corners. Each case
// draws offscreen, checks the pieces and the pixels, and leaves its pictures in the temporary
// directory (aspect_menu_NAME.png, aspect_manicure_NAME.png) for a person to look at.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/FullHandView.hpp"
#include "layout/GameSceneFixture.hpp"
#include "layout/FootLayout.hpp"
#include "layout/HandLayout.hpp"
#include "platform/ui/Canvas.hpp"

namespace {

struct ScreenCase {
  const char* name;
  glm::ivec2 size;
};

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name << " " << c.size.x << "x" << c.size.y; }

// The salon wall colour the camera clears to: seen only where nothing covers the screen.
constexpr std::uint8_t kWall[3] = {0xF3, 0xDC, 0xE6};

class LayoutAspect : public GameSceneFixture, public ::testing::WithParamInterface<ScreenCase> {
 protected:
  // Screen rect (x, y up) of the named UI element.
  engine::Rect RectOf(engine::GameObject& root, const std::string& name) {
    engine::GameObject* o = Find(root, name);
    EXPECT_NE(o, nullptr) << name;
    return o ? o->GetComponent<engine::UIRect>()->ScreenRect() : engine::Rect{};
  }

  static bool Inside(const engine::Rect& inner, const glm::vec4& area) {
    const float slack = 1.0f;
    return inner.min.x >= area.x - slack && inner.min.y >= area.y - slack && inner.Max().x <= area.x + area.z + slack &&
           inner.Max().y <= area.y + area.w + slack;
  }

  // True when the pixel at screen point p (y up) is the bare wall colour.
  static bool BareWall(const std::vector<std::uint8_t>& pixels, glm::ivec2 size, glm::ivec2 p) {
    const size_t i = (static_cast<size_t>(size.y - 1 - p.y) * size.x + p.x) * 4;
    for (int c = 0; c < 3; ++c) {
      if (std::abs(pixels[i + c] - kWall[c]) > 3) return false;
    }
    return true;
  }

  // The four corners of the pages' column, two pixels in.
  static std::vector<glm::ivec2> Corners(const glm::vec4& area) {
    const int x0 = static_cast<int>(area.x) + 2, x1 = static_cast<int>(area.x + area.z) - 3;
    const int y0 = 2, y1 = static_cast<int>(area.w) - 3;
    return {{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}};
  }

  glm::vec4 Column() { return UI::Instance->UICanvas->ScreenArea(); }
};

TEST_P(LayoutAspect, MenuCoversTheScreenAndKeepsItsPiecesInView) {
  std::string error;
  if (!OpenOffscreen(error, GetParam().size)) GTEST_SKIP() << "The offscreen video driver cannot start here: " << error;
  Start();
  Seconds(0.5);
  glm::ivec2 size{0};
  const std::vector<std::uint8_t> pixels = Screenshot(std::string("aspect_menu_") + GetParam().name, size);
  ASSERT_EQ(size, GetParam().size);
  engine::GameObject& menu = UIMenu::Instance->gameObject();
  const glm::vec4 column = Column();
  // A portrait column at most 3:4, centred, the whole height.
  EXPECT_LE(column.z, column.w * 0.75f + 1.0f);
  EXPECT_NEAR(column.x * 2.0f + column.z, static_cast<float>(size.x), 1.0f);

  const engine::Rect backdrop = RectOf(menu, "Backdrop");
  EXPECT_TRUE(backdrop.min.x <= column.x && backdrop.min.y <= 0.0f && backdrop.Max().x >= column.x + column.z &&
              backdrop.Max().y >= column.w)
      << "the backdrop covers the column";
  for (glm::ivec2 corner : Corners(column)) EXPECT_FALSE(BareWall(pixels, size, corner)) << corner.x << "," << corner.y;

  for (const char* piece : {"Logo", "SoundButton", "SettingsButton", "LevelText", "PlayButton", "Client"}) {
    EXPECT_TRUE(Inside(RectOf(menu, piece), column)) << piece << " is on screen";
  }
  // Anchored where a player looks for them: the round buttons in the top corners, Play low.
  const float unit = column.w / 1920.0f * 400.0f;
  EXPECT_LT(RectOf(menu, "SoundButton").min.x - column.x, unit);
  EXPECT_LT(column.x + column.z - RectOf(menu, "SettingsButton").Max().x, unit);
  EXPECT_LT(column.w - RectOf(menu, "SoundButton").Max().y, unit);
  EXPECT_LT(RectOf(menu, "PlayButton").min.y, 2.0f * unit);
  EXPECT_LE(RectOf(menu, "Client").Max().y, RectOf(menu, "Logo").min.y + 1.0f) << "the title stays above her head";
}

TEST_P(LayoutAspect, ManicureShowsTheWholeHandOverTheTable) {
  std::string error;
  if (!OpenOffscreen(error, GetParam().size)) GTEST_SKIP() << "The offscreen video driver cannot start here: " << error;
  Start();
  PressPlay();
  Seconds(0.5);
  glm::ivec2 size{0};
  const std::vector<std::uint8_t> pixels = Screenshot(std::string("aspect_manicure_") + GetParam().name, size);
  const glm::vec4 column = Column();
  for (glm::ivec2 corner : Corners(column)) {
    EXPECT_FALSE(BareWall(pixels, size, corner)) << "the table covers the column at " << corner.x << "," << corner.y;
  }
  // The hand's outline (hand.svg is 4.4 wide; the hand itself about 3.95) and every nail are on
  // screen.
  engine::Camera& camera = Camera();
  for (float x : {-1.98f, 1.98f}) {
    const glm::vec3 edge = camera.WorldToScreen(HandLayout::kHandCentre + glm::vec3(x, 0.0f, 0.0f));
    EXPECT_GE(edge.x, column.x) << "hand edge at world x " << x;
    EXPECT_LE(edge.x, column.x + column.z) << "hand edge at world x " << x;
  }
  for (int k = 0; k < 5; ++k) {
    const glm::vec3 nail = camera.WorldToScreen(HandLayout::kHandCentre + glm::vec3(HandLayout::Anchors()[static_cast<size_t>(k)].nailPivot, 0.0f));
    EXPECT_TRUE(nail.x > column.x && nail.x < column.x + column.z && nail.y > 0.0f && nail.y < size.y) << "nail " << k + 1;
  }
  engine::GameObject& page = *UI::Instance->currentActivePage.Get();
  for (const char* piece : {"Title", "ProgressBar"}) EXPECT_TRUE(Inside(RectOf(page, piece), column)) << piece;
}

TEST_P(LayoutAspect, PedicureShowsTheWholeFootOverTheTable) {
  std::string error;
  if (!OpenOffscreen(error, GetParam().size)) GTEST_SKIP() << "The offscreen video driver cannot start here: " << error;
  seed = [](engine::Store& s) {
    s.SetInt("MANICURE_COMPLETE", 1);
    s.SetInt("PEDICURE_STEP", 2);  // Emma: clipping, on the front of the foot
  };
  Start();
  PressPlay();
  Seconds(1.5);
  ASSERT_TRUE(GlobalData::isPlayingPedicure);
  glm::ivec2 size{0};
  const std::vector<std::uint8_t> pixels = Screenshot(std::string("aspect_pedicure_") + GetParam().name, size);
  const glm::vec4 column = Column();
  for (glm::ivec2 corner : Corners(column)) {
    EXPECT_FALSE(BareWall(pixels, size, corner)) << "the table covers the column at " << corner.x << "," << corner.y;
  }
  engine::Camera& camera = Camera();
  // foot.svg is 4.4 units wide; every toe nail is on screen.
  for (float x : {-2.0f, 2.0f}) {
    const glm::vec3 edge = camera.WorldToScreen(FootLayout::kFootCentre + glm::vec3(x, 0.0f, 0.0f));
    EXPECT_GE(edge.x, column.x) << "foot edge at world x " << x;
    EXPECT_LE(edge.x, column.x + column.z) << "foot edge at world x " << x;
  }
  for (int k = 0; k < 5; ++k) {
    const glm::vec3 nail = camera.WorldToScreen(FootLayout::kFootCentre + glm::vec3(FootLayout::Anchors()[static_cast<size_t>(k)].nailPivot, 0.0f));
    EXPECT_TRUE(nail.x > column.x && nail.x < column.x + column.z && nail.y > 0.0f && nail.y < size.y) << "toe " << k + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(LayoutScreens, LayoutAspect,
                         ::testing::Values(ScreenCase{"Phone540x1170", {540, 1170}}, ScreenCase{"Tall400x1300", {400, 1300}},
                                           ScreenCase{"Tablet600x800", {600, 800}}, ScreenCase{"Phone1080x1920", {1080, 1920}},
                                           ScreenCase{"Phone9x21", {540, 1260}}, ScreenCase{"Landscape1366x768", {1366, 768}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

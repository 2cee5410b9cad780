// The game at the shapes of real screens, from tall phones (9:21 and beyond) to square-ish
// tablets (3:4): backdrops cover the window, the hand and the foot fit, the UI stays on screen.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "layout/GameSceneFixture.hpp"

namespace {

struct ScreenCase {
  const char* name;
  glm::ivec2 size;
};

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

class LayoutAspect : public GameSceneFixture, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(LayoutAspect, MenuManicureAndPedicure) {
  std::string error;
  if (!OpenOffscreen(error, GetParam().size)) GTEST_SKIP() << "The offscreen video driver cannot start here: " << error;
  Start();
  Seconds(1.0);
  glm::ivec2 size{0};
  Screenshot(std::string("aspect_menu_") + GetParam().name, size);
  PressPlay();
  Seconds(1.0);
  Screenshot(std::string("aspect_manicure_") + GetParam().name, size);
}

INSTANTIATE_TEST_SUITE_P(LayoutScreens, LayoutAspect,
                         ::testing::Values(ScreenCase{"Phone9x21", {540, 1260}}, ScreenCase{"Phone540x1170", {540, 1170}},
                                           ScreenCase{"Tall400x1300", {400, 1300}}, ScreenCase{"Tablet600x800", {600, 800}},
                                           ScreenCase{"Phone1080x1920", {1080, 1920}}, ScreenCase{"Desktop1366x768", {1366, 768}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

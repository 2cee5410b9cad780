// The real game scene: Play from the menu, the manicure screen over the client's hand, and the
// camera's zoom onto a tapped finger.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/NailView.hpp"
#include "layout/GameSceneFixture.hpp"
#include "layout/HandLayout.hpp"
#include "layout/PageLayout.hpp"
#include "platform/Renderer.hpp"
#include "platform/ui/Image.hpp"

namespace {

class LayoutPlay : public GameSceneFixture {};

TEST_F(LayoutPlay, PlayShowsTheManicureScreenOverTheClientsHand) {
  std::string error;
  if (!OpenOffscreen(error)) GTEST_SKIP() << "The offscreen video driver cannot start here: " << error;
  Start();
  ASSERT_EQ(CurrentPage(), PageLayout::kMenu);
  EXPECT_FALSE(Manicure().manicureView->gameObject().ActiveInHierarchy());

  PressPlay();

  EXPECT_EQ(CurrentPage(), PageLayout::kManicure);
  EXPECT_TRUE(GlobalData::isPlayingManicure);
  EXPECT_TRUE(Manicure().manicureView->gameObject().ActiveInHierarchy());
  EXPECT_FALSE(UIMenu::Instance) << "the menu page is destroyed behind the fade";
  EXPECT_FALSE(UI::Instance->iLoadingPanel->gameObject().ActiveInHierarchy()) << "the fade is over";

  renders->DrawFrame(*engine);
  std::vector<std::uint8_t> pixels;
  glm::ivec2 size{0};
  ASSERT_TRUE(display->renderer().ReadPixels(pixels, size));
  const auto file = std::filesystem::temp_directory_path() / "layout_manicure_screen.png";
  ASSERT_TRUE(engine::Display::SavePng(file, pixels, size, error)) << error;

  // The back of Emma's hand (light skin, #F6CFB5) is drawn where the hand lies.
  const glm::vec3 backOfHand = Camera().WorldToScreen({0.3f, -1.6f, 0.0f});
  const int x = static_cast<int>(backOfHand.x);
  const int y = size.y - 1 - static_cast<int>(backOfHand.y);
  const std::uint8_t* p = &pixels[(static_cast<size_t>(y) * size.x + x) * 4];
  EXPECT_NEAR(p[0], 0xF6, 24);
  EXPECT_NEAR(p[1], 0xCF, 24);
  EXPECT_NEAR(p[2], 0xB5, 24);
}

TEST_F(LayoutPlay, ZoomOntoTheMiddleFingerFramesItsNail) {
  std::string error;
  if (!OpenOffscreen(error)) GTEST_SKIP() << "The offscreen video driver cannot start here: " << error;
  seed = [](engine::Store& s) { s.SetInt("MANICURE_STEP", 3); };
  Start();
  PressPlay();
  Tap(FingertipOnScreen(2));
  Seconds(1.2);
  ASSERT_TRUE(Manicure().manicureView->isZoomedIn);
  renders->DrawFrame(*engine);
  std::vector<std::uint8_t> pixels;
  glm::ivec2 size{0};
  ASSERT_TRUE(display->renderer().ReadPixels(pixels, size));
  const auto file = std::filesystem::temp_directory_path() / "layout_zoomed_nail.png";
  ASSERT_TRUE(engine::Display::SavePng(file, pixels, size, error)) << error;
  // The screen's centre shows the nail bed (pink), not skin.
  const std::uint8_t* p = &pixels[(static_cast<size_t>(size.y / 2) * size.x + size.x / 2) * 4];
  EXPECT_GT(p[0], p[1] + 20) << "pink, red above green";
}

// Emma's manicure: sanitise, clip, shape, paint, lamp. Stored step 3 is shaping (one finger at
// a time), step 1 sanitising (the whole hand).
class LayoutZoom : public GameSceneFixture {
 protected:
  void StartAtManicureStep(int m) {
    seed = [m](engine::Store& s) { s.SetInt("MANICURE_STEP", m); };
    Start();
    PressPlay();
    ASSERT_EQ(CurrentPage(), PageLayout::kManicure);
  }
};

TEST_F(LayoutZoom, TapOnEachFingerDuringAOneFingerStepZoomsOntoThatFinger) {
  StartAtManicureStep(3);
  ASSERT_EQ(Controller::Level()->GetManicureStep()->name, Manicure().nailShaping.name);
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE("finger " + std::to_string(k + 1));
    if (k > 0) {
      Manicure().manicureView->ShowFullHand();
      Seconds(1.3);
    }
    ASSERT_FLOAT_EQ(Camera().orthographicSize, 5.0f);
    Tap(FingertipOnScreen(k));
    Seconds(1.2);

    EXPECT_EQ(Manicure().fingerIndex, k + 1);
    EXPECT_TRUE(Manicure().manicureView->isZoomedIn);
    EXPECT_NEAR(Camera().orthographicSize, Finger(k).orthoSize, 1e-3);
    const glm::vec3 at = Camera().transform().Position();
    EXPECT_NEAR(at.x, Finger(k).cameraPos.x, 1e-3);
    EXPECT_NEAR(at.y, Finger(k).cameraPos.y, 1e-3);
    EXPECT_NEAR(at.z, -10.0f, 1e-3);

    // The zoomed nail sits in the middle of the screen and takes about its middle third.
    const glm::vec2 screen = glm::vec2(engine::Camera::ScreenSize());
    const glm::vec2 nail = glm::vec2(Camera().WorldToScreen(Finger(k).transform().Position()));
    EXPECT_NEAR(nail.x / screen.x, 0.5f, 0.05f);
    EXPECT_NEAR(nail.y / screen.y, 0.5f, 0.1f);
    const float nailWidth =
        Finger(k).CuttableNailCollider()->size.x * Finger(k).transform().LossyScale().x * Camera().PixelsPerUnit();
    EXPECT_GT(nailWidth / screen.x, 0.25f);
    EXPECT_LT(nailWidth / screen.x, 0.42f);
  }
}

TEST_F(LayoutZoom, TapOnAFingerDuringAWholeHandStepLeavesTheCameraOnTheHand) {
  StartAtManicureStep(1);
  ASSERT_EQ(Controller::Level()->GetManicureStep()->name, Manicure().handSanitize.name);
  Tap(FingertipOnScreen(2));
  Seconds(1.2);
  EXPECT_FALSE(Manicure().manicureView->isZoomedIn);
  EXPECT_FLOAT_EQ(Camera().orthographicSize, 5.0f);
  const glm::vec3 at = Camera().transform().Position();
  EXPECT_NEAR(glm::length(at - glm::vec3(0.0f, 0.0f, -10.0f)), 0.0f, 1e-4);
}

// How far and how close the camera comes is asserted on screen above; what is left is the side
// of the nail it leans to, which is too small to see there.
TEST(LayoutHand, TheZoomLeansTowardsTheFingersBase) {
  // The thumb is turned 35° to the left, so "towards its base" is down and to the right.
  const glm::vec3 thumb = HandLayout::ZoomPosition(0);
  const glm::vec2 pivot = glm::vec2(HandLayout::kHandCentre) + HandLayout::Anchors()[0].nailPivot;
  EXPECT_GT(thumb.x, pivot.x);
  EXPECT_LT(thumb.y, pivot.y);
}

}  // namespace

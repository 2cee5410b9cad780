// The manicure screen as drawn: its progress bar and a step panel in its slot.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "layout/GameSceneFixture.hpp"
#include "layout/UIKit.hpp"
#include "manicure/UIManicureView.hpp"

namespace {

// A panel as the tools build theirs: a tray along the bottom with a row of round buttons.
engine::Template Tray() {
  return {"TrayPanel", [](engine::GameObject& root) {
            engine::Image& tray = UIKit::Picture(root, "Tray", "ui_panel.svg", {0.5f, 0.0f}, {0.0f, 170.0f}, {1000.0f, 300.0f});
            for (int i = 0; i < 5; ++i) {
              UIKit::Press(tray.gameObject(), "Button" + std::to_string(i), "ui_button_round.svg", {0.5f, 0.5f},
                           {static_cast<float>(i - 2) * 180.0f, 0.0f}, {128.0f, 128.0f}, {});
            }
          }};
}

class LayoutManicureScreen : public GameSceneFixture {
 protected:
  // Emma at her clipping step (1 of 10 steps done), with a panel for the whole hand.
  void SetUp() override {
    GameSceneFixture::SetUp();
    std::string error;
    if (!OpenOffscreen(error)) GTEST_SKIP() << "The offscreen video driver cannot start here: " << error;
    seed = [](engine::Store& s) { s.SetInt("MANICURE_STEP", 2); };
    Start();
    Manicure().nailCliping.handUITemplate = Tray();
    PressPlay();
    renders->DrawFrame(*engine);
    ASSERT_TRUE(display->renderer().ReadPixels(pixels, size));
  }
  // The pixel at a screen point (y up) as 0xRRGGBB.
  unsigned At(glm::vec2 screen) const {
    const int x = static_cast<int>(screen.x);
    const int y = size.y - 1 - static_cast<int>(screen.y);
    const std::uint8_t* p = &pixels[(static_cast<size_t>(y) * size.x + x) * 4];
    return (unsigned{p[0]} << 16) | (unsigned{p[1]} << 8) | p[2];
  }
  engine::UIRect& Rect(const std::string& name) {
    engine::GameObject* o = Find(UIManicureView::instance->gameObject(), name);
    EXPECT_NE(o, nullptr) << name;
    return *o->GetComponent<engine::UIRect>();
  }
  static bool Mint(unsigned c) { return ((c >> 8) & 0xFF) > ((c >> 16) & 0xFF) + 30; }

  std::vector<std::uint8_t> pixels;
  glm::ivec2 size{0};
};

TEST_F(LayoutManicureScreen, AShortProgressFillKeepsTheTracksRoundedEnd) {
  const engine::Rect track = Rect("FillArea").ScreenRect();
  const engine::Rect fill = Rect("Fill").ScreenRect();
  EXPECT_NEAR(fill.size.x / track.size.x, 0.1f, 0.01f) << "1 of 10 steps done";
  const float middleY = track.min.y + track.size.y * 0.5f;
  EXPECT_TRUE(Mint(At({track.min.x + fill.size.x * 0.6f, middleY}))) << std::hex << At({track.min.x + fill.size.x * 0.6f, middleY});
  // The bottom-left corner of the track's inside is outside its rounded end: no fill there.
  EXPECT_FALSE(Mint(At({track.min.x + 1.0f, track.min.y + 1.0f}))) << std::hex << At({track.min.x + 1.0f, track.min.y + 1.0f});
}

TEST_F(LayoutManicureScreen, ThePanelLiesAlongTheBottomClearOfTheHandsFingers) {
  ASSERT_NE(UIManicureView::instance->handViewUI(), nullptr);
  const engine::Rect tray = Rect("Tray").ScreenRect();
  EXPECT_NEAR(tray.min.y, 20.0f * size.y / 1920.0f, 2.0f);
  EXPECT_NEAR(tray.min.x + tray.size.x * 0.5f, size.x * 0.5f, 1.0f);
  // Its buttons are drawn (pink faces) and take taps.
  const glm::vec2 button = Rect("Button2").ScreenRect().Center();
  EXPECT_GT((At(button) >> 16) & 0xFF, 0xC0u);
  EXPECT_NE(engine::EventSystem::Current()->Raycast(button), nullptr);
  // Above the tray, the fingers keep the screen.
  for (int k = 1; k < 5; ++k) {
    const glm::vec3 nail = Camera().WorldToScreen(Finger(k).transform().Position());
    EXPECT_GT(nail.y, tray.min.y + tray.size.y) << "finger " << k + 1;
  }
}

}  // namespace

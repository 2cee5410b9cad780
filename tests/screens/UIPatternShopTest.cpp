// The free pattern shop of the painting panel, on the real game scene.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "layout/GameSceneFixture.hpp"
#include "manicure/BrushController.hpp"
#include "manicure/BrushView.hpp"
#include "manicure/UIBrushView.hpp"
#include "manicure/UIManicureView.hpp"
#include "screens/UIPatternButtionView.hpp"
#include "screens/UIPatternShopView.hpp"

namespace {

// Emma painting (stored step 4), zoomed onto her ring finger.
class PatternShop : public GameSceneFixture {
 protected:
  // The base set-up runs first, and the seed is assigned before Start so that the game begins from
  // these stored values. The stored finger keys count from 1 to 5, while Record and Finger are
  // indexed from 0 to 4.
  void SetUp() override {
    GameSceneFixture::SetUp();
    seed = [](engine::Store& s) {
      s.SetInt("MANICURE_STEP", 4);
      for (int n = 1; n <= 5; ++n) s.SetInt("FINGER_" + std::to_string(n) + "_SHAPE", 2);
    };
    Start();
    PressPlay();
    // The tap point is worked out from the finger's own transform and the camera, so it follows
    // the layout instead of a fixed pixel. The 1.8 seconds let the zoom run before the panel is
    // looked up.
    Tap(glm::vec2(Camera().WorldToScreen(Finger(3).transform().TransformPoint({0.0f, -0.4f, 0.0f}))));
    Seconds(1.8);
    panel = UIManicureView::instance->GetComponentInChildren<UIBrushView>();
    ASSERT_NE(panel, nullptr);
  }
  // Gives the live record, so a test can mark a finger as painted without playing the painting
  // step. Index 3 is the finger tapped in SetUp.
  HandFingerStatus& Record(int k) { return Manicure().handFingers[static_cast<size_t>(k)]; }
  BrushController& Palette() { return *Controller::Brush(); }

  UIBrushView* panel = nullptr;
};

TEST_F(PatternShop, OpensOnlyForAPaintedFingerAndItsArrowAsksUntilAPatternIsChosen) {
  Frame();
  EXPECT_FALSE(panel->patternUIButton->interactable);
  EXPECT_FALSE(panel->patternArrow->ActiveSelf());
  Record(3).isPainted = true;
  Frame();
  EXPECT_TRUE(panel->patternUIButton->interactable);
  EXPECT_TRUE(panel->patternArrow->ActiveSelf());
  panel->OpenPatternShop();
  ASSERT_TRUE(panel->uIPatternShopView->gameObject().ActiveSelf());
  Frame();
  // Select closes the shop by itself; the frame after it lets the panel bring its arrow and button
  // up to date.
  panel->uIPatternShopView->uIPatternButtionViews[1]->Select();
  Frame();
  EXPECT_FALSE(panel->uIPatternShopView->gameObject().ActiveSelf()) << "choosing closes the shop";
  EXPECT_FALSE(panel->patternArrow->ActiveSelf());
  EXPECT_TRUE(panel->patternUIButton->interactable) << "another pattern can still be chosen";
  panel->OpenPatternShop();
  panel->ClosePatternShop();
  EXPECT_FALSE(panel->uIPatternShopView->gameObject().ActiveSelf());
}

TEST_F(PatternShop, AChoiceDuringTheManicureTakesTheManicureSpriteForTheCurrentFingerOnly) {
  // The two tables differ here, so it shows which one each side uses.
  BrushController& palette = Palette();
  ASSERT_GE(palette.manicureNailPatterns.size(), 3u);
  palette.pedicureNailPatterns = palette.manicureNailPatterns;
  // Rotating left by one keeps the length and the sprites but shifts each index: slot 2 now holds
  // what was in slot 3, or in slot 0 if there are exactly three. This is done before the shop
  // opens, because its buttons are compared with the rotated table.
  std::rotate(palette.pedicureNailPatterns.begin(), palette.pedicureNailPatterns.begin() + 1, palette.pedicureNailPatterns.end());
  ASSERT_NE(palette.pedicureNailPatterns[2], palette.manicureNailPatterns[2]);
  Record(3).isPainted = true;
  panel->OpenPatternShop();
  Frame();
  UIPatternShopView& shop = *panel->uIPatternShopView;
  ASSERT_EQ(shop.uIPatternButtionViews.size(), palette.manicureNailPatterns.size());
  UIPatternButtionView& button = *shop.uIPatternButtionViews[2];
  EXPECT_EQ(button.patternSprite, palette.pedicureNailPatterns[2]);
  EXPECT_EQ(button.patternHolder->sprite, palette.pedicureNailPatterns[2]) << "the buttons show the pedicure table";

  // The button shows one table's sprite, yet the finger receives the other table's sprite at the
  // same index, 2. Record and nail are checked without a frame in between, so the choice must take
  // effect within the call.
  button.Select();
  EXPECT_TRUE(Record(3).hasNailPattern);
  EXPECT_EQ(Record(3).nailPatternIndex, 2);
  EXPECT_EQ(Record(3).nailPattern, palette.manicureNailPatterns[2]);
  EXPECT_EQ(Finger(3).nailPattern->sprite, palette.manicureNailPatterns[2]);
  // An index of -1 marks a finger without a pattern.
  for (int k : {0, 1, 2, 4}) {
    EXPECT_FALSE(Record(k).hasNailPattern);
    EXPECT_EQ(Record(k).nailPatternIndex, -1);
    EXPECT_FALSE(Finger(k).nailPattern->sprite);
  }
  EXPECT_FALSE(shop.gameObject().ActiveSelf());
}

}  // namespace

// The manicure screen's two panel slots, switched by the hand view.
#include <string>

#include <gtest/gtest.h>

#include "layout/GameSceneFixture.hpp"
#include "layout/PageLayout.hpp"
#include "manicure/UIManicureView.hpp"
#include "util/UIRadialProgressBarView.hpp"

namespace {

// Checks which panel fills each of the screen's two slots and when it is rebuilt, kept or hidden.
// The fixture gives the shaping step two stub panels, and the tests tell them apart by the
// template name carried onto the built object.
engine::Template Panel(const std::string& name) {
  return {name, [](engine::GameObject& o) { o.AddComponent<engine::UIRect>(); }};
}

// Emma at stored step 3, shaping: a one-finger step with a panel for each slot.
class UIManicurePanels : public GameSceneFixture {
 protected:
  // The order matters: the seed must be set before Start reads the store, and the templates before
  // Play, because the hand panel is expected as soon as the screen opens.
  void SetUp() override {
    GameSceneFixture::SetUp();
    seed = [](engine::Store& s) { s.SetInt("MANICURE_STEP", 3); };
    Start();
    Manicure().nailShaping.handUITemplate = Panel("ShapeShop");
    Manicure().nailShaping.fingerUITemplate = Panel("FilePanel");
    PressPlay();
    screen = UIManicureView::instance.Get();
    ASSERT_NE(screen, nullptr);
  }
  // Looks at the container through the whole hierarchy, so a slot under an inactive parent also
  // counts as hidden.
  bool Shown(const engine::Handle<engine::Transform>& slot) { return slot->gameObject().ActiveInHierarchy(); }
  void TapFinger(int k) {
    Tap(FingertipOnScreen(k));
    Seconds(1.2);
  }

  UIManicureView* screen = nullptr;
};

TEST_F(UIManicurePanels, TheHandSlotShowsTheStepsPanelWhenTheScreenOpens) {
  ASSERT_NE(screen->handViewUI(), nullptr);
  EXPECT_EQ(screen->handViewUI()->name, "ShapeShop");
  EXPECT_EQ(screen->handViewUI()->transform().Parent(), screen->handViewUISpawner.Get());
  EXPECT_TRUE(Shown(screen->handViewUISpawner));
  EXPECT_FALSE(Shown(screen->fingerViewUISpawner));
  EXPECT_FALSE(screen->uIRadialProgressBarView->gameObject().ActiveInHierarchy());
}

TEST_F(UIManicurePanels, TappingAFingerFillsTheFingerSlotAndKeepsTheHandPanelHidden) {
  engine::GameObject* handPanel = screen->handViewUI();
  TapFinger(0);
  ASSERT_NE(screen->fingerViewUI(), nullptr);
  EXPECT_EQ(screen->fingerViewUI()->name, "FilePanel");
  EXPECT_TRUE(Shown(screen->fingerViewUISpawner));
  EXPECT_FALSE(Shown(screen->handViewUISpawner));
  EXPECT_EQ(screen->handViewUI(), handPanel) << "the other slot's panel stays, hidden with its container";
  // The same pointer would still match while a destroy was pending, so that is ruled out
  // separately.
  EXPECT_FALSE(handPanel->IsDestroyRequested());
}

TEST_F(UIManicurePanels, NextFingerKeepsThePanelWhileATapFromTheWholeHandMakesANewOne) {
  TapFinger(0);
  // A handle turns empty once its object is destroyed, whereas a raw pointer could match a new
  // panel built at the same address.
  engine::Handle<engine::GameObject> first(screen->fingerViewUI());
  ASSERT_TRUE(first);
  // Goes from finger 0 straight to finger 1, without the whole hand in between.
  Manicure().manicureView->ZoomToHandNail(&Finger(1), false);
  Seconds(1.2);
  EXPECT_EQ(screen->fingerViewUI(), first.Get());

  Manicure().manicureView->ShowFullHand();
  Seconds(1.2);
  EXPECT_TRUE(Shown(screen->handViewUISpawner));
  TapFinger(2);
  ASSERT_NE(screen->fingerViewUI(), nullptr);
  EXPECT_FALSE(first) << "the old copy is destroyed";
}

TEST_F(UIManicurePanels, AStepWithoutAHandPanelLeavesTheHandSlotEmpty) {
  engine::Handle<engine::GameObject> old(screen->handViewUI());
  Manicure().nailShaping.handUITemplate = {};
  screen->EnableHandViewUI();
  // Gives the old panel's destruction a frame to take effect before the handle is tested.
  Frame();
  EXPECT_EQ(screen->handViewUI(), nullptr);
  EXPECT_FALSE(old);
}

TEST_F(UIManicurePanels, AHideRequestIsAnsweredAtOnceWithTrue) {
  int answers = 0;
  bool value = false;
  screen->OnUIDisabling([&](bool done) {
    ++answers;
    value = done;
  });
  // No frame runs before this, so a delayed answer fails, as does a second one.
  EXPECT_EQ(answers, 1);
  EXPECT_TRUE(value);
}

}  // namespace

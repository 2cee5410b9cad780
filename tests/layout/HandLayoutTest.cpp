// The hand scene of the real game: long or clipped nails after a restart, and hangnails in the
// client's skin tone.
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "layout/GameContent.hpp"
#include "layout/GameSceneFixture.hpp"
#include "layout/PageLayout.hpp"
#include "manicure/CuttableNailView.hpp"
#include "manicure/HangnailsView.hpp"
#include "platform/SpriteLibrary.hpp"
#include "platform/SpriteRenderer.hpp"

namespace {

// Checks how the cuttable nails and hangnails on the client's hand are drawn when the game starts
// from a stored step. StartAt() seeds the store and loads the scene, and Play() then opens the
// manicure page. The two are separate so that a case can change the nails in between, while the
// hand is still hidden. The parameterised tests read their start and expected result from NailCase
// or HangnailCase.
class LayoutHandScene : public GameSceneFixture {
 protected:
  void StartAt(int clientIndex, int manicureStep) {
    // The values are captured by copy because the fixture keeps this function after StartAt()
    // returns and runs it on the store at each Start().
    seed = [=](engine::Store& s) {
      s.SetInt("CLIENT_INDEX", clientIndex);
      s.SetInt("MANICURE_STEP", manicureStep);
    };
    Start();
  }

  void Play() {
    PressPlay();
    ASSERT_EQ(CurrentPage(), PageLayout::kManicure);
  }
};

// The last two flags are separate because the drawing and the record can disagree: nails cut early
// at step 2 are drawn clipped while the record still says unclipped.
struct NailCase {
  const char* name;
  int manicureStep;          // Emma: 1 sanitising, 2 clipping, 3 shaping
  bool cutBeforeHandShown;   // a restore that cuts the nails before the hand was ever active
  bool clipped;              // the nail drawn
  bool recordClipped;        // what the finger's record says, from the stored step alone
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of NailCase; failures
// then print the case's name instead of its raw bytes.
void PrintTo(const NailCase& c, std::ostream* os) { *os << c.name; }

class LayoutRestoredNails : public LayoutHandScene, public ::testing::WithParamInterface<NailCase> {};

TEST_P(LayoutRestoredNails, EachCuttableNailIsDrawnLongOrClipped) {
  const NailCase& c = GetParam();
  StartAt(0, c.manicureStep);
  if (c.cutBeforeHandShown) {
    // Runs between StartAt() and Play(), so the nails are cut while the manicure view is still
    // inactive.
    for (int k = 0; k < 5; ++k) Finger(k).cuttableNailView->Cut(false);
  }
  Play();
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE("finger " + std::to_string(k + 1));
    CuttableNailView* nail = Finger(k).cuttableNailView.Get();
    ASSERT_NE(nail, nullptr);
    ASSERT_TRUE(nail->gameObject().ActiveInHierarchy()) << "not shaped yet: the cuttable nail is the one shown";
    engine::SpriteRenderer* drawing = nail->before.Get();
    ASSERT_NE(drawing, nullptr);
    EXPECT_TRUE(drawing->IsActiveAndEnabled());
    // If both pictures were the same sprite, the next check would pass for a long and a clipped
    // nail alike.
    ASSERT_NE(nail->afterCut, nail->beforeCut);
    EXPECT_EQ(drawing->sprite, c.clipped ? nail->afterCut : nail->beforeCut);
    EXPECT_EQ(Manicure().handFingers[static_cast<size_t>(k)].nailClipped, c.recordClipped);
  }
}

// The name of each case becomes part of its test's name, so it must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    LayoutRestarts, LayoutRestoredNails,
    ::testing::Values(NailCase{"AtShapingAfterClipping", 3, false, true, true},
                      NailCase{"AtClipping", 2, false, false, false}, NailCase{"FreshLevel", 1, false, false, false},
                      // The nail's own cut state draws it, though clipping is still to do.
                      NailCase{"CutBeforeTheHandWasShown", 2, true, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutHandScene, TheShapeMasksOfACuttableNailTakeTheChosenShape) {
  StartAt(0, 3);
  Play();
  CuttableNailView& nail = *Finger(1).cuttableNailView;
  ASSERT_TRUE(nail.after && nail.mask);
  const engine::Sprite& square = Manicure().nails[1];
  // The mask must start with another shape, or the checks at the end would hold without any
  // update.
  ASSERT_NE(nail.mask->sprite, square);
  // The shape is chosen before UpdateFinger() runs, so the update already finds index 1, the same
  // entry of nails that the masks are compared with.
  Manicure().SelectedShapeIndex = 1;
  Finger(1).UpdateFinger(true);
  EXPECT_EQ(nail.after->sprite, square);
  EXPECT_EQ(nail.mask->sprite, square);
}

struct HangnailCase {
  const char* name;
  int clientIndex;  // both have the hangnail step second
  // The sprite variant expected of both the hand and its hangnails.
  int tone;
};

void PrintTo(const HangnailCase& c, std::ostream* os) { *os << c.name; }

class LayoutHangnails : public LayoutHandScene, public ::testing::WithParamInterface<HangnailCase> {};

TEST_P(LayoutHangnails, AreDrawnInTheClientsSkinTone) {
  StartAt(GetParam().clientIndex, 2);
  Play();
  ASSERT_EQ(Controller::Level()->GetManicureStep()->name, Manicure().hangnailRemoving.name);
  // The hand itself must have the tone first; only then does a hangnail with that variant match
  // the skin around it.
  ASSERT_EQ(Manicure().manicureView->fullHandView->handSprite->sprite.variant, GetParam().tone);
  Frame();
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE("finger " + std::to_string(k + 1));
    HangnailsView* view = Finger(k).hangnailsView.Get();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->gameObject().ActiveInHierarchy());
    // With an empty list the loop below would check nothing and the test would still pass.
    ASSERT_FALSE(view->hangnails.empty());
    for (const auto& hangnail : view->hangnails) {
      for (engine::SpriteRenderer* r : hangnail->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        EXPECT_EQ(r->sprite.variant, GetParam().tone) << r->gameObject().name;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(LayoutClients, LayoutHangnails,
                         ::testing::Values(HangnailCase{"AmeliaLight", 2, GameContent::kSkinLight},
                                           HangnailCase{"OliviaDark", 4, GameContent::kSkinDark}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

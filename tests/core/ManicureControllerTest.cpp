/*
 * Checks how the manicure's finger records are rebuilt from the store when a visit is resumed, and
 * what the hand then shows. Each finger's shape, colour and pattern lie under their own FINGER_n
 * keys, while the completed steps decide which of them are brought back. The tests seed those
 * keys, resume through PlayManicure() or call UpdateStatus() directly, then compare records and
 * views.
 */
#include <string>
#include <vector>

#include "CoreSceneFixture.hpp"

namespace {
struct ManicureControllerTest : CoreSceneFixture {};

// Finger numbers in the keys count from 1, so values[0] goes to FINGER_1. `values` must hold at
// least five entries, as the index is not checked.
void StoreChoices(engine::Store& store, const char* suffix, const std::vector<int>& values) {
  for (int n = 1; n <= 5; ++n) store.SetInt("FINGER_" + std::to_string(n) + "_" + suffix, values[static_cast<size_t>(n - 1)]);
}
}  // namespace

TEST_F(ManicureControllerTest, ResumingEmmaAtPaintingRestoresClippedShapedNails) {
  store->SetInt("MANICURE_STEP", 4);  // Emma: sanitise, clip, shape done; painting next
  StoreChoices(*store, "SHAPE", {2, 1, 0, 2, 1});
  StoreChoices(*store, "COLOR", {1, 1, 1, 1, 1});
  Load();
  game->PlayManicure();
  const std::vector<int> shapes = {2, 1, 0, 2, 1};
  for (size_t k = 0; k < 5; ++k) {
    const HandFingerStatus& f = manicure->handFingers[k];
    SCOPED_TRACE(k);
    EXPECT_EQ(f.cuticleStage, 2);  // Emma has no cuticle step
    EXPECT_TRUE(f.hangNail);       // nor a hangnail step
    EXPECT_TRUE(f.nailClipped);
    EXPECT_TRUE(f.nailShaped);
    EXPECT_EQ(f.nailShapeIndex, shapes[k]);
    EXPECT_FALSE(f.isPainted);
    EXPECT_EQ(f.nailColorIndex, 0);  // colours come back only once painting is complete
  }
  EXPECT_EQ(manicure->playerSkin().hand, manicure->whiteSkin.hand);
}

TEST_F(ManicureControllerTest, StoredChoicesRoundTripAndDamagedOnesAreNotTrusted) {
  Load();
  for (auto& f : manicure->handFingers) {
    f.nailShapeIndex = 1;
    f.nailColorIndex = 2;
    f.nailPatternIndex = 0;
  }
  manicure->handFingers[3].nailPatternIndex = -1;
  manicure->StoreFingerStatus();
  EXPECT_EQ(store->GetInt("FINGER_4_PATTERN"), -1);
  EXPECT_EQ(store->GetInt("FINGER_5_COLOR"), 2);

  // Finger n gets the stored value in column n; the expected record values follow. The values
  // just past each list's end come from the scene's own lists.
  const int shapes = static_cast<int>(manicure->nails.size());
  const int colours = static_cast<int>(brush->brushColors.size());
  const int patterns = static_cast<int>(brush->manicureNailPatterns.size());
  // The rows below use shapes 0, 1 and 2 as valid choices, so the scene needs at least three.
  ASSERT_GE(shapes, 3);
  struct Row {
    const char* suffix;
    std::vector<int> stored;
    std::vector<int> restored;
  };
  // Each kind has its own fallback. The records hold shape 1 and colour 2 from the first half of
  // the test: a bad shape leaves the 1, but a bad colour gives 0, not the 2 that was there. A bad
  // pattern gives -1.
  const std::vector<Row> rows = {
      // No shape `shapes` or -3: the record keeps its own.
      {"SHAPE", {2, shapes, -3, 0, shapes - 1}, {2, 1, 1, 0, shapes - 1}},
      {"COLOR", {0, 2, colours, -1, colours - 1}, {0, 2, 0, 0, colours - 1}},
      // -1 is none.
      {"PATTERN", {-1, 0, patterns - 1, patterns, -7}, {-1, 0, patterns - 1, -1, -1}},
  };
  for (const Row& r : rows) StoreChoices(*store, r.suffix, r.stored);
  // Colours return only once painting is complete, so the steps are finished first. The playing
  // flag is set by hand because this test does not go through PlayManicure().
  for (ManicureStep* s : level->GetClient()->manicureSteps) s->isComplete = true;
  GlobalData::isPlayingManicure = true;
  manicure->UpdateStatus();
  for (size_t k = 0; k < 5; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(manicure->handFingers[k].nailShapeIndex, rows[0].restored[k]);
    EXPECT_EQ(manicure->handFingers[k].nailColorIndex, rows[1].restored[k]);
    EXPECT_EQ(manicure->handFingers[k].nailPatternIndex, rows[2].restored[k]);
    EXPECT_TRUE(manicure->handFingers[k].isPainted);
    // Restoring a pattern index does not set this flag, even for fingers 2 and 3, whose stored
    // patterns are valid.
    EXPECT_FALSE(manicure->handFingers[k].hasNailPattern);
  }
}

TEST_F(ManicureControllerTest, CurrentFingerFallsBackToTheFirstRecord) {
  Load();
  EXPECT_EQ(&manicure->CurrentFingerStatus(), &manicure->handFingers[0]);
  manicure->fingerIndex = 4;
  EXPECT_EQ(manicure->CurrentFingerStatus().fingerIndex, 4);
  // The pedicure has no such fallback: it returns a pointer, null while no toe is current, so
  // callers must check it.
  EXPECT_EQ(pedicure->CurrentToeFingerStatus(), nullptr);
  pedicure->fingerIndex = 2;
  ASSERT_NE(pedicure->CurrentToeFingerStatus(), nullptr);
  EXPECT_EQ(pedicure->CurrentToeFingerStatus()->fingerIndex, 2);
}

TEST_F(ManicureControllerTest, ResumingIsabellaAtClippingHidesWhatIsDone) {
  store->SetInt("CLIENT_INDEX", 1);
  store->SetInt("GAME_LEVEL", 2);
  store->SetInt("MANICURE_STEP", 3);
  Load();
  game->PlayManicure();
  for (DartView* d : darts) EXPECT_FALSE(d->gameObject().ActiveSelf());
  EXPECT_FALSE(hand->sanitizeIndicator->ActiveSelf());
  for (FingerView* fv : fingers) {
    EXPECT_FALSE(fv->cuticleView->gameObject().ActiveSelf());
    EXPECT_FALSE(fv->hangnailsView->gameObject().ActiveSelf());  // Isabella has no hangnail step
    // Clipping is still open, so the uncut nail shows and the finished nail stays hidden.
    EXPECT_TRUE(fv->cuttableNailView->gameObject().ActiveSelf());
    EXPECT_FALSE(fv->nailView->gameObject().ActiveSelf());
    EXPECT_TRUE(fv->indicatorAnim->ActiveSelf());  // every nail still waits for the clipper
  }
  for (const auto& f : manicure->handFingers) EXPECT_TRUE(f.hangNail);
  EXPECT_EQ(hand->handSprite->sprite, manicure->blackSkin.hand);
}

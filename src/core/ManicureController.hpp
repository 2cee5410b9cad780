#pragma once

#include <array>
#include <vector>

#include "core/HandFingerStatus.hpp"
#include "core/Skin.hpp"
#include "core/Step.hpp"
#include "platform/Component.hpp"
#include "platform/Handle.hpp"
#include "platform/Sprite.hpp"

class FingerView;
class FullHandView;
class ManicureView;

// The manicure's state: one status record per finger, which finger the camera is on, the seven
// manicure step records and the client's skin. Stores the nail choices when a step ends and,
// when a manicure resumes or the result is shown, rebuilds the records of the completed steps
// from the store and brings the hand up to date.
class ManicureController : public engine::Component {
 public:
  static constexpr const char* WHITE_SKIN = "WHITE_SKIN";
  static constexpr const char* BROWN_SKIN = "BROWN_SKIN";
  static constexpr const char* BLACK_SKIN = "BLACK_SKIN";

  ManicureController();

  engine::Handle<ManicureView> manicureView;
  Skin whiteSkin, brownSkin, blackSkin;
  // Nail shapes, indexed by HandFingerStatus::nailShapeIndex.
  std::vector<engine::Sprite> nails;
  // In finger order: position k holds fingerIndex k + 1.
  std::array<HandFingerStatus, 5> handFingers;
  // The shape last chosen in the nail-shape shop; -1 until one is chosen.
  int SelectedShapeIndex = -1;
  // The finger the camera is on or was last on (0: none yet); set by the hand view's zoom.
  int fingerIndex = 0;

  ManicureStep handSanitize, cuticleRemoving, nailCliping, nailShaping, hangnailRemoving, nailPaint, uvLighting;

  const Skin& playerSkin() const { return playerSkin_; }

  void UpdateStatus();
  // Writes the 15 hand keys: shapes, then colours, then patterns of fingers 1 to 5.
  void StoreFingerStatus();
  // The record of the finger the camera is on; the first record when none matches.
  HandFingerStatus& CurrentFingerStatus();
  // The current manicure step, or null while there is no level controller or client.
  Step* CurrentManicureStep() const;
  // The whole hand of the hand scene, or null without one.
  FullHandView* FullHand() const;
  // The view of the finger the camera is on, or null before the first zoom.
  FingerView* CurrentFingerView() const;

 // Restores nailShapeIndex of every record from the store (values that index no nail shape
  // keep the record's value, with one log line).
  void RestoreShapes();
  // Restores nailColorIndex and nailPatternIndex of every record from the store (values that
  // index nothing fall back to colour 0 and no pattern, with one log line).
  void RestorePaint();

 protected:
  void OnEnable() override;

 private:

  Skin playerSkin_;
  int cutticleC = 0;
  int hangNailC = 0;
};

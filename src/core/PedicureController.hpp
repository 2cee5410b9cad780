#pragma once

#include <array>

#include "core/Skin.hpp"
#include "core/Step.hpp"
#include "core/ToeFingerStatus.hpp"
#include "platform/Component.hpp"
#include "platform/Handle.hpp"

class PedicureView;

// The pedicure counterpart of ManicureController: one status record per toe, the toe the camera
// is on, the seven pedicure step records and the client's foot skin. Stores the toe choices when
// a pedicure step ends and restores records and foot scene for the completed steps.
class PedicureController : public engine::Component {
 public:
  static constexpr const char* WHITE_SKIN = "WHITE_SKIN";
  static constexpr const char* BROWN_SKIN = "BROWN_SKIN";
  static constexpr const char* BLACK_SKIN = "BLACK_SKIN";

  PedicureController();

  engine::Handle<PedicureView> pedicureView;
  ToeSkin whiteSkin, brownSkin, blackSkin;
  std::array<ToeFingerStatus, 5> toeFingers;
  ToeSkin playerSkin;
  // The toe the camera is on or was last on (0: none yet); set by the front foot view's zoom.
  int fingerIndex = 0;

  PedicureStep LegWashing, blisterRemoving, calluseRemoving, nailCliping, nailShaping, nailPaint, uvLighting;

  void UpdateStatus();
  // Writes the 10 toe keys: colours, then patterns of toes 1 to 5.
  void StoreFingerStatus();
  // The record of the toe the camera is on, or null when none matches (no toe zoomed yet).
  ToeFingerStatus* CurrentToeFingerStatus();
  PedicureStep* CurrentPedicureStep() const;

  // Restores nailColorIndex and nailPatternIndex of every toe from the store (values that index
  // nothing fall back to colour 0 and no pattern, with one log line).
  void RestorePaint();

 protected:
  void OnEnable() override;

 private:

  int calluseC = 0;
  int blisterC = 0;
};

#pragma once

class FingerView;
class FrontToeView;
class FullHandView;
class ManicureView;
class ToeNailView;
class UIBrushView;

// Where the brush, its panel and the pattern shop find what they paint: the hand and the front
// of the foot of the scene, the finger or toe the camera is on, and the painting panel that is
// open on the manicure or pedicure screen. Each lookup is null where the scene lacks the piece.
struct BrushTargets {
  static ManicureView* HandScene();
  static FullHandView* Hand();
  static FrontToeView* Foot();
  // fingerViews[n - 1] / toeNailViews[n - 1] for n = 1..5.
  static FingerView* Finger(int n);
  static ToeNailView* Toe(int n);
  // The painting panel shown on the screen of the procedure being played.
  static UIBrushView* OpenPanel();
};

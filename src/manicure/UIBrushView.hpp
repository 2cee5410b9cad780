#pragma once

#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Handle.hpp"
#include "platform/ui/Button.hpp"

class UIBrushColorShopView;
class UIPatternShopView;

// The finger (or toe) panel of the painting step: the colour chooser, the pattern shop (open
// once the finger is painted, with an arrow while it has no pattern), the three brush sizes and
// the moves to the previous and the next finger, finishing and zooming out. The finish button
// shows on the fifth finger once every finger is painted.
class UIBrushView : public engine::Component {
 public:
  engine::Handle<UIBrushColorShopView> uIBrushColorShopView;
  engine::Handle<UIPatternShopView> uIPatternShopView;
  engine::Handle<engine::Button> next;
  engine::Handle<engine::Button> previous;
  engine::Handle<engine::Button> finish;
  engine::Handle<engine::Button> patternUIButton;
  // Points at the pattern button while the painted finger has no pattern yet.
  engine::Handle<engine::GameObject> patternArrow;

  void OpenShop();
  void CloseShop();
  void OpenPatternShop();
  void ClosePatternShop();
  // 1, 2 or 3 picks that brush size; any other index only clicks.
  void ChangeBrushSize(int index);
  void NextFinger();
  void PreviousFinger();
  void Finish();
  void ZoomOut();
  // Completes the step once every finger of the procedure is painted; with updateFinger first
  // redraws the current finger (its stamps give way to the flat colour once painted).
  void CheckIfAllComplete(bool updateFinger);

 protected:
  void OnEnable() override;
  void OnUpdate() override;

 private:
  // Shows the moves that exist from finger `index` (1..5); isDone shows finish on the fifth.
  void UpdateButton(int index, bool isDone);
  // Moves to finger `target` (1..5) when it exists; either way refreshes the buttons.
  void MoveToFinger(int target);
};

/*
 * Shows one palette colour as a button and makes it the brush colour when chosen. Select stores
 * the index in the brush and in the saved settings, refreshes the hand or foot being played, then
 * closes the chooser.
 */
#include "manicure/UIBrushColorButton.hpp"

#include "core/Controller.hpp"
#include "core/FullHandView.hpp"
#include "core/GlobalData.hpp"
#include "manicure/BrushController.hpp"
#include "manicure/BrushTargets.hpp"
#include "manicure/UIBrushColorShopView.hpp"
#include "pedicure/FrontToeView.hpp"
#include "platform/Engine.hpp"
#include "services/SoundManager.hpp"

void UIBrushColorButton::OnEnable() {
  BrushController* brush = Controller::Brush();
  const engine::Color* c = brush ? brush->ColorAt(index) : nullptr;
  if (c && colorImage) colorImage->color = *c;
  // The mark is set only on enabling, so a new choice shows when the chooser is next opened.
  if (selected) selected->SetActive(brush && brush->brushColorIndex == index);
}

void UIBrushColorButton::Select() {
  if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySound(sound->button);
  BrushController* brush = Controller::Brush();
  // A button set up beyond the palette would leave the brush without a colour.
  if (!brush || !brush->ColorAt(index)) return;
  brush->brushColorIndex = index;
  engine().store().SetInt(CONSTANT::BRUSH_COLOR, index);
  if (GlobalData::isPlayingManicure) {
    if (FullHandView* hand = BrushTargets::Hand()) hand->UpdateFingers(false);
  } else if (GlobalData::isPlayingPedicure) {
    if (FrontToeView* foot = BrushTargets::Foot()) foot->UpdateFrontToe(false);
  }
  // Done last, since the button sits under the chooser and goes inactive with it.
  if (auto* chooser = GetComponentInParent<UIBrushColorShopView>()) chooser->gameObject().SetActive(false);
}

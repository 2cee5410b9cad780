#include "services/UISound.hpp"

#include "platform/ui/Image.hpp"

void UISound::OnCreate() { Instance.Offer(this); }

void UISound::UpdateSoundIcon(bool isSound) {
  UISound* ui = Instance.Get();
  if (!ui) return;
  // The switch may show in two places (the menu and its settings).
  for (const auto* slot : {&ui->soundImage, &ui->soundImage2}) {
    if (engine::Image* image = slot->Get()) image->sprite = isSound ? ui->soundOnSprite : ui->soundOffSprite;
  }
}

void UISound::UpdateMusicIcon(bool isMusic) {
  UISound* ui = Instance.Get();
  if (!ui) return;
  if (engine::Image* image = ui->musicImage.Get()) image->sprite = isMusic ? ui->musicOnSprite : ui->musicOffSprite;
}

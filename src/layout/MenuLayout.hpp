#pragma once

#include "platform/GameObject.hpp"
#include "platform/Scene.hpp"

class UIMenuCharacterView;

// The main menu page: the salon backdrop, the title across the top, the waiting client in front
// of the arched mirror, the level reached and Play on the wainscot, the sound switch and the
// settings column (sound, rating, the studio's page, starting over), the coins, the item shop,
// the free gift while one waits, the salon's pet, and the page's animator.
struct MenuLayout {
  // What the settings' reset asks, saying what is lost and what stays.
  static constexpr const char* kResetQuestion =
      "Start over from level 1? Your levels and this client's nails will be lost. Your coins and items stay.";

  static engine::Template Page(const char* name);
  // The client preview under `parent`: her layers stacked on one 600 x 1100 canvas, its top
  // edge `top` reference px below the parent's top edge.
  static UIMenuCharacterView& ClientPreview(engine::GameObject& parent, float top);
};

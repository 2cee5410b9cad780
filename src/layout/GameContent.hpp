#pragma once

#include <string>

// What makes the engine this game: its names, where its files are, its art's colour variants, its
// fonts and its sounds, registered once at start-up (the app and every test scene call
// Register()). The engine itself ships none of them.
struct GameContent {
  // Skin tones of the skin sprites (colour variants); light is the art as drawn.
  static constexpr int kSkinLight = 0;
  static constexpr int kSkinBrown = 1;
  static constexpr int kSkinDark = 2;

  // The directory players and packagers can point at the game's files with.
  static constexpr const char* kAssetsVariable = "NAIL_SALON_DATA";
  // The window icon and the installed icons' source, relative to the asset root.
  static constexpr const char* kIconFile = "icons/nail-salon.svg";

  // Registers everything; only the first call does the work. False, with a sentence for the
  // player in `error`, when the game's files cannot be found.
  static bool Register(std::string& error);
  // Starts synthesising the menu's music on a worker, so that it is ready about when the first
  // frame plays it instead of holding that frame back (the game's start, once its window is
  // made; test scenes do without).
  static void PrepareLaunchSounds();
  static const char* Version();
};

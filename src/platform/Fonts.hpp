#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// A font family the game asks for. `regular` and `bold` are font files the game ships, relative
// to the asset root (read through SDL's file streams); when they are missing or empty the family
// is looked up with fontconfig. An empty `bold` synthesises bold from the regular face.
struct FontFace {
  std::string family;
  std::filesystem::path regular;
  std::filesystem::path bold;
  // The system package that has the family, named to the player when no face is found.
  std::string package;
};

// The faces text is drawn with, best first; call at start-up, before the first text.
void RegisterFontFaces(std::vector<FontFace> faces);

}  // namespace engine

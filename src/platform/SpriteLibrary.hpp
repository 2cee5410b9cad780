#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// Where sprite files live and how colour variants are made. A sprite's file is looked up in the
// search directories in order (none until the game registers its own); a variant is a table of
// exact colour strings (e.g. "#F6CFB5" → "#C98D66") substituted in the SVG text before
// rasterising. Files are read through Assets::Read (SDL's file streams). A missing or unreadable
// file is reported in one log line per file; callers then draw nothing.
class SpriteLibrary {
 public:
  using ColorTable = std::vector<std::pair<std::string, std::string>>;

  static SpriteLibrary& Instance();

  // Adds a directory searched before the existing ones (tests add their data directory); a
  // directory already searched stays where it is.
  void AddSearchDir(const std::filesystem::path& dir);
  void SetSearchDirs(std::vector<std::filesystem::path> dirs);
  const std::vector<std::filesystem::path>& SearchDirs() const { return dirs_; }

  // Variant 0 is always "as drawn" and cannot be replaced.
  void RegisterVariant(int id, ColorTable table);
  const ColorTable* Variant(int id) const;

  // The SVG text with the variant's colours substituted; nullopt (logged once) when missing.
  std::optional<std::string> LoadSvg(const std::string& file, int variant);
  // viewBox width and height in SVG units (zero when missing), cached per file. For a picture
  // (see IsPicture) its size in pixels, one SVG unit per pixel.
  glm::vec2 NaturalSize(const std::string& file);
  // A raster picture (a PNG such as a photo in the album) rather than vector art: drawn from its
  // pixels as they are, at one size. Its file may be an absolute path.
  static bool IsPicture(std::string_view file);

  // Bumped whenever search directories or variants change: caches keyed on art drop stale entries.
  unsigned Generation() const { return generation_; }

  // The whole file, from the first search directory that has it (a picture's absolute path is
  // read as it is); nothing, logged once per file, when no directory has it.
  std::optional<std::string> ReadFile(const std::string& file);

  static glm::vec2 ParseViewBoxSize(std::string_view svg);
  // Replaces every occurrence of each table key in one left-to-right pass (a replacement is
  // never substituted again).
  static std::string ApplyColorTable(std::string_view svg, const ColorTable& table);

 private:
  SpriteLibrary();

  std::vector<std::filesystem::path> dirs_;
  std::map<int, ColorTable> variants_;
  std::unordered_map<std::string, glm::vec2> sizes_;
  std::set<std::string> reported_;
  unsigned generation_ = 1;
};

}  // namespace engine

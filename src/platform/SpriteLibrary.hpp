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
// search directories in order (default: the game's assets/sprites); a variant is a table of exact
// colour strings (e.g. "#F6CFB5" → "#C98D66") substituted in the SVG text before rasterising.
// A missing or unreadable file is reported in one log line per file; callers then draw nothing.
class SpriteLibrary {
 public:
  // Skin tones of the skin sprites; light is the colours as drawn.
  static constexpr int kSkinLight = 0;
  static constexpr int kSkinBrown = 1;
  static constexpr int kSkinDark = 2;

  using ColorTable = std::vector<std::pair<std::string, std::string>>;

  static SpriteLibrary& Instance();

  // Adds a directory searched before the existing ones (tests add their data directory).
  void AddSearchDir(const std::filesystem::path& dir);
  void SetSearchDirs(std::vector<std::filesystem::path> dirs);
  const std::vector<std::filesystem::path>& SearchDirs() const { return dirs_; }

  // Variant 0 is always "as drawn" and cannot be replaced.
  void RegisterVariant(int id, ColorTable table);
  const ColorTable* Variant(int id) const;

  std::optional<std::filesystem::path> Resolve(const std::string& file) const;
  // The SVG text with the variant's colours substituted; nullopt (logged once) when missing.
  std::optional<std::string> LoadSvg(const std::string& file, int variant);
  // viewBox width and height in SVG units (zero when missing), cached per file.
  glm::vec2 NaturalSize(const std::string& file);

  // Bumped whenever search directories or variants change: caches keyed on art drop stale entries.
  unsigned Generation() const { return generation_; }

  static glm::vec2 ParseViewBoxSize(std::string_view svg);
  // Replaces every occurrence of each table key in one left-to-right pass (a replacement is
  // never substituted again).
  static std::string ApplyColorTable(std::string_view svg, const ColorTable& table);

 private:
  SpriteLibrary();
  std::optional<std::string> ReadFile(const std::string& file);

  std::vector<std::filesystem::path> dirs_;
  std::map<int, ColorTable> variants_;
  std::unordered_map<std::string, glm::vec2> sizes_;
  std::set<std::string> reported_;
  unsigned generation_ = 1;
};

}  // namespace engine

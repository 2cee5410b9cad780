/*
 * Finds art files in an ordered list of directories, reads them, measures them and recolours their
 * SVG text. LoadSvg goes through ReadFile and then, for a known non-zero variant, ApplyColorTable;
 * NaturalSize also goes through ReadFile and keeps its result in a size cache. Changing the
 * directories empties that cache, and a change of directories or variants raises the generation
 * number. One set of reported names, shared by the reading and measuring paths, keeps complaints
 * about the same art from repeating.
 */
#include "platform/SpriteLibrary.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <sstream>

#include "platform/Assets.hpp"
#include "platform/DeviceServices.hpp"
#include "platform/Log.hpp"

namespace engine {

SpriteLibrary& SpriteLibrary::Instance() {
  static SpriteLibrary library;
  return library;
}

SpriteLibrary::SpriteLibrary() = default;

void SpriteLibrary::AddSearchDir(const std::filesystem::path& dir) {
  // A repeated directory leaves early, so cached sizes and the generation stay as they are.
  if (std::find(dirs_.begin(), dirs_.end(), dir) != dirs_.end()) return;
  dirs_.insert(dirs_.begin(), dir);
  // The new directory may hold another file under a known name, so sizes measured before no longer
  // count.
  sizes_.clear();
  ++generation_;
}

void SpriteLibrary::SetSearchDirs(std::vector<std::filesystem::path> dirs) {
  dirs_ = std::move(dirs);
  sizes_.clear();
  ++generation_;
}

void SpriteLibrary::RegisterVariant(int id, ColorTable table) {
  if (id == 0) {
    Log::Write("Sprite variant 0 is the art as drawn and cannot be replaced");
    return;
  }
  variants_[id] = std::move(table);
  ++generation_;
}

const SpriteLibrary::ColorTable* SpriteLibrary::Variant(int id) const {
  auto it = variants_.find(id);
  return it == variants_.end() ? nullptr : &it->second;
}

std::optional<std::string> SpriteLibrary::ReadFile(const std::string& file) {
  std::string text, error;
  if (!file.empty()) {
    // A picture of the player's own (the album) is named by its full path.
    if (std::filesystem::path(file).is_absolute()) {
      if (Assets::Read(file, text, error)) return text;
    } else {
      // The first directory with a readable copy wins; a copy that fails to read falls through to
      // the next one.
      for (const auto& dir : dirs_) {
        if (Assets::Read(dir / file, text, error)) return text;
      }
    }
  }
  // insert().second is true only when the name is new, so a sprite asked for every frame logs
  // once. An empty name skips the reading and ends here too.
  if (reported_.insert(file).second) {
    std::string where;
    for (const auto& dir : dirs_) where += (where.empty() ? "" : ", ") + dir.string();
    Log::Write("Sprite \"" + file + "\" not found or unreadable (looked in " + (where.empty() ? "no directory" : where) +
               "); it is not drawn");
  }
  return std::nullopt;
}

std::optional<std::string> SpriteLibrary::LoadSvg(const std::string& file, int variant) {
  auto text = ReadFile(file);
  if (!text || variant == 0) return text;
  const ColorTable* table = Variant(variant);
  if (!table) {
    // The key joins file and variant, as in "hand.svg#7", so this report and the missing-file
    // report do not silence each other.
    if (reported_.insert(file + "#" + std::to_string(variant)).second) {
      Log::Write("Sprite \"" + file + "\" asks for unknown colour variant " + std::to_string(variant) + "; drawn as is");
    }
    return text;
  }
  return ApplyColorTable(*text, *table);
}

bool SpriteLibrary::IsPicture(std::string_view file) {
  if (file.size() < 4) return false;
  const std::string_view ext = file.substr(file.size() - 4);
  // Setting bit 0x20 turns an ASCII capital into its small letter, so ".PNG" matches like ".png".
  return ext.size() == 4 && ext[0] == '.' && (ext[1] | 0x20) == 'p' && (ext[2] | 0x20) == 'n' && (ext[3] | 0x20) == 'g';
}

glm::vec2 SpriteLibrary::NaturalSize(const std::string& file) {
  auto it = sizes_.find(file);
  if (it != sizes_.end()) return it->second;
  if (IsPicture(file)) {
    glm::vec2 size(0.0f);
    int width = 0, height = 0;
    auto bytes = ReadFile(file);
    const auto* head = bytes ? reinterpret_cast<const std::uint8_t*>(bytes->data()) : nullptr;
    if (head && PngHeaderSize(std::span(head, bytes->size()), width, height)) {
      size = {static_cast<float>(width), static_cast<float>(height)};
    } else if (bytes && reported_.insert(file).second) {
      Log::Write("Picture \"" + file + "\" is not a PNG; it is not drawn");
    }
    // A zero size is stored as well, so a missing or broken picture is not measured again until
    // the search directories change.
    sizes_.emplace(file, size);
    return size;
  }
  auto text = ReadFile(file);
  glm::vec2 size = text ? ParseViewBoxSize(*text) : glm::vec2(0.0f);
  sizes_.emplace(file, size);
  return size;
}

namespace {
// The value of attribute `name` inside the <svg ...> start tag.
std::optional<std::string_view> SvgAttribute(std::string_view svg, std::string_view name) {
  size_t tag = svg.find("<svg");
  if (tag == std::string_view::npos) return std::nullopt;
  size_t end = svg.find('>', tag);
  std::string_view head = svg.substr(tag, end == std::string_view::npos ? std::string_view::npos : end - tag);
  for (size_t at = head.find(name); at != std::string_view::npos; at = head.find(name, at + 1)) {
    // Whole attribute names only ("width" must not match "stroke-width").
    const char before = at > 0 ? head[at - 1] : ' ';
    if (before != ' ' && before != '\n' && before != '\t' && before != '\r') continue;
    size_t eq = at + name.size();
    while (eq < head.size() && head[eq] == ' ') ++eq;
    // A longer name that merely starts with this one, such as "widthX", has no '=' here, so the
    // search goes on.
    if (eq >= head.size() || head[eq] != '=') continue;
    size_t quote = head.find_first_of("\"'", eq);
    if (quote == std::string_view::npos) return std::nullopt;
    size_t close = head.find(head[quote], quote + 1);
    if (close == std::string_view::npos) return std::nullopt;
    return head.substr(quote + 1, close - quote - 1);
  }
  return std::nullopt;
}
}  // namespace

// A viewBox counts only with four numbers and a positive width and height: "0,0,200,100" becomes
// "0 0 200 100" and gives 200 by 100. Otherwise the width and height attributes decide.
glm::vec2 SpriteLibrary::ParseViewBoxSize(std::string_view svg) {
  if (auto box = SvgAttribute(svg, "viewBox")) {
    std::string values(*box);
    for (char& c : values) {
      if (c == ',') c = ' ';
    }
    std::istringstream in(values);
    float x = 0, y = 0, w = 0, h = 0;
    if (in >> x >> y >> w >> h && w > 0 && h > 0) return {w, h};
  }
  auto number = [](std::optional<std::string_view> v) {
    // strtof stops at the first character that is not part of the number, so "120px" gives 120; an
    // absent attribute gives 0 and fails the check below.
    return v ? std::strtof(std::string(*v).c_str(), nullptr) : 0.0f;
  };
  const float w = number(SvgAttribute(svg, "width"));
  const float h = number(SvgAttribute(svg, "height"));
  if (w > 0 && h > 0) return {w, h};
  return {0.0f, 0.0f};
}

std::string SpriteLibrary::ApplyColorTable(std::string_view svg, const ColorTable& table) {
  std::string out;
  out.reserve(svg.size());
  size_t i = 0;
  while (i < svg.size()) {
    bool replaced = false;
    if (svg[i] == '#' || !table.empty()) {
      for (const auto& [from, to] : table) {
        // Table order decides between keys that match at the same place, so "#FFF" listed before
        // "#FFFFFF" takes the start of the longer one. An empty key would match without moving i,
        // and the loop would never end.
        if (!from.empty() && svg.compare(i, from.size(), from) == 0) {
          out += to;
          i += from.size();
          replaced = true;
          break;
        }
      }
    }
    if (!replaced) out += svg[i++];
  }
  return out;
}

}  // namespace engine

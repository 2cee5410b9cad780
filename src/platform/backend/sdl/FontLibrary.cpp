/*
 * Finds one usable font family, keeps its file bytes in memory and opens a TTF_Font from them for
 * each pixel size and boldness asked for. Discover does the search, either on the worker thread or
 * inside the first Available call; Font goes through Available, and Measure through Font, so both
 * wait for a running worker. Opened fonts are cached and owned here until SetFaces or the
 * destructor closes them. They read from the stored bytes, so the bytes must outlive them.
 */
#include "platform/backend/sdl/FontLibrary.hpp"

#include <algorithm>
#include <cctype>
#include <optional>
#include <sstream>
#include <system_error>

#include <fontconfig/fontconfig.h>

#include "platform/Assets.hpp"
#include "platform/Log.hpp"

namespace engine {
namespace {

// Takes copies because both names are lowered in place; only ASCII case is certain to be ignored,
// as tolower sees single bytes.
bool SameFamily(std::string a, std::string b) {
  auto lower = [](std::string& s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  };
  lower(a);
  lower(b);
  return a == b;
}

// The file of `family` at `weight`, only if fontconfig really has that family (its best match
// for an unknown family is some other font, which we do not want).
std::optional<std::filesystem::path> Match(FcConfig* config, const char* family, int weight, bool* exactWeight) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcPatternAddInteger(pattern, FC_WEIGHT, weight);
  // Both substitutions are needed before FcFontMatch: they apply the configuration's rules and
  // fill in the properties the pattern leaves open.
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return std::nullopt;
  std::optional<std::filesystem::path> out;
  FcChar8* file = nullptr;
  FcChar8* matchedFamily = nullptr;
  int matchedWeight = 0;
  if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
      FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
      SameFamily(reinterpret_cast<const char*>(matchedFamily), family)) {
    // The strings belong to the match pattern, so the path is copied before the pattern is
    // destroyed.
    out = std::filesystem::path(reinterpret_cast<const char*>(file));
    if (exactWeight) {
      *exactWeight = FcPatternGetInteger(match, FC_WEIGHT, 0, &matchedWeight) == FcResultMatch && matchedWeight == weight;
    }
  }
  FcPatternDestroy(match);
  return out;
}

}  // namespace

void RegisterFontFaces(std::vector<FontFace> faces) { FontLibrary::Instance().SetFaces(std::move(faces)); }

FontLibrary& FontLibrary::Instance() {
  static FontLibrary library;
  return library;
}

// The worker must be joined first, since destroying a joinable std::thread ends the program and
// the worker may still be setting ttfReady_. Fonts have to be closed before TTF_Quit.
FontLibrary::~FontLibrary() {
  Settle();
  if (!ttfReady_) return;
  CloseFonts();
  TTF_Quit();
}

void FontLibrary::CloseFonts() {
  for (auto& [key, font] : fonts_) TTF_CloseFont(font);
  fonts_.clear();
}

// Every TTF_Font pointer handed out earlier is invalid after this. The fonts are closed before the
// byte strings they read from are cleared. ttfReady_ stays set, so SDL2_ttf is not started again
// and one TTF_Quit still balances it.
void FontLibrary::SetFaces(std::vector<FontFace> faces) {
  Settle();
  CloseFonts();
  faces_ = std::move(faces);
  discovered_ = false;
  unusable_ = false;
  family_.clear();
  regular_.clear();
  boldFile_.clear();
}

void FontLibrary::DiscoverInBackground() {
  // A finished worker stays joinable until Settle joins it, so a repeated call starts no second
  // search.
  if (discovered_ || worker_.joinable()) return;
  // Discover() sets discovered_ itself; only the worker touches the fields until Settle().
  try {
    worker_ = std::thread([this] {
      Discover();
      // SDL keeps per-thread error text for threads it did not start until told to let it go.
      SDL_TLSCleanup();
    });
  } catch (const std::system_error& e) {
    // No thread to spare: the fonts are found when the first text needs them.
    Log::Write(std::string("Fonts are looked up on first use (no thread could be started: ") + e.what() + ")");
  }
}

void FontLibrary::Settle() {
  if (worker_.joinable()) worker_.join();
}

// On failure the bytes are left empty, which Discover and Font rely on: empty regular_ means no
// font, empty boldFile_ means synthetic bold.
bool FontLibrary::Load(const std::filesystem::path& file, std::string& bytes) {
  std::string error;
  if (Assets::Read(file, bytes, error) && !bytes.empty()) return true;
  bytes.clear();
  return false;
}

void FontLibrary::Discover() {
  // Set before anything can fail, so a failed search is not repeated, nor its log line, until
  // SetFaces resets it.
  discovered_ = true;
  if (!ttfReady_) {
    if (TTF_Init() != 0) {
      Log::Write(std::string("Text is not drawn: SDL2_ttf failed to start (") + TTF_GetError() + ")");
      return;
    }
    ttfReady_ = true;
  }
  // fontconfig takes milliseconds to load its configuration: only asked when no face is shipped.
  FcConfig* config = nullptr;
  bool configTried = false;
  std::string packages;
  for (const FontFace& face : faces_) {
    // For each face the shipped file comes before the system's, and a face's system copy comes
    // before the next face's shipped file. A missing bold file does not reject the face.
    if (!face.regular.empty() && Load(Assets::Path(face.regular), regular_)) {
      family_ = face.family;
      if (!face.bold.empty()) Load(Assets::Path(face.bold), boldFile_);
      Log::Debug("Text is drawn with the game's own " + family_ + " (" + Assets::Path(face.regular).string() + ")");
      break;
    }
    // Tried at most once per search, so a failed load is neither repeated nor logged for each
    // further face.
    if (!configTried) {
      configTried = true;
      config = FcInitLoadConfigAndFonts();
      if (!config) Log::Write("fontconfig could not load its configuration; only the game's own fonts can be used");
    }
    if (config) {
      if (auto regular = Match(config, face.family.c_str(), FC_WEIGHT_REGULAR, nullptr); regular && Load(*regular, regular_)) {
        family_ = face.family;
        bool exact = false;
        auto bold = Match(config, face.family.c_str(), FC_WEIGHT_BOLD, &exact);
        // fontconfig answers a bold request with the nearest weight it has, so a family without
        // bold may return its regular or semibold file. Such a file is refused and bold is
        // synthesised instead.
        if (bold && exact && *bold != *regular) Load(*bold, boldFile_);
        Log::Debug("Text is drawn with the system's " + family_ + " (" + regular->string() + ")");
        break;
      }
    }
    // Collects the names for the failure message, for example "A" (pkg-a), "B" when only the first
    // has a package.
    packages += (packages.empty() ? "" : ", ") + ("\"" + face.family + "\"" + (face.package.empty() ? "" : " (" + face.package + ")"));
  }
  if (config) FcConfigDestroy(config);
  if (regular_.empty()) {
    Log::Write("Text is not drawn: none of the fonts " + (packages.empty() ? std::string("(none registered)") : packages) +
               " is installed");
  }
}

bool FontLibrary::Available() {
  Settle();
  if (!discovered_) Discover();
  return ttfReady_ && !regular_.empty() && !unusable_;
}

TTF_Font* FontLibrary::Font(int pixelSize, bool bold) {
  if (!Available()) return nullptr;
  // The clamp comes before the key is built, so sizes 0 and 1 share one cached font.
  pixelSize = std::clamp(pixelSize, 1, 1024);
  auto key = std::make_pair(pixelSize, bold);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  const std::string& bytes = bold && !boldFile_.empty() ? boldFile_ : regular_;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 1 hands the stream to SDL2_ttf, which frees it on failure as well; the bytes under it are
  // not copied.
  TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
  if (!font) {
    Log::Write("The font \"" + family_ + "\" could not be opened (" + TTF_GetError() + "); text is not drawn");
    // Its bytes stay: fonts opened from them before may still be in use.
    unusable_ = true;
    return nullptr;
  }
  // The style belongs to the font object, which is why bold is part of the key even when both use
  // the regular bytes.
  if (bold && boldFile_.empty()) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  fonts_.emplace(key, font);
  return font;
}
glm::vec2 FontLibrary::Measure(const std::string& text, int pixelSize, bool bold) {
  TTF_Font* font = Font(pixelSize, bold);
  if (!font || text.empty()) return glm::vec2(0.0f);
  std::istringstream lines(text);
  std::string line;
  int widest = 0, count = 0;
  while (std::getline(lines, line)) {
    int w = 0, h = 0;
    // Empty lines keep width 0 but still count towards the height.
    if (!line.empty()) TTF_SizeUTF8(font, line.c_str(), &w, &h);
    widest = std::max(widest, w);
    ++count;
  }
  // getline yields no last empty line: "a\n" gives one line, and this makes it two.
  if (!text.empty() && text.back() == '\n') ++count;
  // The last line adds its full height and the others the line skip: with height 20 and skip 24,
  // three lines take 20 + 2 * 24 = 68 pixels.
  const int height = TTF_FontHeight(font) + (count - 1) * TTF_FontLineSkip(font);
  return {static_cast<float>(widest), static_cast<float>(height)};
}

}  // namespace engine

#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// Where the game's read-only files (art, fonts, icons) are found at run time, and how they are
// read. The places are tried in this order, and the first that holds `probe` wins:
//   1. the directory named by `environmentVariable` (players, packagers and tests point here);
//   2. `besideExecutable`, relative to the executable's directory (an installed game:
//      bin/nail-salon finds ../share/nail-salon wherever the prefix was);
//   3. `sourceTree`, the build's own asset directory (empty in packaged builds);
//   4. the platform's packaged assets, read by relative path (Android reads them from the APK).
// Every read goes through SDL's file streams, which is how Android reaches packaged assets.
struct AssetSearch {
  std::string environmentVariable;
  std::filesystem::path besideExecutable;
  std::filesystem::path sourceTree;
  // A file, relative to an asset directory, that every complete one has.
  std::filesystem::path probe;
};

class Assets {
 public:
  // Picks the root. False, with a sentence naming every place tried, when none holds the probe;
  // the root is then left as it was.
  static bool Locate(const AssetSearch& search, std::string& error);
  // Empty until located: paths are then relative (packaged assets).
  static const std::filesystem::path& Root();
  static void SetRoot(const std::filesystem::path& root);
  // `relative` under the root.
  static std::filesystem::path Path(const std::filesystem::path& relative);

  // The whole file through an SDL stream. A path naming something that is not a regular file (a
  // FIFO, a directory, a device) is refused without opening it, so nothing can block on it.
  // False, with the reason in `error`, when the file cannot be read.
  static bool Read(const std::filesystem::path& file, std::string& bytes, std::string& error);
  static bool Exists(const std::filesystem::path& file);
};

}  // namespace engine

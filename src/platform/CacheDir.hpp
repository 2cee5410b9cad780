#pragma once

#include <filesystem>

namespace engine {

// Where the game keeps files it can always make again (rasterised art): the per-user cache
// directory of the platform ($XDG_CACHE_HOME or ~/.cache on Linux, the app's cache directory on
// Android, a "cache" folder in the preference directory elsewhere), in a folder of the game's.
// Empty when there is none; nothing is created here.
class CacheDir {
 public:
  static std::filesystem::path Resolve();
};

}  // namespace engine

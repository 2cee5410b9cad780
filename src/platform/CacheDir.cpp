/*
 * Builds the per-user cache path in a branch chosen at compile time, and returns an empty path
 * when the platform names no base directory.
 */
#include "platform/CacheDir.hpp"

#include <cstdlib>

#include <SDL2/SDL.h>
#if defined(__ANDROID__)
#include <SDL2/SDL_system.h>
#endif

namespace engine {

std::filesystem::path CacheDir::Resolve() {
  namespace fs = std::filesystem;
#if defined(__ANDROID__)
  // The app's files directory and its cache directory are siblings.
  if (const char* files = SDL_AndroidGetInternalStoragePath()) return fs::path(files).parent_path() / "cache" / "nail-salon";
  return {};
#elif defined(__linux__)
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  // The XDG specification tells programs to ignore a relative path here, so such a value falls
  // through to HOME.
  if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "nail-salon";
  const char* home = std::getenv("HOME");
  if (home && *home) return fs::path(home) / ".cache" / "nail-salon";
  return {};
#else
  char* pref = SDL_GetPrefPath("nail-salon-studio", "nail-salon");
  if (!pref) return {};
  fs::path dir = fs::path(pref) / "cache";
  SDL_free(pref);
  return dir;
#endif
}

}  // namespace engine

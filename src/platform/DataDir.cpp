#include "platform/DataDir.hpp"

#include <system_error>

#include <SDL.h>

#include "platform/Log.hpp"

namespace engine {

DataDir::Result DataDir::Resolve(const std::filesystem::path& commandLineDir) {
  if (!commandLineDir.empty()) return Create(commandLineDir);
  // Works without SDL_Init; creates the directory itself and picks the right place on every
  // platform we ship (XDG data home on Linux, the app's internal storage on Android).
  char* pref = SDL_GetPrefPath("nail-salon-studio", "nail-salon");
  if (!pref) {
    return {{}, std::string("No per-user data directory is available (") + SDL_GetError() +
                    "); pass --data-dir DIR to choose one."};
  }
  std::filesystem::path dir(pref);
  SDL_free(pref);
  return Create(dir);
}

DataDir::Result DataDir::Create(const std::filesystem::path& dir) {
  std::error_code ec;
  std::filesystem::path absolute = std::filesystem::absolute(dir, ec);
  if (ec) absolute = dir;
  // SDL's path ends with a separator; drop it so file names join cleanly and paths print once.
  if (!absolute.has_filename()) absolute = absolute.parent_path();
  std::filesystem::create_directories(absolute, ec);
  if (ec) {
    return {absolute, "Cannot create the data directory " + absolute.string() + ": " + ec.message()};
  }
  if (!std::filesystem::is_directory(absolute, ec)) {
    return {absolute, "The data directory " + absolute.string() + " exists but is not a directory"};
  }
  return {absolute, {}};
}

void DataDir::OpenLog(const std::filesystem::path& dir) { Log::SetFile(dir); }

}  // namespace engine

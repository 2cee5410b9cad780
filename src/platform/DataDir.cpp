#include "platform/DataDir.hpp"

#include <cstdlib>
#include <system_error>

#include <SDL.h>

#include "platform/AppInfo.hpp"
#include "platform/Log.hpp"

namespace engine {

DataDir::Result DataDir::Resolve(const std::filesystem::path& commandLineDir) {
  if (!commandLineDir.empty()) return Create(commandLineDir);
  // An empty or relative XDG_DATA_HOME is invalid and must be ignored; SDL would join it as it
  // is and put the data at the root of the file system or under the working directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && !std::filesystem::path(xdg).is_absolute()) {
    unsetenv("XDG_DATA_HOME");
  }
  const AppInfo& app = AppInfo::Get();
  if (app.organisation.empty() || app.application.empty()) {
    return {{}, "No application name is registered for the per-user data directory; pass --data-dir DIR to choose one."};
  }
  // Works without SDL_Init; creates the directory itself and picks the right place on every
  // platform we ship (XDG data home on Linux, the app's internal storage on Android).
  char* pref = SDL_GetPrefPath(app.organisation.c_str(), app.application.c_str());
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

/*
 * Finds where the game's files live and reads them through SDL streams. Locate probes candidate
 * directories in turn and stores the winner in a static root, which Path puts in front of relative
 * names. Read and Exists take a path as it is given and never add the root, so a caller with a
 * relative name passes it through Path first.
 */
#include "platform/Assets.hpp"

#include <cstdlib>
#include <system_error>

#include <SDL.h>

#include "platform/SafeFiles.hpp"

namespace engine {
namespace {

std::filesystem::path& RootPath() {
  static std::filesystem::path root;
  return root;
}

std::filesystem::path ExecutableDir() {
  // SDL allocates this string, so it is copied into the path and released with SDL_free.
  char* base = SDL_GetBasePath();
  if (!base) return {};
  std::filesystem::path dir(base);
  SDL_free(base);
  return dir;
}

}  // namespace

bool Assets::Locate(const AssetSearch& search, std::string& error) {
  std::vector<std::filesystem::path> tried;
  auto holdsProbe = [&](const std::filesystem::path& dir) {
    // Recorded before the probe, so a failed search can list the directory and a successful one
    // finds it in tried.back().
    tried.push_back(dir);
    return Exists(dir / search.probe);
  };
  if (!search.environmentVariable.empty()) {
    const char* named = std::getenv(search.environmentVariable.c_str());
    if (named && *named && holdsProbe(named)) {
      SetRoot(named);
      return true;
    }
  }
  if (!search.besideExecutable.empty()) {
    const std::filesystem::path exe = ExecutableDir();
    if (!exe.empty() && holdsProbe((exe / search.besideExecutable).lexically_normal())) {
      SetRoot(tried.back());
      return true;
    }
  }
  if (!search.sourceTree.empty() && holdsProbe(search.sourceTree)) {
    SetRoot(search.sourceTree);
    return true;
  }
  // Packaged assets (Android) answer to relative paths and have no directory to look at.
  if (Exists(search.probe)) {
    // With an empty root, Path returns relative names unchanged.
    SetRoot({});
    return true;
  }
  error = "The game's files were not found (looked for " + search.probe.string() + " in ";
  for (size_t i = 0; i < tried.size(); ++i) error += (i ? ", " : "") + tried[i].string();
  if (tried.empty()) error += "no directory";
  error += ").";
  if (!search.environmentVariable.empty()) {
    error += " Set " + search.environmentVariable + " to the directory that holds them.";
  }
  return false;
}

const std::filesystem::path& Assets::Root() { return RootPath(); }

void Assets::SetRoot(const std::filesystem::path& root) { RootPath() = root; }

std::filesystem::path Assets::Path(const std::filesystem::path& relative) {
  return RootPath().empty() ? relative : RootPath() / relative;
}

bool Assets::Exists(const std::filesystem::path& file) {
  if (!NonRegularKind(file).empty()) return false;
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  if (!rw) return false;
  SDL_RWclose(rw);
  return true;
}

bool Assets::Read(const std::filesystem::path& file, std::string& bytes, std::string& error) {
  if (const std::string kind = NonRegularKind(file); !kind.empty()) {
    error = file.string() + " is " + kind + ", not a file";
    return false;
  }
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  if (!rw) {
    error = SDL_GetError();
    return false;
  }
  bytes.clear();
  const Sint64 size = SDL_RWsize(rw);
  // SDL_RWsize is negative when the size is unknown, so it serves only to reserve memory here; the
  // loop below reads until a read returns nothing.
  if (size > 0) bytes.reserve(static_cast<size_t>(size));
  char chunk[16384];
  for (;;) {
    const size_t got = SDL_RWread(rw, chunk, 1, sizeof chunk);
    if (got == 0) break;
    bytes.append(chunk, got);
  }
  SDL_RWclose(rw);
  // A stream stops short only on a read error.
  if (size > 0 && bytes.size() < static_cast<size_t>(size)) {
    // bytes keeps the part that was read, so callers go by the return value.
    error = file.string() + " could not be read to its end";
    return false;
  }
  return true;
}

}  // namespace engine

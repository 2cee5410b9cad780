#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Where the game keeps its files (the store, the log, events, album): the --data-dir value when
// given, else the per-user preference directory of the platform. Nothing here throws: a
// directory that cannot be made comes back as an error the caller can show and run without.
class DataDir {
 public:
  struct Result {
    // Absolute, so later changes of the working directory do not move the data.
    std::filesystem::path path;
    // Empty on success; otherwise a sentence for the log.
    std::string error;
    bool Ok() const { return error.empty(); }
  };

  // An empty commandLineDir means "use the platform's preference directory". The directory and its
  // parents are created when missing.
  static Result Resolve(const std::filesystem::path& commandLineDir = {});
  // Creates dir (with parents) when missing and checks it is a directory.
  static Result Create(const std::filesystem::path& dir);
  // Sends the debug log to DIR/log.txt from now on (stderr keeps receiving it too).
  static void OpenLog(const std::filesystem::path& dir);
};

}  // namespace engine

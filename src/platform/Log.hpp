#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// The game's log, through SDL's log (on Android it reaches the system log): one line per message,
// to stderr and, once a data directory is known, to "log.txt" in it (bounded: it turns into
// log.txt.1 past kFileLimit). Write() is for what a player or a developer needs to read; Debug()
// lines are dropped unless verbose logging is on (--verbose). Thread-safe.
class Log {
 public:
  static constexpr std::size_t kFileLimit = 1024 * 1024;

  static void Write(std::string_view line);
  static void Debug(std::string_view line);
  static void SetVerbose(bool verbose);
  static bool Verbose();
  // Appends to DIR/log.txt from now on; a file that cannot be written (or is not a regular file)
  // is reported once on stderr and then ignored.
  static void SetFile(const std::filesystem::path& dir);
  // Silences stderr (tests that expect noise); the file, when set, still receives every line.
  static void SetQuiet(bool quiet);

  // Hushes libraries that print on their own (a sound stack probing for a device that isn't
  // there) by pointing the process's stderr at /dev/null while it lives. The log's own lines,
  // from any thread, still reach the real stderr: other threads go on logging meanwhile.
  // Hushes may overlap; the last to go restores stderr.
  class StderrHush {
   public:
    StderrHush();
    ~StderrHush();
    StderrHush(const StderrHush&) = delete;
    StderrHush& operator=(const StderrHush&) = delete;
  };
};

}  // namespace engine

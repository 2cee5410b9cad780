#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// The plain debug log: one line per message, to stderr and, once a data directory is known, to
// "log.txt" in it. No levels on purpose; callers write what a developer needs to read.
class Log {
 public:
  static void Write(std::string_view line);
  // Appends to DIR/log.txt from now on; an unwritable file is reported once and then ignored.
  static void SetFile(const std::filesystem::path& dir);
  // Silences stderr (tests that expect noise); the file, when set, still receives every line.
  static void SetQuiet(bool quiet);
};

}  // namespace engine

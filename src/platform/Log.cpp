#include "platform/Log.hpp"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <mutex>
#include <string>

namespace engine {
namespace {
struct LogState {
  std::mutex mutex;
  std::ofstream file;
  bool quiet = false;
};
LogState& State() {
  static LogState state;
  return state;
}
}  // namespace

void Log::Write(std::string_view line) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  if (!s.quiet) {
    std::cerr << line << '\n';
  }
  if (s.file.is_open()) {
    s.file << line << '\n';
    s.file.flush();
  }
}

void Log::SetFile(const std::filesystem::path& dir) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.file.is_open()) s.file.close();
  s.file.open(dir / "log.txt", std::ios::app);
  if (!s.file.is_open()) {
    std::cerr << "Cannot write the log file " << (dir / "log.txt").string() << "; logging to stderr only\n";
  }
}

void Log::SetQuiet(bool quiet) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.quiet = quiet;
}

}  // namespace engine

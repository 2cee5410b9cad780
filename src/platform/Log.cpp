#include "platform/Log.hpp"

#include <cerrno>
#include <cstdio>
#include <iostream>
#include <mutex>
#include <string>

#if defined(__unix__)
#include <fcntl.h>
#include <unistd.h>
#endif

#include <SDL.h>

#include "platform/RotatingFile.hpp"

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  RotatingFile file;
  bool quiet = false;
  bool verbose = false;
  // While a hush points the process's stderr elsewhere, the log's own lines go to the real one,
  // kept here; -1 when nothing is hushed.
  int realStderr = -1;
  int hushes = 0;
  SDL_LogOutputFunction systemOutput = nullptr;
  void* systemData = nullptr;
};

LogState& State() {
  static LogState state;
  return state;
}

void SDLCALL Output(void*, int category, SDL_LogPriority priority, const char* message) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  if (!s.quiet) {
#ifdef __ANDROID__
    // The system log shows the priority itself.
    if (s.systemOutput) s.systemOutput(s.systemData, category, priority, message);
#else
    (void)category;
    (void)priority;
#if defined(__unix__)
    if (s.realStderr >= 0) {
      std::string line(message);
      line += '\n';
      // A short write to a terminal or a pipe is finished; an error drops the line (as stdio would).
      for (std::size_t done = 0; done < line.size();) {
        const ssize_t n = ::write(s.realStderr, line.data() + done, line.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
      }
    } else
#endif
    {
      std::fputs(message, stderr);
      std::fputc('\n', stderr);
    }
#endif
  }
  if (s.file.IsOpen()) {
    std::string line(message);
    line += '\n';
    std::string error;
    if (!s.file.Append(line, error)) std::cerr << error << "; logging to stderr only\n";
  }
}

// SDL's log is set up once, before the first line: our output, and debug lines only when asked.
void EnsureInstalled() {
  static std::once_flag once;
  std::call_once(once, [] {
    LogState& s = State();
    SDL_LogGetOutputFunction(&s.systemOutput, &s.systemData);
    SDL_LogSetOutputFunction(Output, nullptr);
    SDL_LogSetPriority(SDL_LOG_CATEGORY_APPLICATION, SDL_LOG_PRIORITY_INFO);
  });
}

void Send(SDL_LogPriority priority, std::string_view line) {
  EnsureInstalled();
  // SDL_Log formats; the line goes through "%s" so a '%' in it is printed, never interpreted.
  const std::string text(line);
  SDL_LogMessage(SDL_LOG_CATEGORY_APPLICATION, priority, "%s", text.c_str());
}

}  // namespace

void Log::Write(std::string_view line) { Send(SDL_LOG_PRIORITY_INFO, line); }

void Log::Debug(std::string_view line) {
  if (!Verbose()) return;
  Send(SDL_LOG_PRIORITY_DEBUG, line);
}

void Log::SetVerbose(bool verbose) {
  EnsureInstalled();
  {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.verbose = verbose;
  }
  SDL_LogSetPriority(SDL_LOG_CATEGORY_APPLICATION, verbose ? SDL_LOG_PRIORITY_DEBUG : SDL_LOG_PRIORITY_INFO);
}

bool Log::Verbose() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  return s.verbose;
}

void Log::SetFile(const std::filesystem::path& dir) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  std::string error;
  if (!s.file.Open(dir / "log.txt", kFileLimit, error)) {
    std::cerr << "Cannot write the log file (" << error << "); logging to stderr only\n";
  }
}

void Log::SetQuiet(bool quiet) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.quiet = quiet;
}

Log::StderrHush::StderrHush() {
  EnsureInstalled();
#if defined(__unix__)
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.hushes++ > 0) return;
  std::fflush(stderr);
  const int saved = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
  const int devNull = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (saved >= 0 && devNull >= 0 && dup2(devNull, STDERR_FILENO) >= 0) {
    s.realStderr = saved;
  } else if (saved >= 0) {
    close(saved);
  }
  if (devNull >= 0) close(devNull);
#endif
}

Log::StderrHush::~StderrHush() {
#if defined(__unix__)
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  if (--s.hushes > 0 || s.realStderr < 0) return;
  std::fflush(stderr);
  dup2(s.realStderr, STDERR_FILENO);
  close(s.realStderr);
  s.realStderr = -1;
#endif
}

}  // namespace engine

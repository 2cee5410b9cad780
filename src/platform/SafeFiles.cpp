/*
 * Opens and replaces files with a check on what stands at the path. WriteWholeFile looks at the
 * target first, fills a temporary file through WriteAll, and renames it over the target only after
 * the sync and close succeed. OpenForAppend works the other way round: it opens first, then
 * examines the descriptor it got.
 */
#include "platform/SafeFiles.hpp"

#include <cerrno>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

// An empty result means a regular file; callers test for that rather than for a particular kind.
std::string KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return S_ISREG(mode) ? "" : "not a regular file";
}

bool WriteAll(int fd, const std::uint8_t* data, size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

std::string NonRegularKind(const std::filesystem::path& path) {
  struct stat st {};
  // Any failure of stat ends here, not just an absent file, and reads as no objection.
  if (::stat(path.c_str(), &st) != 0) return {};
  return KindOf(st.st_mode);
}

bool WriteWholeFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, std::string& error) {
  if (const std::string kind = NonRegularKind(path); !kind.empty()) {
    error = path.string() + " is " + kind + ", not a file that can be replaced";
    return false;
  }
  std::filesystem::path temp = path;
  // A rename replaces the target in one step only within the same file system, hence a name beside
  // it. Process 42 writing save.dat uses save.dat.part-42.
  temp += ".part-" + std::to_string(::getpid());
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "cannot write " + path.string() + ": " + std::strerror(errno);
    return false;
  }
  const bool written = WriteAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
  // close may overwrite errno, so the code left by a failed write or sync is kept first.
  const int writeErrno = errno;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) {
    ::unlink(temp.c_str());
    error = "cannot write " + path.string() + ": " + std::strerror(written ? errno : writeErrno);
    return false;
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    // The message is built before the unlink, which could change errno.
    error = "cannot write " + path.string() + ": " + std::strerror(errno);
    ::unlink(temp.c_str());
    return false;
  }
  return true;
}

int OpenForAppend(const std::filesystem::path& path, std::string& error) {
  // O_NONBLOCK: opening a FIFO that nobody reads fails at once instead of waiting for a reader.
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) {
    const int code = errno;
    error = path.string() + (code == ENXIO ? " is a FIFO" : std::string(": ") + std::strerror(code));
    return -1;
  }
  struct stat st {};
  // A FIFO that has a reader opens without error and is caught here. Asking the descriptor rather
  // than the path ties the answer to the file actually opened.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    error = path.string() + " is " + (st.st_mode ? KindOf(st.st_mode) : std::string("unreadable")) + ", not a file";
    ::close(fd);
    return -1;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  // The descriptor is back in blocking mode, and the caller must close it.
  return fd;
}

}  // namespace engine

/*
 * Appends text to one file through a raw descriptor and counts its bytes in size_, so the file can
 * be moved aside before a write passes the limit. Open takes the starting size from the file
 * itself, Append calls Rotate when the text does not fit, and Rotate opens the path again once it
 * is renamed or emptied. fd_ is -1 while nothing is open.
 */
#include "platform/RotatingFile.hpp"

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/SafeFiles.hpp"

namespace engine {

RotatingFile::~RotatingFile() { Close(); }

bool RotatingFile::Open(const std::filesystem::path& path, std::size_t limit, std::string& error) {
  Close();
  path_ = path;
  limit_ = limit;
  fd_ = OpenForAppend(path, error);
  if (fd_ < 0) return false;
  struct stat st {};
  size_ = ::fstat(fd_, &st) == 0 ? static_cast<std::size_t>(st.st_size) : 0;
  if (size_ >= limit_) return Rotate(error);
  return true;
}

void RotatingFile::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  size_ = 0;
}

bool RotatingFile::Rotate(std::string& error) {
  ::close(fd_);
  fd_ = -1;
  std::filesystem::path previous = path_;
  previous += ".1";
  // A name that cannot take the old file (a directory of that name) costs the old lines, not the
  // bound.
  const bool moved = NonRegularKind(previous).empty() && ::rename(path_.c_str(), previous.c_str()) == 0;
  if (!moved && ::truncate(path_.c_str(), 0) != 0) {
    error = "cannot start " + path_.string() + " afresh: " + std::strerror(errno);
    return false;
  }
  fd_ = OpenForAppend(path_, error);
  size_ = 0;
  return fd_ >= 0;
}

void RotatingFile::Sync() {
  if (fd_ >= 0) ::fsync(fd_);
}

bool RotatingFile::Append(std::string_view text, std::string& error) {
  if (fd_ < 0) {
    error = path_.string() + " is not open";
    return false;
  }
  // An empty file takes text of any length, so a text longer than the limit is still written
  // whole. With a limit of 100 and 90 bytes stored, 10 more fit; 11 rotate first.
  if (size_ > 0 && size_ + text.size() > limit_ && !Rotate(error)) return false;
  const char* data = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    const ssize_t n = ::write(fd_, data, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write that returns 0 sets no errno, so it is reported as a full disk.
      error = "cannot write " + path_.string() + ": " + std::strerror(n < 0 ? errno : ENOSPC);
      Close();
      return false;
    }
    data += n;
    left -= static_cast<std::size_t>(n);
    size_ += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace engine

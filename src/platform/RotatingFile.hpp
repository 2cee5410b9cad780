#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// An append-only text file that stays bounded: once the next write would take it past `limit`
// bytes it becomes PATH.1 (replacing the one before) and PATH starts empty, so at most about twice
// the limit is ever kept. Every Append is one write to the OS, so a line is in the file as soon as
// Append returns and a killed process loses none. Never blocks on a FIFO or other non-regular file
// in place of PATH: Open refuses it. Not thread-safe.
class RotatingFile {
 public:
  RotatingFile() = default;
  ~RotatingFile();
  RotatingFile(const RotatingFile&) = delete;
  RotatingFile& operator=(const RotatingFile&) = delete;

  // False, with a sentence in `error`, when PATH cannot be opened for appending.
  bool Open(const std::filesystem::path& path, std::size_t limit, std::string& error);
  void Close();
  bool IsOpen() const { return fd_ >= 0; }
  const std::filesystem::path& Path() const { return path_; }

  // Appends `text` whole; false, with a sentence in `error`, when the write fails (the file is
  // then closed).
  bool Append(std::string_view text, std::string& error);
  // Waits until what was appended is on the disk.
  void Sync();

 private:
  bool Rotate(std::string& error);

  std::filesystem::path path_;
  std::size_t limit_ = 0;
  std::size_t size_ = 0;
  int fd_ = -1;
};

}  // namespace engine

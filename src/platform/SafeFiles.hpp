#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace engine {

// File operations that never hang on what they find and never leave half a file behind: the
// data directory belongs to the player, who may have put anything there (a FIFO, a directory, a
// link to a device) under the names the game uses.

// What `path` is when it exists and is not a regular file ("a FIFO", "a directory", "a device",
// "a socket"); empty when it is a regular file or absent. Links are followed.
std::string NonRegularKind(const std::filesystem::path& path);

// Writes `bytes` as the whole content of `path`: into a temporary file beside it, synced, then
// renamed over it, so `path` holds either its old content or all of the new. Refuses a `path` that
// is not a regular file. False, with a sentence in `error` (a full disk, a read-only or missing
// directory), leaving no partial file.
bool WriteWholeFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, std::string& error);

// Opens `path` for appending, creating it when missing, without ever blocking on a FIFO. Returns
// the descriptor, or -1 with a sentence in `error` (a non-regular file is refused).
int OpenForAppend(const std::filesystem::path& path, std::string& error);

}  // namespace engine

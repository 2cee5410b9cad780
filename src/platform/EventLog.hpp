#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// The local back end of the outside event services (social app events, analytics): every event
// becomes one JSON line in DATA_DIR/events.jsonl,
//   {"sdk": "social" | "analytics", "event": NAME, "params": {...}, "t": SECONDS_SINCE_START}
// with the parameters in the order they were added and their JSON types (integers stay
// integers). "t" is the running engine's unscaled time (0 without an engine).
// Each line reaches the file (the OS) when Append returns, so a killed game loses none. The file
// stays bounded: past kFileLimit it becomes events.jsonl.1 and a new one starts. Without an open
// directory events are kept in memory only; either way the most recent ones stay readable through
// Events(). Main thread only.
class EventLog {
 public:
  static constexpr size_t kFileLimit = 8u * 1024u * 1024u;

  // Appends to DIR/events.jsonl from now on. False, with one log line, when the file cannot be
  // opened (or is not a regular file); events are then kept in memory only.
  static bool Open(const std::filesystem::path& dir);
  // Back to memory only.
  static void Close();
  static bool IsOpen();

  // `params` must be a JSON object (anything else is recorded as an empty object).
  static void Append(std::string_view sdk, std::string_view event, const nlohmann::ordered_json& params);
  // Lines are in the file as soon as they are appended; this also waits until they are on the
  // disk itself (a power cut), which costs a disk sync: call it when leaving, not per event.
  static void Flush();

  // The most recent events (at most kMemoryLimit), oldest first, in the form written.
  static const std::vector<nlohmann::ordered_json>& Events();
  static void Clear();

  static constexpr size_t kMemoryLimit = 4096;
};

}  // namespace engine

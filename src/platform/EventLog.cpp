/*
 * Turns each event into one JSON object, writes it as a line when a file is open and keeps it in
 * memory in either case. The file and the remembered events share one static state, made on first
 * use. Append therefore works without Open, and Close leaves the remembered events in place.
 */
#include "platform/EventLog.hpp"

#include <string>

#include "platform/Engine.hpp"
#include "platform/Log.hpp"
#include "platform/RotatingFile.hpp"

namespace engine {
namespace {

struct EventLogState {
  RotatingFile file;
  std::vector<nlohmann::ordered_json> events;
};

EventLogState& State() {
  static EventLogState state;
  return state;
}

}  // namespace

bool EventLog::Open(const std::filesystem::path& dir) {
  EventLogState& s = State();
  std::string error;
  if (!s.file.Open(dir / "events.jsonl", kFileLimit, error)) {
    Log::Write("Cannot write the event log (" + error + "); events are kept in memory only");
    return false;
  }
  return true;
}

void EventLog::Close() {
  State().file.Close();
}

bool EventLog::IsOpen() { return State().file.IsOpen(); }

void EventLog::Append(std::string_view sdk, std::string_view event, const nlohmann::ordered_json& params) {
  EventLogState& s = State();
  nlohmann::ordered_json line = nlohmann::ordered_json::object();
  line["sdk"] = std::string(sdk);
  line["event"] = std::string(event);
  line["params"] = params.is_object() ? params : nlohmann::ordered_json::object();
  Engine* engine = Engine::Current();
  line["t"] = engine ? engine->time().unscaledTime : 0.0;
  if (s.file.IsOpen()) {
    std::string error;
    if (!s.file.Append(line.dump() + '\n', error)) {
      Log::Write("Writing the event log failed (" + error + "); events are kept in memory only from now on");
    }
  }
  // Drops the oldest entry before adding, so the list never passes 4096; once full, each append
  // shifts the other 4095 entries.
  if (s.events.size() >= kMemoryLimit) s.events.erase(s.events.begin());
  s.events.push_back(std::move(line));
}

void EventLog::Flush() { State().file.Sync(); }

// This is the live list: a later Append or Clear can invalidate iterators and references into it.
const std::vector<nlohmann::ordered_json>& EventLog::Events() { return State().events; }

void EventLog::Clear() { State().events.clear(); }

}  // namespace engine

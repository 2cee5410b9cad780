#include "platform/EventLog.hpp"

#include <fstream>
#include <string>

#include "platform/Engine.hpp"
#include "platform/Log.hpp"

namespace engine {
namespace {

struct EventLogState {
  std::ofstream file;
  std::vector<nlohmann::ordered_json> events;
};

EventLogState& State() {
  static EventLogState state;
  return state;
}

}  // namespace

bool EventLog::Open(const std::filesystem::path& dir) {
  EventLogState& s = State();
  if (s.file.is_open()) s.file.close();
  s.file.open(dir / "events.jsonl", std::ios::app);
  if (!s.file.is_open()) {
    Log::Write("Cannot write the event log " + (dir / "events.jsonl").string() + "; events are kept in memory only");
    return false;
  }
  return true;
}

void EventLog::Close() {
  EventLogState& s = State();
  if (s.file.is_open()) s.file.close();
}

bool EventLog::IsOpen() { return State().file.is_open(); }

void EventLog::Append(std::string_view sdk, std::string_view event, const nlohmann::ordered_json& params) {
  EventLogState& s = State();
  nlohmann::ordered_json line = nlohmann::ordered_json::object();
  line["sdk"] = std::string(sdk);
  line["event"] = std::string(event);
  line["params"] = params.is_object() ? params : nlohmann::ordered_json::object();
  Engine* engine = Engine::Current();
  line["t"] = engine ? engine->time().unscaledTime : 0.0;
  if (s.file.is_open()) {
    s.file << line.dump() << '\n';
    if (!s.file) {
      Log::Write("Writing the event log failed; events are kept in memory only from now on");
      s.file.close();
    }
  }
  if (s.events.size() >= kMemoryLimit) s.events.erase(s.events.begin());
  s.events.push_back(std::move(line));
}

void EventLog::Flush() {
  EventLogState& s = State();
  if (s.file.is_open()) s.file.flush();
}

const std::vector<nlohmann::ordered_json>& EventLog::Events() { return State().events; }

void EventLog::Clear() { State().events.clear(); }

}  // namespace engine

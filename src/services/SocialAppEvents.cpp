/*
 * Holds start-up state for the whole process and keeps events until the service is ready. Init
 * stores both callbacks and starts a routine that waits one frame and calls FinishInit, which
 * empties the queue into the event log before running the completion callback. LogAppEvent chooses
 * between queue and log by the initialized flag alone.
 */
#include "services/SocialAppEvents.hpp"

#include <utility>
#include <vector>

#include "platform/EventLog.hpp"
#include "platform/Log.hpp"

namespace {

struct SocialState {
  bool initialized = false;
  bool pending = false;
  bool failInit = false;
  int activations = 0;
  std::function<void()> onInitComplete;
  std::function<void(bool)> onHideGame;
  std::vector<std::pair<std::string, nlohmann::ordered_json>> queue;
};

SocialState& State() {
  static SocialState state;
  return state;
}

}  // namespace

bool SocialAppEvents::IsInitialized() { return State().initialized; }

void SocialAppEvents::Init(engine::Component& host, std::function<void()> onInitComplete,
                           std::function<void(bool)> onHideGame) {
  SocialState& s = State();
  s.onInitComplete = std::move(onInitComplete);
  s.onHideGame = std::move(onHideGame);
  // Once initialised, a further Init only replaces the callbacks; the new onInitComplete is not
  // run.
  if (s.initialized) return;
  s.pending = true;
  host.StartRoutine(FinishInitNextFrame());
}

engine::Routine SocialAppEvents::FinishInitNextFrame() {
  co_await engine::NextFrame{};
  FinishInit();
}

void SocialAppEvents::FinishInit() {
  SocialState& s = State();
  // Two Inits before the next frame start two routines; the first clears pending, so the second
  // stops here and the callback runs once.
  if (!s.pending) return;
  s.pending = false;
  if (!s.failInit) {
    s.initialized = true;
    auto queued = std::move(s.queue);
    s.queue.clear();
    for (auto& [name, params] : queued) engine::EventLog::Append("social", name, params);
  } else if (!s.queue.empty()) {
    engine::Log::Write(std::to_string(s.queue.size()) + " social events stay queued until the service starts");
  }
  // Called through a copy, so the callback may itself call Init and replace the stored function
  // while it runs.
  auto callback = s.onInitComplete;
  if (callback) callback();
}

void SocialAppEvents::ActivateApp() { ++State().activations; }

int SocialAppEvents::ActivationCount() { return State().activations; }

void SocialAppEvents::LogAppEvent(const std::string& name, const nlohmann::ordered_json& params) {
  SocialState& s = State();
  if (!s.initialized) {
    s.queue.emplace_back(name, params);
    return;
  }
  engine::EventLog::Append("social", name, params);
}

size_t SocialAppEvents::QueuedCount() { return State().queue.size(); }

void SocialAppEvents::SetFailInit(bool fail) { State().failInit = fail; }

void SocialAppEvents::ResetForTests() { State() = SocialState{}; }

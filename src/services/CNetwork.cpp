#include "services/CNetwork.hpp"

#include <memory>
#include <utility>

#include "platform/BackgroundTask.hpp"
#include "platform/Component.hpp"
#include "platform/Engine.hpp"
#include "platform/Log.hpp"
#include "platform/Routine.hpp"
#include "platform/WebClient.hpp"

namespace {

// What the worker found, read once its task is done.
struct ProbeState {
  std::shared_ptr<engine::BackgroundTask> task;
  bool online = false;
};

bool OpenAndClose(const std::string& where) {
  std::string error;
  return engine::WebClient::OpenRead(where, error);
}

engine::Routine WaitForProbe(std::shared_ptr<ProbeState> probe, std::function<void(bool)> answer, double timeoutSeconds) {
  engine::Engine* e = engine::Engine::Current();
  const double deadline = (e ? e->time().unscaledTime : 0.0) + timeoutSeconds;
  // Never in the frame that asked: the answer always comes on a later frame.
  auto done = [&probe] { return !probe->task || probe->task->Done(); };
  do {
    co_await engine::NextFrame{};
    e = engine::Engine::Current();
  } while (!done() && e && e->time().unscaledTime < deadline);
  const bool online = probe->task && done() && probe->online;
  if (!done()) engine::Log::Write("The internet check had no answer in time; playing offline");
  if (answer) answer(online);
}

}  // namespace

bool CNetwork::HasInternet() { return OpenAndClose(address); }

void CNetwork::CheckInternet(engine::Component& host, std::function<void(bool online)> answer, double timeoutSeconds) {
  auto probe = std::make_shared<ProbeState>();
  // Without any network there is nothing to wait for: "offline", on the next frame.
  if (engine::WebClient::HasNetwork()) {
    const std::string where = address;
    ProbeState* found = probe.get();
    // The task keeps the state alive while it runs; the state is read only once it is done.
    probe->task = engine::BackgroundTask::Start([keep = probe, found, where] { found->online = OpenAndClose(where); });
  }
  host.StartRoutine(WaitForProbe(probe, std::move(answer), timeoutSeconds));
}

#include "services/CNetwork.hpp"

#include <atomic>
#include <memory>
#include <thread>
#include <utility>

#include "platform/Component.hpp"
#include "platform/Engine.hpp"
#include "platform/Log.hpp"
#include "platform/Routine.hpp"
#include "platform/WebClient.hpp"

namespace {

// Shared by the worker and the routine that waits for it; whichever ends last frees it.
struct ProbeState {
  std::atomic<bool> done{false};
  std::atomic<bool> online{false};
};

bool OpenAndClose(const std::string& where) {
  std::string error;
  return engine::WebClient::OpenRead(where, error);
}

engine::Routine WaitForProbe(std::shared_ptr<ProbeState> probe, std::function<void(bool)> answer, double timeoutSeconds) {
  engine::Engine* e = engine::Engine::Current();
  const double deadline = (e ? e->time().unscaledTime : 0.0) + timeoutSeconds;
  // Never in the frame that asked: the answer always comes on a later frame.
  do {
    co_await engine::NextFrame{};
    e = engine::Engine::Current();
  } while (!probe->done.load() && e && e->time().unscaledTime < deadline);
  const bool online = probe->done.load() && probe->online.load();
  if (!probe->done.load()) engine::Log::Write("The internet check had no answer in time; playing offline");
  if (answer) answer(online);
}

}  // namespace

bool CNetwork::HasInternet() { return OpenAndClose(address); }

void CNetwork::CheckInternet(engine::Component& host, std::function<void(bool online)> answer, double timeoutSeconds) {
  auto probe = std::make_shared<ProbeState>();
  if (!engine::WebClient::HasNetwork()) {
    // Nothing to wait for: the answer is "offline", on the next frame.
    probe->done.store(true);
    host.StartRoutine(WaitForProbe(probe, std::move(answer), timeoutSeconds));
    return;
  }
  const std::string where = address;
  std::thread([probe, where] {
    probe->online.store(OpenAndClose(where));
    probe->done.store(true);
  }).detach();
  host.StartRoutine(WaitForProbe(probe, std::move(answer), timeoutSeconds));
}

#include "platform/QuitSignals.hpp"

#include <atomic>
#include <csignal>

#include <SDL.h>

namespace engine {
namespace {

std::atomic<bool> gRequested{false};

extern "C" void OnQuitSignal(int) { gRequested.store(true); }

}  // namespace

void QuitSignals::Install() {
  // SDL's own handlers would turn the signal into a window event, which headless runs never read.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  // The first signal asks; the handler is then the default again, so a second one ends the process.
  action.sa_flags = SA_RESETHAND;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

bool QuitSignals::Requested() { return gRequested.load(); }

void QuitSignals::SetRequested(bool requested) { gRequested.store(requested); }

}  // namespace engine

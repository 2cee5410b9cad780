#pragma once

namespace engine {

// SIGTERM and SIGINT (a session ending, Ctrl+C, a service manager) ask the game to stop; the
// frame loop then ends after the frame it is in, whose store commit has run, and leaves the
// normal way (the store and the event log closed). A second signal of either kind ends the
// process at once, for a game that no longer reaches the end of a frame.
class QuitSignals {
 public:
  // Installs the handlers (call once at start-up, before SDL starts: SDL is told to leave them).
  static void Install();
  static bool Requested();
  // Tests: behaves as if a signal had arrived (or forgets one).
  static void SetRequested(bool requested);
};

}  // namespace engine

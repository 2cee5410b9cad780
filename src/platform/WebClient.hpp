#pragma once

#include <functional>
#include <string>

namespace engine {

// A plain web client that opens a read stream on an address. This build has no network: opening
// fails at once, saying so. The opener can be replaced (tests stand in a slow or a working one).
// Blocking; safe to call from any thread (the opener is copied under a lock).
class WebClient {
 public:
  // True when a stream could be opened (and was closed again); otherwise false with `error`.
  static bool OpenRead(const std::string& address, std::string& error);

  // False while the built-in opener is in place: this build can reach no network at all, so a
  // caller need not wait for an answer.
  static bool HasNetwork();

  using Opener = std::function<bool(const std::string& address, std::string& error)>;
  // An empty opener restores the built-in one. Returns the previous opener.
  static Opener SetOpener(Opener opener);
};

}  // namespace engine

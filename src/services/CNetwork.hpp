#pragma once

#include <functional>
#include <string>

namespace engine {
class Component;
}

// Whether the device has a working internet connection.
class CNetwork {
 public:
  // The address probed (a setting).
  static inline std::string address = "https://www.example.com/";
  // How long CheckInternet waits for an answer before it reports "offline".
  static constexpr double kTimeoutSeconds = 2.0;

  // Opens a read stream on `address` and closes it: true when that worked, false when anything
  // failed. Blocks the calling thread until then: never call it on the main thread.
  static bool HasInternet();

  // The same check off the main thread: HasInternet runs on a worker, and `answer` is called on
  // the main thread, on a later frame, by a routine of `host`: with its result, or with false once
  // `timeoutSeconds` (unscaled) have passed without one. Nothing is called when `host` goes first.
  // A worker still blocked after the timeout finishes on its own; its late result is dropped.
  // Without any network (this build) no worker is started: "offline" comes on the next frame.
  static void CheckInternet(engine::Component& host, std::function<void(bool online)> answer,
                            double timeoutSeconds = kTimeoutSeconds);
};

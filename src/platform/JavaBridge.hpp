#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/WallClock.hpp"

namespace engine {

// What a static call into the native plugin gave back. A call that fails (a missing class or
// method, bad arguments, the plugin's own failure) has `ok` false and says why in `error`.
struct JavaResult {
  bool ok = false;
  bool value = false;
  // The plugin's text answer (the shared image: where it went).
  std::string text;
  std::string error;
};

// A message the native plugin sends back to a scene object by its name, as the phone's bridge
// does: the receiving object's operation `method`, with one text argument.
struct JavaMessage {
  std::string object;
  std::string method;
  std::string argument;
};

// The engine's bridge to the studio's native plugin: a handle on one of its classes, on which
// static methods are called with text arguments. The handle is released when it goes, also after
// a failed call. Permission calls and messages are for the main thread; "shareImage" may be
// called from a worker thread.
//
// On the desktop the plugin is local and really works:
//   "tamsorin.nativeactivity.Permission": "hasPermission"(name), "isPermissionDeniedForever"(name),
//     "requestPermission"(name), which answers on a later frame with one of the messages
//     "_OnPermissionGranted", "_OnPermissionDeniedOnce", "_OnPermissionDeniedForever" (the
//     permission's name as argument) to the object "NativeActivity". Permissions are granted;
//     SetPermissionAnswer makes them denied once (the first request is refused, the next one
//     granted) or denied for ever, for tests.
//   "tamsorin.nativeactivity.NativeShare": "shareImage"(title, message, Base64 PNG) puts the
//     picture with its title and message into the player's album (see Album); `text` is where
//     it went.
class JavaClass {
 public:
  explicit JavaClass(std::string name);
  ~JavaClass();
  JavaClass(const JavaClass&) = delete;
  JavaClass& operator=(const JavaClass&) = delete;

  const std::string& name() const { return name_; }
  JavaResult CallStatic(const std::string& method, const std::vector<std::string>& args);

  // Handles not yet released (a bridge that leaks them runs out on a phone).
  static int LiveHandles();

  enum class PermissionAnswer { Granted, DeniedOnce, DeniedForever };
  static void SetPermissionAnswer(PermissionAnswer answer);
  // Messages to `object` sent before the frame `frameNow` (so they always arrive on a later
  // frame than the call that caused them), oldest first; they are taken out of the queue.
  static std::vector<JavaMessage> TakeMessages(const std::string& object, long long frameNow);
  // The clock the plugin names pictures by: the device's, unless a test sets one (it may be read
  // from a worker thread). An empty function restores the device's.
  using Clock = std::function<LocalDateTime()>;
  static void SetClock(Clock clock);
  // Back to a fresh plugin: granted permissions, no pending messages.
  static void ResetForTests();

 private:
  std::string name_;
};

}  // namespace engine

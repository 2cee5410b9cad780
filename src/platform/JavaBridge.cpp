/*
 * Answers static calls by class name: permission calls read and change one process-wide state and
 * queue messages, while share calls decode a picture and save it to the album. Each message
 * carries the frame it was sent in, and TakeMessages hands it out only on a later one. The
 * permission state and the message queue have no lock; only the handle count (atomic) and the
 * clock (its own mutex) are guarded, because sharing may run on a worker thread.
 */
#include "platform/JavaBridge.hpp"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <utility>

#include "platform/Album.hpp"
#include "platform/DeviceServices.hpp"
#include "platform/Engine.hpp"
#include "platform/WallClock.hpp"

namespace engine {
namespace {

constexpr const char* kPermissionClass = "tamsorin.nativeactivity.Permission";
constexpr const char* kShareClass = "tamsorin.nativeactivity.NativeShare";
constexpr const char* kReceiver = "NativeActivity";

struct SentMessage {
  JavaMessage message;
  long long frame = 0;
};

struct PluginState {
  JavaClass::PermissionAnswer answer = JavaClass::PermissionAnswer::Granted;
  // Denied once: the first request is refused, the one after it granted.
  bool refusedOnce = false;
  bool grantedAfterRefusal = false;
  bool askedSinceDeniedForever = false;
  // Handles may be made on a worker thread (a share finishing off the main thread).
  std::atomic<int> liveHandles{0};
  std::vector<SentMessage> messages;
};

PluginState& State() {
  static PluginState state;
  return state;
}

// The plugin reads the device's clock itself, from whichever thread calls it.
std::mutex& ClockLock() {
  static std::mutex lock;
  return lock;
}

JavaClass::Clock& PluginClock() {
  static JavaClass::Clock clock;
  return clock;
}

// Copies the clock under the lock but calls it after letting go, so a slow clock holds up no other
// thread and one that calls SetClock does not deadlock.
LocalDateTime PluginNow() {
  JavaClass::Clock clock;
  {
    std::lock_guard<std::mutex> guard(ClockLock());
    clock = PluginClock();
  }
  return clock ? clock() : SystemClock().Now();
}

long long FrameNow() {
  Engine* e = Engine::Current();
  // With no current engine the frame is 0, so such a message is ready for any frameNow of 1 or
  // more.
  return e ? e->time().frameCount : 0;
}

JavaResult Failed(std::string error) {
  JavaResult r;
  r.error = std::move(error);
  return r;
}

JavaResult Answer(bool value) {
  JavaResult r;
  r.ok = true;
  r.value = value;
  return r;
}

bool IsGranted(const PluginState& s) {
  switch (s.answer) {
    case JavaClass::PermissionAnswer::Granted:
      return true;
    case JavaClass::PermissionAnswer::DeniedOnce:
      return s.grantedAfterRefusal;
    case JavaClass::PermissionAnswer::DeniedForever:
      return false;
  }
  return false;
}

void Send(const std::string& method, const std::string& argument) {
  State().messages.push_back({{kReceiver, method, argument}, FrameNow()});
}

JavaResult PermissionCall(const std::string& method, const std::vector<std::string>& args) {
  if (args.size() != 1) return Failed(method + " takes one argument, the permission's name");
  PluginState& s = State();
  if (method == "hasPermission") return Answer(IsGranted(s));
  if (method == "isPermissionDeniedForever") {
    // Having the DeniedForever answer is not enough: this stays false until a request has been
    // refused under it.
    return Answer(s.answer == JavaClass::PermissionAnswer::DeniedForever && s.askedSinceDeniedForever);
  }
  if (method == "requestPermission") {
    const std::string& name = args[0];
    if (IsGranted(s)) {
      Send("_OnPermissionGranted", name);
    } else if (s.answer == JavaClass::PermissionAnswer::DeniedForever) {
      s.askedSinceDeniedForever = true;
      Send("_OnPermissionDeniedForever", name);
    } else if (!s.refusedOnce) {
      // With DeniedOnce the first request ends here and the second in the branch below; from the
      // third on, IsGranted is already true above.
      s.refusedOnce = true;
      Send("_OnPermissionDeniedOnce", name);
    } else {
      s.grantedAfterRefusal = true;
      Send("_OnPermissionGranted", name);
    }
    // The value is false even when permission was granted; the outcome travels only in the queued
    // message.
    return Answer(false);
  }
  return Failed(std::string("no static method ") + method + " in " + kPermissionClass);
}

JavaResult ShareCall(const std::string& method, const std::vector<std::string>& args) {
  if (method != "shareImage") return Failed(std::string("no static method ") + method + " in " + kShareClass);
  if (args.size() != 3) return Failed("shareImage takes a title, a message and the picture");
  std::vector<std::uint8_t> png;
  // Decoding comes before the save, so a damaged picture never reaches the album.
  if (!Base64Decode(args[2], png)) return Failed("Your picture was not saved: it did not arrive whole.");
  const Album::SaveResult saved = Album::Save(png, PluginNow(), {{"Title", args[0]}, {"Description", args[1]}});
  if (!saved.Ok()) return Failed(saved.error);
  JavaResult r = Answer(true);
  r.text = saved.file.string();
  return r;
}

}  // namespace

JavaClass::JavaClass(std::string name) : name_(std::move(name)) { ++State().liveHandles; }

JavaClass::~JavaClass() { --State().liveHandles; }

JavaResult JavaClass::CallStatic(const std::string& method, const std::vector<std::string>& args) {
  if (name_ == kPermissionClass) return PermissionCall(method, args);
  if (name_ == kShareClass) return ShareCall(method, args);
  return Failed("no class " + name_ + " in the native plugin");
}

int JavaClass::LiveHandles() { return State().liveHandles; }

void JavaClass::SetClock(Clock clock) {
  std::lock_guard<std::mutex> guard(ClockLock());
  PluginClock() = std::move(clock);
}

// Clears the progress of earlier requests, so DeniedOnce refuses again even if it was already
// played through. Messages already queued stay.
void JavaClass::SetPermissionAnswer(PermissionAnswer answer) {
  PluginState& s = State();
  s.answer = answer;
  s.refusedOnce = false;
  s.grantedAfterRefusal = false;
  s.askedSinceDeniedForever = false;
}

std::vector<JavaMessage> JavaClass::TakeMessages(const std::string& object, long long frameNow) {
  std::vector<JavaMessage> taken;
  auto& queue = State().messages;
  for (auto it = queue.begin(); it != queue.end();) {
    // The comparison is strict: a message sent in frame 7 is skipped while frameNow is 7 and taken
    // from 8 on. Messages for other objects keep their place and order.
    if (it->message.object == object && it->frame < frameNow) {
      taken.push_back(std::move(it->message));
      it = queue.erase(it);
    } else {
      ++it;
    }
  }
  return taken;
}

// Leaves the clock set by SetClock and the count of live handles as they are.
void JavaClass::ResetForTests() {
  PluginState& s = State();
  s.answer = PermissionAnswer::Granted;
  s.refusedOnce = false;
  s.grantedAfterRefusal = false;
  s.askedSinceDeniedForever = false;
  s.messages.clear();
}

}  // namespace engine

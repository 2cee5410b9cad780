/*
 * Carries permission questions to the Java plugin and its answers back into the game. Checks
 * return their result directly; a request returns nothing, and its answer arrives as a named
 * message that OnUpdate collects and raises as the matching event. Messages are fetched by object
 * name, so the single surviving instance must keep the name it takes in OnCreate.
 */
#include "services/NativeActivity.hpp"

#include <array>

#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/JavaBridge.hpp"
#include "platform/Log.hpp"
#include "platform/Scene.hpp"

namespace {

// Indexed by the value of AndroidPermission, so the order must match the enum: CAMERA is 5 and so
// is its place here. A new permission has to be added to both.
constexpr std::array<const char*, 24> kPermissionNames = {
    "ACCESS_COARSE_LOCATION", "ACCESS_FINE_LOCATION", "ADD_VOICEMAIL",     "BODY_SENSORS",
    "CALL_PHONE",             "CAMERA",               "GET_ACCOUNTS",      "PROCESS_OUTGOING_CALLS",
    "READ_CALENDAR",          "READ_CALL_LOG",        "READ_CONTACTS",     "READ_EXTERNAL_STORAGE",
    "READ_PHONE_STATE",       "READ_SMS",             "RECEIVE_MMS",       "RECEIVE_SMS",
    "RECEIVE_WAP_PUSH",       "RECORD_AUDIO",         "SEND_SMS",          "USE_SIP",
    "WRITE_CALENDAR",         "WRITE_CALL_LOG",       "WRITE_CONTACTS",    "WRITE_EXTERNAL_STORAGE",
};

// A failed call is logged here with its method name, so callers only have to decide what a failure
// means to them.
engine::JavaResult CallPermission(const char* method, AndroidPermission permission) {
  engine::JavaClass bridge(NativeActivity::kPermissionClass);
  engine::JavaResult result = bridge.CallStatic(method, {NativeActivity::GetPermissionString(permission)});
  if (!result.ok) engine::Log::Write(std::string("Native plugin: ") + method + " failed: " + result.error);
  return result;
}

}  // namespace

std::string NativeActivity::GetPermissionString(AndroidPermission permission) {
  const auto index = static_cast<std::size_t>(permission);
  // RECORD_AUDIO, 17, gives "android.permission.RECORD_AUDIO". A value outside the table gives the
  // bare prefix instead of reading past the end; a negative one becomes a huge index and is caught
  // too.
  return std::string("android.permission.") + (index < kPermissionNames.size() ? kPermissionNames[index] : "");
}

bool NativeActivity::IsPermitted(AndroidPermission permission) {
  const engine::JavaResult r = CallPermission("hasPermission", permission);
  // A failed call counts as not permitted.
  return r.ok && r.value;
}

bool NativeActivity::IsPermissionDeniedForever(AndroidPermission permission) {
  const engine::JavaResult r = CallPermission("isPermissionDeniedForever", permission);
  // A failed call counts as not denied forever, so false here does not mean that the permission is
  // granted.
  return r.ok && r.value;
}

void NativeActivity::RequestPremission(AndroidPermission permission) { CallPermission("requestPermission", permission); }

void NativeActivity::_OnPermissionGranted(const std::string& permission) { OnPermissionGranted.Raise(permission); }

void NativeActivity::_OnPermissionDeniedOnce(const std::string& permission) { OnPermissionDeniedOnce.Raise(permission); }

void NativeActivity::_OnPermissionDeniedForever(const std::string& permission) {
  OnPermissionDeniedForever.Raise(permission);
}

void NativeActivity::OnCreate() {
  // A later copy destroys its whole object and returns before it can take the name or the slot.
  if (Instance && Instance.Get() != this) {
    scene().Destroy(gameObject());
    return;
  }
  Instance.Offer(this);
  gameObject().name = kObjectName;
  // Detached from its parent first, so the kept object does not hang under one that belongs to the
  // scene.
  if (transform().Parent()) transform().SetParent(nullptr);
  scene().KeepAcrossLoads(gameObject());
}

void NativeActivity::OnUpdate() {
  // Only the registered instance may take messages; another copy must leave them alone.
  if (Instance.Get() != this) return;
  for (const engine::JavaMessage& m : engine::JavaClass::TakeMessages(gameObject().name, engine().time().frameCount)) {
    if (m.method == "_OnPermissionGranted") {
      _OnPermissionGranted(m.argument);
    } else if (m.method == "_OnPermissionDeniedOnce") {
      _OnPermissionDeniedOnce(m.argument);
    } else if (m.method == "_OnPermissionDeniedForever") {
      _OnPermissionDeniedForever(m.argument);
    } else {
      // An unknown method name is logged and its message dropped; the names compared above must
      // match the plugin's spelling exactly.
      engine::Log::Write("NativeActivity: no operation " + m.method + " for the native plugin's message");
    }
  }
}

#pragma once

#include <string>

#include "platform/Component.hpp"
#include "platform/Handle.hpp"
#include "util/ObservedList.hpp"

// The permissions the native bridge can name; the Android name is "android.permission." followed
// by the member's name.
enum class AndroidPermission {
  ACCESS_COARSE_LOCATION = 0,
  ACCESS_FINE_LOCATION = 1,
  ADD_VOICEMAIL = 2,
  BODY_SENSORS = 3,
  CALL_PHONE = 4,
  CAMERA = 5,
  GET_ACCOUNTS = 6,
  PROCESS_OUTGOING_CALLS = 7,
  READ_CALENDAR = 8,
  READ_CALL_LOG = 9,
  READ_CONTACTS = 10,
  READ_EXTERNAL_STORAGE = 11,
  READ_PHONE_STATE = 12,
  READ_SMS = 13,
  RECEIVE_MMS = 14,
  RECEIVE_SMS = 15,
  RECEIVE_WAP_PUSH = 16,
  RECORD_AUDIO = 17,
  SEND_SMS = 18,
  USE_SIP = 19,
  WRITE_CALENDAR = 20,
  WRITE_CALL_LOG = 21,
  WRITE_CONTACTS = 22,
  WRITE_EXTERNAL_STORAGE = 23,
};

// The game's bridge to the permission part of the native plugin. The first one made renames its
// object "NativeActivity" (the plugin addresses its answers to the object of that name) and keeps
// it across scene loads; a copy that a later load brings removes itself. Answers to a request
// arrive on a later frame and are passed on to the class-wide event of the same meaning.
class NativeActivity : public engine::Component {
 public:
  static constexpr const char* kObjectName = "NativeActivity";
  static constexpr const char* kPermissionClass = "tamsorin.nativeactivity.Permission";

  static inline engine::InstanceSlot<NativeActivity> Instance;
  // Each receives the permission's Android name.
  static inline CallbackList<const std::string&> OnPermissionGranted;
  static inline CallbackList<const std::string&> OnPermissionDeniedOnce;
  static inline CallbackList<const std::string&> OnPermissionDeniedForever;

  static bool IsPermitted(AndroidPermission permission);
  static bool IsPermissionDeniedForever(AndroidPermission permission);
  // The answer comes later, as one of the three messages below.
  static void RequestPremission(AndroidPermission permission);
  static std::string GetPermissionString(AndroidPermission permission);

  // Messages from the native plugin.
  void _OnPermissionGranted(const std::string& permission);
  void _OnPermissionDeniedOnce(const std::string& permission);
  void _OnPermissionDeniedForever(const std::string& permission);

 protected:
  void OnCreate() override;
  void OnUpdate() override;
};

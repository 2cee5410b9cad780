#pragma once

#include <map>
#include <string>
#include <variant>

#include "platform/Component.hpp"
#include "platform/Handle.hpp"
#include "util/ObservedList.hpp"

// The facade for push notifications. No notification service is connected in this build: it
// keeps the settings, the received-notification event and the record of a post, and starts
// nothing; the event is never raised. This is the seam where a service would be attached.
class PushNotification : public engine::Component {
 public:
  // One value of a notification's additional data.
  using Value = std::variant<bool, long long, double, std::string>;

  // The data of one notification post; nothing builds or sends one.
  struct PostNVM {
    std::string buildId;
    std::string userId;
    std::string key;
    std::string value;
    std::string message;
  };

  // The application's id at the notification service.
  std::string appId;
  // Whether notifications are wanted.
  bool enable = false;
  // Raised for a received notification: (additionalData, message). Never raised here.
  static inline CallbackList<const std::map<std::string, Value>&, const std::string&> OnNotificationRecieved;

  static void Init() {}

 protected:
  void OnCreate() override { Instance.Offer(this); }

 private:
  static inline engine::InstanceSlot<PushNotification> Instance;
};

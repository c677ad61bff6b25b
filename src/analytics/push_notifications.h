#pragma once
// Push messages: asks for the notification permission when the app lacks it and listens to the
// push service's token and message events (nothing is done with either).

#include "platform/core/engine.h"

#include <string>

class PushNotifications : public engine::Behaviour {
public:
    /// The phone's runtime permission for showing notifications.
    static constexpr const char* kNotificationPermission = "android.permission.POST_NOTIFICATIONS";

    void InitializeMessaging();

    static void OnTokenReceived(const std::string& token);
    static void OnMessageReceived(const std::string& message);
};

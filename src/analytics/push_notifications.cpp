#include "analytics/push_notifications.h"

#include "platform/services/services.h"

void PushNotifications::InitializeMessaging() {
    engine::RuntimePermissions& permissions = engine::Services::Permissions();
    // The answer is neither awaited nor read: the game runs the same either way.
    if (!permissions.HasPermission(kNotificationPermission))
        permissions.RequestPermission(kNotificationPermission);
    engine::PushMessaging& push = engine::Services::Push();
    push.SetTokenReceived(&PushNotifications::OnTokenReceived);
    push.SetMessageReceived(&PushNotifications::OnMessageReceived);
}

void PushNotifications::OnTokenReceived(const std::string& /*token*/) {}

void PushNotifications::OnMessageReceived(const std::string& /*message*/) {}

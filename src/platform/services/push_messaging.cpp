/*
 * Keeps the two handlers and posts the token and test messages through ServiceCallbacks, which
 * drops them once this object is gone.
 */
#include "platform/services/push_messaging.h"

#include "platform/services/service_callbacks.h"

namespace engine {

void SimulatedPushMessaging::SetTokenReceived(std::function<void(const std::string&)> handler) {
    tokenHandler_ = std::move(handler);
    if (tokenSent_) return;
    tokenSent_ = true;
    // The handler is looked up at delivery, so one set again before the token arrives replaces the
    // first and gets it.
    ServiceCallbacks::Post(alive_, settings_.tokenSeconds, [this] {
        if (tokenHandler_) tokenHandler_(settings_.token);
    });
}

void SimulatedPushMessaging::SetMessageReceived(std::function<void(const std::string&)> handler) {
    messageHandler_ = std::move(handler);
}

void SimulatedPushMessaging::SendMessage(const std::string& message) {
    ServiceCallbacks::Post(alive_, 0, [this, message] {
        if (messageHandler_) messageHandler_(message);
    });
}

}  // namespace engine

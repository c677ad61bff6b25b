#pragma once
// The game's view of the push-messaging SDK (token-received and message-received events) and
// its simulation, which hands over a token once a while after the token handler is set.

#include <functional>
#include <memory>
#include <string>

namespace engine {

class PushMessaging {
public:
    virtual ~PushMessaging() = default;
    virtual void SetTokenReceived(std::function<void(const std::string& token)> handler) = 0;
    virtual void SetMessageReceived(std::function<void(const std::string& message)> handler) = 0;
};

struct SimulatedPushSettings {
    double tokenSeconds = 1;
    std::string token = "simulated-push-token";
};

class SimulatedPushMessaging final : public PushMessaging {
public:
    explicit SimulatedPushMessaging(SimulatedPushSettings settings) : settings_(std::move(settings)) {}

    void SetTokenReceived(std::function<void(const std::string&)> handler) override;
    void SetMessageReceived(std::function<void(const std::string&)> handler) override;
    /// Delivers a message as if one had arrived (tests).
    void SendMessage(const std::string& message);

private:
    SimulatedPushSettings settings_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    std::function<void(const std::string&)> tokenHandler_;
    std::function<void(const std::string&)> messageHandler_;
    bool tokenSent_ = false;
};

}  // namespace engine

#pragma once
// The game's view of the social SDK (initialise, report the app's activation, log a purchase)
// and its simulation, which starts after a real-time delay.

#include "platform/services/service_call.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Social {
public:
    virtual ~Social() = default;
    virtual void Initialize(std::function<void()> done) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
    virtual void LogPurchase(float amount, const std::string& currency,
                             const ServiceParameters& parameters) = 0;
};

struct SimulatedSocialSettings {
    double startSeconds = 0.3;
    bool startSucceeds = true;
};

class SimulatedSocial final : public Social {
public:
    explicit SimulatedSocial(SimulatedSocialSettings settings, ServiceCallSink sink = {})
        : settings_(settings), sink_(std::move(sink)) {}

    void Initialize(std::function<void()> done) override;
    bool IsInitialized() const override { return initialized_; }
    void ActivateApp() override;
    void LogPurchase(float amount, const std::string& currency, const ServiceParameters& parameters) override;

private:
    SimulatedSocialSettings settings_;
    ServiceCallSink sink_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    bool initialized_ = false;
};

}  // namespace engine

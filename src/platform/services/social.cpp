/*
 * Simulates the SDK's start and passes app activations and purchases as call records to an
 * optional sink. Until the Initialize callback has set initialized_, both are dropped with a log
 * line.
 */
#include "platform/services/social.h"

#include "platform/app/log.h"
#include "platform/services/service_callbacks.h"

namespace engine {

void SimulatedSocial::Initialize(std::function<void()> done) {
    ServiceCallbacks::Post(alive_, settings_.startSeconds, [this, done = std::move(done)] {
        // Set before done runs, so done can already report calls. A failed start runs done too, so
        // the caller must check IsInitialized.
        initialized_ = settings_.startSucceeds;
        if (done) done();
    });
}

void SimulatedSocial::ActivateApp() {
    if (!initialized_) {
        Debug::Log("social: activation before the SDK started is ignored");
        return;
    }
    if (sink_) sink_({"activate", "activate_app", {}});
}

void SimulatedSocial::LogPurchase(float amount, const std::string& currency,
                                  const ServiceParameters& parameters) {
    if (!initialized_) {
        Debug::Log("social: purchase before the SDK started is ignored");
        return;
    }
    ServiceParameters all{{"amount", amount}, {"currency", currency}};
    all.insert(all.end(), parameters.begin(), parameters.end());
    if (sink_) sink_({"purchase", "purchase", std::move(all)});
}

}  // namespace engine

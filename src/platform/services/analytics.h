#pragma once
// The game's view of the mobile analytics SDK: collection switch, consent, user id, user
// properties and events with parameters; and its simulation, which checks the limits a real
// service enforces and refuses, with a warning, what breaks them instead of dropping it silently.

#include "platform/services/service_call.h"

#include <set>
#include <string>
#include <vector>

namespace engine {

enum class ConsentType { AdStorage, AnalyticsStorage, AdUserData, AdPersonalization };
enum class ConsentStatus { Granted, Denied };
using ConsentMap = std::vector<std::pair<ConsentType, ConsentStatus>>;

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetConsent(const ConsentMap& consent) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void LogEvent(const std::string& name, const ServiceParameters& parameters) = 0;
};

class SimulatedAnalytics final : public Analytics {
public:
    /// The service's limits.
    static constexpr std::size_t kMaxNameLength = 40;
    static constexpr std::size_t kMaxTextValueLength = 100;
    static constexpr std::size_t kMaxParameters = 25;
    static constexpr std::size_t kMaxPropertyNameLength = 24;
    static constexpr std::size_t kMaxPropertyValueLength = 36;
    static constexpr std::size_t kMaxProperties = 25;

    explicit SimulatedAnalytics(ServiceCallSink sink = {}) : sink_(std::move(sink)) {}

    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void SetConsent(const ConsentMap& consent) override;
    void SetUserId(const std::string& userId) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void LogEvent(const std::string& name, const ServiceParameters& parameters) override;

    bool CollectionEnabled() const { return collectionEnabled_; }

private:
    void Accept(ServiceCall call);

    ServiceCallSink sink_;
    bool collectionEnabled_ = false;
    std::set<std::string, std::less<>> properties_;
};

}  // namespace engine

/*
 * Checks analytics calls against naming and size limits and passes the accepted ones to a sink as
 * ServiceCall records. The collection switch silences events and user properties, while consent,
 * the user id and the switch itself are reported regardless. A call that breaks a limit is logged
 * and dropped whole, so the sink never gets a shortened or partly corrected one. Consent is only
 * passed on; it does not affect the other methods here.
 */
#include "platform/services/analytics.h"

#include "platform/app/log.h"

#include <cctype>

namespace engine {
namespace {

// These spellings become the parameter names of the consent record; a value outside the
// enumeration gives "unknown".
const char* ConsentTypeName(ConsentType type) {
    switch (type) {
        case ConsentType::AdStorage:
            return "ad_storage";
        case ConsentType::AnalyticsStorage:
            return "analytics_storage";
        case ConsentType::AdUserData:
            return "ad_user_data";
        case ConsentType::AdPersonalization:
            return "ad_personalization";
    }
    return "unknown";
}

// Names hold letters, digits and underscores and begin with a letter.
bool ValidName(const std::string& name, std::size_t maxLength) {
    // The length is counted in bytes. The casts matter because the character tests are undefined
    // for negative values, which a plain char may hold for non-ASCII text.
    if (name.empty() || name.size() > maxLength || !std::isalpha(static_cast<unsigned char>(name[0])))
        return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

}  // namespace

void SimulatedAnalytics::Accept(ServiceCall call) {
    // Without a sink an accepted call simply ends here, with nothing logged.
    if (sink_) sink_(call);
}

void SimulatedAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
    collectionEnabled_ = enabled;
    Accept({"collection", enabled ? "enabled" : "disabled", {}});
}

void SimulatedAnalytics::SetConsent(const ConsentMap& consent) {
    ServiceParameters parameters;
    // Only the types present in the map are reported; one left out is not taken as denied.
    for (const auto& [type, status] : consent)
        parameters.emplace_back(ConsentTypeName(type),
                                std::string(status == ConsentStatus::Granted ? "granted" : "denied"));
    Accept({"consent", "consent", std::move(parameters)});
}

void SimulatedAnalytics::SetUserId(const std::string& userId) {
    Accept({"user_id", userId, {}});
}

void SimulatedAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    // With collection off the call is dropped without a log line, before any check, and the name
    // takes up none of the property allowance.
    if (!collectionEnabled_) return;
    if (!ValidName(name, kMaxPropertyNameLength)) {
        Debug::LogWarningf(
            "analytics: user property \"{}\" refused: a name is 1 to {} letters, digits or "
            "underscores, first a letter",
            name, kMaxPropertyNameLength);
        return;
    }
    if (value.size() > kMaxPropertyValueLength) {
        Debug::LogWarningf("analytics: user property \"{}\" refused: its value is longer than {}", name,
                           kMaxPropertyValueLength);
        return;
    }
    // The limit is on distinct names: once it is reached, a name already in the set can still get
    // a new value, and only a new name is refused.
    if (!properties_.contains(name) && properties_.size() >= kMaxProperties) {
        Debug::LogWarningf("analytics: user property \"{}\" refused: more than {} user properties", name,
                           kMaxProperties);
        return;
    }
    // Recorded only after all the checks, so a refused property does not use up a place.
    properties_.insert(name);
    Accept({"user_property", name, {{"value", value}}});
}

void SimulatedAnalytics::LogEvent(const std::string& name, const ServiceParameters& parameters) {
    if (!collectionEnabled_) return;
    if (!ValidName(name, kMaxNameLength)) {
        Debug::LogWarningf(
            "analytics: event \"{}\" refused: a name is 1 to {} letters, digits or underscores, "
            "first a letter",
            name, kMaxNameLength);
        return;
    }
    if (parameters.size() > kMaxParameters) {
        Debug::LogWarningf("analytics: event \"{}\" refused: more than {} parameters", name, kMaxParameters);
        return;
    }
    // Every parameter is checked before anything is sent, so one bad name or overlong text refuses
    // the whole event.
    for (const auto& [key, value] : parameters) {
        if (!ValidName(key, kMaxNameLength)) {
            Debug::LogWarningf(
                "analytics: event \"{}\" refused: parameter name \"{}\" is not 1 to {} letters, "
                "digits or underscores, first a letter",
                name, key, kMaxNameLength);
            return;
        }
        // Null when the value is not text; such values have no length to check.
        const auto* text = std::get_if<std::string>(&value);
        if (text && text->size() > kMaxTextValueLength) {
            Debug::LogWarningf("analytics: event \"{}\" refused: parameter \"{}\" is longer than {}", name,
                               key, kMaxTextValueLength);
            return;
        }
    }
    Accept({"event", name, parameters});
}

}  // namespace engine

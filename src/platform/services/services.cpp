/*
 * Builds the simulated services of the current context and hands them to the game through their
 * interfaces. Settings come from three JSON files on first need, or from Configure; the main file
 * passes through the record structs and FillFrom into ServiceSettings. Each service is made when
 * first asked for and kept in ServicesState, so later calls return the same object until Configure
 * discards them all. Ads, analytics, social and attribution also get a sink that passes their
 * calls to ReportLog.
 */
#include "platform/services/services.h"

#include "platform/app/log.h"
#include "platform/core/context.h"
#include "platform/services/report_log.h"
#include "platform/storage/config_file.h"

#include <memory>
#include <optional>

// The names follow the order in which DependencyStatus declares its values, so a value added there
// needs its name at the same position here.
template <>
struct engine::EnumNames<engine::DependencyStatus> {
    static constexpr std::array<std::string_view, 8> kNames{
        "Available",           "UnavailableDisabled",   "UnavailableInvalid",
        "UnavailableMissing",  "UnavailablePermission", "UnavailableUpdaterequired",
        "UnavailableUpdating", "UnavailableOther"};
};

template <>
struct engine::EnumNames<engine::FetchOutcome> {
    static constexpr std::array<std::string_view, 6> kNames{"Success", "Throttled", "Error",
                                                            "Invalid", "Pending",   "Unfinished"};
};

template <>
struct engine::EnumNames<engine::EmulatedPlatform> {
    static constexpr std::array<std::string_view, 2> kNames{"Android", "Ios"};
};

namespace engine {
namespace {

// [SECTION] The layout of "simulated_services.json"

struct RangeRecord {
    double min = 0;
    double max = 0;
    static constexpr auto Fields() {
        return FieldList(Field("min", &RangeRecord::min), Field("max", &RangeRecord::max));
    }
};

struct RevenueRecord {
    RangeRecord interstitial;
    RangeRecord rewarded;
    RangeRecord appOpen;
    RangeRecord banner;
    static constexpr auto Fields() {
        return FieldList(Field("interstitial", &RevenueRecord::interstitial),
                         Field("rewarded", &RevenueRecord::rewarded),
                         Field("appOpen", &RevenueRecord::appOpen), Field("banner", &RevenueRecord::banner));
    }
};

struct AdsRecord {
    std::string sdkKey;
    double startSeconds = 0;
    double loadSecondsMin = 0;
    double loadSecondsMax = 0;
    double noFillRate = 0;
    double networkErrorRate = 0;
    double displayFailureRate = 0;
    RevenueRecord revenueUsd;
    std::vector<std::string> networks;
    std::string unknownUnitError;
    static constexpr auto Fields() {
        return FieldList(Field("sdkKey", &AdsRecord::sdkKey), Field("startSeconds", &AdsRecord::startSeconds),
                         Field("loadSecondsMin", &AdsRecord::loadSecondsMin),
                         Field("loadSecondsMax", &AdsRecord::loadSecondsMax),
                         Field("noFillRate", &AdsRecord::noFillRate),
                         Field("networkErrorRate", &AdsRecord::networkErrorRate),
                         Field("displayFailureRate", &AdsRecord::displayFailureRate),
                         Field("revenueUsd", &AdsRecord::revenueUsd), Field("networks", &AdsRecord::networks),
                         Field("unknownUnitError", &AdsRecord::unknownUnitError));
    }
};

struct SocialRecord {
    double startSeconds = 0;
    static constexpr auto Fields() { return FieldList(Field("startSeconds", &SocialRecord::startSeconds)); }
};

struct CodeRecord {
    double seconds = 0;
    int code = 0;
    static constexpr auto Fields() {
        return FieldList(Field("seconds", &CodeRecord::seconds), Field("code", &CodeRecord::code));
    }
};

// The initialisation's answer first, then the attribution's.
struct AttributionRecord {
    std::vector<CodeRecord> codes;
    static constexpr auto Fields() { return FieldList(Field("codes", &AttributionRecord::codes)); }
};

// Says how the dependency check and the fetch turn out; the values being served come from
// remote_values.json instead.
struct RemoteRecord {
    DependencyStatus dependencyStatus = DependencyStatus::Available;
    double fetchSeconds = 0;
    FetchOutcome fetchOutcome = FetchOutcome::Success;
    static constexpr auto Fields() {
        return FieldList(Field("dependencyStatus", &RemoteRecord::dependencyStatus),
                         Field("fetchSeconds", &RemoteRecord::fetchSeconds),
                         Field("fetchOutcome", &RemoteRecord::fetchOutcome));
    }
};

struct PushRecord {
    double tokenSeconds = 0;
    static constexpr auto Fields() { return FieldList(Field("tokenSeconds", &PushRecord::tokenSeconds)); }
};

struct PermissionsRecord {
    std::vector<std::string> held;
    bool grantOnRequest = true;
    double grantSeconds = 0;
    static constexpr auto Fields() {
        return FieldList(Field("held", &PermissionsRecord::held),
                         Field("grantOnRequest", &PermissionsRecord::grantOnRequest),
                         Field("grantSeconds", &PermissionsRecord::grantSeconds));
    }
};

// Mirrors the top level of the file. A new setting needs three steps: a member in its record, an
// entry in that record's Fields and a line in FillFrom, without which the value never reaches a
// service.
struct SimulatedServicesRecord {
    AdsRecord ads;
    SocialRecord social;
    AttributionRecord attribution;
    RemoteRecord remoteConfig;
    PushRecord push;
    PermissionsRecord permissions;
    EmulatedPlatform platform = EmulatedPlatform::Android;
    static constexpr auto Fields() {
        return FieldList(Field("ads", &SimulatedServicesRecord::ads),
                         Field("social", &SimulatedServicesRecord::social),
                         Field("attribution", &SimulatedServicesRecord::attribution),
                         Field("remoteConfig", &SimulatedServicesRecord::remoteConfig),
                         Field("push", &SimulatedServicesRecord::push),
                         Field("permissions", &SimulatedServicesRecord::permissions),
                         Field("platform", &SimulatedServicesRecord::platform));
    }
};

// The unit fields of "ads.json" and the format each one serves.
constexpr std::pair<const char*, AdFormat> kUnitFields[] = {
    {"BannerAdUnitId", AdFormat::Banner},
    {"InterstitialAdUnitId", AdFormat::Interstitial},
    {"RewardedAdUnitId", AdFormat::Rewarded},
    {"AppOpenAdUnitId", AdFormat::AppOpen},
    {"RewardedInterstitialAdUnitId", AdFormat::RewardedInterstitial},
    {"MRecAdUnitId", AdFormat::MediumRectangle},
};

// Copies the record over the settings field by field. Apart from the attribution codes, each field
// set here is overwritten whatever the record holds, so even a 0 replaces the default in
// ServiceSettings. Ad units and remote values are not touched; LoadSettings adds them.
void FillFrom(const SimulatedServicesRecord& record, ServiceSettings& out) {
    const AdsRecord& ads = record.ads;
    out.adSdkKey = ads.sdkKey;
    out.ads.startSeconds = ads.startSeconds;
    out.ads.loadSecondsMin = ads.loadSecondsMin;
    out.ads.loadSecondsMax = ads.loadSecondsMax;
    out.ads.noFillRate = ads.noFillRate;
    out.ads.networkErrorRate = ads.networkErrorRate;
    out.ads.displayFailureRate = ads.displayFailureRate;
    auto range = [](const RangeRecord& r) { return RevenueRange{r.min, r.max}; };
    out.ads.revenue[static_cast<std::size_t>(AdFormat::Interstitial)] = range(ads.revenueUsd.interstitial);
    out.ads.revenue[static_cast<std::size_t>(AdFormat::Rewarded)] = range(ads.revenueUsd.rewarded);
    out.ads.revenue[static_cast<std::size_t>(AdFormat::AppOpen)] = range(ads.revenueUsd.appOpen);
    out.ads.revenue[static_cast<std::size_t>(AdFormat::Banner)] = range(ads.revenueUsd.banner);
    // The two formats no caller starts earn like their nearest kin.
    out.ads.revenue[static_cast<std::size_t>(AdFormat::RewardedInterstitial)] =
        range(ads.revenueUsd.rewarded);
    out.ads.revenue[static_cast<std::size_t>(AdFormat::MediumRectangle)] = range(ads.revenueUsd.banner);
    out.ads.networks = ads.networks;
    out.ads.unknownUnitError = ads.unknownUnitError;

    out.social.startSeconds = record.social.startSeconds;
    const std::vector<CodeRecord>& codes = record.attribution.codes;
    // With a single entry of 2 seconds and code 0, initCode is 0 and initSeconds 2, while the
    // attribution answer keeps its defaults of code 0 after 1.5 seconds. Entries past the second
    // are ignored.
    if (!codes.empty())
        out.attribution.initCode = codes[0].code, out.attribution.initSeconds = codes[0].seconds;
    if (codes.size() > 1)
        out.attribution.attributionCode = codes[1].code,
        out.attribution.attributionSeconds = codes[1].seconds;

    out.remoteConfig.dependencies = record.remoteConfig.dependencyStatus;
    out.remoteConfig.fetchSeconds = record.remoteConfig.fetchSeconds;
    out.remoteConfig.fetchOutcome = record.remoteConfig.fetchOutcome;
    out.push.tokenSeconds = record.push.tokenSeconds;
    out.permissions.held = {record.permissions.held.begin(), record.permissions.held.end()};
    out.permissions.grantOnRequest = record.permissions.grantOnRequest;
    out.permissions.grantSeconds = record.permissions.grantSeconds;
    out.platform = record.platform;
}

// A served value as the service would hold it: booleans, numbers and texts; anything else is
// held as a text of its JSON.
RemoteValue ServedValue(const nlohmann::ordered_json& value) {
    // Numbers all become double, so 3 is held as 3.0 and whole numbers beyond 2^53 may be rounded.
    // Strings are taken without the quotes dump would add; null becomes the text null and an array
    // [1, 2] the text [1,2].
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) return value.get<std::string>();
    return value.dump();
}

// [SECTION] The services of one context

struct ServicesState {
    std::optional<ServiceSettings> settings;
    std::uint32_t seed = 1;
    // Null until the service is first asked for.
    std::unique_ptr<SimulatedAdMediation> ads;
    std::unique_ptr<SimulatedAnalytics> analytics;
    std::unique_ptr<SimulatedSocial> social;
    std::unique_ptr<SimulatedAttribution> attribution;
    std::unique_ptr<SimulatedRemoteConfig> remote;
    std::unique_ptr<SimulatedPushMessaging> push;
    std::unique_ptr<SimulatedRuntimePermissions> permissions;
};

ServicesState& State() {
    return Ctx().Module<ServicesState>();
}

// Loads the settings on first use and keeps them even when there were errors, so later calls
// neither read the files nor log the errors again.
const ServiceSettings& CurrentSettings() {
    ServicesState& state = State();
    if (!state.settings) {
        std::vector<std::string> errors;
        state.settings = Services::LoadSettings(errors);
        for (const std::string& line : errors) Debug::LogError(line);
    }
    return *state.settings;
}

// Reports each accepted call of a service to its report file.
ServiceCallSink ReportTo(ReportStream stream) {
    // Captures only the stream; ReportLog::Write looks up the log at each call, so lines go to the
    // context current at that moment. As Write belongs to the main thread, so do the calls that
    // reach this sink.
    return [stream](const ServiceCall& call) {
        ReportParameters parameters;
        parameters.reserve(call.parameters.size());
        for (const auto& [name, value] : call.parameters)
            std::visit(
                [&, &name = name](const auto& v) {
                    // Each service type has a matching report type, so a float stays a float and
                    // is later written in its own precision.
                    parameters.push_back({name, ReportValue(v)});
                },
                value);
        ReportLog::Write(stream, call.kind, call.name, std::move(parameters));
    };
}

}  // namespace

// Reads each file on its own, so one that fails leaves only its part at the defaults and the
// others still count. Errors are collected for the caller instead of being logged here.
ServiceSettings Services::LoadSettings(std::vector<std::string>& errors) {
    ServiceSettings settings;
    SimulatedServicesRecord record;
    if (ConfigFile::Read("simulated_services.json", record, errors)) FillFrom(record, settings);

    nlohmann::ordered_json ads;
    if (ConfigFile::Load("ads.json", ads, errors)) {
        for (const auto& [field, format] : kUnitFields) {
            const auto it = ads.find(field);
            // Missing, non-string and empty ids are skipped. Units are keyed by id, so one id
            // under both BannerAdUnitId and MRecAdUnitId ends as MediumRectangle, the later row of
            // the table.
            if (it != ads.end() && it->is_string() && !it->get<std::string>().empty())
                settings.ads.units[it->get<std::string>()] = format;
        }
    }

    nlohmann::ordered_json values;
    if (ConfigFile::Load("remote_values.json", values, errors))
        for (const auto& [key, value] : values.items())
            settings.remoteConfig.values[key] = ServedValue(value);
    return settings;
}

// The seed is read when the ad simulation is made and an existing one keeps its own, so this
// belongs before the first use of ads.
void Services::SetSeed(std::uint32_t seed) {
    State().seed = seed;
}

// Replaces the whole state: the services are destroyed and made anew from the given settings when
// next asked for, and attribution and push answers still waiting are dropped with their owners.
// References to services obtained before are invalid afterwards. The files are not read, as
// settings are now present.
void Services::Configure(const ServiceSettings& settings) {
    ServicesState& state = State();
    // Kept across the reset, so SetSeed may come before or after Configure.
    const std::uint32_t seed = state.seed;
    state = ServicesState{};
    state.seed = seed;
    state.settings = settings;
}

const ServiceSettings& Services::Settings() {
    return CurrentSettings();
}

SimulatedAdMediation& Services::SimulatedAds() {
    ServicesState& state = State();
    if (!state.ads) {
        const ServiceSettings& settings = CurrentSettings();
        state.ads =
            std::make_unique<SimulatedAdMediation>(settings.ads, state.seed, ReportTo(ReportStream::Ads));
    }
    return *state.ads;
}

SimulatedAdMediation* Services::FindSimulatedAds() {
    // HasContext comes first because State goes through the context. The result is null until ads
    // are first used, as this lookup never creates the simulation.
    return HasContext() ? State().ads.get() : nullptr;
}

// Gives the same object as SimulatedAds, so what a test changes there is what the game meets here.
AdMediation& Services::Ads() {
    return SimulatedAds();
}

// Takes no settings, so the first call does not load the files. Collection starts switched off
// until the caller enables it.
Analytics& Services::AnalyticsSdk() {
    ServicesState& state = State();
    if (!state.analytics)
        state.analytics = std::make_unique<SimulatedAnalytics>(ReportTo(ReportStream::Analytics));
    return *state.analytics;
}

Social& Services::SocialSdk() {
    ServicesState& state = State();
    if (!state.social)
        state.social =
            std::make_unique<SimulatedSocial>(CurrentSettings().social, ReportTo(ReportStream::Social));
    return *state.social;
}

Attribution& Services::AttributionSdk() {
    ServicesState& state = State();
    if (!state.attribution)
        state.attribution = std::make_unique<SimulatedAttribution>(CurrentSettings().attribution,
                                                                   ReportTo(ReportStream::Attribution));
    return *state.attribution;
}

// Made without a sink, so this service gets no route to the report files.
SimulatedRemoteConfig& Services::SimulatedRemote() {
    ServicesState& state = State();
    if (!state.remote) state.remote = std::make_unique<SimulatedRemoteConfig>(CurrentSettings().remoteConfig);
    return *state.remote;
}

RemoteConfig& Services::Remote() {
    return SimulatedRemote();
}

// The token is sent once per object, so after Configure the new one sends it again when a handler
// is set.
SimulatedPushMessaging& Services::SimulatedPush() {
    ServicesState& state = State();
    if (!state.push) state.push = std::make_unique<SimulatedPushMessaging>(CurrentSettings().push);
    return *state.push;
}

PushMessaging& Services::Push() {
    return SimulatedPush();
}

SimulatedRuntimePermissions& Services::SimulatedPermissions() {
    ServicesState& state = State();
    if (!state.permissions)
        state.permissions = std::make_unique<SimulatedRuntimePermissions>(CurrentSettings().permissions);
    return *state.permissions;
}

RuntimePermissions& Services::Permissions() {
    return SimulatedPermissions();
}

// Read from the settings at each call, so a Configure shows at once; the first call may load the
// files.
EmulatedPlatform Services::Platform() {
    return CurrentSettings().platform;
}

}  // namespace engine

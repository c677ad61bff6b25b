#pragma once
// The ad-mediation SDK simulated as the game sees a real one: a start-up that takes time, loads
// that take time and may find no ad or a network error, shows that may fail, and one revenue
// callback per impression; a shown banner refreshes itself and a failed one loads again by
// itself. Its outcomes come from its own seeded stream, or from scripts that
// tests set per unit. A full-screen ad stays up until Close (the ad screen or a test calls it).

#include "platform/services/ad_mediation.h"
#include "platform/services/service_call.h"
#include "platform/services/service_random.h"

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct RevenueRange {
    double min = 0;
    double max = 0;
};

/// The simulation's parameters; the caller fills them (from the settings files in a run).
struct SimulatedAdsSettings {
    double startSeconds = 0.5;
    double loadSecondsMin = 1;
    double loadSecondsMax = 3;
    double noFillRate = 0.1;
    double networkErrorRate = 0.02;
    double displayFailureRate = 0.01;
    /// Revenue per impression, indexed by AdFormat.
    std::array<RevenueRange, 6> revenue{};
    std::vector<std::string> networks{"Simulated"};
    /// The unit ids the simulation serves and their format; a load of any other fails with
    /// `unknownUnitError`.
    std::map<std::string, AdFormat, std::less<>> units;
    std::string unknownUnitError = "InvalidAdUnitId";
    /// The real-time step between an SDK call and its immediate callbacks.
    double callbackSeconds = 0.05;
    /// A shown banner or medium rectangle loads a new ad this often (real time).
    double viewRefreshSeconds = 30;
    /// A banner or medium rectangle whose load failed tries again after this long.
    double viewRetrySeconds = 30;
    int rewardAmount = 1;
    std::string rewardLabel = "reward";
};

enum class AdLoadOutcome { Success, NoFill, NetworkError };

/// What the next show of a unit does, in place of the random draws.
struct AdShowScript {
    bool displayFailure = false;
    std::optional<double> revenue{};
    std::optional<int> rewardAmount{};
    /// Rewarded: the received-reward callback comes before the hidden one (else after).
    bool rewardBeforeHidden = true;
    /// Rewarded: how many received-reward callbacks an earned close sends.
    int rewardCallbacks = 1;
};

class SimulatedAdMediation final : public AdMediation {
public:
    /// `sink` sees each SDK call and each callback as it is delivered (the ads report).
    SimulatedAdMediation(SimulatedAdsSettings settings, std::uint32_t seed, ServiceCallSink sink = {});

    void SetUserId(const std::string& userId) override;
    void Initialize(const std::string& sdkKey, std::function<void()> initialized) override;
    bool IsInitialized() const override { return initialized_; }
    void SetCallbacks(AdFormat format, AdCallbacks callbacks) override;
    void Load(AdFormat format, const std::string& unitId) override;
    bool IsReady(const std::string& unitId) const override;
    void Show(AdFormat format, const std::string& unitId) override;
    void SetBannerWidth(const std::string& unitId, float width) override;
    void CreateView(AdFormat format, const std::string& unitId, AdViewPosition position) override;
    void SetViewExtraParameter(const std::string& unitId, const std::string& key,
                               const std::string& value) override;
    void ShowView(const std::string& unitId) override;
    void HideView(const std::string& unitId) override;

    /// [SECTION] Simulation controls (ad screen, desktop and tests)

    /// The full-screen ad being shown, if any.
    struct ShownAd {
        AdFormat format;
        AdInfo info;
    };
    const std::optional<ShownAd>& Shown() const { return shown_; }
    /// Closes the full-screen ad; a rewarded one that was watched to the end earns its reward.
    void Close(bool earned);
    /// A tap on the ad (full-screen or placed view).
    void Click(const std::string& unitId);
    /// Scripted outcomes, used before the random draws, per unit and in order.
    void ScriptNextLoad(const std::string& unitId, AdLoadOutcome outcome);
    void ScriptNextShow(const std::string& unitId, AdShowScript script);

    struct ViewState {
        AdFormat format = AdFormat::Banner;
        AdViewPosition position = AdViewPosition::TopCenter;
        float width = 0;
        std::map<std::string, std::string, std::less<>> extraParameters;
        bool showing = false;
        /// The ad the view holds (kept through a refresh until the next one has loaded).
        std::optional<AdInfo> ad;
    };
    const ViewState* View(const std::string& unitId) const;
    /// Every banner and medium rectangle created, by unit id.
    const std::map<std::string, ViewState, std::less<>>& Views() const { return views_; }
    const std::string& UserId() const { return userId_; }

private:
    enum class UnitState { Idle, Loading, Ready, Showing };
    struct Unit {
        AdFormat format = AdFormat::Interstitial;
        UnitState state = UnitState::Idle;
        AdInfo loadedInfo;
        std::deque<AdLoadOutcome> loadScript;
        std::deque<AdShowScript> showScript;
        /// A placed view's refresh clock: runs while it is shown; a new ticket stops the old.
        bool refreshing = false;
        std::uint64_t refreshTicket = 0;
    };

    Unit* FindUnit(const std::string& unitId);
    void Post(double delaySeconds, std::function<void()> callback);
    const AdCallbacks& CallbacksOf(AdFormat format) const;
    void FinishLoad(const std::string& unitId);
    void FinishViewLoad(const std::string& unitId, Unit& unit, ViewState& view, AdLoadOutcome outcome);
    void PayImpression(const std::string& unitId, AdFormat format, const AdInfo& info);
    void StartRefreshing(const std::string& unitId, Unit& unit);
    void Refresh(const std::string& unitId, std::uint64_t ticket);
    void StartLoad(const std::string& unitId, Unit& unit);
    AdInfo MakeInfo(const std::string& unitId, AdFormat format);
    void Report(const char* kind, const std::string& unitId, const AdInfo* info = nullptr,
                const std::string& code = {});

    SimulatedAdsSettings settings_;
    ServiceRandom random_;
    ServiceCallSink sink_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    std::string userId_;
    bool starting_ = false;
    bool initialized_ = false;
    std::array<AdCallbacks, 6> callbacks_{};
    std::map<std::string, Unit, std::less<>> units_;
    std::map<std::string, ViewState, std::less<>> views_;
    std::optional<ShownAd> shown_;
    AdShowScript shownScript_;
};

}  // namespace engine

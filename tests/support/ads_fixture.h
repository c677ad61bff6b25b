#pragma once
// The engine fixture with the context's ad simulation set up for ad tests: known units, no
// random failures (tests script the ones they want), the SDK started, and every callback of
// every format written into `events` as "<callback> <unit>".

#include "platform/services/services.h"
#include "support/engine_fixture.h"

#include <string>
#include <vector>

namespace testsupport {

class AdsTest : public EngineTest {
protected:
    static constexpr const char* kInterstitial = "inter";
    static constexpr const char* kRewarded = "rewarded";
    static constexpr const char* kAppOpen = "appopen";
    static constexpr const char* kBanner = "banner";
    static constexpr const char* kMrec = "mrec";

    void SetUp() override {
        EngineTest::SetUp();
        engine::ServiceSettings settings;
        settings.ads.units = {{kInterstitial, engine::AdFormat::Interstitial},
                              {kRewarded, engine::AdFormat::Rewarded},
                              {kAppOpen, engine::AdFormat::AppOpen},
                              {kBanner, engine::AdFormat::Banner},
                              {kMrec, engine::AdFormat::MediumRectangle}};
        settings.ads.noFillRate = settings.ads.networkErrorRate = settings.ads.displayFailureRate = 0;
        settings.ads.networks = {"NetA"};
        for (auto& range : settings.ads.revenue) range = {0.001, 0.002};
        engine::Services::Configure(settings);
        for (int f = 0; f <= static_cast<int>(engine::AdFormat::RewardedInterstitial); ++f)
            Ads().SetCallbacks(static_cast<engine::AdFormat>(f), Recorder());
        bool started = false;
        Ads().Initialize("key", [&] { started = true; });
        ASSERT_TRUE(StepUntil([&] { return started; }, 2));
    }

    static engine::SimulatedAdMediation& Ads() { return engine::Services::SimulatedAds(); }

    /// Loads a full-screen unit until it is ready, and forgets the callbacks so far.
    void LoadReady(engine::AdFormat format, const std::string& unit) {
        Ads().Load(format, unit);
        ASSERT_TRUE(StepUntil([&] { return Ads().IsReady(unit); }, 4));
        events.clear();
    }

    /// How many recorded callbacks begin with `prefix`.
    int Count(const std::string& prefix) const {
        int count = 0;
        for (const std::string& event : events) count += event.rfind(prefix, 0) == 0;
        return count;
    }

    std::vector<std::string> events;

private:
    engine::AdCallbacks Recorder() {
        engine::AdCallbacks c;
        auto record = [this](const char* name) {
            return [this, name](const std::string& unit, auto&&...) {
                events.push_back(std::string(name) + " " + unit);
            };
        };
        c.loaded = record("loaded");
        c.loadFailed = record("loadFailed");
        c.displayed = record("displayed");
        c.displayFailed = record("displayFailed");
        c.hidden = record("hidden");
        c.clicked = record("clicked");
        c.revenuePaid = record("revenue");
        c.receivedReward = record("reward");
        return c;
    }
};

}  // namespace testsupport

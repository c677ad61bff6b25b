// The remote services' start-up: after 2 s the dependency check, then analytics, push messages
// and one fetch whose values reach the run's settings only when they are of a usable kind.

#include "analytics/my_remote_config.h"
#include "analytics/analytics_service.h"
#include "analytics/push_notifications.h"
#include "platform/services/services.h"
#include "state/game_manager.h"
#include "support/game_fixture.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>

namespace {

using engine::FetchOutcome;
using engine::RemoteValue;

class MyRemoteConfigTest : public testsupport::GameTest {
protected:
    // The defaults describe a run in which everything works. The served true and 90 differ from
    // the game's own false and 60, so a test can tell applied values from untouched ones.
    struct Setup {
        FetchOutcome outcome = FetchOutcome::Success;
        engine::DependencyStatus dependencies = engine::DependencyStatus::Available;
        RemoteValue showAppOpen = true;
        RemoteValue delay = 90.0;
        bool withAnalytics = true;
        bool permissionHeld = false;
    };

    MyRemoteConfig* Start(const Setup& setup) {
        engine::ServiceSettings settings = engine::Services::Settings();
        settings.remoteConfig.fetchOutcome = setup.outcome;
        settings.remoteConfig.dependencies = setup.dependencies;
        // Settings outlive a case, so without clearing, a value served earlier would still be
        // there when a case means it to be missing.
        settings.remoteConfig.values.clear();
        // An empty variant stands for a key that is not served at all, which is different from a
        // key served with a value of the wrong kind.
        if (!std::holds_alternative<std::monostate>(setup.showAppOpen))
            settings.remoteConfig.values["show_app_open"] = setup.showAppOpen;
        if (!std::holds_alternative<std::monostate>(setup.delay))
            settings.remoteConfig.values["interstitial_delay"] = setup.delay;
        settings.permissions.held.clear();
        if (setup.permissionHeld)
            settings.permissions.held.insert(PushNotifications::kNotificationPermission);
        engine::Services::Configure(settings);

        engine::GameObject* object = engine::GameObject::Create("Services");
        auto* config = object->AddComponent<MyRemoteConfig>();
        // Wired by hand before any time is stepped, well ahead of the 2 s mark when the component
        // starts its services. Without analytics the field is left as it was.
        if (setup.withAnalytics) config->analyticsService = object->AddComponent<AnalyticsService>();
        config->pushNotifications = object->AddComponent<PushNotifications>();
        return config;
    }
    static const GameManager& Run() { return GameManager::Instance(); }
};

TEST_F(MyRemoteConfigTest, ServedValuesAreTakenOnlyWhenUsable) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        RemoteValue showAppOpen;
        RemoteValue delay;
        bool appOpen;
        int interstitialDelay;
        bool refused;
    };
    // Each value is judged on its own: with a boolean delay, show_app_open is still applied while
    // the delay stays at 60. A usable delay loses its fraction (45.9 gives 45) and zero is
    // accepted, but negative, non-finite and too large numbers are refused; 1e12 is far beyond a
    // 32-bit int. The last column says whether a refusal is logged, for either value.
    const Case cases[] = {
        {"truncated", true, 45.9, true, 45, false},
        {"zero", false, 0.0, false, 0, false},
        {"a boolean delay", true, true, true, 60, true},
        {"texts", std::string("true"), std::string("30"), false, 60, true},
        {"missing", std::monostate{}, std::monostate{}, false, 60, true},
        {"not finite", true, kNaN, true, 60, true},
        {"infinite", true, std::numeric_limits<double>::infinity(), true, 60, true},
        {"negative", true, -1.0, true, 60, true},
        {"past whole seconds", true, 1e12, true, 60, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RestartGame();
        ClearLog();
        Start({.showAppOpen = c.showAppOpen, .delay = c.delay});
        // At 2.5 s the services have begun but the fetched values are not applied yet; by 4 s in
        // total they are.
        StepSeconds(2.5);
        EXPECT_FALSE(Run().showAppOpen) << "the defaults hold until the values are applied";
        StepSeconds(1.5);
        EXPECT_EQ(Run().showAppOpen, c.appOpen);
        EXPECT_EQ(Run().interstitialDelay, c.interstitialDelay);
        EXPECT_EQ(LogContains("is not usable"), c.refused);
        EXPECT_TRUE(AnalyticsService::isAnalyticsInitialized);
        // The flag is static and would stay true, so the check above would pass in the next case
        // even if analytics never started there.
        AnalyticsService::ResetForTests();
    }
}

TEST_F(MyRemoteConfigTest, AFailedFetchKeepsTheDefaultsAndSaysWhy) {
    struct Case {
        FetchOutcome outcome;
        const char* line;  // none for an invalid fetch
    };
    for (const Case c : {Case{FetchOutcome::Throttled, "Fetch throttled until "},
                         Case{FetchOutcome::Error, "Fetch failed for unknown reason"},
                         Case{FetchOutcome::Pending, "Latest Fetch call still pending."},
                         Case{FetchOutcome::Invalid, nullptr}, Case{FetchOutcome::Unfinished, nullptr}}) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        RestartGame();
        ClearLog();
        Start({.outcome = c.outcome});
        StepSeconds(4);
        EXPECT_FALSE(Run().showAppOpen);
        EXPECT_EQ(Run().interstitialDelay, 60);
        // All three lines are looked for in every case, and only the case's own may be present.
        // The null test comes first because a std::string must not be built from a null pointer.
        for (const char* line : {"Fetch throttled until ", "Fetch failed for unknown reason",
                                 "Latest Fetch call still pending."})
            EXPECT_EQ(LogContains(line), c.line && std::string(c.line) == line) << line;
        // A failed fetch is not tried again within the 4 s stepped.
        EXPECT_EQ(engine::Services::SimulatedRemote().FetchCount(), 1);
    }
}

TEST_F(MyRemoteConfigTest, UnavailableDependenciesStartNothing) {
    // The other settings keep their working defaults, so the delay of 90 is on offer and the 60
    // checked at the end shows that it was never fetched.
    Start({.dependencies = engine::DependencyStatus::UnavailableMissing});
    StepSeconds(4);
    EXPECT_TRUE(LogContains("UnavailableMissing"));
    EXPECT_FALSE(AnalyticsService::isAnalyticsInitialized);
    EXPECT_EQ(engine::Services::SimulatedPermissions().RequestCount(), 0);
    EXPECT_EQ(engine::Services::SimulatedRemote().FetchCount(), 0);
    EXPECT_EQ(Run().interstitialDelay, 60);
}

TEST_F(MyRemoteConfigTest, EachServiceStartsWithWhatItHas) {
    struct Case {
        const char* name;
        bool withAnalytics;
        bool permissionHeld;
    };
    for (const Case c : {Case{"all", true, false}, Case{"no analytics", false, false},
                         Case{"permission held", true, true}}) {
        SCOPED_TRACE(c.name);
        RestartGame();
        // A permission granted in the case before is remembered as a phone does: forget it.
        std::filesystem::remove(std::filesystem::path(DataDir()) /
                                engine::SimulatedRuntimePermissions::kFileName);
        Start({.withAnalytics = c.withAnalytics, .permissionHeld = c.permissionHeld});
        // Stops just short of the 2 s wait, so a fetch made too early is caught. The second step
        // brings the total to 4 s, enough for the values to be applied.
        StepSeconds(1.9);
        EXPECT_EQ(engine::Services::SimulatedRemote().FetchCount(), 0) << "nothing before 2 s";
        StepSeconds(2.1);
        EXPECT_EQ(AnalyticsService::isAnalyticsInitialized.load(), c.withAnalytics);
        // A permission already held is not asked for again; otherwise there is exactly one
        // request.
        EXPECT_EQ(engine::Services::SimulatedPermissions().RequestCount(), c.permissionHeld ? 0 : 1);
        EXPECT_TRUE(Run().showAppOpen) << "values are applied either way";
        EXPECT_EQ(Run().interstitialDelay, 90);
        AnalyticsService::ResetForTests();
    }
}

TEST_F(MyRemoteConfigTest, AnswersForAComponentThatIsGoneDoNothing) {
    MyRemoteConfig* config = Start({});
    StepSeconds(2.05);  // the dependency check is under way
    // The component goes while its answer is outstanding. Had that answer still been acted on, the
    // chain would have gone on to a fetch and then set showAppOpen, so the two checks below cover
    // both steps.
    engine::Destroy(&config->GetGameObject());
    StepSeconds(2);
    EXPECT_EQ(engine::Services::SimulatedRemote().FetchCount(), 0);
    EXPECT_FALSE(Run().showAppOpen);
}

}  // namespace

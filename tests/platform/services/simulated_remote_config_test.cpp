// The simulated remote configuration: the dependency answer, each fetch outcome with its last
// fetch information, and values that serve only after activation, as the service holds them.

#include "platform/services/simulated_remote_config.h"
#include "platform/app/wall_clock.h"
#include "support/engine_fixture.h"

#include <optional>

namespace {

using engine::FetchFailureReason;
using engine::FetchOutcome;
using engine::LastFetchStatus;
using engine::RemoteValue;

// Adds nothing to the engine fixture except a suite name of its own.
class SimulatedRemoteConfigTest : public testsupport::EngineTest {};

TEST_F(SimulatedRemoteConfigTest, DependencyStatusArrivesLater) {
    engine::SimulatedRemoteConfigSettings settings;
    settings.dependencies = engine::DependencyStatus::UnavailableUpdating;
    engine::SimulatedRemoteConfig remote(settings);
    std::optional<engine::DependencyStatus> status;
    remote.CheckAndFixDependencies([&](engine::DependencyStatus s) { status = s; });
    // The callback must not run inside CheckAndFixDependencies: the optional is still empty here
    // and fills only while StepUntil steps the engine.
    EXPECT_FALSE(status);
    ASSERT_TRUE(StepUntil([&] { return status.has_value(); }, 1));
    EXPECT_STREQ(engine::DependencyStatusName(*status), "UnavailableUpdating");
}

TEST_F(SimulatedRemoteConfigTest, FetchOutcomes) {
    struct Case {
        FetchOutcome outcome;
        bool completed;
        LastFetchStatus status;
        FetchFailureReason reason;
    };
    // Pending and Unfinished both leave the last status at Pending with no failure reason; only
    // the flag handed to the callback tells them apart. The three failures share the Failure
    // status and differ in the reason.
    const Case cases[] = {
        {FetchOutcome::Success, true, LastFetchStatus::Success, FetchFailureReason::None},
        {FetchOutcome::Throttled, true, LastFetchStatus::Failure, FetchFailureReason::Throttled},
        {FetchOutcome::Error, true, LastFetchStatus::Failure, FetchFailureReason::Error},
        {FetchOutcome::Invalid, true, LastFetchStatus::Failure, FetchFailureReason::Invalid},
        {FetchOutcome::Pending, true, LastFetchStatus::Pending, FetchFailureReason::None},
        {FetchOutcome::Unfinished, false, LastFetchStatus::Pending, FetchFailureReason::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        engine::SimulatedRemoteConfigSettings settings;
        settings.fetchOutcome = c.outcome;
        // Set for each outcome, but checked only in the Throttled row, where it gives the end of
        // the throttling.
        settings.throttleSeconds = 60;
        settings.values = {
            {"show_app_open", true}, {"interstitial_delay", 45.9}, {"a_text", std::string("x")}};
        engine::SimulatedRemoteConfig remote(settings);
        std::optional<bool> completed;
        remote.Fetch(0, [&](bool done) { completed = done; });
        // 0.7 seconds of stepping must not be enough to finish the fetch, whatever its outcome;
        // the wait after it must be.
        StepSeconds(0.7);
        EXPECT_FALSE(completed) << "the fetch takes its time";
        ASSERT_TRUE(StepUntil([&] { return completed.has_value(); }, 1));
        EXPECT_EQ(*completed, c.completed);
        const engine::ConfigInfo info = remote.Info();
        EXPECT_EQ(info.lastFetchStatus, c.status);
        EXPECT_EQ(info.lastFetchFailureReason, c.reason);
        if (c.reason == FetchFailureReason::Throttled) {
            // The comparison is exact, so the clock must still read what it read when the fetch
            // ended. A step added between the completion and this line would move now plus 60 away
            // from the stored end time.
            EXPECT_EQ(info.throttledEndTime, engine::DateTime::Now().AddSeconds(60));
        }

        // Holds for the Success row too: a finished fetch is not yet visible through Value, which
        // answers with a default RemoteValue.
        EXPECT_EQ(remote.Value("show_app_open"), RemoteValue{}) << "nothing serves before activation";
        std::optional<bool> changed;
        remote.Activate([&](bool ch) { changed = ch; });
        ASSERT_TRUE(StepUntil([&] { return changed.has_value(); }, 1));
        // Activate answers in each case, but reports a change only after Success. A Pending fetch
        // completes with true and still has nothing to activate.
        const bool success = c.outcome == FetchOutcome::Success;
        EXPECT_EQ(*changed, success);
        EXPECT_EQ(remote.Value("show_app_open"), success ? RemoteValue{true} : RemoteValue{});
        EXPECT_EQ(remote.Value("interstitial_delay"), success ? RemoteValue{45.9} : RemoteValue{});
        EXPECT_EQ(remote.Value("a_text"), success ? RemoteValue{std::string("x")} : RemoteValue{});
        // A key that was not in the settings reads the same as a key that is not activated, so a
        // caller cannot tell the two apart by the value.
        EXPECT_EQ(remote.Value("missing"), RemoteValue{});
    }
}

}  // namespace

// The simulated analytics: nothing is accepted while collection is off, and what breaks the
// service's limits is refused with one warning naming it and the rule.

#include "platform/services/analytics.h"
#include "support/engine_fixture.h"

#include <string>
#include <vector>

namespace {

using engine::ServiceParameters;

class AnalyticsTest : public testsupport::EngineTest {
protected:
    // Declared before the service whose sink writes to it, so it is built first and destroyed
    // last.
    std::vector<engine::ServiceCall> calls;
    engine::SimulatedAnalytics analytics{[this](const engine::ServiceCall& call) { calls.push_back(call); }};
};

TEST_F(AnalyticsTest, EventsWaitForCollectionAndKeepTheirParameterOrder) {
    // Collection is still off here, so this event must leave no call behind.
    analytics.LogEvent("early", {});
    analytics.SetAnalyticsCollectionEnabled(true);
    analytics.LogEvent("store_level_updated_7",
                       {{"store_level_updated_7", std::string("completed")}, {"b", 2.5}});
    // The switch of collection is a call of its own, followed by the one event logged after it.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].kind, "collection");
    EXPECT_EQ(calls[1].name, "store_level_updated_7");
    // In sorted order "b" would come first, so this shows that the order of the caller is kept.
    EXPECT_EQ(calls[1].parameters[0].first, "store_level_updated_7");
    EXPECT_EQ(calls[1].parameters[1].first, "b");
}

TEST_F(AnalyticsTest, LimitsRefuseWithAWarning) {
    ServiceParameters tooMany;
    // Makes p0 to p25, which is 26 parameters, one over the limit.
    for (int i = 0; i < 26; ++i) tooMany.emplace_back("p" + std::to_string(i), 1.0);
    struct Case {
        const char* name;
        std::function<void(engine::SimulatedAnalytics&)> call;
        // A piece of the expected warning, or null when the call must be accepted.
        const char* warning;
    };
    // Where a limit is a length, a value just over it is refused. The 40-letter name and the
    // 36-letter property value sit exactly on their limits and pass.
    const Case cases[] = {
        {"41-letter name", [](auto& a) { a.LogEvent(std::string(41, 'a'), {}); }, "letters, digits"},
        {"40-letter name", [](auto& a) { a.LogEvent(std::string(40, 'a'), {}); }, nullptr},
        {"leading digit", [](auto& a) { a.LogEvent("7up", {}); }, "first a letter"},
        {"a dash", [](auto& a) { a.LogEvent("ad-view", {}); }, "letters, digits"},
        {"26 parameters", [&](auto& a) { a.LogEvent("many", tooMany); }, "more than 25 parameters"},
        {"long text value",
         [](auto& a) {
             a.LogEvent("e", {{"v", std::string(101, 'x')}});
         },
         "longer than 100"},
        {"property name 25", [](auto& a) { a.SetUserProperty(std::string(25, 'p'), "v"); }, "user property"},
        {"property value 37", [](auto& a) { a.SetUserProperty("p", std::string(37, 'v')); },
         "longer than 36"},
        {"property value 36", [](auto& a) { a.SetUserProperty("p", std::string(36, 'v')); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own service, so user properties set by one case do not count towards
        // the limit in the next.
        engine::SimulatedAnalytics fresh([this](const engine::ServiceCall& call) { calls.push_back(call); });
        fresh.SetAnalyticsCollectionEnabled(true);
        // Drops the call that switched collection on, so an accepted case leaves exactly one call
        // and a refused one none.
        calls.clear();
        // The check for a single log line holds only if earlier lines are gone.
        ClearLog();
        c.call(fresh);
        EXPECT_EQ(calls.size(), c.warning ? 0u : 1u);
        if (c.warning) {
            ASSERT_EQ(LogLines().size(), 1u);
            EXPECT_NE(LogLines()[0].find(c.warning), std::string::npos) << LogLines()[0];
        }
    }
}

TEST_F(AnalyticsTest, TwentySixthUserPropertyIsRefused) {
    analytics.SetAnalyticsCollectionEnabled(true);
    // Levels 2 to 27 are 26 names: level_26 is the 25th and still fits, level_27 is the first one
    // too many.
    for (int level = 2; level <= 27; ++level)
        analytics.SetUserProperty("level_" + std::to_string(level), "completed");
    // One call for switching collection on and 25 for the accepted properties.
    EXPECT_EQ(calls.size(), 1u + 25u);
    EXPECT_TRUE(LogContains("\"level_27\" refused: more than 25 user properties"));
    // Setting a known name again takes no new place, so it passes with the table full and brings
    // the calls to 27.
    analytics.SetUserProperty("level_2", "again");
    EXPECT_EQ(calls.size(), 27u) << "an existing property may change";
}

}  // namespace

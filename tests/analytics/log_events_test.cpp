// The game's reports: a store level and each ad impression reach the analytics, social and
// attribution services only once each is ready, with the values the services expect.

#include "analytics/log_events.h"
#include "analytics/analytics_service.h"
#include "analytics/attribution_events_manager.h"
#include "analytics/init_social_sdk.h"
#include "platform/services/report_log.h"
#include "platform/services/services.h"
#include "support/game_fixture.h"
#include "support/report_lines.h"

#include <algorithm>
#include <filesystem>
#include <string>

namespace {

class LogEventsTest : public testsupport::GameTest {
protected:
    // The three services' components on one object, as the start-up scene has them.
    void StartServices(int initCode = 0, int attributionCode = 0) {
        // Starts from the settings in force and replaces only the two attribution codes, so a
        // value a test configured earlier, such as startSucceeds, is kept.
        engine::ServiceSettings settings = engine::Services::Settings();
        settings.attribution.initCode = initCode;
        settings.attribution.attributionCode = attributionCode;
        engine::Services::Configure(settings);
        engine::GameObject* object = engine::GameObject::Create("Services");
        analytics = object->AddComponent<AnalyticsService>();
        object->AddComponent<InitSocialSdk>();
        attribution = object->AddComponent<AttributionEventsManager>();
        attribution->AppKey = "test-key";
        attribution->showDebugLogs = true;
        StepSeconds(2);  // past the social and attribution answers
    }
    // Reports one impression through both overloads. The 5 comes back as ad_type in the
    // attribution record, and the tests expect the pair to give one line per service, not two.
    static void Impression(double revenue) {
        LogEvents::Instance().AdInfoEvent(revenue, "NetA", "unit-1", "BANNER");
        LogEvents::Instance().AdInfoEvent(revenue, "NetA", "unit-1", "BANNER", 5);
    }

    // Not owned: StartServices sets both pointers to components on the object it creates, so after
    // RestartGame they need a new StartServices before use.
    AnalyticsService* analytics = nullptr;
    AttributionEventsManager* attribution = nullptr;
};

TEST_F(LogEventsTest, ALevelBeforeAnalyticsIsOnIsNeverSentAndOneAfterSetsThePropertyThenLogs) {
    StartServices();
    // This level must be dropped, not queued: if it were held back and sent once analytics is on,
    // the loop below would find its name.
    LogEvents::Instance().Event("store_level_updated_6", "store_level_updated_6", "completed");
    analytics->InitializeAnalytics();
    LogEvents::Instance().Event("store_level_updated_7", "store_level_updated_7", "completed");

    const auto lines = testsupport::ReportLines("analytics.jsonl");
    std::vector<std::string> kinds;
    for (const auto& line : lines) {
        EXPECT_NE(line["name"], "store_level_updated_6");
        // Joining kind and name lets one search tell the property from the event of the same name,
        // while the vector keeps the order in which the lines were written.
        kinds.push_back(line["kind"].get<std::string>() + " " + line["name"].get<std::string>());
    }
    const auto property = std::find(kinds.begin(), kinds.end(), "user_property store_level_updated_7");
    const auto event = std::find(kinds.begin(), kinds.end(), "event store_level_updated_7");
    ASSERT_NE(property, kinds.end());
    // Needed before the order check: a missing event would give end(), which every found position
    // precedes, so the comparison would pass.
    ASSERT_NE(event, kinds.end());
    EXPECT_LT(property, event);
    const auto events = testsupport::ReportLinesNamed("analytics.jsonl", "store_level_updated_7");
    EXPECT_EQ(events.back()["parameters"]["store_level_updated_7"], "completed");
}

TEST_F(LogEventsTest, AnImpressionReachesEachServiceWithItsValues) {
    StartServices();
    analytics->InitializeAnalytics();
    Impression(0.0025);

    const auto analyticsLines = testsupport::ReportLinesNamed("analytics.jsonl", "ad_impression");
    ASSERT_EQ(analyticsLines.size(), 1u);
    const auto& parameters = analyticsLines[0]["parameters"];
    std::vector<std::string> names;
    // The expected order is not alphabetical, so this also checks that the report keeps the
    // parameters in the order they were written.
    for (const auto& [name, value] : parameters.items()) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"ad_platform", "ad_source", "ad_unit_name", "ad_format",
                                               "value", "currency"}));
    EXPECT_EQ(parameters["value"].get<double>(), 0.0025);
    EXPECT_EQ(parameters["ad_source"], "NetA");
    EXPECT_EQ(parameters["currency"], "USD");

    const auto purchases = testsupport::ReportLinesNamed("social.jsonl", "purchase");
    ASSERT_EQ(purchases.size(), 1u);
    // Read as a float, unlike the other two amounts: 0.0025f widened to double is not equal to
    // 0.0025.
    EXPECT_EQ(purchases[0]["parameters"]["amount"].get<float>(), 0.0025f);
    EXPECT_EQ(purchases[0]["parameters"]["AdFormat"], "BANNER");

    const auto records = testsupport::ReportLinesNamed("attribution.jsonl", "ad_impression");
    ASSERT_EQ(records.size(), 1u);
    // The record carries revenue per thousand impressions: 0.0025 * 1000 = 2.5.
    EXPECT_DOUBLE_EQ(records[0]["parameters"]["ecpm"].get<double>(), 2.5);
    EXPECT_EQ(records[0]["parameters"]["ad_type"], 5);
    EXPECT_EQ(records[0]["parameters"]["ad_revenue"].get<double>(), 0.0025);
    EXPECT_EQ(records[0]["parameters"]["currency_type"], "USD");
}

TEST_F(LogEventsTest, AServiceNotReadyMissesTheImpressionAndTheOthersStillGetIt) {
    // The first three values after the name go into the set-up. The last two say whether the
    // social and attribution reports should then hold the impression.
    struct Case {
        const char* name;
        bool socialStarts;
        int initCode;
        int attributionCode;
        bool social;
        bool attribution;
    };
    for (const Case c : {Case{"social not started", false, 0, 0, false, true},
                         Case{"attribution init failed", true, 3, 0, true, false},
                         Case{"attribution data failed", true, 0, 7, true, false}}) {
        SCOPED_TRACE(c.name);
        RestartGame();
        // Report lines from the case before would be added to the counts below, which expect
        // exactly one or none.
        std::filesystem::remove_all(engine::ReportLog::Directory());
        ClearLog();
        engine::ServiceSettings settings = engine::Services::Settings();
        // Set in every case because settings carry over: the first case turns it off and the later
        // ones need it on again.
        settings.social.startSucceeds = c.socialStarts;
        engine::Services::Configure(settings);
        StartServices(c.initCode, c.attributionCode);
        analytics->InitializeAnalytics();
        Impression(0.001);
        EXPECT_EQ(testsupport::ReportLinesNamed("analytics.jsonl", "ad_impression").size(), 1u);
        EXPECT_EQ(testsupport::ReportLinesNamed("social.jsonl", "purchase").size(), c.social ? 1u : 0u);
        EXPECT_EQ(testsupport::ReportLinesNamed("attribution.jsonl", "ad_impression").size(),
                  c.attribution ? 1u : 0u);
        // Each failure line must appear in its own case and be absent from the others, which is
        // why the log is cleared for each case.
        EXPECT_EQ(LogContains("failed to initialise, code 3"), c.initCode != 0);
        EXPECT_EQ(LogContains("error code 7"), c.attributionCode != 0);
        // LogEvents is reached through a shared instance, so it is reset here rather than carried
        // into the next case.
        LogEvents::ResetForTests();
    }
}

TEST_F(LogEventsTest, AttributionBeforeItsDataSendsNothing) {
    engine::ServiceSettings settings = engine::Services::Settings();
    // The 1 s stepped below falls between the two answers: start-up is done at 0.1 s, while the
    // attribution data is not due until 5 s.
    settings.attribution.initSeconds = 0.1;
    settings.attribution.attributionSeconds = 5;
    engine::Services::Configure(settings);
    engine::GameObject::Create("Services")->AddComponent<AttributionEventsManager>();
    StepSeconds(1);
    // Rules out the trivial reason for an empty report, a start-up that has not finished, so only
    // the outstanding data can hold the impression back.
    ASSERT_TRUE(AttributionEventsManager::SDK_Initialized);
    Impression(0.002);
    EXPECT_TRUE(testsupport::ReportLinesNamed("attribution.jsonl", "ad_impression").empty());
}

}  // namespace

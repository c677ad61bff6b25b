// The services of a context: built from the shipped settings files, and each accepted call
// written to its report file.

#include "platform/services/services.h"
#include "platform/services/report_log.h"
#include "support/engine_fixture.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

class ServicesTest : public testsupport::EngineTest {};

TEST_F(ServicesTest, ShippedSettingsReadWithoutFaultAndServeTheSixUnits) {
    std::vector<std::string> errors;
    const engine::ServiceSettings settings = engine::Services::LoadSettings(errors);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(settings.ads.units.size(), 6u);
    EXPECT_FALSE(settings.adSdkKey.empty());
    EXPECT_EQ(settings.remoteConfig.values.size(), 2u);
    EXPECT_EQ(settings.platform, engine::EmulatedPlatform::Android);
    // The revenue ranges are indexed by the number of the ad format. A maximum above zero shows
    // that the banner's range was really read.
    EXPECT_GT(settings.ads.revenue[static_cast<int>(engine::AdFormat::Banner)].max, 0);
}

TEST_F(ServicesTest, AcceptedCallsReachTheirReportFileInOrder) {
    engine::Analytics& analytics = engine::Services::AnalyticsSdk();
    analytics.SetAnalyticsCollectionEnabled(true);
    analytics.LogEvent("level_up", {{"level", std::int64_t{3}}, {"value", 0.0025}, {"ok", true}});
    // Lines are queued when written, so they have to be flushed before the file is read.
    engine::ReportLog::Flush();

    std::ifstream in(std::filesystem::path(engine::ReportLog::Directory()) / "analytics.jsonl");
    std::vector<nlohmann::ordered_json> lines;
    // Reads every line, because the call that switched collection on may stand before the event.
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::ordered_json::parse(line));
    ASSERT_FALSE(lines.empty());
    // The event was the last call made, so it must be the last line.
    const nlohmann::ordered_json& event = lines.back();
    EXPECT_EQ(event["name"], "level_up");
    const auto& parameters = event["parameters"];
    ASSERT_EQ(parameters.size(), 3u);
    EXPECT_EQ(parameters.begin().key(), "level");
    // Exact equality is right here, since the number is written with enough digits to read back as
    // the same double.
    EXPECT_EQ(parameters["value"].get<double>(), 0.0025);
    EXPECT_EQ(parameters["ok"], true);
}

}  // namespace

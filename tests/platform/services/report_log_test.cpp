/*
 * Checks that each reported call becomes one line of JSON in the file of its stream under the
 * reports folder. The tests queue lines with ReportLog::Write, get them to disk and then read the
 * files back as text. Write does not wait for the disk, so a read has to follow a Flush, a restart
 * of the engine or a wait for the background writer. The failure tests put something in the way of
 * a file or of the folder and count the warnings in the engine's log.
 */
#include "platform/services/report_log.h"

#include "platform/app/date_time.h"
#include "platform/core/time.h"
#include "support/engine_fixture.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using engine::ReportLog;
using engine::ReportStream;

class ReportLogTest : public testsupport::EngineTest {
protected:
    std::string ReportPath(std::string_view file) const {
        return (std::filesystem::path(DataDir()) / "reports" / file).string();
    }
    std::vector<std::string> Lines(std::string_view file) const {
        // Binary mode keeps the bytes as they were written. A file that does not exist gives an
        // empty list, which the polling test relies on.
        std::ifstream in(ReportPath(file), std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    int WarningsMentioning(std::string_view text) const {
        int count = 0;
        // Adds 1 for a line that holds the text, however often it occurs in that line.
        for (const std::string& line : LogLines()) count += line.find(text) != std::string::npos;
        return count;
    }
};

TEST_F(ReportLogTest, LineHoldsStampRunTimeKindNameAndParametersInOrderWithShortestNumbers) {
    // Moves the clock on, so the run time in the line is not simply zero.
    StepSeconds(1.5);
    // Run time and stamp are read before the write with no frame stepped between, so the line must
    // hold exactly these values.
    const double runSeconds = engine::Time::RealtimeSinceStartup();
    const std::string stamp = engine::ToRoundTripString(WallClock().Now());
    ReportLog::Write(ReportStream::Analytics, "event", "ad_impression",
                     {{"value", 0.0025},
                      {"purchase", 0.0025f},
                      {"third", 1.0f / 3.0f},
                      {"sum", 0.1 + 0.2},
                      {"count", 7},
                      {"big", std::int64_t{1} << 40},
                      {"on", true},
                      {"currency", "USD"},
                      {"quoted", std::string("a\"b\n")}});
    ReportLog::Flush();

    const std::vector<std::string> lines = Lines("analytics.jsonl");
    ASSERT_EQ(lines.size(), 1u);
    const std::string& line = lines[0];
    // The raw text is compared because parsing would hide how a number is spelt. A float gets the
    // shortest digits that read back as the same float: 0.0025f stays 0.0025 and a third is
    // 0.33333334, while the double 0.1 + 0.2 needs 0.30000000000000004.
    EXPECT_NE(line.find(R"("parameters":{"value":0.0025,"purchase":0.0025,"third":0.33333334,)"
                        R"("sum":0.30000000000000004,"count":7,"big":1099511627776,"on":true,)"
                        R"("currency":"USD","quoted":"a\"b\n"}})"),
              std::string::npos)
        << line;

    // ordered_json keeps the keys in file order, where plain json would sort them and make the key
    // check below meaningless.
    const auto json = nlohmann::ordered_json::parse(line);
    EXPECT_EQ(json["time"], stamp);
    EXPECT_EQ(json["run_seconds"].get<double>(), runSeconds);
    EXPECT_EQ(json["kind"], "event");
    EXPECT_EQ(json["name"], "ad_impression");
    std::vector<std::string> keys;
    for (const auto& item : json.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"time", "run_seconds", "kind", "name", "parameters"}));
}

TEST_F(ReportLogTest, StreamsKeepTheirOwnOrderInTheirOwnFiles) {
    constexpr int kCount = 300;
    for (int i = 0; i < kCount; ++i) {
        // The two streams are written in turn, so lines that strayed into the other file or
        // changed places would show.
        ReportLog::Write(ReportStream::Social, "purchase", "s", {{"i", i}});
        ReportLog::Write(ReportStream::Ads, "impression", "a", {{"i", i}, {"unit", "x"}});
        // Lets the writer take some batches midway, so order across batches is checked too.
        if (i % 50 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ReportLog::Flush();
    for (const char* file : {"social.jsonl", "ads.jsonl"}) {
        SCOPED_TRACE(file);
        const std::vector<std::string> lines = Lines(file);
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(kCount));
        // Line i must hold the number i, which together with the line count rules out lost,
        // doubled and swapped lines.
        for (int i = 0; i < kCount; ++i) EXPECT_EQ(nlohmann::json::parse(lines[i])["parameters"]["i"], i);
    }
    // A stream that was never written to gets no file.
    EXPECT_FALSE(std::filesystem::exists(ReportPath("analytics.jsonl")));
}

TEST_F(ReportLogTest, WriterAppendsOnItsOwnWithinAFewIntervals) {
    ReportLog::Write(ReportStream::Attribution, "revenue", "first", {});
    // Generous deadline: this checks that lines arrive without a Flush, not how fast.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Ends at the first line found or at the deadline. In the second case the size check below
    // fails with 0 lines.
    while (Lines("attribution.jsonl").empty() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const std::vector<std::string> lines = Lines("attribution.jsonl");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(R"("name":"first","parameters":{})"), std::string::npos);
}

TEST_F(ReportLogTest, EndOfTheContextWritesEveryQueuedLine) {
    constexpr int kCount = 2000;
    for (int i = 0; i < kCount; ++i) ReportLog::Write(ReportStream::Analytics, "event", "e", {{"i", i}});
    // There is no Flush before this: ending the old context must itself write what is still
    // queued, up to the last line with i = 1999.
    RestartEngine();
    const std::vector<std::string> lines = Lines("analytics.jsonl");
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kCount));
    EXPECT_EQ(nlohmann::json::parse(lines.back())["parameters"]["i"], kCount - 1);
}

TEST_F(ReportLogTest, UnwritableFileLogsOneLineAndTheOtherStreamsGoOn) {
    // A folder that bears the file's name cannot be opened for writing, so each write to this
    // stream fails.
    std::filesystem::create_directories(ReportPath("analytics.jsonl"));
    // The second round fails in the same way and must not add a second warning.
    for (int round = 0; round < 2; ++round) {
        ReportLog::Write(ReportStream::Analytics, "event", "lost", {});
        ReportLog::Write(ReportStream::Social, "purchase", "kept", {{"round", round}});
        ReportLog::Flush();
    }
    EXPECT_EQ(WarningsMentioning("analytics.jsonl cannot be written"), 1);
    EXPECT_EQ(Lines("social.jsonl").size(), 2u);
}

TEST_F(ReportLogTest, UnmakeableFolderLogsOneLine) {
    // A plain file takes the name of the reports folder. The temporary stream closes at the end of
    // this statement, so the file is in place before the first write.
    std::ofstream(std::filesystem::path(DataDir()) / "reports") << "not a folder";
    // Two failed rounds, of which only the first may log.
    for (int round = 0; round < 2; ++round) {
        ReportLog::Write(ReportStream::Ads, "load", "x", {});
        ReportLog::Flush();
    }
    EXPECT_EQ(WarningsMentioning("cannot be made"), 1);
}

}  // namespace

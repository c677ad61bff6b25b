// Whole runs of the bot in this process, as the crash harness and the bot's program run them:
// a new game played through its first day to a balanced day line and a summary, the same seed
// giving the same days twice, and a fault (an error in the game's log) ending the run with one
// line saying what and where.

#include "bot/run.h"

#include "platform/app/log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

namespace {

struct Played {
    int exitCode = -1;
    std::string output;
    std::vector<nlohmann::json> lines;
};

Played PlayRun(int days, std::uint32_t seed, bot::Hooks hooks = {}) {
    std::ostringstream out;
    hooks.out = &out;
    bot::Options options;
    options.days = days;
    options.seed = seed;
    Played played;
    played.exitCode = bot::Run(options, hooks);
    played.output = out.str();
    std::istringstream text(played.output);
    for (std::string line; std::getline(text, line);) played.lines.push_back(nlohmann::json::parse(line));
    return played;
}

TEST(PlayRunTest, PlaysTheFirstDayToABalancedDayLineAndASummary) {
    const Played run = PlayRun(1, 3);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_EQ(run.lines.size(), 2u) << run.output;
    const nlohmann::json& day = run.lines[0];
    EXPECT_EQ(day["day"], 1);
    EXPECT_DOUBLE_EQ(day["moneyStart"].get<double>(), 20.0);
    EXPECT_GT(day["served"].get<int>(), 3) << "the tutorial's three and the day's customers";
    EXPECT_LE(day["served"].get<int>(), day["customers"].get<int>());
    EXPECT_GT(day["income"].get<double>(), 0);
    EXPECT_GE(day["deliveries"].get<int>(), 2) << "the tutorial carton and the first order";
    // The chain played through the tutorial and the first order.
    EXPECT_GE(day["objectiveIndex"].get<int>(), 15);
    const nlohmann::json& summary = run.lines[1]["summary"];
    EXPECT_EQ(summary["days"], 1);
    EXPECT_EQ(summary["money"], day["moneyEnd"]);
}

TEST(PlayRunTest, TheSameSeedPlaysTheSameDays) {
    const Played first = PlayRun(2, 7);
    const Played second = PlayRun(2, 7);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_EQ(first.output, second.output);
}

TEST(PlayRunTest, AnErrorInTheGameLogEndsTheRunSayingWhere) {
    bot::Hooks hooks;
    hooks.onFrame = [](std::int64_t frame) {
        if (frame == 30) engine::Debug::LogError("a planted fault");
    };
    const Played run = PlayRun(1, 3, hooks);
    EXPECT_EQ(run.exitCode, 1);
    ASSERT_EQ(run.lines.size(), 1u) << run.output;
    EXPECT_EQ(run.lines[0]["failed"], "splash: an error in the game's log: a planted fault");
    EXPECT_EQ(run.lines[0]["day"], 1);
    EXPECT_EQ(run.lines[0]["frame"], 30);
}

}  // namespace

// The game killed at many seeded points (at frames, at every step of a write, at random moments
// inside saves made in a loop) and started again on its data folder: the settings database
// opens, the save parses and loads, and it is the last committed save or the one being
// written, holding everything the game had finished.

#include "crash/crash_fixture.h"

#include <cstdio>
#include <ostream>
#include <random>
#include <string>

namespace crashtest {
namespace {

struct Case {
    const char* name;
    KillAt at;
    int points;
    unsigned seed;
    // Saves in a loop are killed up to this long after the loop starts; a start this long after
    // the child's. Long enough for the write-ahead log to be checkpointed now and then.
    int mostDelayMicroseconds = 0;
    // The days the bot plays in each child, and the share of its frames or write steps before
    // the first kill point drawn.
    int days = 1;
    double from = 0;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class KillPointsTest : public CrashTest, public testing::WithParamInterface<Case> {};

std::string Describe(const KillPoint& point) {
    switch (point.at) {
        case KillAt::Frame:
            return "killed at frame " + std::to_string(point.count);
        case KillAt::WriteStep:
            return "killed at write step " + std::to_string(point.count);
        case KillAt::SaveLoop:
            return "saving in a loop from frame " + std::to_string(point.count) + ", killed after " +
                   std::to_string(point.delayMicroseconds) + " us";
        case KillAt::Time:
            return "killed " + std::to_string(point.delayMicroseconds) + " us after the start";
        case KillAt::None:
            break;
    }
    return "played to the end";
}

TEST_P(KillPointsTest, RestartKeepsTheLastCompletedSave) {
    const Case& c = GetParam();
    // The bot's choices follow the case's seed, so every child plays the same days.
    const Player player = BotPlayer(c.days, c.seed);
    const ChildRun whole = RunChild(player, {});
    ASSERT_TRUE(whole.ended) << "the bot's days were not played to their end: " << whole.failure;
    ExpectRestartKeeps(whole, "played to the end");
    for (const std::string& stretch : whole.unsavedStretches)
        ADD_FAILURE() << "the game held money or deliveries it had not saved (frame, held, saved): "
                      << stretch;

    std::mt19937 random(c.seed);
    const long long range = c.at == KillAt::WriteStep ? whole.writeSteps : whole.frames;
    std::uniform_int_distribution<long long> count(1 + static_cast<long long>(c.from * range), range);
    std::uniform_int_distribution<int> delay(0, c.mostDelayMicroseconds);
    int killed = 0;
    int lost = 0;
    int insideWrites = 0;
    int newerCameBack = 0;
    long long writes = 0;
    for (int i = 0; i < c.points; ++i) {
        const KillPoint point{c.at, count(random), delay(random)};
        const ChildRun run = RunChild(player, point);
        const std::string what = Describe(point);
        if (!run.killed) {
            // A play that ends the same way each time ends past every frame drawn.
            EXPECT_TRUE(run.ended) << what << ": " << run.failure;
            continue;
        }
        ++killed;
        writes += run.writesBegun;
        bool newer = false;
        if (!ExpectRestartKeeps(run, what, &newer)) ++lost;
        insideWrites += run.inFlight.has_value();
        newerCameBack += newer;
    }
    std::printf(
        "%s: %d kill points tried (of %lld %s), %d killed the game, %d inside a write (%d of them kept that "
        "write), %lld writes begun, %d lost or broke the save\n",
        c.name, c.points, range, c.at == KillAt::WriteStep ? "write steps" : "frames", killed, insideWrites,
        newerCameBack, writes, lost);
    EXPECT_EQ(killed, c.points) << "some drawn points were past the end of the play";
}

INSTANTIATE_TEST_SUITE_P(
    Kills, KillPointsTest,
    testing::Values(Case{"AtFrames", KillAt::Frame, 20, 1}, Case{"AtWriteSteps", KillAt::WriteStep, 20, 2},
                    Case{"InsideSavesInALoop", KillAt::SaveLoop, 20, 3, 100000},
                    Case{"SoonAfterTheStart", KillAt::Time, 20, 4, 300000},
                    // The day's last sales, its report (tax), the next day and a restart.
                    Case{"AtTheDaysEnd", KillAt::Frame, 8, 5, 0, 1, 0.9},
                    Case{"InTheDaysEndWrites", KillAt::WriteStep, 8, 6, 0, 1, 0.9},
                    // Later days: licences and sections bought, more products, offers taken.
                    Case{"OverThreeDays", KillAt::Frame, 12, 7, 0, 3, 0.3}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace crashtest

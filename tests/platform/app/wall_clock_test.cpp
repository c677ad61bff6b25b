/*
 * Tests the manual clock, the swapping of the process-wide clock and the system clock's local
 * offset. The tests change state that outlives them, the current clock and the TZ variable, so the
 * fixture saves the zone first and restores both afterwards.
 */
#include "platform/app/wall_clock.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

namespace engine {
namespace {

// Rounds down to whole ticks and adds the ticks from year 1 to 1970, which gives the same scale as
// UtcTicks.
int64_t SystemUtcTicks() {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, DateTime::kTicksPerSecond>>;
    return DateTime::kUnixEpochTicks +
           std::chrono::floor<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Restores the process-wide clock and the time zone whatever a test did to them.
class WallClockTest : public testing::Test {
protected:
    void SetUp() override {
        const char* zone = std::getenv("TZ");
        // Copied into a string because setenv may invalidate the pointer from getenv. An empty
        // optional means TZ was unset, which differs from set but empty.
        savedZone = zone ? std::optional<std::string>(zone) : std::nullopt;
    }
    void TearDown() override {
        SetWallClock(nullptr);
        if (savedZone) {
            setenv("TZ", savedZone->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        // Makes the C library read TZ again, so later tests see the restored zone.
        tzset();
    }
    std::optional<std::string> savedZone;
};

TEST_F(WallClockTest, ManualClockIsSetAndAdvanced) {
    ManualWallClock clock(*ParseRoundTrip("2024-03-01T23:59:30.0000000+02:00"));
    // 45.5 seconds after 23:59:30 is 00:00:15.5 on the next day.
    clock.Advance(45.5);
    EXPECT_EQ(ToRoundTripString(clock.Now()), "2024-03-02T00:00:15.5000000+02:00");
    clock.Advance(-3600.0);
    EXPECT_EQ(ToRoundTripString(clock.Now()), "2024-03-01T23:00:15.5000000+02:00");
    clock.Set(*ParseRoundTrip("2030-01-01T00:00:00.0000000Z"));
    EXPECT_EQ(ToRoundTripString(clock.Now()), "2030-01-01T00:00:00.0000000Z");
}

TEST_F(WallClockTest, CurrentClockIsReplaceableAndRestorable) {
    auto manual = std::make_shared<ManualWallClock>(*ParseRoundTrip("2024-03-01T08:00:00.0000000-05:00"));
    SetWallClock(manual);
    EXPECT_EQ(&CurrentWallClock(), manual.get());
    manual->Advance(60.0);
    EXPECT_EQ(ToRoundTripString(DateTime::Now()), "2024-03-01T08:01:00.0000000-05:00");

    SetWallClock(nullptr);
    EXPECT_NE(dynamic_cast<SystemWallClock*>(&CurrentWallClock()), nullptr);
}

TEST_F(WallClockTest, SystemClockGivesLocalTimeWithItsOffset) {
    // POSIX zone strings count west-positive: "XST-5:30" is UTC+05:30.
    for (const auto& [zone, offset] :
         {std::pair{"XST-5:30", 330}, std::pair{"YST8", -480}, std::pair{"UTC0", 0}}) {
        SCOPED_TRACE(zone);
        setenv("TZ", zone, 1);
        tzset();
        // Reading the time before and after brackets the clock's answer, so no tolerance is
        // needed.
        const int64_t before = SystemUtcTicks();
        const DateTime now = SystemWallClock().Now();
        const int64_t after = SystemUtcTicks();
        EXPECT_EQ(now.OffsetMinutes(), offset);
        EXPECT_FALSE(now.IsUtc());
        EXPECT_LE(before, now.UtcTicks());
        EXPECT_LE(now.UtcTicks(), after);
        EXPECT_EQ(now.Ticks() - now.UtcTicks(), offset * DateTime::kTicksPerMinute);
    }
}

}  // namespace
}  // namespace engine

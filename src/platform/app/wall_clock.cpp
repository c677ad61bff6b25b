/*
 * Supplies the current local time through a replaceable process-wide clock. SystemWallClock reads
 * the system time once and derives both the tick count and the zone offset from that reading, so
 * the two cannot straddle a change.
 */
#include "platform/app/wall_clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <ratio>

#include "platform/app/log.h"

namespace engine {
namespace {

std::shared_ptr<WallClock>& Current() {
    static std::shared_ptr<WallClock> clock = std::make_shared<SystemWallClock>();
    return clock;
}

}  // namespace

DateTime SystemWallClock::Now() const {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, DateTime::kTicksPerSecond>>;
    const auto now = std::chrono::system_clock::now();
    const int64_t unixTicks = std::chrono::floor<Ticks>(now.time_since_epoch()).count();
    // Floored first, so a time half a second before the epoch gives -1 rather than depending on
    // how to_time_t rounds.
    const std::time_t seconds =
        std::chrono::system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(now));

    int offsetMinutes = 0;
    std::tm local{};
    if (localtime_r(&seconds, &local) != nullptr) {
        // Clamped before use so the local ticks and the offset always describe the same instant.
        offsetMinutes = std::clamp(static_cast<int>(local.tm_gmtoff / 60), -DateTime::kMaxOffsetMinutes,
                                   DateTime::kMaxOffsetMinutes);
    } else {
        Debug::LogWarning("Wall clock: the local time zone could not be read; using UTC.");
    }
    const int64_t utcTicks = DateTime::kUnixEpochTicks + unixTicks;
    // FromTicks is given local ticks plus the offset: a zone at +5:30 has tm_gmtoff 19800, so 330
    // minutes are added to the UTC ticks.
    return DateTime::FromTicks(utcTicks + offsetMinutes * DateTime::kTicksPerMinute, offsetMinutes);
}

WallClock& CurrentWallClock() {
    return *Current();
}

void SetWallClock(std::shared_ptr<WallClock> clock) {
    Current() = clock ? std::move(clock) : std::make_shared<SystemWallClock>();
}

}  // namespace engine

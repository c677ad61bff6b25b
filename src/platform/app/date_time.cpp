/*
 * Converts between tick counts, calendar fields and the round-trip text, leaving the Gregorian
 * calendar rules to std::chrono. Calendar input, whether from the factories or the parser, passes
 * through TicksFromCalendar, which refuses bad fields, while raw tick counts go through FromTicks,
 * which clamps them. The field getters work on local ticks; comparing and subtracting work on UTC
 * ticks. Now and the parsing of zoneless text depend on the current wall clock.
 */
#include "platform/app/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "platform/app/wall_clock.h"

namespace engine {
namespace {

// Days from 0001-01-01 to 1970-01-01, to move between our day count and the system clock's.
constexpr int64_t kUnixEpochDays = DateTime::kUnixEpochTicks / DateTime::kTicksPerDay;

struct CivilDate {
    int year;
    int month;
    int day;
};

// Whole days since year 1 are shifted to the system clock's epoch and split by chrono.
// kUnixEpochTicks is day 719162, which becomes day 0 there and so 1970-01-01. Ticks are not
// negative, so the division rounds down to the start of the day.
CivilDate CivilFromTicks(int64_t ticks) {
    const std::chrono::sys_days days{std::chrono::days{ticks / DateTime::kTicksPerDay - kUnixEpochDays}};
    const std::chrono::year_month_day date{days};
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day()))};
}

int64_t TimeOfDay(int64_t ticks) {
    return ticks % DateTime::kTicksPerDay;
}

std::optional<int64_t> TicksFromCalendar(int year, int month, int day, int hour, int minute, int second,
                                         int64_t fractionTicks) {
    // Plain ranges are checked before the chrono types are built, because those store month and
    // day in small unsigned values that an oversized number might not survive.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
    // Second 60 is refused, so a leap second has no representation.
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    if (fractionTicks < 0 || fractionTicks >= DateTime::kTicksPerSecond) return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year{year},
                                           std::chrono::month{static_cast<unsigned>(month)},
                                           std::chrono::day{static_cast<unsigned>(day)}};
    // Catches days the month lacks: 2023-02-29 passes the range test above but fails here.
    if (!date.ok()) return std::nullopt;
    const int64_t days = std::chrono::sys_days{date}.time_since_epoch().count() + kUnixEpochDays;
    // 08:30:00 gives (8 * 60 + 30) * 60 = 30600 seconds.
    const int64_t seconds = (static_cast<int64_t>(hour) * 60 + minute) * 60 + second;
    return days * DateTime::kTicksPerDay + seconds * DateTime::kTicksPerSecond + fractionTicks;
}

bool ValidOffset(int offsetMinutes) {
    return std::abs(offsetMinutes) <= DateTime::kMaxOffsetMinutes;
}

// Reads `count` ASCII digits at `pos`; none if any character is not a digit.
std::optional<int64_t> Digits(std::string_view text, size_t pos, size_t count) {
    // No bounds check is made here: the caller must ensure that `pos + count` lies within the
    // text.
    int64_t value = 0;
    for (size_t i = pos; i < pos + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

DateTime DateTime::FromTicks(int64_t ticks, int offsetMinutes) {
    DateTime time;
    // Keeping ticks at 0 or above lets the getters use plain division and remainder without
    // handling negative values.
    time.ticks = std::clamp<int64_t>(ticks, 0, kMaxTicks);
    time.offsetMinutes = std::clamp(offsetMinutes, -kMaxOffsetMinutes, kMaxOffsetMinutes);
    return time;
}

DateTime DateTime::FromUtcTicks(int64_t utcTicks) {
    DateTime time = FromTicks(utcTicks, 0);
    time.utc = true;
    return time;
}

std::optional<DateTime> DateTime::FromCalendar(int year, int month, int day, int hour, int minute, int second,
                                               int64_t fractionTicks, int offsetMinutes) {
    // An offset out of range is refused here, since FromTicks would quietly clamp it and give a
    // different instant.
    if (!ValidOffset(offsetMinutes)) return std::nullopt;
    const std::optional<int64_t> ticks =
        TicksFromCalendar(year, month, day, hour, minute, second, fractionTicks);
    if (!ticks) return std::nullopt;
    return FromTicks(*ticks, offsetMinutes);
}

std::optional<DateTime> DateTime::FromUtcCalendar(int year, int month, int day, int hour, int minute,
                                                  int second, int64_t fractionTicks) {
    const std::optional<int64_t> ticks =
        TicksFromCalendar(year, month, day, hour, minute, second, fractionTicks);
    if (!ticks) return std::nullopt;
    return FromUtcTicks(*ticks);
}

DateTime DateTime::Now() {
    return CurrentWallClock().Now();
}

int DateTime::Year() const {
    return CivilFromTicks(ticks).year;
}
int DateTime::Month() const {
    return CivilFromTicks(ticks).month;
}
int DateTime::Day() const {
    return CivilFromTicks(ticks).day;
}
int DateTime::Hour() const {
    return static_cast<int>(TimeOfDay(ticks) / (60 * kTicksPerMinute));
}
int DateTime::Minute() const {
    // At 08:30 the day is 510 minutes old, and 510 % 60 leaves 30.
    return static_cast<int>(TimeOfDay(ticks) / kTicksPerMinute % 60);
}
int DateTime::Second() const {
    return static_cast<int>(TimeOfDay(ticks) / kTicksPerSecond % 60);
}
int64_t DateTime::FractionTicks() const {
    return ticks % kTicksPerSecond;
}

DateTime DateTime::AddSeconds(double seconds) const {
    // The step is clamped in double so a huge or non-finite one can't overflow; the sum stays in
    // integers so the ticks keep their full precision.
    double step = std::round(seconds * static_cast<double>(kTicksPerSecond));
    // std::clamp would let NaN through, and converting NaN to an integer is undefined; infinities
    // are handled by the clamp.
    if (std::isnan(step)) step = 0.0;
    step = std::clamp(step, -static_cast<double>(kMaxTicks), static_cast<double>(kMaxTicks));
    // Starting from a copy keeps the offset and the UTC flag.
    DateTime time = *this;
    // Both operands are at most about 3.2e18, so their sum stays within 64 bits before it is
    // clamped.
    time.ticks = std::clamp<int64_t>(ticks + static_cast<int64_t>(step), 0, kMaxTicks);
    return time;
}

DateTime DateTime::ToUtc() const {
    return FromUtcTicks(UtcTicks());
}

double DateTime::SecondsBetween(const DateTime& a, const DateTime& b) {
    // Subtracting as integers first keeps small differences exact, which doubles of this size
    // would round. 10:00 at +01:00 and 09:00 UTC differ by 0.
    return static_cast<double>(b.UtcTicks() - a.UtcTicks()) / static_cast<double>(kTicksPerSecond);
}

std::string ToRoundTripString(const DateTime& time) {
    std::string text =
        fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}", time.Year(), time.Month(), time.Day(),
                    time.Hour(), time.Minute(), time.Second(), time.FractionTicks());
    // A local time at offset 0 is written with "+00:00", so the UTC flag survives being written
    // and parsed again.
    if (time.IsUtc() && time.OffsetMinutes() == 0) return text + "Z";
    // The sign is written on its own and the parts come from the magnitude: -90 becomes "-01:30",
    // where dividing -90 itself would give two negative parts.
    const int offset = std::abs(time.OffsetMinutes());
    text += fmt::format("{}{:02}:{:02}", time.OffsetMinutes() < 0 ? '-' : '+', offset / 60, offset % 60);
    return text;
}

std::optional<DateTime> ParseRoundTrip(std::string_view text) {
    // yyyy-MM-ddTHH:mm:ss.fffffff is 27 characters; "Z" or "+HH:MM" follows.
    constexpr size_t kStampLength = 27;
    // Only lengths 27, 28 and 33 pass, which also keeps the fixed positions read below inside the
    // text.
    if (text.size() != kStampLength && text.size() != kStampLength + 1 && text.size() != kStampLength + 6)
        return std::nullopt;
    constexpr struct {
        size_t pos;
        char c;
    } kSeparators[] = {{4, '-'}, {7, '-'}, {10, 'T'}, {13, ':'}, {16, ':'}, {19, '.'}};
    for (const auto& separator : kSeparators) {
        if (text[separator.pos] != separator.c) return std::nullopt;
    }
    const auto year = Digits(text, 0, 4);
    const auto month = Digits(text, 5, 2);
    const auto day = Digits(text, 8, 2);
    const auto hour = Digits(text, 11, 2);
    const auto minute = Digits(text, 14, 2);
    const auto second = Digits(text, 17, 2);
    const auto fraction = Digits(text, 20, 7);
    if (!year || !month || !day || !hour || !minute || !second || !fraction) return std::nullopt;
    const std::optional<int64_t> ticks = TicksFromCalendar(
        static_cast<int>(*year), static_cast<int>(*month), static_cast<int>(*day), static_cast<int>(*hour),
        static_cast<int>(*minute), static_cast<int>(*second), *fraction);
    // The digits may be well formed and still name an impossible date or time, such as month 13.
    if (!ticks) return std::nullopt;

    const std::string_view suffix = text.substr(kStampLength);
    // A time written without its zone is a local time: it takes the local clock's offset now.
    if (suffix.empty()) return DateTime::FromTicks(*ticks, CurrentWallClock().Now().OffsetMinutes());
    if (suffix == "Z") return DateTime::FromUtcTicks(*ticks);
    // A 28-character text ending in something other than "Z" arrives with a one-character suffix,
    // so the size is tested before `suffix[3]` is read.
    if (suffix.size() != 6 || (suffix[0] != '+' && suffix[0] != '-') || suffix[3] != ':') return std::nullopt;
    const auto offsetHours = Digits(suffix, 1, 2);
    const auto offsetMinutes = Digits(suffix, 4, 2);
    // Without the limit on minutes, "+01:75" would be taken as 135 minutes.
    if (!offsetHours || !offsetMinutes || *offsetMinutes > 59) return std::nullopt;
    // "+05:30" gives 5 * 60 + 30 = 330.
    const int magnitude = static_cast<int>(*offsetHours * 60 + *offsetMinutes);
    // "+15:00" is refused here; FromTicks would clamp it to 14 hours and so move the instant.
    if (magnitude > DateTime::kMaxOffsetMinutes) return std::nullopt;
    return DateTime::FromTicks(*ticks, suffix[0] == '-' ? -magnitude : magnitude);
}

}  // namespace engine

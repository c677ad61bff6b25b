#pragma once
// A local date-time with its UTC offset, counted in 100 ns ticks from 0001-01-01T00:00:00 local time,
// and its round-trip text form "2024-03-01T08:30:00.0000000+01:00".

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A point in time as a local calendar time plus the offset of that local time from UTC.
/// Comparisons are by instant: the same moment written with two offsets compares equal.
class DateTime {
public:
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerDay = 24 * 60 * kTicksPerMinute;
    /// 9999-12-31T23:59:59.9999999, the last representable tick.
    static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;
    /// Ticks of 1970-01-01T00:00:00, the Unix epoch.
    static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
    /// The widest UTC offset, ±14 hours.
    static constexpr int kMaxOffsetMinutes = 14 * 60;

    /// 0001-01-01T00:00:00 at offset 0 (not flagged UTC).
    DateTime() = default;

    /// A local time from `ticks` (clamped to [0, kMaxTicks]) at `offsetMinutes` (clamped to ±14 h).
    static DateTime FromTicks(int64_t ticks, int offsetMinutes = 0);
    /// A UTC time (offset 0, written with "Z") from UTC ticks.
    static DateTime FromUtcTicks(int64_t utcTicks);
    /// A local time from calendar fields; none when a field is out of range (month 13, Feb 30,
    /// hour 24, fraction outside [0, kTicksPerSecond), offset beyond ±14 h).
    static std::optional<DateTime> FromCalendar(int year, int month, int day, int hour = 0, int minute = 0,
                                                int second = 0, int64_t fractionTicks = 0,
                                                int offsetMinutes = 0);
    /// As FromCalendar, flagged UTC.
    static std::optional<DateTime> FromUtcCalendar(int year, int month, int day, int hour = 0, int minute = 0,
                                                   int second = 0, int64_t fractionTicks = 0);
    /// Now, read from the current wall clock (see CurrentWallClock).
    static DateTime Now();

    /// Local ticks since 0001-01-01T00:00:00.
    int64_t Ticks() const { return ticks; }
    /// Offset of the local time from UTC in minutes (+60 for UTC+01:00).
    int OffsetMinutes() const { return offsetMinutes; }
    /// True for a UTC time, written with the "Z" suffix.
    bool IsUtc() const { return utc; }
    /// The instant as UTC ticks: local ticks minus the offset.
    int64_t UtcTicks() const { return ticks - offsetMinutes * kTicksPerMinute; }

    /// Local calendar fields.
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    /// Ticks past the whole second, in [0, kTicksPerSecond).
    int64_t FractionTicks() const;

    /// This time moved by `seconds` (rounded to the nearest tick, clamped to the range), same offset.
    DateTime AddSeconds(double seconds) const;
    /// The same instant as a UTC time.
    DateTime ToUtc() const;
    /// `b` - `a` in seconds, comparing instants.
    static double SecondsBetween(const DateTime& a, const DateTime& b);

    friend bool operator==(const DateTime& a, const DateTime& b) { return a.UtcTicks() == b.UtcTicks(); }
    friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) {
        return a.UtcTicks() <=> b.UtcTicks();
    }

private:
    int64_t ticks = 0;
    int offsetMinutes = 0;
    bool utc = false;
};

/// The round-trip text "yyyy-MM-ddTHH:mm:ss.fffffff+HH:MM": seven fraction digits, the offset as
/// sign, hours and minutes; "Z" in its place for a UTC time.
std::string ToRoundTripString(const DateTime& time);

/// Reads exactly the shape ToRoundTripString writes ("Z" or ±HH:MM up to 14:00) and keeps the
/// offset, or the same without a zone, read as a local time at the wall clock's current offset;
/// none for anything else (other fraction lengths, blanks, trailing text, impossible dates).
std::optional<DateTime> ParseRoundTrip(std::string_view text);

}  // namespace engine

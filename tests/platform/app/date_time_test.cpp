/*
 * Covers DateTime: building it from calendar fields, writing and reading its round-trip text,
 * comparing instants and adding seconds. A value carries local ticks together with an offset in
 * minutes and a UTC mark, so the tests check these separately from equality, which compares
 * instants. One test replaces the process-wide wall clock and has to put it back.
 */
#include "platform/app/date_time.h"
#include "platform/app/wall_clock.h"

#include <array>
#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace engine {
namespace {

// For fields that are expected to be valid. If they aren't, the test is marked as failed and a
// default value is returned, so callers never dereference an empty optional.
DateTime Local(int year, int month, int day, int hour, int minute, int second, int64_t fraction, int offset) {
    const std::optional<DateTime> time =
        DateTime::FromCalendar(year, month, day, hour, minute, second, fraction, offset);
    EXPECT_TRUE(time.has_value());
    return time.value_or(DateTime());
}

// A tick is 100 ns, ten million to the second. The year 2000 starts 730,119 days after year 1, and
// at 864,000,000,000 ticks a day that gives the number below. The last row is the final tick of
// year 9999.
TEST(DateTimeTest, TicksCountFromYearOne) {
    EXPECT_EQ(Local(1, 1, 1, 0, 0, 0, 0, 0).Ticks(), 0);
    EXPECT_EQ(Local(1970, 1, 1, 0, 0, 0, 0, 0).Ticks(), DateTime::kUnixEpochTicks);
    EXPECT_EQ(Local(2000, 1, 1, 0, 0, 0, 0, 0).Ticks(), 630'822'816'000'000'000);
    EXPECT_EQ(Local(9999, 12, 31, 23, 59, 59, 9'999'999, 0).Ticks(), DateTime::kMaxTicks);
}

TEST(DateTimeTest, CalendarFieldsAreValidated) {
    // The rows sit on both sides of each limit. 2000 is a leap year because 400 divides it, while
    // 1900 is not. A fraction ends at 9,999,999 ticks, and an offset may be at most 840 minutes,
    // or 14 hours, either way.
    const struct {
        int year, month, day, hour, minute, second;
        int64_t fraction;
        int offset;
        bool valid;
    } cases[] = {
        {2024, 2, 29, 0, 0, 0, 0, 0, true},          {2023, 2, 29, 0, 0, 0, 0, 0, false},
        {2000, 2, 29, 0, 0, 0, 0, 0, true},          {1900, 2, 29, 0, 0, 0, 0, 0, false},
        {2023, 4, 31, 0, 0, 0, 0, 0, false},         {2023, 13, 1, 0, 0, 0, 0, 0, false},
        {2023, 0, 1, 0, 0, 0, 0, 0, false},          {0, 1, 1, 0, 0, 0, 0, 0, false},
        {10000, 1, 1, 0, 0, 0, 0, 0, false},         {2023, 1, 1, 24, 0, 0, 0, 0, false},
        {2023, 1, 1, 23, 60, 0, 0, 0, false},        {2023, 1, 1, 23, 59, 60, 0, 0, false},
        {2023, 1, 1, 0, 0, 0, 10'000'000, 0, false}, {2023, 1, 1, 0, 0, 0, -1, 0, false},
        {2023, 1, 1, 0, 0, 0, 0, 840, true},         {2023, 1, 1, 0, 0, 0, 0, -841, false},
    };
    for (const auto& c : cases) {
        const auto time =
            DateTime::FromCalendar(c.year, c.month, c.day, c.hour, c.minute, c.second, c.fraction, c.offset);
        EXPECT_EQ(time.has_value(), c.valid)
            << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute << ":" << c.second
            << "." << c.fraction << " " << c.offset;
    }
}

TEST(DateTimeTest, RoundTripTextWritesAndReadsBack) {
    // The offset -45 is written -00:45: its hour part is zero, so the sign must come from the
    // whole offset. The rows at years 1 and 9999 have UTC instants 14 hours outside the calendar,
    // yet their local fields must survive. An offset of zero is written +00:00 or Z depending on
    // the UTC mark, which is why IsUtc is checked beside the offset.
    const struct {
        int year, month, day, hour, minute, second;
        int64_t fraction;
        int offset;
        bool utc;
        const char* text;
    } cases[] = {
        {2024, 2, 29, 23, 59, 59, 9'999'999, 60, false, "2024-02-29T23:59:59.9999999+01:00"},
        {2023, 1, 5, 8, 3, 7, 1'230'000, -330, false, "2023-01-05T08:03:07.1230000-05:30"},
        {2023, 7, 14, 12, 0, 0, 0, 0, false, "2023-07-14T12:00:00.0000000+00:00"},
        {2000, 1, 1, 12, 0, 0, 5, 0, true, "2000-01-01T12:00:00.0000005Z"},
        {1, 1, 1, 0, 0, 0, 0, 840, false, "0001-01-01T00:00:00.0000000+14:00"},
        {9999, 12, 31, 23, 59, 59, 9'999'999, -840, false, "9999-12-31T23:59:59.9999999-14:00"},
        {1999, 12, 31, 9, 5, 1, 1, -45, false, "1999-12-31T09:05:01.0000001-00:45"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto made =
            c.utc ? DateTime::FromUtcCalendar(c.year, c.month, c.day, c.hour, c.minute, c.second, c.fraction)
                  : DateTime::FromCalendar(c.year, c.month, c.day, c.hour, c.minute, c.second, c.fraction,
                                           c.offset);
        ASSERT_TRUE(made.has_value());
        EXPECT_EQ(ToRoundTripString(*made), c.text);

        const std::optional<DateTime> parsed = ParseRoundTrip(c.text);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(parsed->Ticks(), made->Ticks());
        EXPECT_EQ(parsed->OffsetMinutes(), c.offset);
        EXPECT_EQ(parsed->IsUtc(), c.utc);
        EXPECT_EQ((std::array{parsed->Year(), parsed->Month(), parsed->Day(), parsed->Hour(),
                              parsed->Minute(), parsed->Second()}),
                  (std::array{c.year, c.month, c.day, c.hour, c.minute, c.second}));
        EXPECT_EQ(parsed->FractionTicks(), c.fraction);
        EXPECT_EQ(ToRoundTripString(*parsed), c.text);
    }
}

TEST(DateTimeTest, ParseRejectsAnyOtherShape) {
    // Near misses of the one accepted shape with a zone, so a lenient reader would let some of
    // them through. +14:30 has a valid hour and a valid minute, but together they make 870
    // minutes, over the limit of 840. The sign inside the fraction catches a number reader that
    // accepts signs.
    for (const char* text : {
             "",
             "2024-03-01T08:30:00+01:00",           // no fraction
             "2024-03-01T08:30:00.000+01:00",       // three fraction digits
             "2024-03-01T08:30:00.00000000+01:00",  // eight fraction digits
             "2024-03-01T08:30:00.0000000+01:00 ",  // trailing blank
             " 2024-03-01T08:30:00.0000000+01:00",  // leading blank
             "2024-03-01 08:30:00.0000000+01:00",   // blank for T
             "2024-03-01t08:30:00.0000000+01:00",   // lowercase t
             "2024-03-01T08:30:00.0000000z",        // lowercase z
             "2024-03-01T08:30:00.0000000+0100",    // offset without colon
             "2024-03-01T08:30:00.0000000+01:00Z",  // trailing text
             "2024-03-01T08:30:00.0000000Zx",       // trailing text
             "2024-03-01T08:30:00.0000000+15:00",   // offset beyond 14 h
             "2024-03-01T08:30:00.0000000+14:30",   // offset beyond 14 h
             "2024-03-01T08:30:00.0000000+01:60",   // offset minutes
             "2024-03-01T08:30:00.0000000*01:00",   // offset sign
             "2024-13-01T08:30:00.0000000+01:00",   // month 13
             "2023-02-29T08:30:00.0000000+01:00",   // not a leap year
             "2024-02-30T08:30:00.0000000+01:00",   // no Feb 30
             "2024-03-01T24:00:00.0000000+01:00",   // hour 24
             "2024-03-01T08:60:00.0000000+01:00",   // minute 60
             "2024-03-01T08:30:60.0000000+01:00",   // second 60
             "0000-03-01T08:30:00.0000000+01:00",   // year 0
             "2024-3-01T08:30:00.0000000+01:00",    // short month
             "2024-03-01T08:30:00.00000-1+01:00",   // sign inside the fraction
             "2024/03/01T08:30:00.0000000+01:00",   // other separators
             "2024-03-01T08:30:00,0000000+01:00",   // comma for point
         }) {
        EXPECT_EQ(ParseRoundTrip(text), std::nullopt) << '"' << text << '"';
    }
}

TEST(DateTimeTest, AStampWithoutAZoneIsReadAsLocalTimeAtTheClocksOffset) {
    // The clock stands in June at +02:00 while the stamp is from March, so the offset comes from
    // the clock's current time and not from the stamp's own date.
    SetWallClock(std::make_shared<ManualWallClock>(Local(2024, 6, 1, 12, 0, 0, 0, 120)));
    const std::optional<DateTime> parsed = ParseRoundTrip("2024-03-05T14:07:09.1234567");
    // Restored before the first assertion that can leave the test; otherwise the manual clock
    // would stay in place for later tests.
    SetWallClock(nullptr);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(*parsed, Local(2024, 3, 5, 14, 7, 9, 1'234'567, 120));
    // Checked on its own because two values with different offsets can still be equal.
    EXPECT_EQ(parsed->OffsetMinutes(), 120);
    EXPECT_FALSE(parsed->IsUtc());
    EXPECT_EQ(ParseRoundTrip("2024-03-05T14:07:09.123456"), std::nullopt) << "six fraction digits";
}

TEST(DateTimeTest, ComparesAndSubtractsInstants) {
    // 10:00 at +02:00 and 9:00 at +01:00 are both 08:00 UTC, half an hour before the third value.
    const DateTime paris = Local(2024, 3, 1, 10, 0, 0, 0, 120);
    const DateTime london = Local(2024, 3, 1, 9, 0, 0, 0, 60);
    const DateTime utc = *DateTime::FromUtcCalendar(2024, 3, 1, 8, 30, 0, 0);
    EXPECT_EQ(paris, london);
    EXPECT_EQ(paris.UtcTicks(), london.UtcTicks());
    EXPECT_DOUBLE_EQ(DateTime::SecondsBetween(paris, london), 0.0);
    // Earlier on the local clock, yet later as an instant.
    EXPECT_LT(paris, utc);
    // The result is the second argument minus the first: 08:30 less 08:00 is 1800 seconds, and
    // swapping them flips the sign.
    EXPECT_DOUBLE_EQ(DateTime::SecondsBetween(paris, utc), 1800.0);
    EXPECT_DOUBLE_EQ(DateTime::SecondsBetween(utc, paris), -1800.0);
    // Going to UTC subtracts the offset, so -90 minutes moves 08:30 forward to 10:00.
    EXPECT_EQ(ToRoundTripString(Local(2024, 3, 1, 8, 30, 0, 0, -90).ToUtc()), "2024-03-01T10:00:00.0000000Z");
}

TEST(DateTimeTest, AddSecondsCrossesDaysAndKeepsEveryTick) {
    // The odd last tick shows whether a sum has lost precision on the way through double.
    const DateTime start = Local(2024, 2, 28, 23, 59, 59, 5'000'001, 60);
    EXPECT_EQ(ToRoundTripString(start.AddSeconds(1.0)), "2024-02-29T00:00:00.5000001+01:00");
    // The 366 days include 29 February 2024, so the date comes back to 28 February.
    EXPECT_EQ(ToRoundTripString(start.AddSeconds(86400.0 * 366)), "2025-02-28T23:59:59.5000001+01:00");
    // Takes away 5,000,001 ticks, exactly the fraction of the start, so an error of one tick would
    // show.
    EXPECT_EQ(ToRoundTripString(start.AddSeconds(-0.5000001)), "2024-02-28T23:59:59.0000000+01:00");
    EXPECT_DOUBLE_EQ(DateTime::SecondsBetween(start, start.AddSeconds(12.25)), 12.25);
    // Results outside the calendar stop at its ends. 1e30 seconds would be 1e37 ticks, far more
    // than an int64_t holds, so the limit has to apply before the conversion to an integer.
    EXPECT_EQ(Local(1, 1, 1, 0, 0, 0, 0, 0).AddSeconds(-10.0).Ticks(), 0);
    EXPECT_EQ(start.AddSeconds(1e30).Ticks(), DateTime::kMaxTicks);
}

}  // namespace
}  // namespace engine

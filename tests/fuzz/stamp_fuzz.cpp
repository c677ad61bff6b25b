// Fuzz target of the round-trip time stamps (the cashier's end time, the offline stamp, report
// lines): a text that parses writes back as a stamp that parses to the same time, and the
// sums the game makes with a parsed time stay in range.

#include "platform/app/date_time.h"
#include "platform/app/wall_clock.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace {

bool Same(const engine::DateTime& a, const engine::DateTime& b) {
    return a.Ticks() == b.Ticks() && a.OffsetMinutes() == b.OffsetMinutes() && a.IsUtc() == b.IsUtc();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A stamp without a zone takes the clock's offset: a fixed clock keeps runs repeatable.
    const auto now = engine::DateTime::FromCalendar(2024, 3, 1, 8, 30, 0, 0, 5 * 60 + 30);
    engine::SetWallClock(std::make_shared<engine::ManualWallClock>(*now));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<engine::DateTime> parsed = engine::ParseRoundTrip(text);
    if (!parsed) return 0;
    const engine::DateTime time = *parsed;
    if (time.Ticks() < 0 || time.Ticks() > engine::DateTime::kMaxTicks) std::abort();
    if (std::abs(time.OffsetMinutes()) > engine::DateTime::kMaxOffsetMinutes) std::abort();

    const std::string written = engine::ToRoundTripString(time);
    const std::optional<engine::DateTime> again = engine::ParseRoundTrip(written);
    if (!again || !Same(*again, time) || engine::ToRoundTripString(*again) != written) std::abort();
    // The text comes back as it was, but for a missing zone (the clock's is written) and "-00:00"
    // (written "+00:00").
    std::string expected(text);
    if (text.size() == 27) expected += "+05:30";
    if (text.size() == 33 && text.substr(27) == "-00:00")
        expected = std::string(text.substr(0, 27)) + "+00:00";
    if (written != expected) std::abort();

    // What the cashier and the offline waits do with a saved time.
    const engine::DateTime now = engine::DateTime::Now();
    const double seconds = engine::DateTime::SecondsBetween(now, time);
    if (!std::isfinite(seconds)) std::abort();
    const engine::DateTime later = now.AddSeconds(seconds);
    if (later.Ticks() < 0 || later.Ticks() > engine::DateTime::kMaxTicks) std::abort();
    const engine::DateTime utc = time.ToUtc();
    if (!engine::ParseRoundTrip(engine::ToRoundTripString(utc))) std::abort();
    return 0;
}

#pragma once
// The wall clock: the local date-time with its UTC offset, as a replaceable service so offline
// catch-up and daily resets can be tested by moving time.

#include <memory>

#include "platform/app/date_time.h"

namespace engine {

/// Tells the local date-time now.
class WallClock {
public:
    virtual ~WallClock() = default;
    /// The local time now, with its UTC offset.
    virtual DateTime Now() const = 0;
};

/// The operating system's clock and time zone, to 100 ns.
class SystemWallClock final : public WallClock {
public:
    DateTime Now() const override;
};

/// A clock that stands still until it is set or advanced (for tests and tools).
class ManualWallClock final : public WallClock {
public:
    /// Starts at `start`.
    explicit ManualWallClock(DateTime start = DateTime()) : now(start) {}
    DateTime Now() const override { return now; }
    /// Jumps to `time`.
    void Set(DateTime time) { now = time; }
    /// Moves on by `seconds` (backwards when negative), keeping the offset.
    void Advance(double seconds) { now = now.AddSeconds(seconds); }

private:
    DateTime now;
};

/// The process-wide wall clock (a SystemWallClock until SetWallClock replaces it). The reference
/// stays valid until the next SetWallClock.
WallClock& CurrentWallClock();

/// Replaces the process-wide wall clock; nullptr restores the system clock.
void SetWallClock(std::shared_ptr<WallClock> clock);

}  // namespace engine

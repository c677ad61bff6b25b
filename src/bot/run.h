#pragma once
// A whole play-through: the real game built headless (the same content, assets and service
// seeding as the game's own headless run), fixed frame steps, a wall clock that follows the
// stepped clock, and the bot's player playing a new game from the start-up scene for a number
// of days. One JSON line per finished day and a summary line go to the output; a fault (stuck
// play, a stuck customer, an error in the game's log, a day whose money does not balance, a save
// that does not load again) ends the run with one line saying what and where.

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>

namespace bot {

struct Options {
    /// Days to play to their report (and past it to the next day).
    int days = 1;
    /// Seeds the game's random numbers, the simulated services and the bot's own choices.
    std::uint32_t seed = 1;
    /// The data folder the game plays in; empty: a new temporary folder, removed at the end.
    std::string dataDir;
    /// Whether the game's own log lines are echoed to standard error.
    bool echoLog = false;
};

struct Hooks {
    /// Called after every frame with the number of frames run so far.
    std::function<void(std::int64_t frame)> onFrame;
    /// Where the day lines, the summary and a failure line go (standard output when null).
    std::ostream* out = nullptr;
};

/// Plays the run; 0 when every day ended (and the save loaded again at the end), else 1.
int Run(const Options& options, Hooks& hooks);

}  // namespace bot

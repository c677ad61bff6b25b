// brevant-bot: plays the game headless from a new game for a number of days through a player's
// input, one JSON line per day and a summary on standard output (see src/bot/run.h).

#include "bot/run.h"

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

constexpr const char* kUsage =
    "Usage: brevant-bot --days N [--seed S] [--data DIR] [--log]\n"
    "  --days N     play N days from a new game (each to its report and the next day)\n"
    "  --seed S     seed of the game, its simulated services and the bot's choices (default 1)\n"
    "  --data DIR   play in this data folder (default: a new temporary one)\n"
    "  --log        echo the game's log to standard error\n";

// Accepts the text only when the number fills it to its last character: "30" passes, while "30d"
// stops from_chars at the d and fails, as do empty text and a number too large for T. A failed
// call can still have changed out: "30d" leaves 30 in it.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, out);
    return error == std::errc() && ptr == end;
}

}  // namespace

int main(int argc, char** argv) {
    bot::Options options;
    bool daysGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // An option that needs a value but comes last matches none of its own branches and ends in
        // the final else, which reports the missing value.
        const bool hasValue = i + 1 < argc;
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (arg == "--days" && hasValue) {
            // The increment consumes the value, so the loop goes on after it. The number is stored
            // before the range test, which therefore sees it: 0 parses but is refused.
            if (!ParseNumber(std::string_view(argv[++i]), options.days) || options.days < 1) {
                std::fputs("brevant-bot: --days takes a whole number of at least 1\n", stderr);
                return 2;
            }
            daysGiven = true;
        } else if (arg == "--seed" && hasValue) {
            if (!ParseNumber(std::string_view(argv[++i]), options.seed)) {
                std::fputs("brevant-bot: --seed takes a whole number\n", stderr);
                return 2;
            }
        } else if (arg == "--data" && hasValue) {
            options.dataDir = argv[++i];
        } else if (arg == "--log") {
            options.echoLog = true;
        } else {
            std::fprintf(stderr, "brevant-bot: unknown option or missing value '%s'\n%s",
                         std::string(arg).c_str(), kUsage);
            return 2;
        }
    }
    // Tested by a flag of its own, so that no default in the options can pass for a number the
    // caller gave.
    if (!daysGiven) {
        std::fprintf(stderr, "brevant-bot: --days N is required\n%s", kUsage);
        return 2;
    }
    bot::Hooks hooks;
    return bot::Run(options, hooks);
}

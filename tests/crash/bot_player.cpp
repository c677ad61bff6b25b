// The player the crash children run: the bot, playing whole days from a new game through a
// player's input, in the child's data folder.

#include "crash/crash_fixture.h"

#include "bot/run.h"

#include <cstdlib>
#include <sstream>
#include <string>

namespace crashtest {

CrashTest::Player CrashTest::BotPlayer(int days, std::uint32_t seed) {
    return [days, seed](const FrameCallback& onFrame) {
        bot::Options options;
        options.days = days;
        options.seed = seed;
        const char* folder = std::getenv("BREVANT_DATA_DIR");
        options.dataDir = folder ? folder : "";
        // The day lines stay in the child; a failure line is what the parent hears of.
        std::ostringstream lines;
        bot::Hooks hooks;
        hooks.onFrame = [&onFrame](std::int64_t) { onFrame(); };
        hooks.out = &lines;
        if (options.dataDir.empty() || bot::Run(options, hooks) != 0) {
            const std::string text = lines.str();
            const std::size_t last = text.rfind("{\"failed\"");
            std::fprintf(stderr, "the bot's run failed: %s\n",
                         last == std::string::npos ? "no data folder" : text.substr(last).c_str());
            return false;
        }
        return true;
    };
}

}  // namespace crashtest

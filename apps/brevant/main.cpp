// brevant: the game. Opens the desktop window, or with --headless runs the same loop without
// a window or sound device, for tests and automation.

#include "content/assets.h"
#include "content/scenes.h"
#include "platform/app/log.h"
#include "platform/app/random.h"
#include "platform/core/context.h"
#include "platform/core/headless_loop.h"
#include "platform/core/scene_manager.h"
#include "platform/core/time.h"
#include "platform/input/pointer_dispatch.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr const char* kUsage =
    "Usage: brevant [options]\n"
    "  --headless        run without a window or sound device\n"
    "  --seconds S       stop after S seconds (required with --headless)\n"
    "  --step S          headless frame step in seconds (default 1/60)\n"
    "  --seed N          seed of the random numbers\n"
    "  --help            show this text\n";

struct Options {
    bool headless = false;
    std::optional<double> seconds;
    double step = 1.0 / 60.0;
    std::optional<unsigned> seed;
};

template <class T>
bool ParseNumber(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, out);
    return error == std::errc() && ptr == end;
}

// Returns the options, or an exit code when the program should stop at once.
std::optional<int> ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        auto value = [&](const char* name) -> std::optional<std::string_view> {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "brevant: %s needs a value\n%s", name, kUsage);
                return std::nullopt;
            }
            return std::string_view(argv[++i]);
        };
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--seconds" || arg == "--step") {
            auto text = value(argv[i]);
            double number = 0;
            if (!text || !ParseNumber(*text, number) || !(number > 0)) {
                std::fprintf(stderr, "brevant: %s takes a positive number of seconds\n", std::string(arg).c_str());
                return 2;
            }
            if (arg == "--seconds")
                options.seconds = number;
            else
                options.step = number;
        } else if (arg == "--seed") {
            auto text = value("--seed");
            unsigned number = 0;
            if (!text || !ParseNumber(*text, number)) {
                std::fprintf(stderr, "brevant: --seed takes a whole number\n");
                return 2;
            }
            options.seed = number;
        } else {
            std::fprintf(stderr, "brevant: unknown option '%s'\n%s", std::string(arg).c_str(), kUsage);
            return 2;
        }
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (auto exitCode = ParseOptions(argc, argv, options)) return *exitCode;

    if (!options.headless) {
        std::fputs("brevant: the desktop window is not built yet; run with --headless --seconds S\n", stderr);
        return 1;
    }
    if (!options.seconds) {
        std::fputs("brevant: --headless needs --seconds S\n", stderr);
        return 2;
    }

    std::vector<std::string> assetErrors;
    if (!content::LoadStartupAssets(assetErrors)) {
        for (const std::string& line : assetErrors) engine::Debug::LogError(line);
        return 1;
    }

    engine::ScopedContext context;
    engine::PointerDispatch::Install();
    if (options.seed) engine::Random::InitState(*options.seed);
    content::RegisterContent();
    if (!engine::SceneManager::LoadSceneNow(content::kStartupScene)) return 1;
    engine::HeadlessLoop::Run(*options.seconds, options.step);
    engine::Debug::Logf("headless run ended after {} frames", engine::Time::FrameCount());
    return 0;
}

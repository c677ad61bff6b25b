// brevant: the game. Opens the desktop window, or with --headless runs the same loop without
// a window or sound device, for tests and automation.

#include "content/assets.h"
#include "content/scenes.h"
#include "localization/language_config.h"
#include "localization/language_manager.h"
#include "platform/app/log.h"
#include "platform/app/random.h"
#include "platform/core/context.h"
#include "platform/core/headless_loop.h"
#include "platform/core/scene_manager.h"
#include "platform/core/time.h"
#include "platform/desktop/desktop_app.h"
#include "platform/input/input_script.h"
#include "platform/input/pointer_dispatch.h"
#include "platform/services/ad_screen.h"
#include "platform/services/ad_views.h"
#include "platform/services/services.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

constexpr const char* kUsage =
    "Usage: brevant [options]\n"
    "  --headless        run without a window or sound device\n"
    "  --seconds S       stop after S seconds (required with --headless)\n"
    "  --step S          headless frame step in seconds (default 1/60)\n"
    "  --seed N          seed of the random numbers\n"
    "  --window WxH      window size in pixels (default 1280x720)\n"
    "  --fullscreen      start full screen (F11 switches)\n"
    "  --safe-area L,T,R,B  keep the interface clear of these edge insets (a phone's notch)\n"
    "  --screenshot PATH play --seconds S (default 1) at 60 steps a second, write the last\n"
    "                    frame as a PNG and exit\n"
    "  --input-script FILE  play the player's input written in FILE (see the README); a line\n"
    "                    that fails stops the run with exit code 1\n"
    "  --first-present-exit  exit right after the first frame is shown, printing\n"
    "                    \"first-present S\" (S: seconds of the monotonic clock)\n"
    "  --scene NAME      start in the registered scene NAME (\"DevTools\": the developer tools)\n"
    "  --help            show this text\n";

// The command line after parsing. The optional members tell "not given" from any value, which the
// later steps depend on: --seed 0 is a real seed, and a screenshot run without --seconds gets its
// own default.
struct Options {
    bool headless = false;
    std::optional<double> seconds;
    // Read by the headless loop only; RunWindow doesn't pass it on.
    double step = 1.0 / 60.0;
    std::optional<unsigned> seed;
    int windowWidth = 1280;
    int windowHeight = 720;
    bool fullscreen = false;
    std::optional<glm::vec4> safeArea;
    std::optional<std::string> screenshot;
    std::string scene = content::kStartupScene;
    std::optional<std::string> inputScript;
    bool firstPresentExit = false;
};

// The whole text must be the number: "1.5" is a double but no int, because from_chars stops at the
// point and ptr falls short of the end. Empty text, leading spaces, a plus sign and out-of-range
// values fail too.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, out);
    return error == std::errc() && ptr == end;
}

// Splits "a<sep>b<sep>..." into exactly `count` numbers.
template <class T>
bool ParseList(std::string_view text, char separator, std::size_t count, std::vector<T>& out) {
    out.clear();
    while (true) {
        const std::size_t cut = text.find(separator);
        T number{};
        // On the last piece cut is npos, and substr then takes all that is left. "1280x720" gives
        // 1280, then 720; "1280x" leaves an empty last piece, which fails here.
        if (!ParseNumber(text.substr(0, cut), number)) return false;
        out.push_back(number);
        if (cut == std::string_view::npos) break;
        text.remove_prefix(cut + 1);
    }
    // The count is compared only at the end, so too many numbers are refused as well as too few.
    return out.size() == count;
}

// Returns the options, or an exit code when the program should stop at once.
std::optional<int> ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Takes the argument after the current option. It captures i by reference, so taking a
        // value also moves the outer loop past it; whatever follows is taken, even text that looks
        // like an option. When nothing follows it prints the usage and returns nothing, and each
        // caller turns that into exit code 2.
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
            // argv[i] is read before value() moves i, so the message names the option. arg still
            // views the option's text afterwards, which lets the lines below tell --seconds from
            // --step.
            auto text = value(argv[i]);
            double number = 0;
            // Written as "not greater than 0" so that NaN, which from_chars can read, is refused
            // along with zero and negative numbers.
            if (!text || !ParseNumber(*text, number) || !(number > 0)) {
                std::fprintf(stderr, "brevant: %s takes a positive number of seconds\n",
                             std::string(arg).c_str());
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
        } else if (arg == "--window") {
            auto text = value("--window");
            std::vector<int> size;
            // The short-circuit order matters: size[0] and size[1] exist only once ParseList has
            // returned true. Each side must be at least 64 pixels.
            if (!text || !ParseList(*text, 'x', 2, size) || size[0] < 64 || size[1] < 64) {
                std::fprintf(stderr, "brevant: --window takes a size such as 1280x720\n");
                return 2;
            }
            options.windowWidth = size[0];
            options.windowHeight = size[1];
        } else if (arg == "--fullscreen") {
            options.fullscreen = true;
        } else if (arg == "--first-present-exit") {
            options.firstPresentExit = true;
        } else if (arg == "--scene") {
            auto text = value("--scene");
            if (!text) return 2;
            options.scene = std::string(*text);
        } else if (arg == "--safe-area") {
            auto text = value("--safe-area");
            std::vector<float> insets;
            // The test !(v >= 0) also refuses NaN, which v < 0 would let through; an inset of 0 is
            // fine.
            if (!text || !ParseList(*text, ',', 4, insets) ||
                std::any_of(insets.begin(), insets.end(), [](float v) { return !(v >= 0); })) {
                std::fprintf(stderr,
                             "brevant: --safe-area takes four insets in pixels: left,top,right,bottom\n");
                return 2;
            }
            options.safeArea = glm::vec4(insets[0], insets[1], insets[2], insets[3]);
        } else if (arg == "--screenshot") {
            auto text = value("--screenshot");
            if (!text || text->empty()) return 2;
            options.screenshot = std::string(*text);
        } else if (arg == "--input-script") {
            auto text = value("--input-script");
            if (!text || text->empty()) return 2;
            options.inputScript = std::string(*text);
        } else {
            std::fprintf(stderr, "brevant: unknown option '%s'\n%s", std::string(arg).c_str(), kUsage);
            return 2;
        }
    }
    return std::nullopt;
}

// Reads and parses the input script; an exit code when it can't be read (2) or parsed (1).
std::optional<int> LoadInputScript(const std::string& path, std::optional<engine::InputScript>& script) {
    std::error_code error;
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    if (file) text << file.rdbuf();
    // A directory can open as a stream on some platforms without marking the file bad, so it is
    // tested for by itself; the error_code overload keeps that test from throwing. An empty file
    // passes: copying no characters sets the fail bit of text, not of file, and the parser gets an
    // empty script.
    if (!file || file.bad() || std::filesystem::is_directory(path, error)) {
        std::fprintf(stderr, "brevant: cannot read the input script %s\n", path.c_str());
        return 2;
    }
    std::string message;
    script = engine::InputScript::Parse(text.str(), path, message);
    if (!script) {
        engine::Debug::LogError(message);
        return 1;
    }
    return std::nullopt;
}

// The CJK face of the language the game shows, or none while there is no language manager.
std::optional<engine::CjkFace> FaceOfLanguage(engine::Ref<LanguageManager>& manager, double& nextSearch) {
    // The manager is looked for at most once a second while there is none.
    if (!manager.Get() && engine::Time::RealtimeSinceStartup() >= nextSearch) {
        manager = engine::FindObjectOfType<LanguageManager>();
        // Set whether or not the search found anything. nextSearch starts at 0, so the first call
        // searches at once; a search at 0.4 s that finds nothing allows the next one from 1.4 s.
        nextSearch = engine::Time::RealtimeSinceStartup() + 1.0;
    }
    const LanguageManager* found = manager.Get();
    if (!found) return std::nullopt;
    switch (found->languageType) {
        case LanguageType::Korean:
            return engine::CjkFace::Korean;
        case LanguageType::Chinese:
            return engine::CjkFace::SimplifiedChinese;
        // Every language but Korean and Chinese, the Latin ones included, gets the Japanese face.
        default:
            return engine::CjkFace::Japanese;
    }
}

// The characters of the translated texts of the language the game shows (with their capitals),
// gathered once per language; null while there is no language manager. Rows written alike in
// every language are left out: the languages' own names, shown only where a language is
// picked, would bring every script (and the CJK fonts) into a Latin game.
const engine::GlyphSet* GlyphsOfLanguage(engine::Ref<LanguageManager>& manager,
                                         std::map<LanguageType, engine::GlyphSet>& sets) {
    // Does no search of its own: it relies on FaceOfLanguage, which is handed the same reference,
    // to have found the manager.
    const LanguageManager* found = manager.Get();
    if (!found) return nullptr;
    auto it = sets.find(found->languageType);
    if (it == sets.end()) {
        engine::GlyphSet set;
        std::vector<std::string> errors;
        if (const LanguageConfigList* table = LanguageConfigList::Load(errors))
            for (const LanguageConfig& row : table->languages) {
                const std::string* text = row.Text(static_cast<int>(found->languageType));
                if (!text) continue;
                bool alike = true;
                for (int other = 0; other < kLanguageCount && alike; ++other) {
                    const std::string* otherText = row.Text(other);
                    // A language without this text counts as a difference, so the row is kept. The
                    // first difference ends the loop; a row reading "OK" in every language runs to
                    // the end and is left out.
                    alike = otherText && *otherText == *text;
                }
                if (!alike) set.AddText(*text);
            }
        // Must follow the loop, since it works on the characters gathered so far.
        set.AddUpperCase();
        it = sets.emplace(found->languageType, std::move(set)).first;
    }
    // The pointer stays good when other languages are added later, because std::map doesn't move
    // its elements.
    return &it->second;
}

// Seeds the game's random numbers and, from the same seed, the simulated services' own stream;
// without --seed the services draw a seed of their own.
void SeedRun(const Options& options) {
    // Tests that a seed was given, not its value, so --seed 0 seeds as well. Both run paths call
    // this before the first scene loads, so numbers drawn during loading follow the seed too.
    if (options.seed) engine::Random::InitState(*options.seed);
    engine::Services::SetSeed(options.seed ? *options.seed : std::random_device{}());
}

// The engine modules both loops need: pointer dispatch, taps on placed ads, the ad screen.
// The start-up scene, or the one asked for with --scene (an unknown name is refused).
bool LoadFirstScene(const std::string& name) {
    // Scenes must be registered first, so both callers run content::RegisterContent before this.
    // Checking the name here gives a clear message and lets the caller exit with code 1.
    if (!engine::SceneManager::HasScene(name)) {
        std::fprintf(stderr, "brevant: there is no scene \"%s\"\n", name.c_str());
        return false;
    }
    return engine::SceneManager::LoadSceneNow(name);
}

// Both run paths call this once their ScopedContext exists and before any scene is loaded.
void InstallEngine() {
    engine::PointerDispatch::Install();
    engine::AdViews::Install();
    engine::AdScreen::Install();
}

// Runs the game in a window and returns the process exit code: 1 when the window can't open or the
// first scene can't load, otherwise what the app's run returns. The order is context, engine
// modules, input script, seed, window, glyph sources, content, scene.
int RunWindow(const Options& options, std::optional<engine::InputScript> script,
              std::chrono::steady_clock::time_point start) {
    engine::DesktopOptions desktop;
    desktop.window.width = options.windowWidth;
    desktop.window.height = options.windowHeight;
    desktop.window.fullscreen = options.fullscreen;
    // Without vsync a screenshot run isn't held to the display's refresh rate, and the
    // first-present time doesn't include a wait for it.
    desktop.window.vsync = !options.screenshot && !options.firstPresentExit;
    desktop.exitAfterFirstPresent = options.firstPresentExit;
    // The start-up screen plays nothing: the sound device opens once it is shown.
    desktop.soundAfterFirstFrame = true;
    desktop.safeAreaInsets = options.safeArea;
    desktop.startTime = start;

    // Declared before the app, so it is destroyed after it.
    engine::ScopedContext context;
    InstallEngine();
    // The player closes a full-screen ad there.
    engine::AdScreen::SetAutoClose(false);
    if (script) engine::InputScriptPlayer::Install(std::move(*script));
    SeedRun(options);
    // These three locals are captured by reference in the renderer's callbacks below. They are
    // declared before app so that they outlive it; moved below it, they would be destroyed while
    // the callbacks could still refer to them.
    engine::Ref<LanguageManager> manager;
    double nextSearch = 0;
    std::map<LanguageType, engine::GlyphSet> languageGlyphs;
    engine::DesktopApp app(desktop);
    if (!app.Open()) return 1;
    // Set before content is registered and the first scene loaded, so the sources are in place for
    // its first text. Until a language manager is found they answer with no face and no glyph set.
    app.Renderer().SetCjkFaceSource([&manager, &nextSearch] { return FaceOfLanguage(manager, nextSearch); });
    app.Renderer().SetLanguageGlyphsSource(
        [&manager, &languageGlyphs] { return GlyphsOfLanguage(manager, languageGlyphs); });
    content::RegisterContent();
    if (!LoadFirstScene(options.scene)) return 1;
    // A screenshot run always has an end, 1 second when --seconds is absent. The normal run is
    // handed the optional itself, empty when no limit was given.
    if (options.screenshot) return app.RunForScreenshot(options.seconds.value_or(1.0), *options.screenshot);
    return app.Run(options.seconds);
}

}  // namespace

int main(int argc, char** argv) {
    // Taken before anything else, so the start time given to the window also covers option
    // parsing, the input script and the start-up assets.
    const auto start = std::chrono::steady_clock::now();
    Options options;
    // The test is whether there is a code, not whether it is nonzero: --help returns 0 and still
    // ends the program here.
    if (auto exitCode = ParseOptions(argc, argv, options)) return *exitCode;

    // The headless path reads *options.seconds without testing it again, so this check has to stay
    // ahead of it.
    if (options.headless && !options.seconds) {
        std::fputs("brevant: --headless needs --seconds S\n", stderr);
        return 2;
    }
    if (options.headless && options.screenshot) {
        std::fputs("brevant: --screenshot needs the window; leave out --headless\n", stderr);
        return 2;
    }
    std::optional<engine::InputScript> script;
    // Parsed before the assets are loaded and any window is opened, so a bad script ends the run
    // early.
    if (options.inputScript)
        if (auto exitCode = LoadInputScript(*options.inputScript, script)) return *exitCode;

    std::vector<std::string> assetErrors;
    // Needed by both run paths. On failure every collected error is logged before the program
    // exits with code 1.
    if (!content::LoadStartupAssets(assetErrors)) {
        for (const std::string& line : assetErrors) engine::Debug::LogError(line);
        return 1;
    }
    if (!options.headless) return RunWindow(options, std::move(script), start);

    // The headless path follows the window's order without the window, the renderer's sources or
    // the SetAutoClose(false) call, as there is no player to close an ad.
    engine::ScopedContext context;
    InstallEngine();
    if (script) engine::InputScriptPlayer::Install(std::move(*script));
    SeedRun(options);
    content::RegisterContent();
    if (!LoadFirstScene(options.scene)) return 1;
    const int exitCode = engine::HeadlessLoop::Run(*options.seconds, options.step);
    // Logged while context is still alive, since it goes only when main returns.
    engine::Debug::Logf("headless run ended after {} frames", engine::Time::FrameCount());
    return exitCode;
}

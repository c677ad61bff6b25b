#pragma once
// Application services: the persistent data folder, the version, the request to stop, and
// outward links (web pages and mail) handed to the system.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Application {
public:
    /// The data folder: $BREVANT_DATA_DIR, else $XDG_DATA_HOME/brevant, else ~/.local/share/brevant.
    /// Created on first use; read again on every call, so tests can point it elsewhere.
    static std::string PersistentDataPath();
    /// The application version, as the build stamps it ("1.0.0").
    static std::string Version();

    /// Asks the current context's loop (headless or window) to stop after this frame and the
    /// process to exit with `exitCode`. The first request stands; later ones are ignored.
    static void Quit(int exitCode = 0);
    /// The exit code asked for, or none while the run goes on.
    static std::optional<int> QuitRequested();

    // [SECTION] Links (platform/app/links.cpp)
    /// Hands a link to the system: the front end's opener (desktop: SDL_OpenURL, no shell), or
    /// headless a log line "Open URL: <link>". Only "https://", "http://" and "mailto:" links
    /// without blanks or control characters are accepted; anything else is refused (logged)
    /// and false. Every accepted link is recorded.
    static bool OpenURL(const std::string& link);
    /// True when OpenURL would accept the link.
    static bool IsOpenableURL(std::string_view link);
    /// Percent-encodes UTF-8 bytes: letters, digits and the bytes of `kept` stay, a blank becomes
    /// "+" when `blankAsPlus`, every other byte "%XX" (upper-case hex).
    static std::string PercentEncode(std::string_view text, std::string_view kept, bool blankAsPlus);
    /// Form escaping of the text's UTF-8 bytes: a blank becomes "+", letters, digits and
    /// "-", "_", "." stay, every other byte becomes %XX (upper-case hex).
    static std::string EscapeURL(std::string_view text);
    /// What opens an accepted link; returns false when the system could not. Empty: headless.
    using UrlOpener = std::function<bool(const std::string& link)>;
    static void SetUrlOpener(UrlOpener opener);
    /// The links accepted in this context, oldest first.
    static const std::vector<std::string>& OpenedURLs();
};

}  // namespace engine

#pragma once
// Application services: the persistent data folder, the version and the request to stop.

#include <optional>
#include <string>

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
};

}  // namespace engine

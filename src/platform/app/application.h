#pragma once
// Application services: the persistent data folder and the version.

#include <string>

namespace engine {

class Application {
public:
    /// The data folder: $BREVANT_DATA_DIR, else $XDG_DATA_HOME/brevant, else ~/.local/share/brevant.
    /// Created on first use; read again on every call, so tests can point it elsewhere.
    static std::string PersistentDataPath();
    /// The application version, as the build stamps it ("1.0.0").
    static std::string Version();
};

}  // namespace engine

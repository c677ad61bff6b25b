/*
 * Picks the data folder from the environment and carries a stop request in the current engine
 * context, where Quit stores the exit code and QuitRequested reads it.
 */
#include "platform/app/application.h"

#include "platform/app/log.h"
#include "platform/app/version.h"
#include "platform/core/context.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

// An unset variable and an empty one look alike, so both fall through to the next choice.
std::string EnvOrEmpty(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

}  // namespace

std::string Application::PersistentDataPath() {
    std::filesystem::path path;
    if (auto dir = EnvOrEmpty("BREVANT_DATA_DIR"); !dir.empty()) {
        path = dir;
    } else if (auto xdg = EnvOrEmpty("XDG_DATA_HOME"); !xdg.empty()) {
        path = std::filesystem::path(xdg) / "brevant";
    } else if (auto home = EnvOrEmpty("HOME"); !home.empty()) {
        path = std::filesystem::path(home) / ".local" / "share" / "brevant";
    } else {
        path = std::filesystem::current_path() / "brevant-data";
    }
    // The error code overload reports failure without throwing; the path is returned even then.
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) Debug::LogErrorf("cannot create the data folder {}: {}", path.string(), error.message());
    return path.string();
}

std::string Application::Version() {
    return detail::kApplicationVersion;
}

void Application::Quit(int exitCode) {
    EngineContext& context = Ctx();
    // The optional tells "not asked" from exit code 0: Quit(0) followed by Quit(3) leaves 0.
    if (!context.quitExitCode) context.quitExitCode = exitCode;
}

std::optional<int> Application::QuitRequested() {
    return HasContext() ? Ctx().quitExitCode : std::nullopt;
}

}  // namespace engine

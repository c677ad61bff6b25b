/*
 * Simulates permission grants backed by a text file. The constructor merges the configured
 * permissions with the remembered ones, and a request posts a delayed call to Remember, which
 * updates both the set and the file.
 */
#include "platform/app/runtime_permissions.h"

#include "platform/app/application.h"
#include "platform/app/log.h"
#include "platform/services/service_callbacks.h"

#include <filesystem>
#include <fstream>

namespace engine {
namespace {

std::filesystem::path RememberedFile() {
    return std::filesystem::path(Application::PersistentDataPath()) / SimulatedRuntimePermissions::kFileName;
}

}  // namespace

// granted_ copies from settings_, not from the moved-from parameter, which relies on settings_
// being declared first.
SimulatedRuntimePermissions::SimulatedRuntimePermissions(SimulatedPermissionSettings settings)
    : settings_(std::move(settings)), granted_(settings_.held) {
    std::ifstream in(RememberedFile());
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) granted_.insert(line);
}

bool SimulatedRuntimePermissions::HasPermission(const std::string& permission) const {
    return granted_.contains(permission);
}

void SimulatedRuntimePermissions::RequestPermission(const std::string& permission) {
    ++requests_;
    if (!settings_.grantOnRequest || HasPermission(permission)) return;
    ServiceCallbacks::Post(alive_, settings_.grantSeconds, [this, permission] { Remember(permission); });
}

void SimulatedRuntimePermissions::Remember(const std::string& permission) {
    // Two requests made before the first grant both post a callback; the second insert fails here,
    // so the file gets no duplicate line.
    if (!granted_.insert(permission).second) return;
    std::ofstream out(RememberedFile(), std::ios::app);
    out << permission << '\n';
    if (!out) Debug::LogWarningf("permissions: cannot remember {} in the data folder", permission);
}

}  // namespace engine

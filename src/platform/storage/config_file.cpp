/*
 * Finds an authored settings file and its optional override and combines them as JSON trees.
 * LoadParts reads both sides; Load merges them into one tree, while the template Read applies the
 * same parts to a record. Faults in the authored file go to the caller's errors, faults in the
 * override to the log.
 */
#include "platform/storage/config_file.h"

#include "platform/app/application.h"

#include <cstdlib>
#include <filesystem>

namespace engine {

std::string ConfigFile::OverridesDirectory() {
    const char* dir = std::getenv("BREVANT_CONFIG_OVERRIDES");
    if (dir && *dir) return dir;
    return (std::filesystem::path(Application::PersistentDataPath()) / "config").string();
}

// Merging {"a":{"x":1,"y":2}} with {"a":{"y":3}} gives {"a":{"x":1,"y":3}}. Lists are not
// combined: [1,2] merged with [3] gives [3]. A null in `over` is stored as null and does not
// remove the key.
void ConfigFile::MergeOver(nlohmann::ordered_json& base, const nlohmann::ordered_json& over) {
    if (!base.is_object() || !over.is_object()) {
        base = over;
        return;
    }
    for (const auto& [key, value] : over.items()) {
        const auto found = base.find(key);
        if (found != base.end() && found->is_object() && value.is_object()) {
            MergeOver(*found, value);
        } else {
            base[key] = value;
        }
    }
}

bool ConfigFile::LoadParts(std::string_view fileName, nlohmann::ordered_json& base,
                           nlohmann::ordered_json& over, std::string& overridePath,
                           std::vector<std::string>& errors) {
    const std::string path = AssetPath(std::string("config/") + std::string(fileName));
    nlohmann::ordered_json authored;
    if (!ReadJsonFile(path, authored, errors)) return false;
    if (!authored.is_object()) {
        errors.push_back(DataAssetError(path, {}, {}, "not a JSON object"));
        return false;
    }
    base = std::move(authored);
    // Null tells Load and Read that there is no override to apply; it stays null on the warning
    // paths below.
    over = nullptr;

    overridePath = (std::filesystem::path(OverridesDirectory()) / fileName).lexically_normal().string();
    std::error_code ec;
    // With an error code the check does not throw, and a path that cannot be queried counts as
    // having no override.
    if (!std::filesystem::exists(overridePath, ec)) return true;
    // A separate list keeps override faults out of the caller's errors. The front() below relies
    // on a failed read having appended a line.
    std::vector<std::string> overErrors;
    nlohmann::ordered_json read;
    if (!ReadJsonFile(overridePath, read, overErrors)) {
        Debug::LogWarning(overErrors.front() + " (the override is ignored)");
    } else if (!read.is_object()) {
        Debug::LogWarning(
            DataAssetError(overridePath, {}, {}, "not a JSON object (the override is ignored)"));
    } else {
        over = std::move(read);
    }
    return true;
}

bool ConfigFile::Load(std::string_view fileName, nlohmann::ordered_json& out,
                      std::vector<std::string>& errors) {
    nlohmann::ordered_json base;
    nlohmann::ordered_json over;
    std::string overridePath;
    if (!LoadParts(fileName, base, over, overridePath, errors)) return false;
    if (!over.is_null()) MergeOver(base, over);
    out = std::move(base);
    return true;
}

}  // namespace engine

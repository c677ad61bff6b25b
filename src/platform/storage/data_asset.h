#pragma once
// Data assets: authored JSON files under the assets folder, each read through its record's field
// list into one shared instance per file. Loading is strict: a file that is missing or not JSON,
// and every field that is absent or of the wrong type, gives one error line naming the file, the
// entry and the field, and no instance is kept. The game shows those lines and stops at start-up.

#include "platform/storage/json_records.h"
#include "platform/storage/record_fields.h"

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

/// The folder of the authored data: $BREVANT_ASSETS_DIR when set and not empty, else the assets
/// folder of the source tree the game was built from. Read again on every call.
std::string AssetsDirectory();

/// The full path of `relativePath` ("catalogue/products.json") under the assets folder.
std::string AssetPath(std::string_view relativePath);

/// How the loader names an asset's entries in its error lines.
struct DataAssetOptions {
    /// A key of the entries of the asset's lists whose value is shown beside the entry's place,
    /// "items[3] (itemID 4)"; empty shows the place alone.
    std::string_view entryKey;
};

/// One error line of a data asset: "<file>: <entry>: field '<field>': <message>". An empty entry
/// or field is left out.
std::string DataAssetError(std::string_view file, std::string_view entry, std::string_view field,
                           std::string_view message);

/// Reads and parses the JSON file at `path` (a full path). On failure appends one error line
/// naming the file and returns false, leaving `out` alone.
bool ReadJsonFile(const std::string& path, nlohmann::ordered_json& out, std::vector<std::string>& errors);

/// Turns the reader's issues on the tree `root` of the file `file` into error lines: an issue at
/// "items[3].packCount" names the entry "items[3]" (with its `entryKey` value) and the field
/// "packCount".
void AppendIssueErrors(std::string_view file, const nlohmann::ordered_json& root,
                       const std::vector<JsonFieldIssue>& issues, const DataAssetOptions& options,
                       std::vector<std::string>& errors);

/// The process-wide registry of loaded data assets, one shared instance per file.
class DataAssets {
public:
    /// The asset in `relativePath` under the assets folder as a `T` (a record whose fields are the
    /// file's keys), read on the first call and shared afterwards. Every field must be present.
    /// Returns null and appends error lines when the file cannot be read; nothing is kept then, so
    /// a later call reads the file again. The instance lives until Unload or ResetForTests.
    template <FieldRecord T>
    static T* Load(std::string_view relativePath, std::vector<std::string>& errors,
                   const DataAssetOptions& options = {});

    /// The loaded instance of `relativePath`, or null when it is not loaded (or is not a `T`).
    template <FieldRecord T>
    static T* Find(std::string_view relativePath) {
        return static_cast<T*>(FindErased(AssetPath(relativePath), typeid(T)));
    }

    /// Forgets the instance of `relativePath`; the next Load reads the file again.
    static void Unload(std::string_view relativePath);

    /// Tests only: forgets every loaded asset.
    static void ResetForTests();

private:
    struct Entry {
        std::type_index type;
        std::shared_ptr<void> asset;
    };

    static std::map<std::string, Entry, std::less<>>& Registry();
    static void* FindErased(const std::string& path, std::type_index type);
};

template <FieldRecord T>
T* DataAssets::Load(std::string_view relativePath, std::vector<std::string>& errors,
                    const DataAssetOptions& options) {
    const std::string path = AssetPath(relativePath);
    if (const auto found = Registry().find(path); found != Registry().end()) {
        if (found->second.type == typeid(T)) return static_cast<T*>(found->second.asset.get());
        errors.push_back(DataAssetError(path, {}, {}, "already loaded as another kind of asset"));
        return nullptr;
    }

    nlohmann::ordered_json root;
    if (!ReadJsonFile(path, root, errors)) return nullptr;
    auto asset = std::make_shared<T>();
    std::vector<JsonFieldIssue> issues;
    const bool isObject = ReadJsonValue(root, *asset, &issues, JsonReadOptions{.reportMissing = true});
    if (!isObject || !issues.empty()) {
        AppendIssueErrors(path, root, issues, options, errors);
        return nullptr;
    }
    T* result = asset.get();
    Registry().emplace(path, Entry{typeid(T), std::move(asset)});
    return result;
}

}  // namespace engine

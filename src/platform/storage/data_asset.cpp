/*
 * Locates authored JSON files, reads them, words their faults as single lines and holds the loaded
 * instances. AssetPath gives the full path that serves both for opening a file and as its registry
 * key. Issues found while filling a record pass through AppendIssueErrors, which splits the issue
 * path, looks the entry up in the JSON tree for a readable label and formats the line with
 * DataAssetError.
 */
#include "platform/storage/data_asset.h"

#include "platform/storage/json_text.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#ifndef BREVANT_ASSETS_DIR
#error "BREVANT_ASSETS_DIR must name the assets folder of the source tree"
#endif

namespace engine {
namespace {

// Splits an issue path "items[3].itemData[1]" into its entry "items[3]" and the field below it
// "itemData[1]". A path without a list index ("items") is a field of the root, with no entry.
std::pair<std::string_view, std::string_view> SplitIssuePath(std::string_view path) {
    // The first bracket ends the entry, so the outermost list names it: "groups[2].items[0].id"
    // splits into "groups[2]" and "items[0].id". For "items[3]" alone the field is empty.
    const std::size_t close = path.find(']');
    if (close == std::string_view::npos) return {{}, path};
    const std::string_view entry = path.substr(0, close + 1);
    std::string_view field = path.substr(close + 1);
    // Drops the dot that joins entry and field; a nested list such as "grid[1][2]" has none there
    // and keeps "[2]" as its field.
    if (!field.empty() && field.front() == '.') field.remove_prefix(1);
    return {entry, field};
}

// The JSON element an entry path "items[3]" points at in `root`, or null.
const nlohmann::ordered_json* FindEntry(const nlohmann::ordered_json& root, std::string_view entry) {
    const std::size_t open = entry.find('[');
    if (open == std::string_view::npos || !root.is_object()) return nullptr;
    // The text before the bracket is looked up as one key of the root. A list inside a nested
    // record, "shop.items[3]", is searched as "shop.items", so normally nothing is found and the
    // label stays plain.
    const auto list = root.find(entry.substr(0, open));
    if (list == root.end() || !list->is_array()) return nullptr;
    std::size_t index = 0;
    const char* first = entry.data() + open + 1;
    // Relies on the entry ending in ']', as SplitIssuePath cuts it. For "items[3]" the digits run
    // from offset 6 up to the bracket at offset 7.
    const char* last = entry.data() + entry.size() - 1;
    if (std::from_chars(first, last, index).ptr != last || index >= list->size()) return nullptr;
    return &(*list)[index];
}

// "items[3] (itemID 4)" when the entry has the key, else "items[3]".
std::string EntryLabel(const nlohmann::ordered_json& root, std::string_view entry, std::string_view key) {
    std::string label(entry);
    if (key.empty()) return label;
    const nlohmann::ordered_json* element = FindEntry(root, entry);
    if (!element || !element->is_object()) return label;
    const auto value = element->find(key);
    // The key itself may be the missing or wrong field being reported, so its absence is normal
    // here. An object or list is not shown, as it could swamp the line.
    if (value == element->end() || value->is_structured()) return label;
    // Strings are taken as they are, without the quotes a JSON dump would put around them.
    const std::string text = value->is_string() ? value->get<std::string>() : DumpJson(*value, false);
    return label + " (" + std::string(key) + " " + text + ")";
}

}  // namespace

std::string AssetsDirectory() {
    const char* dir = std::getenv("BREVANT_ASSETS_DIR");
    // The environment is tried first at run time; the folder compiled in is the fallback.
    if (dir && *dir) return dir;
    return BREVANT_ASSETS_DIR;
}

std::string AssetPath(std::string_view relativePath) {
    // Normalising gives spellings such as "a/../b.json" and "b.json" the same text, and so the
    // same registry entry.
    return (std::filesystem::path(AssetsDirectory()) / relativePath).lexically_normal().string();
}

std::string DataAssetError(std::string_view file, std::string_view entry, std::string_view field,
                           std::string_view message) {
    std::string line(file);
    if (!entry.empty()) {
        line += ": ";
        line += entry;
    }
    if (!field.empty()) {
        line += ": field '";
        line += field;
        line += '\'';
    }
    line += ": ";
    line += message;
    return line;
}

bool ReadJsonFile(const std::string& path, nlohmann::ordered_json& out, std::vector<std::string>& errors) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        errors.push_back(DataAssetError(path, {}, {}, "the file cannot be opened"));
        return false;
    }
    std::ostringstream text;
    // An empty file leaves `text` empty, and the parser then decides what to make of it.
    text << file.rdbuf();
    if (file.bad()) {
        errors.push_back(DataAssetError(path, {}, {}, "the file cannot be read"));
        return false;
    }
    std::string why;
    if (!ParseJsonText(text.str(), out, &why)) {
        errors.push_back(DataAssetError(path, {}, {}, "not valid JSON: " + why));
        return false;
    }
    return true;
}

void AppendIssueErrors(std::string_view file, const nlohmann::ordered_json& root,
                       const std::vector<JsonFieldIssue>& issues, const DataAssetOptions& options,
                       std::vector<std::string>& errors) {
    for (const JsonFieldIssue& issue : issues) {
        // Both parts are views into issue.path, valid while the issue list is unchanged;
        // DataAssetError copies them into the line.
        const auto [entry, field] = SplitIssuePath(issue.path);
        const std::string label = entry.empty() ? std::string() : EntryLabel(root, entry, options.entryKey);
        errors.push_back(DataAssetError(file, label, field, issue.message));
    }
}

std::map<std::string, DataAssets::Entry, std::less<>>& DataAssets::Registry() {
    // Built on first use, so code that runs during static initialisation can already use it.
    static std::map<std::string, Entry, std::less<>> registry;
    return registry;
}

void* DataAssets::FindErased(const std::string& path, std::type_index type) {
    const auto found = Registry().find(path);
    // The type must match before the pointer is handed out, because Find casts it to T without a
    // further check.
    if (found == Registry().end() || found->second.type != type) return nullptr;
    return found->second.asset.get();
}

void DataAssets::Unload(std::string_view relativePath) {
    // The registry holds the owning pointer while Load and Find hand out raw ones, so pointers
    // obtained earlier must not be used after this. A path that is not loaded is left without
    // effect.
    Registry().erase(AssetPath(relativePath));
}

void DataAssets::ResetForTests() {
    // Destroys the instances as Unload does, so pointers kept from one test must not be used in
    // the next.
    Registry().clear();
}

}  // namespace engine

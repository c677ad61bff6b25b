#pragma once
// Settings files: the JSON files under the assets' "config" folder (ad units, report keys, the
// simulated services' behaviour), each with an optional override of the same name in the data
// folder's "config" folder (or the folder $BREVANT_CONFIG_OVERRIDES names) merged over it key by
// key. The authored file is read strictly, as every data asset; an override that cannot be used
// gives one warning line and is ignored as a whole, so a tester's typo never stops the game.

#include "platform/app/log.h"
#include "platform/storage/data_asset.h"
#include "platform/storage/json_records.h"
#include "platform/storage/record_fields.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class ConfigFile {
public:
    /// The folder overrides are read from: $BREVANT_CONFIG_OVERRIDES when set and not empty, else
    /// "config" in the data folder. Read again on every call.
    static std::string OverridesDirectory();

    /// The settings file `fileName` ("ads.json") with its override merged over it. Returns false
    /// and appends one error line when the authored file is missing, not JSON or not an object.
    /// An override that is not a JSON object logs one warning and is left out.
    static bool Load(std::string_view fileName, nlohmann::ordered_json& out,
                     std::vector<std::string>& errors);

    /// The settings file `fileName` read into the record `out`. The authored file must name every
    /// field, with its type, and nothing else; each fault is one error line and the result is
    /// false. The override may name any subset of the fields; one that names an unknown field or
    /// gives a wrong type logs one warning and the authored values stand.
    template <FieldRecord T>
    static bool Read(std::string_view fileName, T& out, std::vector<std::string>& errors);

    /// Merges `over` into `base` key by key: objects in both merge again, any other value replaces.
    static void MergeOver(nlohmann::ordered_json& base, const nlohmann::ordered_json& over);

private:
    static bool LoadParts(std::string_view fileName, nlohmann::ordered_json& base,
                          nlohmann::ordered_json& over, std::string& overridePath,
                          std::vector<std::string>& errors);

    // Appends an issue for each key of `json` that no field of `T` has, walking nested records
    // and lists of records.
    template <class T>
    static void FindUnknownKeys(const nlohmann::ordered_json& json, std::string path,
                                std::vector<JsonFieldIssue>& issues);

    template <class T>
    static bool ReadStrict(const nlohmann::ordered_json& json, T& out, std::vector<JsonFieldIssue>& issues,
                           bool reportMissing) {
        const bool isObject =
            ReadJsonValue(json, out, &issues, JsonReadOptions{.reportMissing = reportMissing});
        FindUnknownKeys<T>(json, {}, issues);
        return isObject && issues.empty();
    }
};

namespace detail {
template <class T>
struct ConfigListElement {
    using type = void;
};
template <class T, class A>
struct ConfigListElement<std::vector<T, A>> {
    using type = T;
};
}  // namespace detail

template <class T>
void ConfigFile::FindUnknownKeys(const nlohmann::ordered_json& json, std::string path,
                                 std::vector<JsonFieldIssue>& issues) {
    if constexpr (FieldRecord<T>) {
        if (!json.is_object()) return;
        T probe{};
        // Named members, not a structured binding: clang 14 (the fuzz build) can't capture bindings.
        for (const auto& item : json.items()) {
            const std::string& key = item.key();
            const nlohmann::ordered_json& value = item.value();
            const std::string at = path.empty() ? key : path + "." + key;
            const bool known = VisitFieldByName(probe, key, [&](auto& member) {
                using M = std::remove_cvref_t<decltype(member)>;
                using E = typename detail::ConfigListElement<M>::type;
                if constexpr (FieldRecord<M>) {
                    FindUnknownKeys<M>(value, at, issues);
                } else if constexpr (FieldRecord<E>) {
                    if (!value.is_array()) return;
                    for (std::size_t i = 0; i < value.size(); ++i)
                        FindUnknownKeys<E>(value[i], at + "[" + std::to_string(i) + "]", issues);
                }
            });
            if (!known) issues.push_back(JsonFieldIssue{at, JsonIssueKind::WrongType, "unknown field"});
        }
    }
}

template <FieldRecord T>
bool ConfigFile::Read(std::string_view fileName, T& out, std::vector<std::string>& errors) {
    nlohmann::ordered_json base;
    nlohmann::ordered_json over;
    std::string overridePath;
    if (!LoadParts(fileName, base, over, overridePath, errors)) return false;

    const std::string path = AssetPath(std::string("config/") + std::string(fileName));
    T authored{};
    std::vector<JsonFieldIssue> issues;
    if (!ReadStrict(base, authored, issues, true)) {
        AppendIssueErrors(path, base, issues, {}, errors);
        return false;
    }
    if (!over.is_null()) {
        T merged = authored;
        std::vector<JsonFieldIssue> overIssues;
        if (ReadStrict(over, merged, overIssues, false)) {
            out = std::move(merged);
            return true;
        }
        std::vector<std::string> lines;
        AppendIssueErrors(overridePath, over, overIssues, {}, lines);
        Debug::LogWarning(lines.front() + " (the override is ignored)");
    }
    out = std::move(authored);
    return true;
}

}  // namespace engine

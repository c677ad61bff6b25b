#pragma once
// JSON text in the layout of the authored assets under assets/: 2-space indents, UTF-8 as it is,
// keys in field order and a final line break, so rewriting an unchanged asset gives its bytes.

#include "platform/storage/json_records.h"

#include <nlohmann/json.hpp>

#include <string>

namespace engine {

/// The asset text of a JSON tree (invalid UTF-8 in strings becomes U+FFFD).
std::string AssetJsonText(const nlohmann::ordered_json& tree);

/// The asset text of a record (or any value the JSON writer takes).
template <class T>
std::string ToAssetJson(const T& value) {
    return AssetJsonText(WriteJsonValue(value));
}

}  // namespace engine

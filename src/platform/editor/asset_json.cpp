/*
 * Turns a JSON tree into text without throwing on strings that hold invalid UTF-8.
 */
#include "platform/editor/asset_json.h"

namespace engine {

std::string AssetJsonText(const nlohmann::ordered_json& tree) {
    std::string text = tree.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    text += '\n';
    return text;
}

}  // namespace engine

#pragma once
// JSON text in and out: parsing without exceptions escaping, and the writer that prints floats
// with their shortest single-precision text.

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace engine {

/// Parses the whole of `text` into `out`. On failure returns false, leaves `out` alone and, when
/// `error` is given, describes the problem there. Logs nothing: the caller knows which file it was.
bool ParseJsonText(std::string_view text, nlohmann::ordered_json& out, std::string* error = nullptr);

/// Writes a JSON tree as text: pretty (4-space indents, one value per line) or compact.
/// Numbers that are the shortest-text double of a float print as that float's shortest text;
/// other doubles as nlohmann prints them; non-finite numbers as null. Invalid UTF-8 in strings is
/// replaced with U+FFFD rather than failing.
std::string DumpJson(const nlohmann::ordered_json& value, bool pretty = true);

}  // namespace engine

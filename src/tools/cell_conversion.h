#pragma once
// Reading one cell of a tab as a field's value: numbers with a decimal point on every machine,
// enumerations by name or by the number of a value, lists split at ';', vectors, colours.

#include "platform/storage/enum_names.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cells {

/// The separator of a list's elements inside one cell.
inline constexpr char kDeterminer = ';';

/// The pieces of `text` between separators, empty ones included.
std::vector<std::string_view> SplitPieces(std::string_view text, char separator = kDeterminer);

/// A decimal integer with blanks allowed around it; none when it does not parse or leaves 32 bits.
std::optional<std::int32_t> ParseInt(std::string_view text);
/// A decimal number with a point, blanks allowed around it; none when it does not parse or is
/// not finite.
std::optional<double> ParseDouble(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
/// "true" or "false" in any letter case.
std::optional<bool> ParseBool(std::string_view text);
/// "(x, y, z)": parentheses removed, split at ','; further pieces are ignored.
std::optional<glm::vec3> ParseVector3(std::string_view text);
/// The rich-text colour parse; a text it rejects gives (0, 0, 0, 0).
glm::vec4 ParseColor(std::string_view text);

/// The value named `text` exactly, or the value whose number it is; none otherwise.
template <engine::NamedEnum E>
std::optional<E> ParseEnum(std::string_view text) {
    if (const auto named = engine::EnumFromName<E>(text)) return named;
    if (const auto number = ParseInt(text)) return engine::EnumFromNumber<E>(*number);
    return std::nullopt;
}

}  // namespace cells

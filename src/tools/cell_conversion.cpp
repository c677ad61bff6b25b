/*
 * Turns the text of one cell into a typed value and reports text that does not fit as an empty
 * optional, except for colours, which fall back to zero. The number parsers share one path: blanks
 * and a leading plus are cut off, from_chars reads the rest, and the whole text must be used up.
 * Vectors build on this by splitting at commas and parsing three floats. No state is kept between
 * calls.
 */
#include "tools/cell_conversion.h"

#include "platform/ui/rich_text.h"

#include <charconv>
#include <cmath>

namespace cells {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// from_chars takes no leading '+', which sheets may write.
std::string_view WithoutPlus(std::string_view text) {
    // A lone "+" and "+-5" keep their sign, so from_chars rejects them instead of reading "+-5" as
    // -5.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    return text;
}

}  // namespace

// The pieces are views into text and must not outlive it. "a;;b" gives "a", "" and "b", and an
// empty text gives one empty piece.
std::vector<std::string_view> SplitPieces(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

std::optional<std::int32_t> ParseInt(std::string_view text) {
    text = WithoutPlus(Trim(text));
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing characters, as in "12a" or "1.5"; a number too large for 32
    // bits sets ec.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::optional<double> ParseDouble(std::string_view text) {
    text = WithoutPlus(Trim(text));
    double value = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also accepts "inf" and "nan", so finiteness is checked separately.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<float> ParseFloat(std::string_view text) {
    text = WithoutPlus(Trim(text));
    float value = 0.0f;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Blanks are not trimmed here, so " true" gives no value.
std::optional<bool> ParseBool(std::string_view text) {
    auto equalsIgnoringCase = [&](std::string_view word) {
        if (text.size() != word.size()) return false;
        for (std::size_t i = 0; i < word.size(); ++i) {
            const char c =
                text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
            if (c != word[i]) return false;
        }
        return true;
    };
    if (equalsIgnoringCase("true")) return true;
    if (equalsIgnoringCase("false")) return false;
    return std::nullopt;
}

std::optional<glm::vec3> ParseVector3(std::string_view text) {
    std::string bare;
    for (const char c : text)
        if (c != '(' && c != ')') bare += c;
    // The pieces point into bare, which therefore has to live until the loop ends.
    const std::vector<std::string_view> pieces = SplitPieces(bare, ',');
    if (pieces.size() < 3) return std::nullopt;
    glm::vec3 value(0.0f);
    for (int axis = 0; axis < 3; ++axis) {
        const auto number = ParseFloat(pieces[static_cast<std::size_t>(axis)]);
        if (!number) return std::nullopt;
        value[axis] = *number;
    }
    return value;
}

glm::vec4 ParseColor(std::string_view text) {
    glm::vec4 color(0.0f);
    if (!engine::RichText::ParseColor(text, color)) color = glm::vec4(0.0f);
    return color;
}

}  // namespace cells

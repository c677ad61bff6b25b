#pragma once
// Rich-text markup of interface texts: <b>, <i>, <color=#RRGGBB>, <color=#RRGGBBAA>,
// <color=name> and <size=N>, nested. A tag that is unknown, malformed, not closed or closed
// out of order is kept as plain text, so a stray "<" never hides what follows.

#include <glm/vec4.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The look of a stretch of text.
struct TextStyle {
    bool bold = false;
    bool italic = false;
    glm::vec4 color{1, 1, 1, 1};
    float size = 14;
    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

/// A stretch of text in one style; it may hold line breaks.
struct TextRun {
    std::string text;
    TextStyle style;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

class RichText {
public:
    /// Cuts `text` into runs, starting from `base`; adjacent runs of one style are merged.
    static std::vector<TextRun> Parse(std::string_view text, const TextStyle& base);
    /// The whole text as one run (rich text off).
    static std::vector<TextRun> Plain(std::string_view text, const TextStyle& base);
    /// The text the player reads (tags that apply removed).
    static std::string VisibleText(std::string_view text);
    /// "#RRGGBB", "#RRGGBBAA" or a colour name (red, green, blue, white, black, yellow, cyan,
    /// magenta, grey, orange, ...); false for anything else.
    static bool ParseColor(std::string_view value, glm::vec4& color);

    /// Splits runs at line breaks ("\n", "\r\n" or a lone "\r"); an empty text is one empty line.
    static std::vector<std::vector<TextRun>> SplitLines(const std::vector<TextRun>& runs);
    /// An estimate of the width of a text in a style, in the same units as the size: narrow
    /// glyphs for Latin text, square ones for CJK. Good for layout, not for drawing.
    static float EstimateWidth(std::string_view text, const TextStyle& style);
    /// The height of one line of a size (with the usual spacing between lines).
    static float LineHeight(float size) { return size * 1.15f; }
};

}  // namespace engine

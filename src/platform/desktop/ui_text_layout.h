#pragma once
// Places a text's styled runs in its rectangle: wraps at spaces (and between CJK characters,
// which need no spaces) when wrapping is on, breaks long words, aligns each line and the block
// of lines by the text's anchor, and lines up the baselines of runs of different sizes. Works
// in a box whose origin is its top-left corner, y growing downwards, in the units of the run
// sizes. Kept apart from drawing so the placement can be tested without a window.

#include "platform/ui/rich_text.h"
#include "platform/ui/text_anchor.h"

#include <glm/vec2.hpp>

#include <functional>
#include <string>
#include <vector>

namespace engine {

/// A stretch of one style at its place: `position` is the top-left of its glyph box.
struct PlacedRun {
    std::string text;
    TextStyle style;
    glm::vec2 position{0};
    float width = 0;
};

struct TextLayoutInput {
    const std::vector<std::vector<TextRun>>* lines = nullptr;
    glm::vec2 box{0};
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    /// Lines (after the first) whose middle falls below the box are left out.
    bool truncate = true;
    float lineSpacing = 1;
    /// The size of a line with no runs.
    float emptyLineSize = 14;
    /// The part of a glyph box above the baseline, per unit of size.
    float ascentRatio = 0.8f;
    /// The width of a text in a style.
    std::function<float(std::string_view, const TextStyle&)> measure;
};

struct TextLayout {
    std::vector<PlacedRun> runs;
    /// Where a caret after the last character goes (top of its line) and its height.
    glm::vec2 caretPosition{0};
    float caretHeight = 0;
    int lineCount = 0;

    static TextLayout Build(const TextLayoutInput& input);
};

}  // namespace engine

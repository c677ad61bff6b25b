/*
 * Turns the string into styled runs and lines on demand and estimates their size. Runs, Lines and
 * PreferredWidth go through Refresh, which fills the mutable cache, so references handed out
 * earlier show new contents after a later parse.
 */
#include "platform/ui/text.h"

#include <algorithm>

namespace engine {

TextStyle Text::BaseStyle() const {
    const FontStyle style = fontStyle;
    TextStyle base;
    base.bold = style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
    base.italic = style == FontStyle::Italic || style == FontStyle::BoldAndItalic;
    base.color = color;
    base.size = static_cast<float>(fontSize.Get());
    return base;
}

void Text::Refresh() const {
    const TextStyle base = BaseStyle();
    const bool rich = supportRichText;
    // parsed_ forces the first parse, when the inputs may equal the cache's defaults. Line spacing
    // is not compared because only PreferredHeight uses it, outside the cache.
    if (parsed_ && rich == parsedRich_ && base == parsedStyle_ && text.Get() == parsedText_) return;
    parsed_ = true;
    parsedRich_ = rich;
    parsedStyle_ = base;
    parsedText_ = text.Get();
    runs_ = rich ? RichText::Parse(parsedText_, base) : RichText::Plain(parsedText_, base);
    lines_ = RichText::SplitLines(runs_);
    preferredWidth_ = 0;
    for (const auto& line : lines_) {
        float width = 0;
        for (const TextRun& run : line) width += RichText::EstimateWidth(run.text, run.style);
        preferredWidth_ = std::max(preferredWidth_, width);
    }
}

const std::vector<TextRun>& Text::Runs() const {
    Refresh();
    return runs_;
}

const std::vector<std::vector<TextRun>>& Text::Lines() const {
    Refresh();
    return lines_;
}

float Text::PreferredWidth() const {
    Refresh();
    return preferredWidth_;
}

float Text::PreferredHeight() const {
    if (text.Get().empty()) return 0;
    const float base = static_cast<float>(fontSize.Get());
    float height = 0;
    for (const auto& line : Lines()) {
        // An empty line still takes the base size; otherwise the largest run decides, so sizes 14
        // and 20 give a line of size 20.
        float size = line.empty() ? base : 0.0f;
        for (const TextRun& run : line) size = std::max(size, run.style.size);
        height += RichText::LineHeight(size) * lineSpacing.Get();
    }
    return height;
}

}  // namespace engine

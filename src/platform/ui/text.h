#pragma once
// An interface text: the string, its font size and style, alignment and colour. Rich-text tags
// are on by default; Runs() gives the styled stretches a drawer renders.

#include "platform/ui/graphic.h"
#include "platform/ui/layout_field.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/text_anchor.h"

#include <string>
#include <vector>

namespace engine {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text final : public Graphic {
public:
    /// The string shown (with rich-text tags when supportRichText).
    LayoutField<std::string> text;
    LayoutField<int> fontSize{14};
    LayoutField<FontStyle> fontStyle{FontStyle::Normal};
    /// Distance between lines as a factor of the usual one.
    LayoutField<float> lineSpacing{1.0f};
    LayoutField<bool> supportRichText{true};
    /// A font name the front end knows; empty for the default font.
    std::string font;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;

    /// The style of untagged text: font size, style and colour.
    TextStyle BaseStyle() const;
    /// The text cut into styled runs (sizes in canvas units, colours before tint).
    const std::vector<TextRun>& Runs() const;
    /// The runs line by line.
    const std::vector<std::vector<TextRun>>& Lines() const;

    /// The widest line and the height of all lines, estimated (canvas units).
    float PreferredWidth() const override;
    float PreferredHeight() const override;

private:
    /// Parses again when the text, the base style or the rich-text switch changed.
    void Refresh() const;

    mutable bool parsed_ = false;
    mutable std::string parsedText_;
    mutable TextStyle parsedStyle_;
    mutable bool parsedRich_ = true;
    mutable std::vector<TextRun> runs_;
    mutable std::vector<std::vector<TextRun>> lines_;
    mutable float preferredWidth_ = 0;
};

}  // namespace engine

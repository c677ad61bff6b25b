/*
 * Build runs in three stages: it wraps each logical line into VisualLines of measured tokens,
 * drops lines that overflow the box when truncating, then places what remains as PlacedRuns.
 * Tokenize and SplitWord produce the pieces and ContentWidth supplies the width used for
 * alignment. Tokens point at the styles inside the caller's runs, so the input lines must stay
 * alive and unchanged until Build returns.
 */
#include "platform/desktop/ui_text_layout.h"

#include "platform/desktop/glyph_set.h"

#include <algorithm>

namespace engine {
namespace {

// A piece that wrapping never splits: a word, a run of spaces, or one CJK character.
struct Token {
    std::string text;
    const TextStyle* style = nullptr;
    bool space = false;
    float width = 0;
};

// Characters of scripts written without spaces, where a line may break between any two.
bool BreaksAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF);
}

// The leading byte holds the top bits and each following byte six more. For example, U+20AC takes
// the three-byte branch and becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// A token never crosses from one run into the next, because it carries a single style. Tabs come
// out as plain spaces, and neighbouring spaces and tabs join into one token. Widths stay 0 until
// Build measures them.
std::vector<Token> Tokenize(const std::vector<TextRun>& line) {
    std::vector<Token> tokens;
    for (const TextRun& run : line) {
        Token current;
        auto flush = [&] {
            if (!current.text.empty()) tokens.push_back(current);
            current = Token{};
        };
        for (char32_t c : GlyphSet::Decode(run.text)) {
            const bool space = c == U' ' || c == U'\t';
            if (BreaksAnywhere(c)) {
                flush();
                current.style = &run.style;
                AppendUtf8(current.text, c);
                flush();
                continue;
            }
            if (!current.text.empty() && current.space != space) flush();
            current.style = &run.style;
            current.space = space;
            AppendUtf8(current.text, space ? U' ' : c);
        }
        flush();
    }
    return tokens;
}

// Cuts a word wider than the line into pieces that fit (at least one character each).
std::vector<Token> SplitWord(const Token& word, float maxWidth, const TextLayoutInput& input) {
    // With a limit of 25 and characters 10 wide, "abcde" becomes "ab", "cd" and "e". Each try
    // measures the whole piece, not the sum of its characters, so the stored width is the one
    // measured for that exact text.
    std::vector<Token> pieces;
    Token piece{std::string(), word.style, false, 0};
    for (char32_t c : GlyphSet::Decode(word.text)) {
        std::string next = piece.text;
        AppendUtf8(next, c);
        const float width = input.measure(next, *word.style);
        if (!piece.text.empty() && width > maxWidth) {
            pieces.push_back(piece);
            piece.text.clear();
            AppendUtf8(piece.text, c);
            piece.width = input.measure(piece.text, *word.style);
        } else {
            piece.text = std::move(next);
            piece.width = width;
        }
    }
    if (!piece.text.empty()) pieces.push_back(piece);
    return pieces;
}

struct VisualLine {
    std::vector<Token> tokens;
    float size = 0;
};

// Spaces count only once a word follows them, so trailing ones do not shift an aligned line. Word
// 30, space 5, word 20, space 5 gives 55, not 60.
float ContentWidth(const VisualLine& line) {
    float width = 0, pendingSpace = 0;
    for (const Token& t : line.tokens) {
        if (t.space) {
            pendingSpace += t.width;
        } else {
            width += pendingSpace + t.width;
            pendingSpace = 0;
        }
    }
    return width;
}

}  // namespace

TextLayout TextLayout::Build(const TextLayoutInput& input) {
    TextLayout layout;
    if (!input.lines || !input.measure) return layout;
    const float maxWidth = input.box.x;

    std::vector<VisualLine> visual;
    for (const std::vector<TextRun>& logical : *input.lines) {
        VisualLine line;
        // The largest run sets the height of the logical line, and the fallback size applies only
        // when there are no runs. Every visual line wrapped from it keeps that size, even if the
        // largest run lands on another one.
        line.size = input.emptyLineSize;
        bool sized = false;
        for (const TextRun& run : logical) {
            line.size = sized ? std::max(line.size, run.style.size) : run.style.size;
            sized = true;
        }
        const float lineSize = line.size;
        const bool wrapping = input.wrap && maxWidth > 0;
        float width = 0;
        bool continuation = false;  // the line goes on from a wrapped one
        // Ends the current visual line and starts the next. It must reset width and set
        // continuation, since the wrapping tests below read both.
        auto newLine = [&] {
            // The spaces a line was wrapped at are not drawn at its end.
            while (!line.tokens.empty() && line.tokens.back().space) line.tokens.pop_back();
            visual.push_back(std::move(line));
            line = VisualLine{};
            line.size = lineSize;
            width = 0;
            continuation = true;
        };
        for (Token& token : Tokenize(logical)) {
            // A wrapped line does not start with the spaces it was wrapped at.
            if (token.space && continuation && line.tokens.empty()) continue;
            token.width = input.measure(token.text, *token.style);
            // At a limit of 100, a word of 40 after 70 already used makes 110 and moves down. The
            // width > 0 test stops a wide first word from leaving an empty line above it.
            if (wrapping && !token.space && width > 0 && width + token.width > maxWidth) newLine();
            if (wrapping && !token.space && token.width > maxWidth) {
                std::vector<Token> pieces = SplitWord(token, maxWidth, input);
                for (std::size_t i = 0; i < pieces.size(); ++i) {
                    if (i > 0) newLine();
                    width += pieces[i].width;
                    line.tokens.push_back(std::move(pieces[i]));
                }
                continue;
            }
            width += token.width;
            line.tokens.push_back(std::move(token));
        }
        visual.push_back(std::move(line));
    }

    const float alignX = AlignmentOnAxis(input.alignment, 0);
    const float alignY = AlignmentOnAxis(input.alignment, 1);
    float total = 0;
    std::vector<float> heights;
    for (const VisualLine& line : visual) {
        heights.push_back(RichText::LineHeight(line.size) * input.lineSpacing);
        total += heights.back();
    }
    // With a box 50 high and lines of 20, the middles lie at 10, 30, 50 and 70, so three lines
    // stay and total 60.
    if (input.truncate && input.box.y > 0) {
        // Keep the lines whose middle is inside the box (the first one always).
        float used = 0;
        std::size_t keep = 0;
        for (std::size_t i = 0; i < visual.size(); ++i) {
            if (i > 0 && used + heights[i] * 0.5f > input.box.y) break;
            used += heights[i];
            keep = i + 1;
        }
        visual.resize(keep);
        heights.resize(keep);
        total = used;
    }

    float top = (input.box.y - total) * alignY;
    for (std::size_t i = 0; i < visual.size(); ++i) {
        const VisualLine& line = visual[i];
        const float height = heights[i];
        // The font box is centred in the line height. Height 24, size 20 and ratio 0.8 put the
        // baseline 2 + 16 = 18 below top, and a run of size 10 then starts at 18 - 8 = 10.
        const float baseline = top + (height - line.size) * 0.5f + line.size * input.ascentRatio;
        float x = (maxWidth - ContentWidth(line)) * alignX;
        // Points into layout.runs, which may reallocate on push_back, so it is taken again after
        // each push.
        PlacedRun* open = nullptr;
        for (const Token& token : line.tokens) {
            const glm::vec2 position(x, baseline - token.style->size * input.ascentRatio);
            // Runs of one style next to each other are drawn as one piece.
            if (open && open->style == *token.style) {
                open->text += token.text;
                open->width += token.width;
            } else {
                layout.runs.push_back({token.text, *token.style, position, token.width});
                open = &layout.runs.back();
            }
            x += token.width;
        }
        // Overwritten for each line, so the last kept line wins. Here x includes trailing spaces,
        // so the caret follows spaces just typed.
        layout.caretPosition = {x, top + (height - line.size) * 0.5f};
        layout.caretHeight = line.size;
        top += height;
    }
    layout.lineCount = static_cast<int>(visual.size());
    return layout;
}

}  // namespace engine

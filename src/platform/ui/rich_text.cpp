/*
 * Turns marked-up text into runs of one style each. Tokenize cuts out the recognised tags,
 * MatchTags pairs them, and Parse walks the tokens with a stack of styles, writing unpaired tags
 * back as text. Tokens are views into the source text, which has to outlive them; the runs own
 * copies. SplitLines and EstimateWidth then serve layout, the latter from fixed width factors
 * without a font.
 */
#include "platform/ui/rich_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <optional>

namespace engine {
namespace {

enum class TagName { Bold, Italic, Color, Size };

struct Token {
    enum Kind { Plain, Open, Close } kind = Plain;
    std::string_view raw;  // the text, or the whole tag with its brackets
    TagName name = TagName::Bold;
    glm::vec4 color{1};
    float size = 0;
    // Set on both halves of a pair by MatchTags; a tag that keeps false is printed as it was
    // written.
    bool matched = false;
};

struct NamedColor {
    std::string_view name;
    std::uint32_t rgb;
};

// Names must be lower case, because ParseColor lowers its input before comparing. Keep the count
// equal to the number of entries: too small does not compile, and too large adds nameless ones.
constexpr std::array<NamedColor, 23> kNamedColors{{
    {"aqua", 0x00ffff},    {"black", 0x000000},    {"blue", 0x0000ff},      {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},    {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff},   {"green", 0x008000},
    {"grey", 0x808080},    {"gray", 0x808080},     {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},
    {"magenta", 0xff00ff}, {"maroon", 0x800000},   {"navy", 0x000080},      {"olive", 0x808000},
    {"orange", 0xffa500},  {"purple", 0x800080},   {"red", 0xff0000},       {"silver", 0xc0c0c0},
    {"teal", 0x008080},    {"white", 0xffffff},    {"yellow", 0xffff00},
}};

std::string Lower(std::string_view s) {
    std::string out(s);
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // UTF-8 bytes have where char is signed.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

std::string_view Unquote(std::string_view v) {
    // The length test keeps a lone quote from serving as both its opening and closing mark.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<float> ParseSize(std::string_view v) {
    float value = 0;
    const auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), value);
    // The whole value must be a number, so "12px" fails because parsing stops before the end.
    // Writing the test as !(value > 0) rejects NaN along with 0 and negatives.
    if (error != std::errc() || end != v.data() + v.size() || !(value > 0)) return std::nullopt;
    return value;
}

// Reads the inside of "<...>" as a tag we know; nothing when it is not one.
std::optional<Token> ReadTag(std::string_view inside) {
    Token token;
    if (!inside.empty() && inside.front() == '/') {
        token.kind = Token::Close;
        inside.remove_prefix(1);
    } else {
        token.kind = Token::Open;
    }
    const auto eq = inside.find('=');
    // Without '=' the position is npos and substr takes everything. The name is lowered, so "<B>"
    // works, but spaces are not trimmed.
    const std::string name = Lower(inside.substr(0, eq));
    const std::string_view value =
        eq == std::string_view::npos ? std::string_view{} : Unquote(inside.substr(eq + 1));
    const bool hasValue = eq != std::string_view::npos;
    if (name == "b" || name == "i") {
        if (hasValue) return std::nullopt;
        token.name = name == "b" ? TagName::Bold : TagName::Italic;
    } else if (name == "color") {
        token.name = TagName::Color;
        if (token.kind == Token::Open && (!hasValue || !RichText::ParseColor(value, token.color)))
            return std::nullopt;
        // A closing tag carries no value: "</color>" is a tag, "</color=red>" stays text.
        if (token.kind == Token::Close && hasValue) return std::nullopt;
    } else if (name == "size") {
        token.name = TagName::Size;
        if (token.kind == Token::Open) {
            const auto size = hasValue ? ParseSize(value) : std::nullopt;
            if (!size) return std::nullopt;
            token.size = *size;
        } else if (hasValue) {
            return std::nullopt;
        }
    } else {
        return std::nullopt;
    }
    return token;
}

std::vector<Token> Tokenize(std::string_view text) {
    std::vector<Token> tokens;
    std::size_t plainStart = 0;
    auto flushPlain = [&](std::size_t end) {
        // The length test avoids empty tokens between adjacent tags.
        if (end > plainStart) tokens.push_back({Token::Plain, text.substr(plainStart, end - plainStart)});
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '<') continue;
        const std::size_t close = text.find('>', i + 1);
        // With no '>' left, no further tag can be complete, so the rest becomes plain text.
        if (close == std::string_view::npos) break;
        std::optional<Token> tag = ReadTag(text.substr(i + 1, close - i - 1));
        // Moves on by one character instead of past the '>', because a real tag may start inside.
        // In "a < b <b>c</b>" the first '<' reads " b <b" and fails, then the second one reads
        // "b".
        if (!tag) continue;
        flushPlain(i);
        tag->raw = text.substr(i, close - i + 1);
        tokens.push_back(*tag);
        plainStart = close + 1;
        i = close;
    }
    flushPlain(text.size());
    return tokens;
}

// A closing tag counts only when it closes the innermost open tag of its name.
void MatchTags(std::vector<Token>& tokens) {
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        Token& t = tokens[i];
        if (t.kind == Token::Open) {
            // Only the top of this stack can be closed. In "<b><i>x</b></i>" the "</b>" meets the
            // open i and is passed over, then "</i>" matches; the two b tags stay as text, and the
            // "</b>" comes out italic.
            open.push_back(i);
        } else if (t.kind == Token::Close && !open.empty() && tokens[open.back()].name == t.name) {
            t.matched = tokens[open.back()].matched = true;
            open.pop_back();
        }
    }
}

void Append(std::vector<TextRun>& runs, std::string_view text, const TextStyle& style) {
    if (text.empty()) return;
    // Merging here also joins an unpaired tag with the text around it, so a stray tag does not
    // split a run.
    if (!runs.empty() && runs.back().style == style)
        runs.back().text += text;
    else
        runs.push_back({std::string(text), style});
}

// Decodes one UTF-8 code point at `i` and advances past it (a broken byte counts as one).
std::uint32_t NextCodePoint(std::string_view s, std::size_t& i) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte tells how many continuation bytes follow; ASCII and a stray continuation byte
    // have none and stand for themselves. The caller must pass i below s.size().
    int extra = c >= 0xf0 ? 3 : c >= 0xe0 ? 2 : c >= 0xc0 ? 1 : 0;
    std::uint32_t cp = extra == 3 ? c & 0x07u : extra == 2 ? c & 0x0fu : extra == 1 ? c & 0x1fu : c;
    ++i;
    for (; extra > 0 && i < s.size(); --extra, ++i) {
        const auto next = static_cast<unsigned char>(s[i]);
        // Stops without consuming the byte, so it is decoded as the start of the next code point.
        if ((next & 0xc0) != 0x80) break;
        // Each continuation byte adds six bits: C3 A9 starts with 3 and gives (3 << 6) | 0x29 =
        // 0xE9.
        cp = (cp << 6) | (next & 0x3fu);
    }
    return cp;
}

// Returns the width as a fraction of the text size.
float GlyphWidth(std::uint32_t cp) {
    if (cp == ' ') return 0.28f;
    if (cp < 0x80) {
        const char c = static_cast<char>(cp);
        if (std::string_view(".,:;!|'il`").find(c) != std::string_view::npos) return 0.3f;
        if (c >= 'A' && c <= 'Z') return 0.65f;
        if (c >= '0' && c <= '9') return 0.56f;
        if (c == 'm' || c == 'w' || c == 'M' || c == 'W') return 0.82f;
        return 0.52f;
    }
    const bool wide = (cp >= 0x1100 && cp <= 0x11ff) || (cp >= 0x2e80 && cp <= 0xa4cf) ||
                      (cp >= 0xac00 && cp <= 0xd7a3) || (cp >= 0xf900 && cp <= 0xfaff) ||
                      (cp >= 0xff00 && cp <= 0xff60) || (cp >= 0x20000 && cp <= 0x3fffd);
    return wide ? 1.0f : 0.58f;
}

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view text, const TextStyle& base) {
    std::vector<Token> tokens = Tokenize(text);
    MatchTags(tokens);
    std::vector<TextRun> runs;
    std::vector<TextStyle> styles{base};
    for (const Token& t : tokens) {
        if (t.kind == Token::Plain || !t.matched) {
            Append(runs, t.raw, styles.back());
        } else if (t.kind == Token::Close) {
            // Matched tags are properly nested, so this removes the style pushed by its own
            // opening tag and never the base.
            styles.pop_back();
        } else {
            // Starts from the enclosing style, so nested tags add up, while an inner colour or
            // size replaces the outer one until it closes.
            TextStyle style = styles.back();
            switch (t.name) {
                case TagName::Bold:
                    style.bold = true;
                    break;
                case TagName::Italic:
                    style.italic = true;
                    break;
                case TagName::Color:
                    style.color = t.color;
                    break;
                case TagName::Size:
                    style.size = t.size;
                    break;
            }
            styles.push_back(style);
        }
    }
    return runs;
}

std::vector<TextRun> RichText::Plain(std::string_view text, const TextStyle& base) {
    std::vector<TextRun> runs;
    Append(runs, text, base);
    return runs;
}

std::string RichText::VisibleText(std::string_view text) {
    std::string out;
    // The style passed in does not affect the text, since the pieces are joined again.
    for (const TextRun& run : Parse(text, TextStyle{})) out += run.text;
    return out;
}

bool RichText::ParseColor(std::string_view value, glm::vec4& color) {
    if (!value.empty() && value.front() == '#') {
        const std::string_view hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return false;
        // Alpha starts at 1 and stays there for the six-digit form. "#FF8000" gives 1, 128 / 255
        // (about 0.5), 0 and 1.
        float channels[4] = {1, 1, 1, 1};
        for (std::size_t c = 0; c < hex.size() / 2; ++c) {
            const int hi = HexDigit(hex[2 * c]), lo = HexDigit(hex[2 * c + 1]);
            // Digits are collected in a local array, so a bad one leaves the caller's colour
            // unchanged.
            if (hi < 0 || lo < 0) return false;
            channels[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        color = {channels[0], channels[1], channels[2], channels[3]};
        return true;
    }
    const std::string name = Lower(value);
    for (const NamedColor& named : kNamedColors)
        if (named.name == name) {
            color = {static_cast<float>((named.rgb >> 16) & 0xff) / 255.0f,
                     static_cast<float>((named.rgb >> 8) & 0xff) / 255.0f,
                     static_cast<float>(named.rgb & 0xff) / 255.0f, 1.0f};
            return true;
        }
    return false;
}

std::vector<std::vector<TextRun>> RichText::SplitLines(const std::vector<TextRun>& runs) {
    // Starting with one line means that empty input still yields one, and a break at the very end
    // adds an empty line after it.
    std::vector<std::vector<TextRun>> lines(1);
    for (const TextRun& run : runs) {
        const std::string& s = run.text;
        std::size_t start = 0;
        // Runs one step past the last character so that the text after the last break is flushed
        // too.
        for (std::size_t i = 0; i <= s.size(); ++i) {
            const bool end = i == s.size();
            if (!end && s[i] != '\n' && s[i] != '\r') continue;
            if (i > start) Append(lines.back(), std::string_view(s).substr(start, i - start), run.style);
            if (end) break;
            // Takes "\r\n" as one break: in "a\r\nb" the '\r' at 1 moves i to 2, and the next line
            // starts at 3.
            if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') ++i;
            lines.emplace_back();
            start = i + 1;
        }
    }
    return lines;
}

float RichText::EstimateWidth(std::string_view text, const TextStyle& style) {
    float width = 0;
    // NextCodePoint advances i by at least one byte, which ends the loop even on broken UTF-8.
    for (std::size_t i = 0; i < text.size();) width += GlyphWidth(NextCodePoint(text, i));
    // "Hi" at size 14 is (0.65 + 0.3) * 14 = 13.3, and bold widens it by 6 percent to about 14.1.
    return width * style.size * (style.bold ? 1.06f : 1.0f);
}

}  // namespace engine

/*
 * Picks a look from a sprite's name alone. The name is cut into lower-case words, which are tested
 * against the disc, icon and panel tables in that order, and the first table with a match decides.
 * A name that no table knows gets a rounded shape with an initial as its glyph. No state is kept
 * between calls, so the same name gives the same look.
 */
#include "platform/desktop/sprite_look.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

namespace engine {
namespace {

// Both views point at string literals, so a table of these can be constexpr and its glyphs stay
// valid for the whole run.
struct Keyword {
    std::string_view word;
    std::string_view glyph;
};

// Icons by a word of their name, first match wins.
constexpr std::array kIconWords = {
    Keyword{"close", "\u2715"},    Keyword{"cross", "\u2715"},    Keyword{"exit", "\u2715"},
    Keyword{"cancel", "\u2715"},   Keyword{"setting", "\u2699"},  Keyword{"gear", "\u2699"},
    Keyword{"option", "\u2699"},   Keyword{"coin", "$"},          Keyword{"cash", "$"},
    Keyword{"money", "$"},         Keyword{"currency", "$"},      Keyword{"dollar", "$"},
    Keyword{"price", "$"},         Keyword{"check", "\u2713"},    Keyword{"tick", "\u2713"},
    Keyword{"confirm", "\u2713"},  Keyword{"accept", "\u2713"},   Keyword{"star", "\u2605"},
    Keyword{"level", "\u2605"},    Keyword{"music", "\u266A"},    Keyword{"sound", "\u266A"},
    Keyword{"sfx", "\u266A"},      Keyword{"audio", "\u266A"},    Keyword{"home", "\u2302"},
    Keyword{"play", "\u25B6"},     Keyword{"video", "\u25B6"},    Keyword{"next", "\u25B6"},
    Keyword{"back", "\u25C0"},     Keyword{"prev", "\u25C0"},     Keyword{"menu", "\u2630"},
    Keyword{"list", "\u2630"},     Keyword{"info", "i"},          Keyword{"help", "?"},
    Keyword{"heart", "\u2665"},    Keyword{"rate", "\u2665"},     Keyword{"hand", "\u261B"},
    Keyword{"tap", "\u261B"},      Keyword{"box", "\u25A3"},      Keyword{"carton", "\u25A3"},
    Keyword{"delivery", "\u25A3"}, Keyword{"sun", "\u2600"},      Keyword{"day", "\u2600"},
    Keyword{"moon", "\u263E"},     Keyword{"night", "\u263E"},    Keyword{"user", "\u263A"},
    Keyword{"profile", "\u263A"},  Keyword{"customer", "\u263A"}, Keyword{"edit", "\u270E"},
    Keyword{"pencil", "\u270E"},   Keyword{"trash", "\u2717"},    Keyword{"bin", "\u2717"},
    Keyword{"delete", "\u2717"},   Keyword{"plus", "+"},          Keyword{"add", "+"},
    Keyword{"minus", "\u2212"},    Keyword{"lock", "\u2297"},     Keyword{"shop", "\u25A4"},
    Keyword{"store", "\u25A4"},    Keyword{"cart", "\u25A4"},
};

// Names of backgrounds and controls: drawn as shapes with no glyph.
constexpr std::array<std::string_view, 7> kDiscWords = {"knob", "circle",   "round", "dot",
                                                        "ring", "joystick", "handle"};
// Tested after the icon words, so "btn_close" still gets its cross although "btn" stands here.
constexpr std::array<std::string_view, 18> kPanelWords = {
    "ui",  "sprite", "background", "panel", "frame", "button", "btn",  "input", "field",
    "bar", "fill",   "slider",     "bg",    "rect",  "square", "base", "pad",   "window"};

// The words of a name: cut at anything not a letter or digit, at a lower-to-upper change and
// at the end of a capital run ("UISprite" is "ui" and "sprite"), lower-cased.
std::vector<std::string> Words(std::string_view name) {
    std::vector<std::string> words;
    std::string word;
    // The casts to unsigned char matter: the ctype functions are undefined for negative values,
    // which a plain char can hold in a UTF-8 name.
    auto isUpper = [](char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; };
    auto isLower = [](char c) { return std::islower(static_cast<unsigned char>(c)) != 0; };
    auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            if (!word.empty()) words.push_back(std::move(word));
            word.clear();
            continue;
        }
        // A non-empty word means the previous character was a letter or digit of this name, so
        // reading name[i - 1] is in range.
        if (!word.empty()) {
            const char previous = name[i - 1];
            const bool next = i + 1 < name.size() && isLower(name[i + 1]);
            // The digit test cuts both ways: "level2" gives "level" and "2", and "2x" gives "2"
            // and "x".
            if ((isUpper(c) && isLower(previous)) || (isUpper(c) && isUpper(previous) && next) ||
                (isDigit(c) != isDigit(previous))) {
                words.push_back(std::move(word));
                word.clear();
            }
        }
        word += char(std::tolower(static_cast<unsigned char>(c)));
    }
    // The last word has no separator after it to push it.
    if (!word.empty()) words.push_back(std::move(word));
    return words;
}

// A word of the name is the keyword or its plural.
bool Names(const std::vector<std::string>& words, std::string_view keyword) {
    return std::any_of(words.begin(), words.end(), [keyword](const std::string& w) {
        // Whole words are compared, so "settings" matches "setting" (8 = 7 + 1 letters, ending in
        // s), but "checkout" does not match "check" and "boxes" does not match "box".
        return w == keyword || (w.size() == keyword.size() + 1 && w.back() == 's' && w.starts_with(keyword));
    });
}

}  // namespace

SpriteLook SpriteLook::Of(std::string_view spriteName) {
    SpriteLook look;
    // The one path that keeps the plain rectangle. A name of separators alone has no words and
    // ends up rounded without a glyph.
    if (spriteName.empty()) return look;
    const std::vector<std::string> words = Words(spriteName);
    // Disc words win over icon words: "music_knob" is a bare disc, with no note on it.
    for (std::string_view word : kDiscWords)
        if (Names(words, word)) {
            look.shape = SpriteShape::Disc;
            return look;
        }
    look.shape = SpriteShape::Rounded;
    // The order of the table counts, not the order of words in the name: "back_close" shows the
    // cross because "close" is listed before "back".
    for (const Keyword& keyword : kIconWords)
        if (Names(words, keyword.word)) {
            look.glyph = keyword.glyph;
            return look;
        }
    // A panel word only holds back the initial, since the shape is already rounded.
    for (std::string_view word : kPanelWords)
        if (Names(words, word)) return look;
    // Any other icon shows the first letter or digit of its name.
    for (const std::string& word : words)
        if (word != "icon" && word != "ico" && word != "img" && word != "image") {
            // Words() stores no empty word, so front() is valid. "icon_bread" skips "icon" and
            // shows "B"; "icon" alone keeps an empty glyph.
            look.glyph = std::string(1, char(std::toupper(static_cast<unsigned char>(word.front()))));
            break;
        }
    return look;
}

std::string SpriteLook::AllGlyphs() {
    std::string glyphs;
    // Glyphs shared by several keywords are repeated in the result.
    for (const Keyword& keyword : kIconWords) glyphs += keyword.glyph;
    return glyphs;
}

}  // namespace engine

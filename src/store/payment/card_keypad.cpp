/*
 * Edits and parses the typed card amount as plain text and keeps no state, so the caller holds the
 * text between keys.
 */
#include "store/payment/card_keypad.h"

#include <algorithm>
#include <charconv>

namespace card_keypad {

std::string Press(std::string text, std::string_view key) {
    if (key == "x") {
        if (text.empty()) return text;
        // "0" and "0." clear completely.
        const bool zeroStart = text.front() == '0' && text.size() <= 2;
        // zeroStart is read before this, since popping "0" leaves no front character.
        text.pop_back();
        if (zeroStart) text.clear();
        return text;
    }
    // A lone "0" takes only ".", so "05" cannot arise.
    if (text == "0") {
        if (key == ".") text = "0.";
    } else {
        text += key;
        // At most one correction: a second "." close behind, a third decimal, or too long.
        const std::size_t n = text.size();
        // n already counts the new key: "1.5" plus "." has its earlier point at n - 3, so the new
        // one goes.
        const bool nearDot = key == "." && ((n >= 2 && text[n - 2] == '.') || (n >= 3 && text[n - 3] == '.'));
        // "1.25" plus "5" gives n = 5 with the point at n - 4, so the third decimal goes.
        const bool thirdDecimal = text.find('.') != std::string::npos && n >= 5 && text[n - 4] == '.';
        if (nearDot || thirdDecimal || n > 8) text.pop_back();
    }
    if (!text.empty() && text.front() == '.') text.insert(text.begin(), '0');
    return text;
}

std::optional<double> Read(std::string_view text) {
    if (text.empty()) return std::nullopt;
    if (std::count(text.begin(), text.end(), '.') > 1) return std::nullopt;
    if (!std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || c == '.'; }))
        return std::nullopt;
    if (text == ".") return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Text left unparsed or a number out of range is no amount.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace card_keypad

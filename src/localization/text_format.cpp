/*
 * Fills numbered placeholders in a pattern with formatted arguments. Format finds each brace pair
 * and hands the argument and its format to FormatOne, which returns nothing when the two do not
 * fit, and then the brace stays as literal text. Fixed-decimal output goes through FixedOf, which
 * rounds the number's shortest decimal text digit by digit instead of doing arithmetic on the
 * binary value. That is why floats and doubles keep their own types all the way down.
 */
#include "localization/text_format.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <system_error>
#include <vector>

namespace {

// The shortest fixed-notation text of a number (no exponent): the digits the player expects.
template <class T>
std::string ShortestFixed(T value) {
    // Large enough for any finite double: the biggest has 309 integer digits and the smallest need
    // a little over 320 decimals.
    char buffer[512];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (error != std::errc()) return "0";
    return std::string(buffer, end);
}

// Rounds a non-negative fixed text to `decimals` (half away from zero) and pads it.
std::string RoundDigits(std::string text, int decimals, int minIntegerDigits) {
    const auto point = text.find('.');
    std::string integer = text.substr(0, point);
    std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
    if (static_cast<int>(fraction.size()) > decimals) {
        // The first dropped digit alone settles the rounding, as 5 or more there means at least
        // half a unit.
        const bool up = fraction[decimals] >= '5';
        fraction.resize(decimals);
        if (up) {
            // The carry runs over integer and fraction as one digit string. For "9.996" at two
            // decimals, "999" becomes "000", a 1 goes in front to make "1000", and splitting off
            // the last two digits gives "10.00".
            std::string digits = integer + fraction;
            int i = static_cast<int>(digits.size()) - 1;
            for (; i >= 0; --i) {
                if (digits[i] == '9') {
                    digits[i] = '0';
                } else {
                    ++digits[i];
                    break;
                }
            }
            if (i < 0) digits.insert(digits.begin(), '1');
            integer = digits.substr(0, digits.size() - decimals);
            fraction = digits.substr(digits.size() - decimals);
        }
    }
    fraction.resize(decimals, '0');
    // Leading zeros go first so that the padding counts real digits: "5" with a minimum of 2
    // becomes "05".
    const std::size_t firstDigit = integer.find_first_not_of('0');
    integer = firstDigit == std::string::npos ? std::string(1, '0') : integer.substr(firstDigit);
    if (static_cast<int>(integer.size()) < minIntegerDigits) integer.insert(0, minIntegerDigits - integer.size(), '0');
    // A minimum of 0 comes from patterns such as ".00", where 0.5 shows as ".50".
    if (minIntegerDigits == 0 && integer == "0" && decimals > 0) integer.clear();
    return decimals > 0 ? integer + "." + fraction : integer;
}

template <class T>
std::string FixedOf(T value, int decimals, int minIntegerDigits) {
    // Non-finite values have no digits to round, so they return before the digit code and ignore
    // the padding.
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
    std::string text = RoundDigits(ShortestFixed(std::fabs(value)), decimals, minIntegerDigits);
    // A value that rounds to zero shows without a sign.
    const bool zero = text.find_first_not_of("0.") == std::string::npos;
    // The sign is added after rounding: at two decimals -0.004 gives "0.00" and -0.005 gives
    // "-0.01".
    return value < 0 && !zero ? "-" + text : text;
}

// A custom format of zeros: "0", "00", "0.00", "00.0" -> (integer digits, decimals).
std::optional<std::pair<int, int>> ZeroPattern(std::string_view format) {
    if (format.empty()) return std::nullopt;
    const auto point = format.find('.');
    const std::string_view integer = format.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? "" : format.substr(point + 1);
    if (integer.find_first_not_of('0') != std::string_view::npos) return std::nullopt;
    if (fraction.find_first_not_of('0') != std::string_view::npos) return std::nullopt;
    // "0." and "." are refused, while ".00" passes as no integer digits and two decimals.
    if (point != std::string_view::npos && fraction.empty()) return std::nullopt;
    return std::pair{static_cast<int>(integer.size()), static_cast<int>(fraction.size())};
}

std::optional<int> Digits(std::string_view text) {
    // A bare format letter counts as 0, so "D" pads nothing; callers wanting another default must
    // check for it themselves.
    if (text.empty()) return 0;
    int n = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    // from_chars reads a minus sign too: "F-2" is no count of decimals.
    if (error != std::errc() || end != text.data() + text.size() || n < 0 || n > 99) return std::nullopt;
    return n;
}

// The text of one argument under a format; nullopt when the format does not apply to it.
std::optional<std::string> FormatOne(const FormatArg& arg, std::string_view format) {
    if (const auto* text = std::get_if<std::string>(&arg)) {
        if (format.empty()) return *text;
        return std::nullopt;
    }
    const bool integral = std::holds_alternative<long long>(arg);
    const double number = std::visit(
        [](const auto& v) -> double {
            // Texts have returned by now; this branch is here because visit must compile for every
            // alternative.
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
                return 0;
            else
                return static_cast<double>(v);
        },
        arg);
    // A float must not be widened first: 2.675f as a double is about 2.67499995 and would show as
    // 2.67 instead of 2.68.
    auto fixed = [&](int decimals, int integerDigits) {
        if (const auto* f = std::get_if<float>(&arg)) return TextFormat::Fixed(*f, decimals, integerDigits);
        return TextFormat::Fixed(number, decimals, integerDigits);
    };
    if (format.empty()) {
        if (integral) return std::to_string(std::get<long long>(arg));
        // Without a format the shortest round-trip text is used, which may carry an exponent: 1e20
        // gives "1e+20".
        char buffer[64];
        std::to_chars_result r = std::holds_alternative<float>(arg)
                                     ? std::to_chars(buffer, buffer + sizeof buffer, std::get<float>(arg))
                                     : std::to_chars(buffer, buffer + sizeof buffer, number);
        return std::string(buffer, r.ptr);
    }
    if (format[0] == 'D' || format[0] == 'd') {
        const auto digits = Digits(format.substr(1));
        if (!integral || !digits) return std::nullopt;
        const long long v = std::get<long long>(arg);
        // The magnitude in unsigned arithmetic: the lowest long long has no positive counterpart.
        const unsigned long long magnitude =
            v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
        std::string text = std::to_string(magnitude);
        // The width counts digits only, with the sign added afterwards: -5 under "D2" gives "-05".
        if (static_cast<int>(text.size()) < *digits) text.insert(0, *digits - text.size(), '0');
        return v < 0 ? "-" + text : text;
    }
    if (format[0] == 'F' || format[0] == 'f' || format[0] == 'N' || format[0] == 'n') {
        const auto digits = Digits(format.substr(1));
        if (!digits) return std::nullopt;
        // Digits reports 0 for a bare letter, so the length check supplies the default of two
        // decimals.
        return fixed(format.size() == 1 ? 2 : *digits, 1);
    }
    if (const auto pattern = ZeroPattern(format)) return fixed(pattern->second, pattern->first);
    return std::nullopt;
}

}  // namespace

std::string TextFormat::Fixed(double value, int decimals, int minIntegerDigits) {
    return FixedOf(value, decimals, minIntegerDigits);
}

std::string TextFormat::Fixed(float value, int decimals, int minIntegerDigits) {
    return FixedOf(value, decimals, minIntegerDigits);
}

std::string TextFormat::Format(std::string_view pattern, std::initializer_list<FormatArg> args) {
    const std::vector<FormatArg> list(args);
    std::string out;
    out.reserve(pattern.size() + 16);
    std::size_t i = 0;
    while (i < pattern.size()) {
        const std::size_t open = pattern.find('{', i);
        if (open == std::string_view::npos) {
            out.append(pattern.substr(i));
            break;
        }
        out.append(pattern.substr(i, open - i));
        const std::size_t close = pattern.find('}', open + 1);
        if (close == std::string_view::npos) {
            out.append(pattern.substr(open));
            break;
        }
        const std::string_view inside = pattern.substr(open + 1, close - open - 1);
        const std::size_t colon = inside.find(':');
        const std::string_view indexText = inside.substr(0, colon);
        const std::string_view format = colon == std::string_view::npos ? "" : inside.substr(colon + 1);
        std::size_t index = 0;
        auto [end, error] = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
        std::optional<std::string> text;
        // The whole index text has to parse, so "{0 }" or "{x}" stays literal, as does an index
        // beyond the arguments.
        if (!indexText.empty() && error == std::errc() && end == indexText.data() + indexText.size() &&
            index < list.size())
            text = FormatOne(list[index], format);
        if (text) {
            // Scanning resumes after the closing brace, so braces inside an argument's text are
            // never expanded.
            out += *text;
            i = close + 1;
        } else {
            // Not a placeholder we know: keep the brace and go on after it.
            out += '{';
            // Only the one brace is passed over, so a placeholder nested after it still works:
            // "{{0}}" with 5 gives "{5}".
            i = open + 1;
        }
    }
    return out;
}

#pragma once
// Composite text formats as the game's texts use them: "{0}", "{0:00}", "{0:0.00}", "{0:D2}",
// with literal text around ("$ {0:0.00}", "Day {0:D2}"). A placeholder that is not one of these
// (another index, an unknown format, a lone brace) is left in the text as it stands, so authored
// texts with braces are safe. Decimals round half away from zero on the number as it is shown
// (2.675 shows as 2.68).

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

/// One argument of a format: an integer, a single- or double-precision number or a text.
using FormatArg = std::variant<long long, float, double, std::string>;

class TextFormat {
public:
    static std::string Format(std::string_view pattern, std::initializer_list<FormatArg> args);

    template <class... Args>
    static std::string Of(std::string_view pattern, const Args&... args) {
        return Format(pattern, {ToArg(args)...});
    }

    /// A number with a fixed count of decimals and at least `minIntegerDigits` digits before
    /// the point, rounded half away from zero.
    static std::string Fixed(double value, int decimals, int minIntegerDigits = 1);
    static std::string Fixed(float value, int decimals, int minIntegerDigits = 1);

private:
    static FormatArg ToArg(int v) { return static_cast<long long>(v); }
    static FormatArg ToArg(long v) { return static_cast<long long>(v); }
    static FormatArg ToArg(long long v) { return v; }
    static FormatArg ToArg(float v) { return v; }
    static FormatArg ToArg(double v) { return v; }
    static FormatArg ToArg(std::string_view v) { return std::string(v); }
    static FormatArg ToArg(const std::string& v) { return v; }
    static FormatArg ToArg(const char* v) { return std::string(v); }
};

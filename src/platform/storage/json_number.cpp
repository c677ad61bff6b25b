#include "platform/storage/json_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace engine {
namespace {

// Doubles at or beyond this magnitude round to infinity as floats: FLT_MAX plus half its ulp.
constexpr double kFloatOverflow = 0x1.ffffffp127;

// Shortest round-trip text as std::to_chars gives it (fixed or scientific, whichever is shorter).
std::string_view ShortestDigits(float value, char (&buffer)[64]) {
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer));
}

}  // namespace

std::string ShortestFloatText(float value) {
    char buffer[kShortestFloatTextRoom];
    return std::string(buffer, WriteShortestFloatText(value, buffer));
}

char* WriteShortestFloatText(float value, char* out) {
    // The longest shortest text is 15 characters ("-1.17549435e-38"), so this never runs out.
    char* const end = std::to_chars(out, out + kShortestFloatTextRoom - 2, value).ptr;
    if (std::isfinite(value) && std::find_if(out, end, [](char c) { return c == '.' || c == 'e'; }) == end) {
        *end = '.';
        end[1] = '0';
        return end + 2;
    }
    return end;
}

double FloatToShortestDouble(float value) {
    if (!std::isfinite(value)) return static_cast<double>(value);
    char buffer[64];
    const std::string_view digits = ShortestDigits(value, buffer);
    // from_chars for double is exact (correctly rounded), like strtod, without the locale.
    double number = 0.0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

bool FloatOfShortestDouble(double number, float& out) {
    float value = 0.0f;
    if (!FloatFromJsonDouble(number, value) || FloatToShortestDouble(value) != number) return false;
    out = value;
    return true;
}

bool FloatFromJsonDouble(double number, float& out) {
    if (!std::isfinite(number) || std::fabs(number) >= kFloatOverflow) return false;
    float value = static_cast<float>(number);
    const double rounded = static_cast<double>(value);
    if (rounded != number) {
        // Text -> double -> float rounds twice; when the double sits exactly halfway between two
        // floats, ties-to-even may pick the neighbour of the float the text was written for.
        const float other = std::nextafter(value, number > rounded ? std::numeric_limits<float>::infinity()
                                                                   : -std::numeric_limits<float>::infinity());
        if (std::isfinite(other) && static_cast<double>(other) - number == number - rounded &&
            FloatToShortestDouble(value) != number && FloatToShortestDouble(other) == number) {
            value = other;
        }
    }
    out = value;
    return true;
}

}  // namespace engine

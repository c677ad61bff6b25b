#pragma once
// Text of single-precision numbers in JSON: the shortest decimal that reads back to the same float.

#include <cstddef>
#include <string>

namespace engine {

/// The shortest decimal text that reads back (with strtof) to exactly `value`, always with a
/// decimal point or an exponent: 0.1f -> "0.1", 20.0f -> "20.0", 1e-8f -> "1e-08".
/// Non-finite values give "nan", "inf" or "-inf" (the JSON writer stores them as null instead).
std::string ShortestFloatText(float value);

/// Room enough for any text of ShortestFloatText.
inline constexpr std::size_t kShortestFloatTextRoom = 64;

/// Writes ShortestFloatText(value) at `out`, which has room for kShortestFloatTextRoom characters,
/// and returns the end of the text (the JSON writer's way, with no string of its own).
char* WriteShortestFloatText(float value, char* out);

/// The double that the shortest text of `value` parses to (0.1f -> 0.1). Storing this double in
/// a JSON tree makes the JSON writer print the float's shortest text. Non-finite values are kept.
double FloatToShortestDouble(float value);

/// Converts a JSON number to a float. Returns false (leaving `out` alone) when the number is not
/// finite or beyond the float range. A number lying exactly halfway between two floats goes to the
/// one whose shortest text it is, so every text the writer produces reads back to its own float.
bool FloatFromJsonDouble(double number, float& out);

/// True when `number` is exactly the double FloatToShortestDouble gives for some finite float,
/// which then goes to `out` (left alone otherwise). The JSON writer prints such numbers as floats.
bool FloatOfShortestDouble(double number, float& out);

}  // namespace engine

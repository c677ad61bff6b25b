/*
 * Checks how numbered placeholders in a pattern are filled and formatted. The tables pair a
 * pattern and one argument with the expected text and send them through Format, while the last
 * test uses Of, which takes several plain values. The tests share no state, so their order doesn't
 * matter.
 */
#include "localization/text_format.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// The literal in a row decides the type handed to FormatArg, and the result can depend on it:
// {0:D2} turns 3LL into 03 but leaves 1.5f unfilled.
struct Case {
    std::string pattern;
    FormatArg arg;
    std::string expected;
};

// The float 2.675f is stored as about 2.67499995, so rounding the stored value would give 2.67.
// The expected 2.68 comes from rounding the decimal digits.
TEST(TextFormat, PlaceholdersAndRounding) {
    const Case cases[] = {
        {"$ {0:0.00}", 20.0f, "$ 20.00"},
        {"${0:0.00}", 2.675f, "$2.68"},      // shown digits round half away from zero
        {"${0:0.00}", 2.345f, "$2.35"},
        {"${0:0.00}", -1.005f, "$-1.01"},
        {"${0:0.00}", 9.999f, "$10.00"},
        {"{0:0.00}", -0.001f, "0.00"},       // no minus on a zero
        {"{0:0.00}", 1234567.5f, "1234567.50"},
        {"{0:0.0}", 0.05, "0.1"},
        {"Day {0:00}", 7LL, "Day 07"},
        {"{0:00}", 123LL, "123"},
        {"{0:00}", 4.5f, "05"},
        {"{0:D2}", 3LL, "03"},
        {"{0:D1}", 0LL, "0"},
        {"{0:D2}", -4LL, "-04"},
        {"{0}", 42LL, "42"},
        {"{0}", 0.1f, "0.1"},
        {"{0}", 20.0f, "20"},
        {"Hi {0}!", std::string("Ann"), "Hi Ann!"},
        {"{0}s left", 5LL, "5s left"},
    };
    for (const Case& c : cases) EXPECT_EQ(TextFormat::Format(c.pattern, {c.arg}), c.expected) << c.pattern;
}

TEST(TextFormat, OtherBracesAreLeftAlone) {
    const Case cases[] = {
        {"{name} and {0}", 1LL, "{name} and 1"},
        {"{1}", 1LL, "{1}"},
        {"{0:X}", 1LL, "{0:X}"},
        {"{0:D2}", 1.5f, "{0:D2}"},
        {"{0", 1LL, "{0"},
        {"}{0}{", 2LL, "}2{"},
        {"{}", 2LL, "{}"},
        {"{0:0.00}", std::string("text"), "{0:0.00}"},
        {"{0:F-2}", 1.5, "{0:F-2}"},  // no count of digits is negative
        {"{0:N-5}", 1.5f, "{0:N-5}"},
        {"{0:D-3}", 7LL, "{0:D-3}"},
    };
    for (const Case& c : cases) EXPECT_EQ(TextFormat::Format(c.pattern, {c.arg}), c.expected) << c.pattern;
}

// The lowest long long has no positive counterpart, so negating it to get its digits would
// overflow. Its 19 digits under D20 take one leading zero, placed after the sign.
TEST(TextFormat, TheWidestIntegersKeepOneSign) {
    const Case cases[] = {
        {"{0:D20}", std::numeric_limits<long long>::min(), "-09223372036854775808"},
        {"{0:D2}", std::numeric_limits<long long>::min() + 1, "-9223372036854775807"},
        {"{0:D21}", std::numeric_limits<long long>::max(), "009223372036854775807"},
        {"{0}", std::numeric_limits<long long>::min(), "-9223372036854775808"},
    };
    for (const Case& c : cases) EXPECT_EQ(TextFormat::Format(c.pattern, {c.arg}), c.expected) << c.pattern;
}

TEST(TextFormat, SeveralArguments) {
    // The index picks the argument, not the position: 5 is argument 0 and lands after the colon.
    EXPECT_EQ(TextFormat::Of("{1:00}:{0:00}", 5, 2), "02:05");
    EXPECT_EQ(TextFormat::Of("{0} x {1:0.00}", "Milk", 1.5f), "Milk x 1.50");
}

}  // namespace

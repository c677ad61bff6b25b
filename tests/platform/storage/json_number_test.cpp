/*
 * Checks that floats are written as the shortest decimal text that reads back to the same bits,
 * always with a fraction or an exponent. A small record carries each value through the writer and
 * the reader, first for a table of awkward floats and then for a sweep over the whole bit range.
 * Doubles must keep their own precision, and the conversion from double to float must refuse what
 * a float cannot hold.
 */
#include "platform/storage/json_number.h"
#include "platform/storage/json_records.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <string>

namespace {

struct FloatField {
    float value = 0.0f;
    static constexpr auto Fields() { return engine::FieldList(engine::Field("value", &FloatField::value)); }
};

// Writes the float through a record and reads it back into a record holding something else.
std::string WriteText(float value) {
    return engine::ToJson(FloatField{value}, false);
}
float ReadBack(const std::string& text) {
    // A start value that is not in the table, so a read that left the field untouched would not
    // pass for a correct one.
    FloatField field{-12345.0f};
    EXPECT_TRUE(engine::FromJsonOverwrite(text, field)) << text;
    return field.value;
}

struct ShortestCase {
    float value;
    const char* text;
};
// Found by GoogleTest through the argument type; failures then show the text instead of raw bytes.
void PrintTo(const ShortestCase& shortest, std::ostream* out) {
    *out << shortest.text;
}

class JsonNumberShortest : public testing::TestWithParam<ShortestCase> {};

TEST_P(JsonNumberShortest, WritesTheShortestTextAndReadsTheSameFloat) {
    const auto [value, text] = GetParam();
    EXPECT_EQ(engine::ShortestFloatText(value), text);
    const std::string json = WriteText(value);
    EXPECT_EQ(json, std::string(R"({"value":)") + text + "}");
    // Compares bits because -0.0 equals 0.0 under ==, and a lost sign would go unseen.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(ReadBack(json)), std::bit_cast<std::uint32_t>(value)) << json;
}

INSTANTIATE_TEST_SUITE_P(
    Table, JsonNumberShortest,
    testing::Values(ShortestCase{0.1f, "0.1"}, ShortestCase{1.0f, "1.0"}, ShortestCase{20.0f, "20.0"},
                    ShortestCase{0.4f, "0.4"}, ShortestCase{1e-8f, "1e-08"}, ShortestCase{3.4e38f, "3.4e+38"},
                    ShortestCase{1.0f / 3.0f, "0.33333334"}, ShortestCase{-2.5f, "-2.5"},
                    ShortestCase{-0.0f, "-0.0"}, ShortestCase{16777216.0f, "16777216.0"},
                    ShortestCase{std::numeric_limits<float>::max(), "3.4028235e+38"},
                    ShortestCase{std::numeric_limits<float>::denorm_min(), "1e-45"},
                    // A double printer gives 1.3053000000000001e-41 for this one.
                    ShortestCase{1.3053e-41f, "1.3053e-41"},
                    // Text -> double -> float lands on the neighbouring float for this one.
                    ShortestCase{std::strtof("7.038531e-26", nullptr), "7.038531e-26"}));

TEST(JsonNumber, EveryFloatOfASweepRoundTripsWithShortestDigits) {
    // A prime stride visits every exponent, both signs and the subnormals.
    for (std::uint64_t bits = 0; bits <= 0xffffffffu; bits += 104729) {
        const float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
        // Infinities and NaN have no JSON number to compare.
        if (!std::isfinite(value)) continue;
        char digits[64];
        const auto end = std::to_chars(digits, digits + sizeof(digits), value).ptr;
        const std::string json = WriteText(value);
        // The text before the number, {"value":, is 9 characters long and the closing brace is 1
        // more, hence size minus 10.
        const std::string number = json.substr(9, json.size() - 10);
        ASSERT_EQ(std::strtof(number.c_str(), nullptr), value) << json;
        // to_chars gives the shortest digits; the 2 spare characters allow for an added ".0", as
        // in 20 written as 20.0.
        ASSERT_LE(number.size(), static_cast<std::size_t>(end - digits) + 2) << json;
        ASSERT_EQ(std::bit_cast<std::uint32_t>(ReadBack(json)), static_cast<std::uint32_t>(bits)) << json;
    }
}

TEST(JsonNumber, DoublesThatAreNotFloatsKeepFullPrecision) {
    const nlohmann::ordered_json values = nlohmann::ordered_json::array({0.1, 1.0 / 3.0, 1e300, 2.0});
    // 1.0 / 3.0 keeps 16 digits here, where the float in the table above stops at 0.33333334.
    EXPECT_EQ(engine::DumpJson(values, false), "[0.1,0.3333333333333333,1e+300,2.0]");
}

TEST(JsonNumber, FloatRangeLimits) {
    float out = 1.0f;
    // As a double this is slightly above the largest float but rounds to it, so a plain comparison
    // with the maximum would refuse it wrongly.
    EXPECT_TRUE(engine::FloatFromJsonDouble(3.4028235e38, out));
    EXPECT_EQ(out, std::numeric_limits<float>::max());
    EXPECT_FALSE(engine::FloatFromJsonDouble(3.5e38, out));
    EXPECT_FALSE(engine::FloatFromJsonDouble(std::numeric_limits<double>::quiet_NaN(), out));
    // Neither refused value has touched the output.
    EXPECT_EQ(out, std::numeric_limits<float>::max());
    // Too small for a float is not an error: it becomes zero.
    EXPECT_TRUE(engine::FloatFromJsonDouble(1e-50, out));
    EXPECT_EQ(out, 0.0f);
}

}  // namespace

// The JSON text writer against the old tree-based writer (reference_json_writer.h): the same
// bytes for records of every supported field type, pretty and compact, the same trees from
// WriteJsonValue, the same text from DumpJson for any tree, and the same log lines.

#include "platform/storage/json_records.h"
#include "platform/storage/json_text.h"

#include "platform/app/log.h"
#include "platform/storage/reference_json_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Two of these names contain an underscore, and the enum has int as its underlying type, so casts
// such as static_cast<Shelf>(9) or static_cast<Shelf>(-1) below are well-defined values that
// simply have no name.
enum class Shelf { None, Vegetable_Rack, Shelf_Large };
// Without an EnumNames specialization an enum is written as its number: Unnamed::B comes out as 1.
enum class Unnamed : std::uint8_t { A, B };
// The negative enumerator checks that the sign survives for a nameless enum: Low is written as
// -300.
enum class Signed : std::int16_t { Low = -300, High = 300 };

}  // namespace

// Gives the writer names for Shelf. The names stand in enumerator order, because the value is the
// position: Vegetable_Rack is 1 and kNames[1] is its text. A new enumerator needs its name at the
// matching place.
template <>
struct engine::EnumNames<Shelf> {
    static constexpr std::array<std::string_view, 3> kNames{"None", "Vegetable_Rack", "Shelf_Large"};
};

namespace {

using Json = nlohmann::ordered_json;

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// A record with no fields, which must come out as {} on one line even in pretty text.
struct Nothing {
    static constexpr auto Fields() { return engine::FieldList(); }
};

// An aggregate: SampleVaried and RandomVaried fill it with braces in the order count, price,
// label, so the members must keep that order.
struct Slot {
    int count = 0;
    float price = 0;
    std::string label;
    static constexpr auto Fields() {
        return engine::FieldList(engine::Field("count", &Slot::count), engine::Field("price", &Slot::price),
                                 engine::Field("label", &Slot::label));
    }
};

// Puts lists of records, lists of lists and an empty record one level deeper, so indentation and
// the field paths in log lines are tested below the top level. A default Piece has both lists
// empty.
struct Piece {
    Shelf kind = Shelf::None;
    glm::vec3 position{0};
    std::vector<Slot> slots;
    std::vector<std::vector<int>> grid;
    Nothing nothing;
    static constexpr auto Fields() {
        return engine::FieldList(engine::Field("kind", &Piece::kind),
                                 engine::Field("position", &Piece::position),
                                 engine::Field("slots", &Piece::slots), engine::Field("grid", &Piece::grid),
                                 engine::Field("nothing", &Piece::nothing));
    }
};

// Every field type the writer supports, with keys that need escaping too.
struct Varied {
    bool on = true;
    int whole = 0;
    unsigned count = 0;
    std::int64_t wide = 0;
    std::uint64_t huge = 0;
    std::int8_t tiny = 0;
    float single = 0;
    double precise = 0;
    std::string text;
    Shelf shelf = Shelf::None;
    // Kept apart from shelf so that one record can hold a named value and a value outside kNames
    // at once.
    Shelf shelfWithoutName = Shelf::None;
    Unnamed unnamed = Unnamed::A;
    Signed sign = Signed::Low;
    glm::vec3 position{0};
    std::vector<float> floats;
    std::vector<double> doubles;
    std::vector<std::string> texts;
    std::vector<bool> flags;
    std::vector<Shelf> shelves;
    std::vector<Piece> pieces;
    // SampleVaried leaves this list empty on purpose; the expected text contains "none": [] for
    // it.
    std::vector<Slot> none;
    std::vector<std::vector<float>> nested;
    std::vector<glm::vec3> points;
    Nothing nothing;
    // The JSON key of this member is not its C++ name: it holds quotes, a tab and a slash. The
    // quotes and the tab are escaped in the output, the slash is not.
    int oddKey = 0;
    // Its key ends in a two-byte UTF-8 character, which must pass through unescaped.
    int utf8Key = 0;

    static constexpr auto Fields() {
        using engine::Field;
        // The order here is the order of keys in the text, and the expected fragments below span
        // neighbouring fields, so moving an entry breaks them. A new member must be listed here
        // too, or the comparisons never see it.
        return engine::FieldList(
            Field("on", &Varied::on), Field("whole", &Varied::whole), Field("count", &Varied::count),
            Field("wide", &Varied::wide), Field("huge", &Varied::huge), Field("tiny", &Varied::tiny),
            Field("single", &Varied::single), Field("precise", &Varied::precise),
            Field("text", &Varied::text), Field("shelf", &Varied::shelf),
            Field("shelfWithoutName", &Varied::shelfWithoutName), Field("unnamed", &Varied::unnamed),
            Field("sign", &Varied::sign), Field("position", &Varied::position),
            Field("floats", &Varied::floats), Field("doubles", &Varied::doubles),
            Field("texts", &Varied::texts), Field("flags", &Varied::flags),
            Field("shelves", &Varied::shelves), Field("pieces", &Varied::pieces),
            Field("none", &Varied::none), Field("nested", &Varied::nested), Field("points", &Varied::points),
            Field("nothing", &Varied::nothing), Field("odd \"key\"\t/", &Varied::oddKey),
            Field("cl\xC3\xA9", &Varied::utf8Key));
    }
};

std::vector<float> EveryKindOfFloat() {
    // The order matters: the expected text looks for runs of neighbours, such as 0.0, -0.0, 0.1,
    // -0.1, 0.33333334, 2.0, and for four nulls at the very end, which are the two infinities and
    // the two NaNs. Add new values where they split none of those runs.
    return {0.0f,
            -0.0f,
            0.1f,
            -0.1f,
            1.0f / 3.0f,
            2.0f,
            20.0f,
            100.0f,
            1e7f,
            16777216.0f,
            123456789.0f,
            1e10f,
            -1e10f,
            1e-5f,
            1e-8f,
            3.4e38f,
            std::numeric_limits<float>::max(),
            std::numeric_limits<float>::lowest(),
            std::numeric_limits<float>::min(),
            std::numeric_limits<float>::denorm_min(),
            -std::numeric_limits<float>::denorm_min(),
            1.3053e-41f,
            std::strtof("7.038531e-26", nullptr),
            std::nextafter(1.0f, 2.0f),
            std::nextafter(1.0f, 0.0f),
            kInf,
            -kInf,
            kNaN,
            -kNaN};
}

std::vector<double> EveryKindOfDouble() {
    // Includes neighbours that need all their digits: the double after 0.1 must print as
    // 0.10000000000000002. The widened 0.1f is a different double from 0.1, so a writer that
    // shortened doubles as if they were floats would be caught. The first and the last values also
    // appear in expected fragments.
    return {0.0,
            -0.0,
            0.1,
            std::nextafter(0.1, 1.0),
            1.0 / 3.0,
            2.0,
            1e300,
            -1e-300,
            5e-324,
            std::numeric_limits<double>::max(),
            123456789012345678.0,
            static_cast<double>(0.1f),
            1e21,
            1e-7,
            std::numeric_limits<double>::infinity(),
            -std::numeric_limits<double>::infinity(),
            std::numeric_limits<double>::quiet_NaN()};
}

std::vector<std::string> StringsNeedingCare() {
    std::string longEscapes;
    // Every seventh step adds four characters that need escaping, the other steps two plain ones:
    // 100 * 4 + 600 * 2 = 1600 bytes, with escapes spread over the whole length.
    for (int i = 0; i < 700; ++i) longEscapes += (i % 7 == 0) ? "\"\\\n\x01" : "ab";
    // The byte 0xff never occurs in valid UTF-8, so the whole string has to be replaced.
    std::string longInvalid(600, '\xff');
    std::string longUtf8;
    // 300 characters of three bytes each make 900 bytes, so a writer working in blocks of a power
    // of two would meet a block end inside a character.
    for (int i = 0; i < 300; ++i) longUtf8 += "\xE2\x98\x95";
    // The string with a nul passes its length, 3 + 1 + 6 = 10, because a plain literal would end
    // at the nul. The invalid ones cover sequences cut off by the end or by another character, an
    // overlong slash, the surrogate U+D800, and U+110000, one past the last code point.
    return {"",
            "plain text",
            "quote \" backslash \\ slash / end",
            "\b\f\n\r\t",
            std::string("nul\0inside", 10),
            "\x01\x02\x1f control \x7f delete",
            "caf\xC3\xA9 \xE2\x98\x95 \xF0\x9D\x84\x9E \xE6\x97\xA5\xE6\x9C\xAC",
            "bad \xff byte",
            "truncated \xC3",
            "truncated \xE2\x82",
            "a\xE2\x82z",
            "overlong \xC0\xAF",
            "surrogate \xED\xA0\x80",
            "beyond \xF4\x90\x80\x80",
            "\x80 lone continuation",
            longEscapes,
            longInvalid,
            longUtf8,
            std::string(513, 'x')};
}

Varied SampleVaried() {
    Varied v;
    v.on = false;
    v.whole = std::numeric_limits<int>::min();
    v.count = std::numeric_limits<unsigned>::max();
    v.wide = std::numeric_limits<std::int64_t>::min();
    v.huge = std::numeric_limits<std::uint64_t>::max();
    v.tiny = -128;
    // Negative zero equals zero, so only its text, -0.0, shows whether the sign was kept.
    v.single = -0.0f;
    v.precise = 0.1;
    v.text = "THE BREVANT \"store\"\n";
    v.shelf = Shelf::Shelf_Large;
    // There are three names, so 9 has none and the number itself is written.
    v.shelfWithoutName = static_cast<Shelf>(9);
    v.unnamed = Unnamed::B;
    v.sign = Signed::Low;
    // This NaN must stay the first non-finite number in field order: the test of the text expects
    // the first log line to name position.y. A NaN or infinity in single or precise would come
    // before it.
    v.position = {1.5f, kNaN, -0.0f};
    v.floats = EveryKindOfFloat();
    v.doubles = EveryKindOfDouble();
    v.texts = StringsNeedingCare();
    v.flags = {true, false, true};
    // A negative value must not be used as an index into the names; it is written as -1.
    v.shelves = {Shelf::None, Shelf::Vegetable_Rack, static_cast<Shelf>(-1)};
    Piece piece;
    piece.kind = Shelf::Vegetable_Rack;
    piece.position = {-3.5f, 0.0f, 9.25f};
    // The infinite price is in the second slot of the first piece, which gives the path
    // pieces[0].slots[1].price in the expected log line.
    piece.slots = {{5, 0.4f, "milk"}, {0, kInf, ""}, {24, 1e-8f, "\x01"}};
    piece.grid = {{1, 2}, {}, {-3}};
    v.pieces = {piece, Piece{}};
    // Empty lists stand on both sides of the filled one, and the NaN sits at nested[1][1], a path
    // the test of the text looks for.
    v.nested = {{}, {0.25f, kNaN}, {}};
    v.points = {{0, 0, 0}, {1e30f, -1e-30f, 7.038531e-26f}};
    v.oddKey = 1;
    v.utf8Key = 2;
    return v;
}

// Collects log lines, keeping standard error quiet.
class LogCapture {
public:
    LogCapture() {
        // SetSink hands back the sink it replaces, which the destructor needs. The new sink holds
        // a pointer to this object, so the object must stay where it is for as long as the sink is
        // installed.
        previous = engine::Debug::SetSink(
            [this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
        engine::Debug::SetQuiet(true);
    }
    // Puts the earlier sink back before lines goes away, since the installed one writes into it.
    ~LogCapture() {
        engine::Debug::SetQuiet(false);
        engine::Debug::SetSink(previous);
    }
    // Own copies of the lines in the order they were logged, because the view passed to the sink
    // need not outlive the call.
    std::vector<std::string> lines;

private:
    engine::LogSink previous;
};

// The new text, the old text, and the log lines each wrote.
template <class T>
void ExpectSameTextAsTheOldWriter(const T& value) {
    for (const bool pretty : {true, false}) {
        SCOPED_TRACE(pretty ? "pretty" : "compact");
        std::vector<std::string> newLines, oldLines;
        std::string newText, oldText;
        {
            // Each writer gets its own capture in its own block, so the first sink is gone before
            // the second is installed and the lines can't mix. They are copied out before the
            // capture ends.
            LogCapture log;
            newText = engine::ToJson(value, pretty);
            newLines = log.lines;
        }
        {
            LogCapture log;
            oldText = reference::ToJson(value, pretty);
            oldLines = log.lines;
        }
        // A failure here leaves only this helper, not the calling test, and skips the remaining
        // layout. Differing log lines below are reported without stopping.
        ASSERT_EQ(newText, oldText);
        EXPECT_EQ(newLines, oldLines);
    }
}

// The same tree, down to the kind of every number (integer, unsigned, float).
void ExpectSameTree(const Json& actual, const Json& expected, const std::string& path = "") {
    // Compared first because the library's == converts between number kinds: an integer 1 equals a
    // float 1.0, and that difference would go unnoticed.
    ASSERT_EQ(actual.type(), expected.type()) << path;
    if (actual.is_object()) {
        ASSERT_EQ(actual.size(), expected.size()) << path;
        // Both objects are walked in step, so the order of keys is checked as well as their
        // values. The sizes are already known to be equal, so testing one iterator for the end is
        // enough.
        auto a = actual.items().begin();
        auto e = expected.items().begin();
        for (; e != expected.items().end(); ++a, ++e) {
            ASSERT_EQ(a.key(), e.key()) << path;
            ExpectSameTree(a.value(), e.value(), path + "." + e.key());
        }
    } else if (actual.is_array()) {
        ASSERT_EQ(actual.size(), expected.size()) << path;
        // The path grows on the way down, so a failure names its place, for example
        // .pieces[0].slots[1].price.
        for (std::size_t i = 0; i < actual.size(); ++i)
            ExpectSameTree(actual[i], expected[i], path + "[" + std::to_string(i) + "]");
    } else if (actual.is_number_float()) {
        // Bits are compared instead of values: == would accept 0.0 for -0.0 and would reject a NaN
        // against the same NaN.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(actual.get<double>()),
                  std::bit_cast<std::uint64_t>(expected.get<double>()))
            << path;
    } else {
        EXPECT_EQ(actual, expected) << path;
    }
}

TEST(JsonTextWriter, AVariedRecordIsWrittenExactlyAsTheOldWriterWroteIt) {
    ExpectSameTextAsTheOldWriter(SampleVaried());
    ExpectSameTextAsTheOldWriter(Varied{});
}

TEST(JsonTextWriter, TheTextOfAVariedRecordIsTheOldOne) {
    // Parts of the old writer's text, as it wrote them.
    LogCapture log;
    const std::string text = engine::ToJson(SampleVaried());
    // Fixed text, so this test still holds the layout in place if both writers were to change
    // together. Fragments begin and end at line breaks where possible, which pins the indentation
    // and the commas too.
    const char* const parts[] = {
        "{\n    \"on\": false,\n    \"whole\": -2147483648,\n    \"count\": 4294967295,\n",
        "\n    \"wide\": -9223372036854775808,\n    \"huge\": 18446744073709551615,\n    \"tiny\": -128,\n",
        "\n    \"single\": -0.0,\n    \"precise\": 0.1,\n    \"text\": \"THE BREVANT \\\"store\\\"\\n\",\n",
        "\n    \"shelf\": \"Shelf_Large\",\n    \"shelfWithoutName\": 9,\n    \"unnamed\": 1,\n    \"sign\": "
        "-300,\n",
        "\n    \"position\": {\n        \"x\": 1.5,\n        \"y\": null,\n        \"z\": -0.0\n    },\n",
        "\n        0.0,\n        -0.0,\n        0.1,\n        -0.1,\n        0.33333334,\n        2.0,\n",
        "\n        1e+10,\n        -1e+10,\n        1e-05,\n        1e-08,\n        3.4e+38,\n",
        "\n        3.4028235e+38,\n        -3.4028235e+38,\n        1.1754944e-38,\n        1e-45,\n        "
        "-1e-45,\n",
        "\n        null,\n        null,\n        null,\n        null\n    ],\n    \"doubles\": [\n        "
        "0.0,\n        -0.0,\n",
        "\n        0.1,\n        0.10000000000000002,\n        0.3333333333333333,\n        2.0,\n        "
        "1e+300,\n",
        "\n        \"\\b\\f\\n\\r\\t\",\n        \"nul\\u0000inside\",\n        \"\\u0001\\u0002\\u001f "
        "control \x7f delete\",\n",
        "\n        \"bad \xEF\xBF\xBD byte\",\n",
        "\n    \"shelves\": [\n        \"None\",\n        \"Vegetable_Rack\",\n        -1\n    ],\n",
        "\n            \"grid\": [\n                [\n                    1,\n                    2\n       "
        "         ],\n"
        "                [],\n                [\n                    -3\n                ]\n            ],\n"
        "            \"nothing\": {}\n        },\n",
        "\n    \"none\": [],\n    \"nested\": [\n        [],\n",
        "\n    \"nothing\": {},\n    \"odd \\\"key\\\"\\t/\": 1,\n    \"cl\xC3\xA9\": 2\n}",
    };
    // Each missing fragment is reported, not just the first.
    for (const char* part : parts) EXPECT_NE(text.find(part), std::string::npos) << part;
    const std::string firstLine = "JSON: the number in field 'position.y' is not finite; written as null";
    // Must stop the test on failure, because front() on an empty vector is undefined.
    ASSERT_FALSE(log.lines.empty());
    EXPECT_EQ(log.lines.front(), firstLine);
    EXPECT_NE(
        std::find(log.lines.begin(), log.lines.end(),
                  "JSON: the number in field 'pieces[0].slots[1].price' is not finite; written as null"),
        log.lines.end());
    EXPECT_NE(std::find(log.lines.begin(), log.lines.end(),
                        "JSON: the number in field 'nested[1][1]' is not finite; written as null"),
              log.lines.end());
}

TEST(JsonTextWriter, TheTreeWriterBuildsTheOldTree) {
    // The sample holds non-finite numbers; the capture keeps their warnings off standard error.
    // The lines themselves are not compared here.
    LogCapture log;
    ExpectSameTree(engine::WriteJsonValue(SampleVaried()), reference::WriteTree(SampleVaried()));
    ExpectSameTree(engine::WriteJsonValue(Varied{}), reference::WriteTree(Varied{}));
    ExpectSameTree(engine::WriteJsonValue(Shelf::Shelf_Large), reference::WriteTree(Shelf::Shelf_Large));
    // A list without a record around it; the stored double for 0.1f must match bit for bit.
    ExpectSameTree(engine::WriteJsonValue(std::vector<float>{0.1f, kNaN}),
                   reference::WriteTree(std::vector<float>{0.1f, kNaN}));
    // Checks that an unsigned value stays unsigned in the tree; the text 7 alone would not show
    // it.
    ExpectSameTree(engine::WriteJsonValue(7u), reference::WriteTree(7u));
}

TEST(JsonTextWriter, ValuesThatAreNotRecordsAreWrittenAsBefore) {
    EXPECT_EQ(engine::ToJson(std::vector<float>{0.1f, -0.0f}, false), "[0.1,-0.0]");
    // Pretty is the default, and an empty list still gets no line break inside its brackets.
    EXPECT_EQ(engine::ToJson(std::vector<int>{}), "[]");
    EXPECT_EQ(engine::ToJson(Shelf::Shelf_Large), "\"Shelf_Large\"");
    EXPECT_EQ(engine::ToJson(std::string("a\"b")), "\"a\\\"b\"");
    EXPECT_EQ(engine::ToJson(Nothing{}), "{}");
    EXPECT_EQ(engine::ToJson(glm::vec3(1, 2, 3)), reference::ToJson(glm::vec3(1, 2, 3)));
}

TEST(JsonTextWriter, DumpJsonPrintsAnyTreeAsBefore) {
    // The first tree mixes integer limits, empty containers at several depths, escapes, and
    // doubles that differ only in how they relate to float: 0.30000001192092896 is 0.3f widened,
    // 0.3 is not. The last holds doubles near the top of the float range.
    const char* const texts[] = {
        R"({"a": [1, -2, 18446744073709551615, -9223372036854775808, 1.5, -0.0, 1e300, 0.1, 3.0e0],
            "b": {}, "c": [], "d": [[], {}, [null, true, false]], "e": "caf\u00e9 \" \\ \n \u0001",
            "f": {"g": {"h": [0.30000001192092896, 0.3, 1e-45, 5e-324, 123456789012345678]}}})",
        "[]",
        "{}",
        "0.1",
        "\"text\"",
        "null",
        "[1e-08, 2.5e+38, 3.4028235677973366e+38, 3.402823466385289e+38]",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const Json tree = Json::parse(text);
        for (const bool pretty : {true, false})
            EXPECT_EQ(engine::DumpJson(tree, pretty), reference::DumpTree(tree, pretty));
    }
    // These values can't come from parsing JSON text, so the tree is built by hand: non-finite
    // numbers, a string with invalid UTF-8, a discarded value and binary data.
    Json special = Json::array({Json(std::numeric_limits<double>::quiet_NaN()),
                                Json(std::numeric_limits<double>::infinity()), Json(std::string("bad \xff")),
                                Json(Json::value_t::discarded), Json::binary({1, 2, 3})});
    for (const bool pretty : {true, false})
        EXPECT_EQ(engine::DumpJson(special, pretty), reference::DumpTree(special, pretty));
}

// A record with a single float, so the sweep spends its time on the number and not on other
// fields.
struct FloatField {
    float value = 0.0f;
    static constexpr auto Fields() { return engine::FieldList(engine::Field("value", &FloatField::value)); }
};

TEST(JsonTextWriter, FloatsOfASweepOfBitPatternsAreWrittenAsBefore) {
    LogCapture log;
    // A prime stride visits every exponent, both signs, the subnormals and the non-finite values.
    for (std::uint64_t bits = 0; bits <= 0xffffffffu; bits += 32749) {
        const FloatField field{std::bit_cast<float>(static_cast<std::uint32_t>(bits))};
        ASSERT_EQ(engine::ToJson(field, false), reference::ToJson(field, false)) << bits;
    }
    // The edges the stride may step over: both zeros, the smallest and largest subnormals, the
    // smallest normal, the largest finite values, the infinities and several NaNs.
    for (const std::uint32_t bits :
         {0x00000000u, 0x80000000u, 0x00000001u, 0x80000001u, 0x007fffffu, 0x00800000u, 0x7f7fffffu,
          0xff7fffffu, 0x7f800000u, 0xff800000u, 0x7fc00000u, 0x7f800001u, 0xffffffffu}) {
        const FloatField field{std::bit_cast<float>(bits)};
        ASSERT_EQ(engine::ToJson(field, false), reference::ToJson(field, false)) << bits;
    }
}

TEST(JsonTextWriter, FloatsWrittenAgainAreWrittenAsTheFirstTime) {
    // Written twice over, many of them on the same entry of the writer's cache of float texts.
    std::mt19937 random(99);
    std::uniform_int_distribution<std::uint32_t> bits;
    std::vector<float> floats;
    for (int i = 0; i < 5000; ++i) floats.push_back(std::bit_cast<float>(bits(random)));
    // Only 300 different values, from -30 to 44.75 in steps of 0.25, so each one turns up at least
    // 16 times within a single list.
    for (int i = 0; i < 5000; ++i) floats.push_back(static_cast<float>(i % 300) * 0.25f - 30.0f);
    for (int pass = 0; pass < 3; ++pass) {
        SCOPED_TRACE(pass);
        LogCapture log;
        ASSERT_EQ(engine::ToJson(floats, false), reference::ToJson(floats, false));
        // The next pass meets the same floats in the opposite order, so a cached text is looked up
        // after different neighbours than before.
        std::reverse(floats.begin(), floats.end());
    }
}

// Random records: random bit patterns for the numbers, random bytes for the strings, random
// list lengths (empty ones among them).
Varied RandomVaried(std::mt19937& random) {
    std::uniform_int_distribution<std::uint32_t> bits32;
    std::uniform_int_distribution<std::uint64_t> bits64;
    std::uniform_int_distribution<int> length(0, 5);
    std::uniform_int_distribution<int> byte(0, 255);
    const auto randomFloat = [&] {
        // Half of them like positions and prices, half any bit pattern.
        if (bits32(random) % 2) return std::bit_cast<float>(bits32(random));
        return std::uniform_real_distribution<float>(-20.0f, 20.0f)(random);
    };
    const auto randomString = [&] {
        std::string text;
        // Lengths run from 0 to 15 in steps of three.
        const int size = length(random) * 3;
        const bool ascii = bits32(random) % 2;
        // The ASCII half stays within 0x20 to 0x7f: a byte of 200 gives 0x20 + 200 % 0x60 = 0x28,
        // an opening parenthesis. The other half takes any byte, so invalid UTF-8 is common.
        for (int i = 0; i < size; ++i)
            text += static_cast<char>(ascii ? 0x20 + byte(random) % 0x60 : byte(random));
        return text;
    };
    // Fields not set below, such as shelves and points, keep their defaults; SampleVaried covers
    // them.
    Varied v;
    v.on = bits32(random) % 2;
    v.whole = static_cast<int>(bits32(random));
    v.count = bits32(random);
    v.wide = static_cast<std::int64_t>(bits64(random));
    v.huge = bits64(random);
    v.tiny = static_cast<std::int8_t>(byte(random));
    v.single = randomFloat();
    // Half are arbitrary bit patterns, including non-finite ones; the rest come from a float, as a
    // double with a short decimal text would.
    v.precise = bits32(random) % 2 ? std::bit_cast<double>(bits64(random))
                                   : static_cast<double>(engine::FloatToShortestDouble(randomFloat()));
    v.text = randomString();
    // The remainder can be 3, one past the last name, so some records hold a shelf without a name.
    v.shelf = static_cast<Shelf>(byte(random) % 4);
    // Braces evaluate their elements from left to right, so the order of the draws, and with it
    // the record, does not depend on the compiler's choice of argument order.
    v.position = {randomFloat(), randomFloat(), randomFloat()};
    for (int i = length(random); i > 0; --i) v.floats.push_back(randomFloat());
    for (int i = length(random); i > 0; --i) v.doubles.push_back(std::bit_cast<double>(bits64(random)));
    for (int i = length(random); i > 0; --i) v.texts.push_back(randomString());
    for (int i = length(random); i > 0; --i) v.flags.push_back(bits32(random) % 2);
    for (int i = length(random); i > 0; --i) {
        Piece piece;
        piece.kind = static_cast<Shelf>(byte(random) % 3);
        piece.position = {randomFloat(), randomFloat(), randomFloat()};
        for (int s = length(random); s > 0; --s)
            piece.slots.push_back({static_cast<int>(bits32(random)), randomFloat(), randomString()});
        // Each row holds zero to five copies of the counter: with three rows these are 3s, then
        // 2s, then 1s.
        for (int g = length(random); g > 0; --g) piece.grid.push_back(std::vector<int>(length(random), g));
        v.pieces.push_back(piece);
    }
    for (int i = length(random); i > 0; --i) {
        // The inner list is added before its length is drawn, so a length of zero leaves an empty
        // list in place.
        v.nested.emplace_back();
        for (int j = length(random); j > 0; --j) v.nested.back().push_back(randomFloat());
    }
    return v;
}

TEST(JsonTextWriter, RandomRecordsAreWrittenExactlyAsBefore) {
    // One generator runs through the whole test, so record i depends on all the draws before it
    // and can't be made alone from the seed.
    std::mt19937 random(12345);
    LogCapture log;
    for (int i = 0; i < 300; ++i) {
        SCOPED_TRACE(i);
        const Varied v = RandomVaried(random);
        // The trace gives the record's number, and the first difference ends the test.
        for (const bool pretty : {true, false})
            ASSERT_EQ(engine::ToJson(v, pretty), reference::ToJson(v, pretty));
    }
}

TEST(JsonTextWriter, WritesValueByValueInTheLayoutOfDumpJson) {
    // Drives the writer by hand, without a record: commas, line breaks and indentation must come
    // from the calls alone. The 4 is the number of spaces for each level in the expected text.
    engine::JsonTextWriter writer(true, 4);
    writer.BeginObject();
    writer.Key("list");
    writer.BeginArray();
    writer.Integer(-1);
    writer.Unsigned(2);
    // Both this and the double below print as 0.1, since each type gets the shortest text of its
    // own. Passing the float through Double would show its extra digits, 0.10000000149011612.
    writer.Float(0.1f);
    writer.Double(0.1);
    writer.Double(1.0 / 3.0);
    writer.Bool(true);
    writer.Null();
    // Closed with nothing inside, the object and the array after it must give {} and [] without a
    // line break.
    writer.BeginObject();
    writer.EndObject();
    writer.BeginArray();
    writer.EndArray();
    writer.EndArray();
    writer.Key("text");
    writer.String("a\nb");
    writer.EndObject();
    // Read before Take, which empties the writer.
    const std::size_t size = writer.Size();
    const std::string out = writer.Take();
    EXPECT_EQ(size, out.size());
    EXPECT_EQ(writer.Take(), "") << "taking leaves the writer empty";
    EXPECT_EQ(out,
              "{\n    \"list\": [\n        -1,\n        2,\n        0.1,\n        0.1,\n"
              "        0.3333333333333333,\n        true,\n        null,\n        {},\n        []\n    ],\n"
              "    \"text\": \"a\\nb\"\n}");
}

}  // namespace

/*
 * Checks the writing of records to JSON and the reading of JSON over records that already hold
 * values. Fields are written in declared order; on reading, keys that are absent keep the old
 * values, unknown keys are skipped, and a value that does not fit is reported by its path while
 * the old one stays. Most tests start from the same filled Shop, so a field that is wrongly reset
 * to its default shows as a difference. Only text that is not a single valid object makes the read
 * of a record fail as a whole.
 */
#include "platform/storage/json_records.h"

#include "platform/app/log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The values have gaps and no names are registered, so the JSON holds the number itself: Busy is
// written as 2, not as position 1.
enum class Mood { Calm = 0, Busy = 2, Closed = 7 };

struct Item {
    // These defaults matter to the list tests: a new list element starts from them before its keys
    // are read.
    std::string id = "none";
    int packCount = 1;
    float price = 1.5f;

    bool operator==(const Item&) const = default;
    static constexpr auto Fields() {
        return engine::FieldList(engine::Field("id", &Item::id), engine::Field("packCount", &Item::packCount),
                                 engine::Field("price", &Item::price));
    }
};

struct Owner {
    std::string name = "Ada";
    double balance = 10.25;

    bool operator==(const Owner&) const = default;
    static constexpr auto Fields() {
        return engine::FieldList(engine::Field("name", &Owner::name),
                                 engine::Field("balance", &Owner::balance));
    }
};

// Declared in an order that is not alphabetical, so a writer that sorts keys shows.
struct Shop {
    int GameCurrency = 100;
    bool open = false;
    float rating = 4.5f;
    glm::vec3 position{0.0f, 0.0f, 0.0f};
    Mood mood = Mood::Calm;
    Owner owner;
    std::vector<Item> items;
    // Elements of vector<bool> are packed bits without a bool& to them, so this list covers a case
    // that the other lists do not.
    std::vector<bool> flags;
    std::vector<int> counts;
    std::vector<std::string> tags;
    std::vector<float> ratios;

    // Compares each member, floats with plain ==. A NaN would make a record unequal to itself, so
    // the Shop samples hold finite numbers.
    bool operator==(const Shop&) const = default;
    static constexpr auto Fields() {
        return engine::FieldList(engine::Field("GameCurrency", &Shop::GameCurrency),
                                 engine::Field("open", &Shop::open), engine::Field("rating", &Shop::rating),
                                 engine::Field("position", &Shop::position),
                                 engine::Field("mood", &Shop::mood), engine::Field("owner", &Shop::owner),
                                 engine::Field("items", &Shop::items), engine::Field("flags", &Shop::flags),
                                 engine::Field("counts", &Shop::counts), engine::Field("tags", &Shop::tags),
                                 engine::Field("ratios", &Shop::ratios));
    }
};

struct FloatBox {
    float value = 0.0f;
    double wide = 0.0;
    static constexpr auto Fields() {
        return engine::FieldList(engine::Field("value", &FloatBox::value),
                                 engine::Field("wide", &FloatBox::wide));
    }
};

// Gives each field a value other than its default, so that reading into a fresh Shop cannot match
// by luck when a field is skipped.
Shop SampleShop() {
    Shop shop;
    shop.GameCurrency = 2500;
    shop.open = true;
    shop.rating = 0.1f;
    shop.position = {1.0f, -2.5f, 0.4f};
    shop.mood = Mood::Busy;
    // The quotes in the name must be escaped on writing and restored on reading.
    shop.owner = {"Grace \"G\" Hopper", -3.5};
    shop.items = {{"milk", 12, 0.4f}, {"bread", 6, 2.0f}};
    shop.flags = {true, false, true};
    shop.counts = {3, -1};
    shop.tags = {"fresh", ""};
    shop.ratios = {0.25f, 1.0f / 3.0f};
    return shop;
}

// Compared byte for byte: four spaces per level, one list element per line and no newline at the
// end. The raw string keeps its layout as typed, so reindenting it breaks the test.
constexpr const char* kSampleText = R"({
    "GameCurrency": 2500,
    "open": true,
    "rating": 0.1,
    "position": {
        "x": 1.0,
        "y": -2.5,
        "z": 0.4
    },
    "mood": 2,
    "owner": {
        "name": "Grace \"G\" Hopper",
        "balance": -3.5
    },
    "items": [
        {
            "id": "milk",
            "packCount": 12,
            "price": 0.4
        },
        {
            "id": "bread",
            "packCount": 6,
            "price": 2.0
        }
    ],
    "flags": [
        true,
        false,
        true
    ],
    "counts": [
        3,
        -1
    ],
    "tags": [
        "fresh",
        ""
    ],
    "ratios": [
        0.25,
        0.33333334
    ]
})";

std::vector<std::string> IssuePaths(const std::vector<engine::JsonFieldIssue>& issues) {
    std::vector<std::string> paths;
    for (const auto& issue : issues) paths.push_back(issue.path);
    return paths;
}

// Collects warnings and errors, keeping standard error quiet.
class LogCapture {
public:
    // The sink captures this object's address, so the object must stay where it was made until its
    // destructor has put the old sink back.
    LogCapture() {
        previous = engine::Debug::SetSink(
            [this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
        engine::Debug::SetQuiet(true);
    }
    // The body runs before the members are destroyed, so the sink is gone while the list of lines
    // still exists.
    ~LogCapture() {
        engine::Debug::SetQuiet(false);
        engine::Debug::SetSink(previous);
    }
    std::vector<std::string> lines;

private:
    engine::LogSink previous;
};

TEST(JsonRecords, WritesFieldsInOrderAndReadsThemBack) {
    const Shop shop = SampleShop();
    const std::string text = engine::ToJson(shop);
    EXPECT_EQ(text, kSampleText);
    // Writing the same record again must give the same text.
    EXPECT_EQ(engine::ToJson(shop), text);

    // Starts from the defaults, so each value that matches the sample must have come from the
    // text.
    Shop read;
    ASSERT_TRUE(engine::FromJsonOverwrite(text, read));
    EXPECT_EQ(read, shop);
    EXPECT_EQ(engine::ToJson(read), text);
}

TEST(JsonRecords, CompactTextHasNoWhitespace) {
    // The space inside the name belongs to the value and must survive the compact layout.
    Owner owner{"Bo b", 2.0};
    EXPECT_EQ(engine::ToJson(owner, false), R"({"name":"Bo b","balance":2.0})");
    Shop empty;
    // Fields that still hold their defaults are written too, and empty lists appear as [] instead
    // of being left out.
    EXPECT_EQ(engine::ToJson(empty, false),
              R"({"GameCurrency":100,"open":false,"rating":4.5,"position":{"x":0.0,"y":0.0,"z":0.0},)"
              R"("mood":0,"owner":{"name":"Ada","balance":10.25},"items":[],"flags":[],"counts":[],)"
              R"("tags":[],"ratios":[]})");
}

TEST(JsonRecords, InvalidUtf8IsReplacedNotFatal) {
    Owner owner{"caf\xff", 0.0};
    // The stray byte becomes EF BF BD, the UTF-8 form of the replacement character U+FFFD, and the
    // rest of the record is written as usual.
    EXPECT_EQ(engine::ToJson(owner, false), "{\"name\":\"caf\xEF\xBF\xBD\",\"balance\":0.0}");
}

TEST(JsonRecords, NonFiniteNumbersAreWrittenAsNullAndReadAsMissing) {
    LogCapture log;
    FloatBox box{std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<double>::infinity()};
    const std::string text = engine::ToJson(box, false);
    EXPECT_EQ(text, R"({"value":null,"wide":null})");
    // One log line for each field that could not be written as a number, the first naming its
    // field.
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[0].find("'value'"), std::string::npos);

    // Neither value is a default, so a null that reset the field would show.
    FloatBox read{7.5f, 8.25};
    std::vector<engine::JsonFieldIssue> issues;
    // The read succeeds as a whole although both nulls are reported as issues.
    ASSERT_TRUE(engine::ReadFieldsOverwrite(nlohmann::ordered_json::parse(text), read, &issues));
    EXPECT_EQ(read.value, 7.5f);
    EXPECT_EQ(read.wide, 8.25);
    EXPECT_EQ(IssuePaths(issues), (std::vector<std::string>{"value", "wide"}));
}

TEST(JsonRecords, MissingKeysKeepValuesAndUnknownKeysAreIgnored) {
    Shop shop = SampleShop();
    ASSERT_TRUE(engine::FromJsonOverwrite(
        R"({"unknown": [1, {"deep": true}], "GameCurrency": 7, "owner": {"balance": 1.5, "extra": 0}})",
        shop));
    // The nested object is merged like the outer one: only balance changes and the owner keeps the
    // sample name.
    Shop expected = SampleShop();
    expected.GameCurrency = 7;
    expected.owner.balance = 1.5;
    EXPECT_EQ(shop, expected);
}

TEST(JsonRecords, ListsAreReplacedWithDefaultElements) {
    Shop shop = SampleShop();
    // A list that is present replaces the old one even when it is empty, while a list whose key is
    // absent, such as counts, stays as it was.
    ASSERT_TRUE(
        engine::FromJsonOverwrite(R"({"items": [{"packCount": 5}], "flags": [], "ratios": [2]})", shop));
    ASSERT_EQ(shop.items.size(), 1u);
    // The element's missing keys take the record's defaults, not the old first element's values.
    EXPECT_EQ(shop.items[0], (Item{"none", 5, 1.5f}));
    EXPECT_TRUE(shop.flags.empty());
    EXPECT_EQ(shop.ratios, std::vector<float>{2.0f});
    EXPECT_EQ(shop.counts, SampleShop().counts);
}

TEST(JsonRecords, IntegersReadIntoFloatFields) {
    FloatBox box;
    ASSERT_TRUE(engine::FromJsonOverwrite(R"({"value": 3, "wide": -40})", box));
    EXPECT_EQ(box.value, 3.0f);
    EXPECT_EQ(box.wide, -40.0);
}

// One field whose limits a double cannot all hold exactly, and one whose range of 0 to 255 is easy
// to leave.
struct Wide {
    std::int64_t big = 0;
    std::uint8_t small = 0;
    static constexpr auto Fields() {
        return engine::FieldList(engine::Field("big", &Wide::big), engine::Field("small", &Wide::small));
    }
};

// JSON does not tell 4.0 from 4, and other writers store whole numbers with a fraction or an
// exponent: those read as the integer when the field's range holds it exactly.
TEST(JsonRecords, WholeNumbersWithAFractionOrExponentReadAsIntegers) {
    struct Case {
        const char* json;
        std::int64_t big;
        int small;
        std::size_t issues;  // rejected values keep the old ones, 7 and 9
    };
    // The accepted minimum, -2^63, is a power of two and so exact as a double. In the row with 1.5
    // and 256.0 the first is not whole and the second is one past 255, which gives two issues.
    // Where a key is absent, the old 7 or 9 stays without an issue.
    const Case cases[] = {
        {R"({"big": 4.0, "small": 1e2})", 4, 100, 0},
        {R"({"big": -2.5e1, "small": 255.0})", -25, 255, 0},
        {R"({"big": -0.0, "small": 0.0})", 0, 0, 0},
        {R"({"big": -9223372036854775808.0})", std::numeric_limits<std::int64_t>::min(), 9, 0},
        {R"({"big": 9.007199254740992e15})", 9007199254740992, 9, 0},
        // 2^63, one past the largest int64: a bound check against the rounded maximum lets it in.
        {R"({"big": 9223372036854775807.0})", 7, 9, 1},
        {R"({"big": 1.5, "small": 256.0})", 7, 9, 2},
        {R"({"small": -1.0})", 7, 9, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        Wide wide{7, 9};
        std::vector<engine::JsonFieldIssue> issues;
        // True even when values are rejected: the result speaks for the object as a whole, the
        // issue list for its fields.
        ASSERT_TRUE(engine::ReadFieldsOverwrite(nlohmann::ordered_json::parse(c.json), wide, &issues));
        EXPECT_EQ(wide.big, c.big);
        EXPECT_EQ(wide.small, c.small);
        EXPECT_EQ(issues.size(), c.issues);
    }

    // The same rule must reach enums, list elements and fields of records inside a list: 7.0 gives
    // Closed, and 1.2e1 gives a pack count of 12.
    Shop shop = SampleShop();
    ASSERT_TRUE(engine::FromJsonOverwrite(
        R"({"GameCurrency": 3.0, "mood": 7.0, "counts": [1.0, 2e0], "items": [{"packCount": 1.2e1}]})",
        shop));
    EXPECT_EQ(shop.GameCurrency, 3);
    EXPECT_EQ(shop.mood, Mood::Closed);
    EXPECT_EQ(shop.counts, (std::vector<int>{1, 2}));
    EXPECT_EQ(shop.items, (std::vector<Item>{{"none", 12, 1.5f}}));
}

struct WrongTypeCase {
    const char* json;
    const char* path;
};
// Shows the JSON text in failure output instead of the bytes of two pointers.
void PrintTo(const WrongTypeCase& wrong, std::ostream* out) {
    *out << wrong.json;
}

class JsonRecordsWrongType : public testing::TestWithParam<WrongTypeCase> {};

TEST_P(JsonRecordsWrongType, KeepsTheOldValueAndNamesTheField) {
    Shop shop = SampleShop();
    std::vector<engine::JsonFieldIssue> issues;
    ASSERT_TRUE(engine::ReadFieldsOverwrite(nlohmann::ordered_json::parse(GetParam().json), shop, &issues));
    // Compares the whole record, so a partly applied value fails too. In the items row the first
    // element is good and the second is the number 3, and the old list must survive complete.
    EXPECT_EQ(shop, SampleShop());
    // Exactly one issue, with the path down to the faulty part: a dot for a nested field, an index
    // for a list element.
    ASSERT_EQ(IssuePaths(issues), std::vector<std::string>{GetParam().path});
    EXPECT_EQ(issues[0].kind, engine::JsonIssueKind::WrongType);
    EXPECT_FALSE(issues[0].message.empty());
}

// The integer rows sit just outside -2147483648 to 2147483647, written both as integers and with a
// fraction or exponent, since the two forms parse to different number types. 18446744073709551615
// has all 64 bits set and would turn into -1 if it were simply cast to int. 1e39 is a valid double
// but too large for a float, and "Busy" fails because Mood has no registered names.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonRecordsWrongType,
    testing::Values(WrongTypeCase{R"({"GameCurrency": "3"})", "GameCurrency"},
                    WrongTypeCase{R"({"GameCurrency": 2.5})", "GameCurrency"},
                    WrongTypeCase{R"({"GameCurrency": 1e-1})", "GameCurrency"},
                    WrongTypeCase{R"({"GameCurrency": 1e300})", "GameCurrency"},
                    WrongTypeCase{R"({"GameCurrency": 2147483648})", "GameCurrency"},
                    WrongTypeCase{R"({"GameCurrency": 2147483648.0})", "GameCurrency"},
                    WrongTypeCase{R"({"GameCurrency": -2147483649})", "GameCurrency"},
                    WrongTypeCase{R"({"GameCurrency": -2.147483649e9})", "GameCurrency"},
                    WrongTypeCase{R"({"GameCurrency": 18446744073709551615})", "GameCurrency"},
                    WrongTypeCase{R"({"GameCurrency": true})", "GameCurrency"},
                    WrongTypeCase{R"({"open": 1})", "open"}, WrongTypeCase{R"({"rating": "0.5"})", "rating"},
                    WrongTypeCase{R"({"rating": 1e39})", "rating"},
                    WrongTypeCase{R"({"rating": null})", "rating"},
                    WrongTypeCase{R"({"position": [1, 2, 3]})", "position"},
                    WrongTypeCase{R"({"position": {"y": "up"}})", "position.y"},
                    WrongTypeCase{R"({"mood": "Busy"})", "mood"}, WrongTypeCase{R"({"mood": 2.5})", "mood"},
                    WrongTypeCase{R"({"owner": "Ada"})", "owner"},
                    WrongTypeCase{R"({"owner": {"name": 5}})", "owner.name"},
                    WrongTypeCase{R"({"items": {"id": "milk"}})", "items"},
                    WrongTypeCase{R"({"items": [{"id": "x"}, 3]})", "items[1]"},
                    WrongTypeCase{R"({"flags": [true, 1, false]})", "flags[1]"},
                    WrongTypeCase{R"({"counts": [1, "2"]})", "counts[1]"},
                    WrongTypeCase{R"({"counts": [1, 2.5]})", "counts[1]"},
                    WrongTypeCase{R"({"tags": ["a", null]})", "tags[1]"},
                    WrongTypeCase{R"({"ratios": [0.5, false]})", "ratios[1]"}));

// A wrong field inside an element is milder than an element of the wrong type: the new list is
// still taken, and only packCount of the second item falls back to its default 1.
TEST(JsonRecords, WrongFieldInsideAListElementKeepsTheListAndItsDefault) {
    Shop shop = SampleShop();
    std::vector<engine::JsonFieldIssue> issues;
    ASSERT_TRUE(engine::ReadFieldsOverwrite(
        nlohmann::ordered_json::parse(R"({"items": [{"id": "a"}, {"id": "b", "packCount": "many"}]})"), shop,
        &issues));
    EXPECT_EQ(shop.items, (std::vector<Item>{{"a", 1, 1.5f}, {"b", 1, 1.5f}}));
    EXPECT_EQ(IssuePaths(issues), std::vector<std::string>{"items[1].packCount"});
}

TEST(JsonRecords, MissingKeysAreReportedOnlyWhenAsked) {
    Owner owner;
    std::vector<engine::JsonFieldIssue> issues;
    const auto json = nlohmann::ordered_json::parse(R"({"name": "Lin"})");
    ASSERT_TRUE(engine::ReadFieldsOverwrite(json, owner, &issues));
    // By default an absent key is silent, which is what partial updates need.
    EXPECT_TRUE(issues.empty());

    // Asking for missing keys only adds the report: the read still succeeds and balance keeps its
    // 10.25.
    ASSERT_TRUE(engine::ReadFieldsOverwrite(json, owner, &issues, {.reportMissing = true}));
    ASSERT_EQ(IssuePaths(issues), std::vector<std::string>{"balance"});
    EXPECT_EQ(issues[0].kind, engine::JsonIssueKind::Missing);
    EXPECT_EQ(owner, (Owner{"Lin", 10.25}));
}

TEST(JsonRecords, TextThatIsNotAnObjectChangesNothing) {
    // The texts with a trailing comma, a second object or a cut end all begin with a good
    // GameCurrency of 5. It must not reach the record, so the text has to parse completely before
    // a field is written.
    for (const char* text : {"", "{", "[1, 2]", "3", "\"GameCurrency\"", "null", R"({"GameCurrency": 5,})",
                             R"({"GameCurrency": 5} {"open": true})", R"({"GameCurrency": 5, "open": )"}) {
        Shop shop = SampleShop();
        std::string error;
        EXPECT_FALSE(engine::FromJsonOverwrite(text, shop, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
        EXPECT_EQ(shop, SampleShop()) << text;
    }
}

TEST(JsonRecords, ReadsAListAtTheTopLevel) {
    // The old element has a price of 1.0. The new one is expected with 1.5, the record's default,
    // so nothing carries over from the element it replaces.
    std::vector<Item> items{{"old", 1, 1.0f}};
    ASSERT_TRUE(engine::ReadJsonValue(nlohmann::ordered_json::parse(R"([{"id": "new"}])"), items));
    EXPECT_EQ(items, (std::vector<Item>{Item{"new", 1, 1.5f}}));
    EXPECT_FALSE(engine::ReadJsonValue(nlohmann::ordered_json::parse(R"({"id": "new"})"), items));
    // An object offered where a list is expected is refused, and the list read just before stays.
    EXPECT_EQ(items.size(), 1u);
}

}  // namespace

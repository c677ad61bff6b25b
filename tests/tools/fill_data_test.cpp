// The record filler: header row, data rows, conversions by field type and the translation
// table's key commands.

#include "tools/fill_data.h"

#include "tools/character_config.h"
#include "tools/language_commands.h"

#include <gtest/gtest.h>

#include <clocale>
#include <functional>
#include <locale>
#include <string>
#include <vector>

namespace {

// A record with a field of every kind the filler converts.
struct EveryKind {
    std::string name;
    // The defaults matter to the cases below: a column headed "Count" matches no entry of the
    // field list, and its check expects this zero to be still in place.
    int count = 0;
    float weight = 0.0f;
    bool enabled = false;
    UnlockType unlock = UnlockType::Free;
    glm::vec3 place{0.0f};
    glm::vec4 tint{0.0f};
    std::vector<int> costs;
    std::vector<float> rates;
    std::vector<std::string> tags;
    std::vector<UnlockType> unlocks;
    engine::AssetName<engine::AssetKind::Sprite> icon;
    engine::AssetName<engine::AssetKind::Material> material;
    std::vector<engine::AssetName<engine::AssetKind::Sprite>> icons;
    std::vector<engine::AssetName<engine::AssetKind::AudioClip>> clips;
    std::string hidden;  // not in the field list: never set

    // Header cells are matched against these names exactly, capitals included. A member missing
    // here can't be reached from a sheet, so a new kind of field needs both a member and an entry.
    static constexpr auto Fields() {
        using engine::Field;
        return engine::FieldList(Field("name", &EveryKind::name), Field("count", &EveryKind::count),
                                 Field("weight", &EveryKind::weight), Field("enabled", &EveryKind::enabled),
                                 Field("unlock", &EveryKind::unlock), Field("place", &EveryKind::place),
                                 Field("tint", &EveryKind::tint), Field("costs", &EveryKind::costs),
                                 Field("rates", &EveryKind::rates), Field("tags", &EveryKind::tags),
                                 Field("unlocks", &EveryKind::unlocks), Field("icon", &EveryKind::icon),
                                 Field("material", &EveryKind::material), Field("icons", &EveryKind::icons),
                                 Field("clips", &EveryKind::clips));
    }
};

// A tab with the header `column`, a free row, and one data row whose cell there is `cell`.
SheetTable OneCell(const std::string& column, const std::string& cell) {
    // The header is sheet row 1, the free row is row 2 and the data is row 3, with the tested cell
    // in column 2. The cell is pasted in raw, so one holding a comma or a line break must bring
    // its own CSV quotes. The "row" in the first column keeps the data row from counting as the
    // end of the table.
    return ReadGoogleSheets::SplitCsvGrid("name," + column + "\r\nnotes,\r\nrow," + cell);
}

TEST(FillData, ConvertsEachKindOfField) {
    struct Case {
        const char* column;
        const char* cell;
        bool ok;
        // Left null for a cell that must fail. A case with ok set needs a real function, since
        // calling an empty std::function throws.
        std::function<void(const EveryKind&)> check;
    };
    // Lists of numbers and enums reject an empty piece, while lists of strings and asset names
    // drop it: "3;;8" fails for costs but gives {"3", "8"} for tags. 2147483648 is one more than a
    // 32-bit int can hold. For column "name" the header reads "name,name", and the second cell
    // replaces "row".
    const std::vector<Case> cases = {
        {"count", " 42 ", true, [](const EveryKind& r) { EXPECT_EQ(r.count, 42); }},
        {"count", "2147483648", false, nullptr},
        {"count", "4x", false, nullptr},
        {"weight", "2.5", true, [](const EveryKind& r) { EXPECT_FLOAT_EQ(r.weight, 2.5f); }},
        {"weight", "\"2,5\"", false, nullptr},
        {"enabled", "TRUE", true, [](const EveryKind& r) { EXPECT_TRUE(r.enabled); }},
        {"enabled", "yes", false, nullptr},
        {"unlock", "Coin", true, [](const EveryKind& r) { EXPECT_EQ(r.unlock, UnlockType::Coin); }},
        {"unlock", "coin", false, nullptr},
        {"unlock", "3", true, [](const EveryKind& r) { EXPECT_EQ(r.unlock, UnlockType::Gem); }},
        {"unlock", "9", false, nullptr},
        {"place", "\"(1, 2.5, -3)\"", true,
         [](const EveryKind& r) { EXPECT_EQ(r.place, glm::vec3(1.0f, 2.5f, -3.0f)); }},
        {"place", "\"(1, 2)\"", false, nullptr},
        {"tint", "#FF0000", true, [](const EveryKind& r) { EXPECT_EQ(r.tint, glm::vec4(1, 0, 0, 1)); }},
        {"tint", "not a colour", true, [](const EveryKind& r) { EXPECT_EQ(r.tint, glm::vec4(0.0f)); }},
        {"costs", "3;5;8", true,
         [](const EveryKind& r) {
             // The extra parentheses keep the preprocessor from splitting the braced list at its
             // commas into further macro arguments.
             EXPECT_EQ(r.costs, (std::vector<int>{3, 5, 8}));
         }},
        {"costs", "3;;8", false, nullptr},
        {"rates", "0.5;1", true,
         [](const EveryKind& r) {
             // Both 0.5 and 1 are exact in binary, so plain equality is enough here.
             EXPECT_EQ(r.rates, (std::vector<float>{0.5f, 1.0f}));
         }},
        {"tags", "3;;8", true,
         [](const EveryKind& r) {
             EXPECT_EQ(r.tags, (std::vector<std::string>{"3", "8"}));
         }},
        {"unlocks", "Ads;Free", true,
         [](const EveryKind& r) {
             EXPECT_EQ(r.unlocks, (std::vector{UnlockType::Ads, UnlockType::Free}));
         }},
        {"unlocks", "Ads;", false, nullptr},
        {"name", "\"two\r\nlines\"", true, [](const EveryKind& r) { EXPECT_EQ(r.name, "two\nlines"); }},
        {"icon", "Coin_Icon", true, [](const EveryKind& r) { EXPECT_EQ(r.icon.name, "Coin_Icon"); }},
        {"material", "No_Such_Material", true, [](const EveryKind& r) { EXPECT_EQ(r.material.name, ""); }},
        {"icons", "a;;b", true, [](const EveryKind& r) { EXPECT_EQ(r.icons.size(), 2u); }},
        {"clips", "a;b", true, [](const EveryKind& r) { EXPECT_TRUE(r.clips.empty()); }},
        {"hidden", "x", true, [](const EveryKind& r) { EXPECT_EQ(r.hidden, ""); }},
        {"Count", "7", true, [](const EveryKind& r) { EXPECT_EQ(r.count, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " = " + c.cell);
        // Starting with one marked record lets the failing cases show that the list was not
        // touched, neither resized nor overwritten.
        std::vector<EveryKind> records(1);
        records[0].name = "before";
        FillError error;
        const bool ok = FillData(OneCell(c.column, c.cell), records, &error);
        // ASSERT leaves the whole test on a mismatch, so a cell that is wrongly accepted never
        // reaches its null check.
        ASSERT_EQ(ok, c.ok) << error.Describe();
        if (ok) {
            ASSERT_EQ(records.size(), 1u);
            c.check(records[0]);
        } else {
            // A failed fill leaves the list as it was and names the cell.
            ASSERT_EQ(records.size(), 1u);
            EXPECT_EQ(records[0].name, "before");
            // Both positions count from 1 and include the header and the free row, as a person
            // would read them off the sheet.
            EXPECT_EQ(error.sheetRow, 3u);
            EXPECT_EQ(error.column, 2u);
        }
    }
}

// A culture that writes decimals with a comma and groups digits with a point.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character with value 3 means groups of three digits, so 1234567 is written 1.234.567. A
    // stream using this facet takes the point in "2.5" for a group separator.
    std::string do_grouping() const override { return "\3"; }
};

TEST(FillData, DecimalsReadWithAPointUnderACommaLocale) {
    // The locale owns the facet and deletes it with its last reference, so there is no matching
    // delete. The global locale is shared by the whole process, which is why the old one is kept
    // for restoring.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    // The C library's culture too, where the machine has one.
    const bool cLocale =
        std::setlocale(LC_NUMERIC, "de_DE.UTF-8") || std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
    std::vector<EveryKind> records;
    // The result is stored rather than asserted at once: a failed ASSERT returns immediately and
    // would leave the changed locales to the tests that run after this one.
    const bool ok = FillData(OneCell("weight", "2.5"), records);
    if (cLocale) std::setlocale(LC_NUMERIC, "C");
    std::locale::global(previous);
    ASSERT_TRUE(ok);
    EXPECT_FLOAT_EQ(records[0].weight, 2.5f);
}

TEST(FillData, RowsRunFromRowTwoToTheFirstEmptyFirstCell) {
    // Three leftover records show that a successful fill with no data rows empties the list.
    std::vector<EveryKind> records(3);
    // Header plus one row: no records.
    ASSERT_TRUE(FillData(ReadGoogleSheets::SplitCsvGrid("name,count\r\nnotes,1"), records));
    EXPECT_TRUE(records.empty());

    // The x and y in the free row would not convert to int, so success shows that row is skipped.
    // Row a takes 1 and then 2, row b keeps 3, and the row starting with an empty cell ends the
    // reading before c.
    const SheetTable table =
        ReadGoogleSheets::SplitCsvGrid("name,count,count\r\nfree,x,y\r\na,1,2\r\nb,3,\r\n,5,6\r\nc,7,8");
    ASSERT_TRUE(FillData(table, records));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].count, 2);  // the later column wins
    EXPECT_EQ(records[1].count, 3);  // ... but not with an empty cell
}

TEST(FillData, HeaderMustNameSomeField) {
    EXPECT_FALSE(HeaderNamesAField<LanguageConfig>(ReadGoogleSheets::SplitCsvGrid("Key,Portuguese\r\n")));
    // The carriage return left on "Keys" must not stop it from matching.
    EXPECT_TRUE(HeaderNamesAField<LanguageConfig>(ReadGoogleSheets::SplitCsvGrid("Keys\r,x\r\n")));
}

TEST(FillData, PortugueseColumnIsSpelledAsTheField) {
    std::vector<LanguageConfig> rows;
    // The free row has an empty first cell too, yet it doesn't end the table, because that check
    // starts with the row after it. Only the column spelled like the member is read, so x goes
    // nowhere.
    ASSERT_TRUE(
        FillData(ReadGoogleSheets::SplitCsvGrid("Keys,Portuguse,Portuguese\r\n,,\r\nKey_A,Olá,x"), rows));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Portuguse, "Olá");
}

// Builds one entry per key, in order, with the other members left at their defaults.
LanguageConfigList Rows(const std::vector<std::string>& keys) {
    LanguageConfigList list;
    for (const std::string& key : keys) list.languages.emplace_back().Keys = key;
    return list;
}

TEST(LanguageCommands, ClearUnnecessaryEntriesKeepsRowZero) {
    // Row zero survives although its key is empty. The same empty key at index 3 goes, as do both
    // "#VALUE!" rows, and the rest keep their order.
    LanguageConfigList list = Rows({"", "Key_A", "#VALUE!", "", "Key_B", "#VALUE!"});
    ClearUnnecessaryEntries(list);
    ASSERT_EQ(list.languages.size(), 3u);
    EXPECT_EQ(list.languages[0].Keys, "");
    EXPECT_EQ(list.languages[1].Keys, "Key_A");
    EXPECT_EQ(list.languages[2].Keys, "Key_B");
}

// Keys are written by position, so the result is as long as the longer of the two lists: five old
// slots and three keys give A, B, C, 4, 5.
TEST(LanguageCommands, EnterKeysFillsGrowsAndKeepsExtraSlots) {
    const LanguageConfigList three = Rows({"A", "B", "C"});
    struct Case {
        const char* name;
        std::vector<std::string> before;
        std::vector<std::string> after;
    };
    const std::vector<Case> cases = {
        {"empty list", {}, {"A", "B", "C"}},
        {"longer list keeps its extra keys", {"1", "2", "3", "4", "5"}, {"A", "B", "C", "4", "5"}},
        {"shorter list grows", {"1"}, {"A", "B", "C"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KeyConfigList keys{c.before};
        EnterKeys(three, keys);
        EXPECT_EQ(keys.keys, c.after);
    }
    KeyConfigList untouched{{"1"}};
    // With no rows to copy from, the existing slots stay as they are instead of being cleared.
    EnterKeys(LanguageConfigList{}, untouched);
    EXPECT_EQ(untouched.keys, std::vector<std::string>{"1"});
}

}  // namespace

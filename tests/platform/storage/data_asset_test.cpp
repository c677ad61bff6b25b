/*
 * Checks typed records read from JSON asset files: enum values written by name, the copy of an
 * asset shared by its file name, and the one-line error for a malformed file. The loaded assets
 * are held in static state that outlives a test, so the fixture resets it before and after each
 * one and points the assets folder at a fresh temporary directory. The malformed cases run on the
 * same fixture, one file text per parameter.
 */
#include "platform/storage/data_asset.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The values 0, 1 and 2 index the name table below, so a new value needs a name at the same
// position.
enum class Kind { Plain, Cold, Frozen };

struct Entry {
    std::string name = "none";
    Kind kind = Kind::Plain;
    int count = 0;

    static constexpr auto Fields() {
        return engine::FieldList(engine::Field("name", &Entry::name), engine::Field("kind", &Entry::kind),
                                 engine::Field("count", &Entry::count));
    }
};

struct EntryFile {
    std::vector<Entry> entries;
    static constexpr auto Fields() {
        return engine::FieldList(engine::Field("entries", &EntryFile::entries));
    }
};

// Stands for a second record type asked for under a file name that is already loaded as EntryFile.
struct OtherFile {
    int version = 0;
    static constexpr auto Fields() {
        return engine::FieldList(engine::Field("version", &OtherFile::version));
    }
};

}  // namespace

// A specialization must sit in a namespace that encloses engine, so the unnamed namespace is
// closed before it and opened again after. It must also come before the first use that reads or
// writes a Kind.
template <>
struct engine::EnumNames<Kind> {
    static constexpr std::array<std::string_view, 3> kNames{"Plain", "Cold", "Frozen"};
};

namespace {

TEST(EnumNames, NamedEnumsAreWrittenByNameAndReadFromNameOrNumber) {
    EXPECT_EQ(engine::WriteJsonValue(Kind::Frozen), "Frozen");
    // A value beyond the three names is written as its number instead of indexing past the table.
    EXPECT_EQ(engine::WriteJsonValue(static_cast<Kind>(7)), 7);

    // Each read expects a value other than the one before it, so a read that did nothing would
    // show.
    Kind kind = Kind::Plain;
    EXPECT_TRUE(engine::ReadJsonValue(nlohmann::ordered_json("Cold"), kind));
    EXPECT_EQ(kind, Kind::Cold);
    EXPECT_TRUE(engine::ReadJsonValue(nlohmann::ordered_json(2), kind));
    EXPECT_EQ(kind, Kind::Frozen);
    // Parses as a floating number; a whole one still counts as the index 1.
    EXPECT_TRUE(engine::ReadJsonValue(nlohmann::ordered_json::parse("1.0"), kind));
    EXPECT_EQ(kind, Kind::Cold);
}

TEST(EnumNames, ValuesWithoutANameAreRejectedAndKeepTheField) {
    // Names are case sensitive, 3 is one past the last index, and 3.0 is whole but out of range
    // just the same.
    for (const char* text : {R"("cold")", "3", "-1", "1.5", "3.0", "true", "null"}) {
        // Starts at a value other than 0, so a rejected read that reset the field would be
        // noticed.
        Kind kind = Kind::Cold;
        std::vector<engine::JsonFieldIssue> issues;
        EXPECT_FALSE(engine::ReadJsonValue(nlohmann::ordered_json::parse(text), kind, &issues)) << text;
        EXPECT_EQ(kind, Kind::Cold) << text;
        ASSERT_EQ(issues.size(), 1u) << text;
        EXPECT_NE(issues[0].message.find("Plain, Cold, Frozen"), std::string::npos) << issues[0].message;
    }
}

class DataAssetTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "brevant-assets-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so it needs the string's own writable
        // buffer, which afterwards holds the real path.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        setenv("BREVANT_ASSETS_DIR", dir.c_str(), 1);
        // Many tests use the name list.json; an asset left by an earlier one would be returned in
        // place of the new file.
        engine::DataAssets::ResetForTests();
    }
    void TearDown() override {
        engine::DataAssets::ResetForTests();
        unsetenv("BREVANT_ASSETS_DIR");
        std::filesystem::remove_all(dir);
    }
    void Write(const std::string& name, const std::string& text) { std::ofstream(dir + "/" + name) << text; }

    std::string dir;
};

TEST_F(DataAssetTest, TheEnvironmentChoosesTheAssetsFolder) {
    EXPECT_EQ(engine::AssetsDirectory(), dir);
    EXPECT_EQ(engine::AssetPath("a/b.json"), dir + "/a/b.json");
    unsetenv("BREVANT_ASSETS_DIR");
    // Here the name is a macro fixed at build time, not the environment variable: it is the folder
    // used when the variable is unset.
    EXPECT_EQ(engine::AssetsDirectory(), BREVANT_ASSETS_DIR);
}

TEST_F(DataAssetTest, AnAssetIsReadOnceAndSharedUntilUnloaded) {
    Write("list.json", R"({"entries": [{"name": "milk", "kind": "Cold", "count": 12}]})");
    std::vector<std::string> errors;
    EntryFile* first = engine::DataAssets::Load<EntryFile>("list.json", errors);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->entries.size(), 1u);
    EXPECT_EQ(first->entries[0].kind, Kind::Cold);

    // The copy in memory and the file on disk now differ both from the first reading and from each
    // other. The next Load must return the same pointer, changed count included, without looking
    // at the file.
    first->entries[0].count = 99;
    Write("list.json", R"({"entries": []})");
    EXPECT_EQ(engine::DataAssets::Load<EntryFile>("list.json", errors), first);
    EXPECT_EQ(engine::DataAssets::Find<EntryFile>("list.json"), first);
    // With the wrong record type Find just returns null, while Load also adds an error.
    EXPECT_EQ(engine::DataAssets::Find<OtherFile>("list.json"), nullptr);
    EXPECT_EQ(engine::DataAssets::Load<OtherFile>("list.json", errors), nullptr);
    // The list was shared by all the loads so far, so a single line also shows that the earlier
    // ones added none.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("another kind of asset"), std::string::npos);

    // The pointer first is not used after this. The next Load reads the rewritten file and finds
    // the empty list.
    engine::DataAssets::Unload("list.json");
    EXPECT_EQ(engine::DataAssets::Find<EntryFile>("list.json"), nullptr);
    errors.clear();
    EntryFile* reread = engine::DataAssets::Load<EntryFile>("list.json", errors);
    ASSERT_NE(reread, nullptr);
    EXPECT_TRUE(reread->entries.empty());
    EXPECT_TRUE(errors.empty());
}

struct MalformedCase {
    // Becomes part of the test name, so it must be unique and made of letters and digits.
    const char* label;
    const char* text;  // null: no file at all
    // Each of these parts must appear in the single error line.
    std::vector<std::string> expected;
};

class MalformedAsset : public DataAssetTest, public ::testing::WithParamInterface<MalformedCase> {};

// Each broken file gives one line naming the file and, where there is one, the entry and field.
TEST_P(MalformedAsset, GivesOneErrorNamingFileEntryAndField) {
    const MalformedCase& c = GetParam();
    if (c.text) Write("list.json", c.text);
    std::vector<std::string> errors;
    // With entryKey set, an error names the entry by that field as well as by index, as in
    // "entries[1] (name b)".
    EXPECT_EQ(engine::DataAssets::Load<EntryFile>("list.json", errors, {.entryKey = "name"}), nullptr);
    // A failed load must leave nothing behind under the name.
    EXPECT_EQ(engine::DataAssets::Find<EntryFile>("list.json"), nullptr);
    ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
    // Searching backwards from position 0 can match only at the start, so this tests the prefix.
    EXPECT_EQ(errors[0].rfind(dir + "/list.json: ", 0), 0u) << errors[0];
    for (const std::string& part : c.expected)
        EXPECT_NE(errors[0].find(part), std::string::npos) << errors[0];
}

// A missing field is a fault too, so the sound entries give all three fields and each text holds
// one fault. The entry that is the bare number 5 has no name to show and is named by index alone.
INSTANTIATE_TEST_SUITE_P(
    DataAsset, MalformedAsset,
    ::testing::Values(MalformedCase{"MissingFile", nullptr, {"cannot be opened"}},
                      MalformedCase{"InvalidJson", R"({"entries": [)", {"not valid JSON", "line 1"}},
                      MalformedCase{"RootNotObject", "[]", {"expected an object, found a list"}},
                      MalformedCase{"ListMissing", "{}", {"field 'entries': missing"}},
                      MalformedCase{"EntryNotObject",
                                    R"({"entries": [{"name": "a", "kind": 0, "count": 1}, 5]})",
                                    {": entries[1]: expected an object"}},
                      MalformedCase{
                          "WrongType",
                          R"({"entries": [{"name": "a", "kind": 0, "count": 1},
                                      {"name": "b", "kind": 1, "count": "2"}]})",
                          {"entries[1] (name b): field 'count': expected an integer, found a string"}},
                      MalformedCase{"MissingField",
                                    R"({"entries": [{"name": "a", "kind": 0}]})",
                                    {"entries[0] (name a): field 'count': missing"}},
                      MalformedCase{"UnknownEnumName",
                                    R"({"entries": [{"name": "a", "kind": "Warm", "count": 1}]})",
                                    {"entries[0] (name a): field 'kind': unknown name \"Warm\""}}),
    [](const ::testing::TestParamInfo<MalformedCase>& info) { return std::string(info.param.label); });

}  // namespace

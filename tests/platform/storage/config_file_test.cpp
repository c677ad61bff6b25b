/*
 * Checks how ConfigFile combines an authored JSON file with an override of the same name, as raw
 * JSON through Load and as typed records through Read. The fixture's tests write both files into
 * private folders found through environment variables, so variables and files must be in place
 * before the read. An unusable override costs one log line and leaves the authored values
 * standing, while a fault in the authored file makes the read fail. The last suite leaves the
 * private folders out and checks the layout of the program's own settings files.
 */
#include "platform/storage/config_file.h"

#include "support/engine_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Range {
    double min = 0;
    double max = 0;
    static constexpr auto Fields() {
        return engine::FieldList(engine::Field("min", &Range::min), engine::Field("max", &Range::max));
    }
};

struct Settings {
    std::string key;
    // The default differs from the 2 in the authored texts, so a field that was not read can be
    // told from one that was.
    int count = 0;
    Range range;
    std::vector<std::string> names;
    static constexpr auto Fields() {
        return engine::FieldList(
            engine::Field("key", &Settings::key), engine::Field("count", &Settings::count),
            engine::Field("range", &Settings::range), engine::Field("names", &Settings::names));
    }
};

// Names each field of Settings, because the authored file is read strictly and a missing field is
// an error.
constexpr const char* kAuthored =
    R"({"key": "a", "count": 2, "range": {"min": 1, "max": 3}, "names": ["x", "y"]})";

// A private assets folder and override folder inside the test's data folder.
class ConfigFileTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        // The base is set up first and torn down last, so the data folder is used only in between.
        EngineTest::SetUp();
        assets_ = std::filesystem::path(DataDir()) / "assets";
        std::filesystem::create_directories(assets_ / "config");
        setenv("BREVANT_ASSETS_DIR", assets_.c_str(), 1);
        // Drops a folder inherited from the shell; otherwise Override would write its test files
        // there.
        unsetenv("BREVANT_CONFIG_OVERRIDES");
    }
    void TearDown() override {
        unsetenv("BREVANT_ASSETS_DIR");
        // Also undoes the variable set by the test that names its own override folder, so it does
        // not reach later tests.
        unsetenv("BREVANT_CONFIG_OVERRIDES");
        EngineTest::TearDown();
    }
    void Authored(const std::string& text) { WriteText(assets_ / "config" / "test.json", text); }
    // Asks ConfigFile for the folder at the time of the call, so a test that moves the folder must
    // set the variable first.
    void Override(const std::string& text) {
        std::filesystem::create_directories(engine::ConfigFile::OverridesDirectory());
        WriteText(std::filesystem::path(engine::ConfigFile::OverridesDirectory()) / "test.json", text);
    }
    static void WriteText(const std::filesystem::path& path, const std::string& text) {
        // The temporary stream is closed at the end of the statement, so the text is on disk
        // before the next read.
        std::ofstream(path, std::ios::binary) << text;
    }
    int WarningLines() const {
        int count = 0;
        // Matches on the wording of the warning: each line that contains the phrase adds 1. If the
        // message is reworded, this text must follow.
        for (const std::string& line : LogLines())
            count += line.find("override is ignored") != std::string::npos;
        return count;
    }

    std::filesystem::path assets_;
};

TEST_F(ConfigFileTest, OverrideMergesKeyByKeyAndNestedObjectsRecursively) {
    Authored(kAuthored);
    // Only max is given inside range, so min stays 1. The list is replaced whole, not appended to,
    // and the key unknown to the authored file is kept, since Load knows no record type.
    Override(R"({"count": 5, "range": {"max": 9}, "names": ["z"], "extra": {"deep": true}})");
    nlohmann::ordered_json merged;
    std::vector<std::string> errors;
    ASSERT_TRUE(engine::ConfigFile::Load("test.json", merged, errors));
    EXPECT_TRUE(errors.empty());
    // Comparing the dumped text also fixes the key order: authored keys keep their places and the
    // new one goes to the end.
    EXPECT_EQ(merged.dump(),
              R"({"key":"a","count":5,"range":{"min":1,"max":9},"names":["z"],"extra":{"deep":true}})");
}

TEST_F(ConfigFileTest, TypedReadTakesTheOverrideOverTheAuthoredValues) {
    Authored(kAuthored);
    // An empty list is a value and replaces the two authored names; it does not mean "unchanged".
    Override(R"({"range": {"min": -1}, "names": []})");
    Settings settings;
    std::vector<std::string> errors;
    ASSERT_TRUE(engine::ConfigFile::Read("test.json", settings, errors));
    EXPECT_EQ(settings.key, "a");
    EXPECT_EQ(settings.count, 2);
    EXPECT_EQ(settings.range.min, -1);
    EXPECT_EQ(settings.range.max, 3);
    EXPECT_TRUE(settings.names.empty());
    // Fields left out of an override are normal and give no warning, unlike in the authored file.
    EXPECT_EQ(WarningLines(), 0);
}

TEST_F(ConfigFileTest, OverrideFolderCanBeNamedByTheEnvironment) {
    Authored(kAuthored);
    const std::filesystem::path folder = std::filesystem::path(DataDir()) / "elsewhere";
    setenv("BREVANT_CONFIG_OVERRIDES", folder.c_str(), 1);
    Override(R"({"key": "b"})");
    EXPECT_TRUE(std::filesystem::exists(folder / "test.json"));
    Settings settings;
    std::vector<std::string> errors;
    ASSERT_TRUE(engine::ConfigFile::Read("test.json", settings, errors));
    EXPECT_EQ(settings.key, "b");
}

TEST_F(ConfigFileTest, UnusableOverrideLogsOneLineAndIsIgnoredWhole) {
    // Three of the texts carry a good count of 7 beside the fault. Reading 2 afterwards shows that
    // the good part is dropped with the bad one.
    const char* overrides[] = {
        R"({"count": 7, )",                      // not JSON
        R"([1, 2])",                             // not an object
        R"({"count": 7, "key": 3})",             // a wrong type beside a good value
        R"({"count": 7, "range": {"mid": 1}})",  // an unknown nested field
    };
    Authored(kAuthored);
    for (const char* text : overrides) {
        SCOPED_TRACE(text);
        // Keeps the count of warning lines to this text alone.
        ClearLog();
        Override(text);
        Settings settings;
        std::vector<std::string> errors;
        ASSERT_TRUE(engine::ConfigFile::Read("test.json", settings, errors));
        // The error list is for the authored file. A bad override goes to the log, and Read still
        // succeeds.
        EXPECT_TRUE(errors.empty());
        EXPECT_EQ(settings.count, 2);
        EXPECT_EQ(settings.key, "a");
        EXPECT_EQ(WarningLines(), 1);
    }
}

TEST_F(ConfigFileTest, AuthoredFileIsReadStrictlyWithOneLinePerFault) {
    struct Case {
        const char* text;
        std::size_t lines;
        const char* mentions;
    };
    // The second row has two wrong types and expects two lines. The mention is looked up in the
    // last line, so there it must name count, the later of the two fields. A nested fault is named
    // by its dotted path, as in range.step.
    const Case cases[] = {
        {R"({"key": "a", "count": 2, "range": {"min": 1, "max": 3}})", 1, "names"},
        {R"({"key": 1, "count": "2", "range": {"min": 1, "max": 3}, "names": []})", 2, "count"},
        {R"({"key": "a", "count": 2, "range": {"min": 1, "max": 3}, "names": [], "more": 1})", 1, "more"},
        {R"({"key": "a", "count": 2, "range": {"min": 1, "max": 3, "step": 1}, "names": []})", 1,
         "range.step"},
        {R"({"key": )", 1, "not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Authored(c.text);
        Settings settings;
        std::vector<std::string> errors;
        EXPECT_FALSE(engine::ConfigFile::Read("test.json", settings, errors));
        ASSERT_EQ(errors.size(), c.lines);
        EXPECT_NE(errors.back().find(c.mentions), std::string::npos) << errors.back();
        // Several of these texts hold a valid count of 2, yet the record still has its default 0:
        // a failed read hands over no part of the file.
        EXPECT_EQ(settings.count, 0);
    }
    std::vector<std::string> errors;
    nlohmann::ordered_json value;
    EXPECT_FALSE(engine::ConfigFile::Load("absent.json", value, errors));
    EXPECT_EQ(errors.size(), 1u);
}

using ConfigFilesTest = testsupport::EngineTest;

TEST_F(ConfigFilesTest, AuthoredSettingsAreObjectsInTwoSpaceLayout) {
    for (const char* name :
         {"ads.json", "reporting.json", "simulated_services.json", "remote_values.json", "links.json"}) {
        SCOPED_TRACE(name);
        nlohmann::ordered_json value;
        std::vector<std::string> errors;
        ASSERT_TRUE(engine::ConfigFile::Load(name, value, errors));
        std::ifstream file(engine::AssetPath(std::string("config/") + name), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // Writes the parsed value again and compares bytes, so different indentation, carriage
        // returns, a missing last newline or a number spelled another way all fail. Load returns
        // the merged value, so an active override of the same name would fail here as well.
        EXPECT_EQ(text, value.dump(2) + "\n");
    }
}

}  // namespace

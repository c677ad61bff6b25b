// brevant-data's table commands end to end: downloads from a loopback server, the checks that
// keep an error page from wiping a table, and the round trip of the shipped translation table.

#include "tools/data_tool.h"

#include "localization/language_config.h"
#include "platform/editor/asset_json.h"
#include "platform/storage/data_asset.h"
#include "support/loopback_http_server.h"
#include "tools/key_config_list.h"
#include "tools/saved_language.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using testsupport::HttpAnswer;
using testsupport::HttpResponse;
using testsupport::LoopbackHttpServer;

// Binary mode keeps line ends as they are, so results can be compared byte for byte. A file that
// cannot be opened reads as "", the same as an empty one.
std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Replaces what was there. The stream closes on return, so the text is on disk before the tool is
// run on it.
void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
}

// The tests expect code 0 for success, 1 for a run that failed and 2 for a command line that was
// not understood.
struct RunResult {
    int code;
    std::string out;
    std::string err;
};

// The tool runs inside the test process, so it sees the environment variables and shared instances
// that a test has set up.
RunResult RunTool(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    const int code = RunDataTool(args, out, err);
    return {code, out.str(), err.str()};
}

// A CSV cell as a spreadsheet writes it: quoted when it holds a comma, a quote or a line break.
std::string CsvCell(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (const char c : text) {
        // A quote is doubled inside the quoted cell: 5" wide becomes "5"" wide".
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

// A copy of the shipped translation table in a folder of its own, with a tab address set.
class DataToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The random number and the process id keep test processes that run at the same time out
        // of each other's folders.
        folder = fs::temp_directory_path() / ("brevant-data-test-" + std::to_string(std::random_device{}()) +
                                              "-" + std::to_string(::getpid()));
        fs::create_directories(folder / "localization");
        tablePath = folder / "localization" / "language_config_list.json";
        keyListPath = folder / "localization" / "key_config_list.json";
        std::string error;
        ASSERT_TRUE(engine::FromJsonOverwrite(ReadFile(engine::AssetPath(LanguageConfigList::kAssetPath)),
                                              shipped, &error))
            << error;
        // The address goes into a copy, so `shipped` stays as loaded and can serve as the expected
        // rows.
        LanguageConfigList table = shipped;
        // The id holds characters that have a meaning in a URL, so the requests show whether it is
        // escaped.
        table.sheetId = "1A&b/c?d#e f";
        table.gridId = "42";
        // Written with the asset writer rather than copied from the shipped file, so that a sync
        // which changes nothing can be expected to give identical bytes.
        WriteFile(tablePath, engine::ToAssetJson(table));
    }
    void TearDown() override { fs::remove_all(folder); }

    // The shipped rows as the tab would export them: header, a free row, every row.
    std::string ShippedTab() const {
        std::string tab =
            "Keys,Chinese,English,French,German,Japanese,Korean,Portuguse,Spanish,Turkish,Vietnamese\r\n";
        tab += "key,the ten languages,,,,,,,,,\r\n";
        for (const LanguageConfig& row : shipped.languages) {
            std::string line;
            engine::ForEachField(row, [&](std::string_view, const std::string& text) {
                // An empty line marks the first field, so this relies on the first field having
                // text; an empty one would lose its comma and shift the row's other cells to the
                // left.
                if (!line.empty()) line += ',';
                line += CsvCell(text);
            });
            // The last row ends with a line break too, which the splitter turns into one more row
            // of absent cells. The sync must not make a table row of it.
            tab += line + "\r\n";
        }
        return tab;
    }

    // Counts what lies directly beside the table, so a leftover temporary file shows up. CSV files
    // that tests put in `folder` itself are not counted.
    std::size_t FilesInFolder() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder / "localization"), {}));
    }

    fs::path folder;
    fs::path tablePath;
    // This path is never passed to the tool: sync-translations and enter-keys write the key list
    // next to the table they are given.
    fs::path keyListPath;
    LanguageConfigList shipped;
};

TEST_F(DataToolTest, SyncOfTheShippedTabRoundTripsTheTable) {
    const std::string before = ReadFile(tablePath);
    // The first answer redirects to a path without a host, which has to be resolved against the
    // same server. The second starts with a UTF-8 byte order mark, which must not become part of
    // the first header name.
    LoopbackHttpServer server({HttpResponse(302, "", "", "Location: /moved\r\n"),
                               HttpResponse(200, "text/csv; charset=utf-8", "\xEF\xBB\xBF" + ShippedTab())});
    const RunResult run = RunTool({"sync-translations", tablePath.string(), "--base-url", server.BaseUrl()});
    ASSERT_EQ(run.code, 0) << run.err;
    // Equal bytes also mean that the sheet and grid ids survive, as the tab does not carry them.
    EXPECT_EQ(ReadFile(tablePath), before);

    const std::vector<std::string> requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    // Only the & characters inside the id are escaped; those between parameters stay, so the
    // server still sees five separate parameters.
    EXPECT_EQ(
        requests[0],
        "GET /spreadsheet/ccc?key=1A%26b%2Fc%3Fd%23e%20f&usp=sharing&output=csv&id=KEY&gid=42 HTTP/1.1");
    EXPECT_EQ(requests[1], "GET /moved HTTP/1.1");

    KeyConfigList keys;
    ASSERT_TRUE(engine::FromJsonOverwrite(ReadFile(keyListPath), keys));
    ASSERT_EQ(keys.keys.size(), shipped.languages.size());
    // The key list must follow the table's row order, not just hold the same keys.
    for (std::size_t i = 0; i < keys.keys.size(); ++i) EXPECT_EQ(keys.keys[i], shipped.languages[i].Keys);

    // The game's strict loader takes the refreshed table.
    // (Only this copy is unloaded: other assets stay, as the catalogue points into them.)
    ::setenv("BREVANT_ASSETS_DIR", folder.c_str(), 1);
    // The assets folder is switched to the test's own for this check, so the loader's fixed asset
    // path leads to the refreshed copy.
    std::vector<std::string> errors;
    EXPECT_NE(LanguageConfigList::Load(errors), nullptr) << (errors.empty() ? "" : errors.front());
    engine::DataAssets::Unload(LanguageConfigList::kAssetPath);
    ::unsetenv("BREVANT_ASSETS_DIR");
}

TEST_F(DataToolTest, SyncFromAFileWithHeaderAndFreeRowOnlyEmptiesTheTableAndKeepsTheKeys) {
    // Makes a key list first, so there is one to be kept when the sync finds no rows.
    ASSERT_EQ(RunTool({"enter-keys", tablePath.string()}).code, 0);
    const std::string keysBefore = ReadFile(keyListPath);
    const fs::path csv = folder / "tab.csv";
    // Row one names the fields and row two is free text, so no data row is left. That is a valid
    // empty tab, not an error: the rows go, while the sheet's address and the key list stay.
    WriteFile(csv, "Keys,English\r\nnotes,\r\n");
    const RunResult run = RunTool({"sync-translations", tablePath.string(), "--csv", csv.string()});
    ASSERT_EQ(run.code, 0) << run.err;
    LanguageConfigList table;
    ASSERT_TRUE(engine::FromJsonOverwrite(ReadFile(tablePath), table));
    EXPECT_TRUE(table.languages.empty());
    EXPECT_EQ(table.sheetId, "1A&b/c?d#e f");
    EXPECT_EQ(ReadFile(keyListPath), keysBefore);
}

TEST_F(DataToolTest, AFailedDownloadChangesNoFile) {
    // Without this there would be no key list, and comparing "" with "" would prove nothing.
    ASSERT_EQ(RunTool({"enter-keys", tablePath.string()}).code, 0);
    const std::string tableBefore = ReadFile(tablePath);
    const std::string keysBefore = ReadFile(keyListPath);
    const std::size_t filesBefore = FilesInFolder();
    struct Case {
        const char* name;
        std::vector<HttpAnswer> answers;
    };
    // A tab that is good in itself, so the 500 and text/html cases can only be refused for their
    // status or content type.
    const std::string tab = "Keys,English\r\n,\r\nKey_A,A\r\n";
    // Each case must be caught before anything is written. The login page has an acceptable status
    // and type and is known by its content, even after leading blanks. The stall and the cut body
    // both announce 999 bytes and send fewer. The last case has well-formed CSV, but neither Key
    // nor Inglish is a field name.
    const std::vector<Case> cases = {
        {"404", {HttpResponse(404, "text/plain", "not found")}},
        {"500", {HttpResponse(500, "text/csv", tab)}},
        {"200 text/html", {HttpResponse(200, "text/html; charset=utf-8", tab)}},
        {"login page as text/plain",
         {HttpResponse(200, "text/plain", "\r\n  <!DOCTYPE html><html>sign in</html>")}},
        {"empty 200", {HttpResponse(200, "text/csv", "")}},
        {"stall",
         {HttpAnswer{"HTTP/1.1 200 OK\r\nContent-Type: text/csv\r\nContent-Length: 999\r\n\r\nKeys", true}}},
        {"body cut short",
         {HttpAnswer{"HTTP/1.1 200 OK\r\nContent-Type: text/csv\r\nContent-Length: 999\r\n"
                     "Connection: close\r\n\r\nKeys,English\r\n",
                     false}}},
        {"redirect to another scheme", {HttpResponse(302, "", "", "Location: ftp://127.0.0.1/tab.csv\r\n")}},
        {"header names no field", {HttpResponse(200, "text/csv", "Key,Inglish\r\n,\r\nKey_A,A\r\n")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackHttpServer server(c.answers);
        // The one-second limit is what ends the stall case, and it keeps the test short.
        const RunResult run = RunTool(
            {"sync-translations", tablePath.string(), "--base-url", server.BaseUrl(), "--timeout", "1"});
        EXPECT_EQ(run.code, 1);
        // One line break means exactly one line of error text, whatever the cause.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_EQ(ReadFile(tablePath), tableBefore);
        EXPECT_EQ(ReadFile(keyListPath), keysBefore);
        // A partly written temporary file must be gone too, not just the two known files
        // unchanged.
        EXPECT_EQ(FilesInFolder(), filesBefore);
    }
}

TEST_F(DataToolTest, CommandLineErrorsAndHelp) {
    EXPECT_EQ(RunTool({}).code, 2);
    EXPECT_EQ(RunTool({"no-such-command"}).code, 2);
    // The option is there but its value is missing, which counts as a usage error just like an
    // unknown command.
    EXPECT_EQ(RunTool({"sync-translations", "--timeout"}).code, 2);
    EXPECT_EQ(RunTool({"split", "a", "b"}).code, 2);
    const RunResult help = RunTool({"--help"});
    EXPECT_EQ(help.code, 0);
    for (const char* command : {"open-sheet", "download", "split", "sync", "sync-translations", "enter-keys"})
        EXPECT_NE(help.out.find(command), std::string::npos) << command;
    // The command line is valid here and only the file is missing, so the code is 1 rather than 2.
    const RunResult missing = RunTool({"enter-keys", (folder / "none.json").string()});
    EXPECT_EQ(missing.code, 1);
    EXPECT_EQ(std::count(missing.err.begin(), missing.err.end(), '\n'), 1);
}

TEST_F(DataToolTest, OpenSheetPrintsTheEditPageAndDownloadGivesTheTab) {
    const RunResult open = RunTool({"open-sheet", tablePath.string(), "--base-url", "https://sheets.test"});
    ASSERT_EQ(open.code, 0) << open.err;
    // The id is escaped in the page address as well, and the output is just that address and a
    // line break.
    EXPECT_EQ(open.out, "https://sheets.test/spreadsheets/d/1A%26b%2Fc%3Fd%23e%20f/edit#gid=42\n");

    LoopbackHttpServer server({HttpResponse(200, "text/csv", "Keys\r\n")});
    const fs::path saved = folder / "tab.csv";
    const RunResult download =
        RunTool({"download", tablePath.string(), "--base-url", server.BaseUrl(), "-o", saved.string()});
    ASSERT_EQ(download.code, 0) << download.err;
    // The download is saved as it came, with its CRLF, and a tab with nothing but a header is
    // accepted.
    EXPECT_EQ(ReadFile(saved), "Keys\r\n");
}

}  // namespace

namespace {

TEST(DataToolCharacters, SyncFillsTheCharacterTableAndAConversionErrorChangesNothing) {
    const fs::path folder = fs::temp_directory_path() / ("brevant-characters-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path asset = folder / "character_config_list.json";
    const std::string before = ReadFile(engine::AssetPath("tools/character_config_list.json"));
    WriteFile(asset, before);
    const fs::path csv = folder / "tab.csv";

    // Enum names are matched by case: "coin" is refused here while "Coin" is taken below. The
    // error counts rows from 1 with the header and the free row included, so Bob is in row 3.
    WriteFile(csv, "characterName,unlockType,upgradeCost\r\nname,how,costs\r\nBob,coin,1\r\n");
    const RunResult failed = RunTool({"sync", asset.string(), "--csv", csv.string()});
    EXPECT_EQ(failed.code, 1);
    EXPECT_NE(failed.err.find("row 3, column 2 (unlockType) \"coin\""), std::string::npos) << failed.err;
    EXPECT_EQ(ReadFile(asset), before);

    // The list cell 3;5;8 becomes an array of three numbers. Only Bob is expected in the result:
    // neither the blank row nor Amy's row after it reaches the asset. Fields the tab has no column
    // for, such as hp, are written as empty strings.
    WriteFile(
        csv,
        "characterName,unlockType,upgradeCost\r\nname,how,costs\r\nBob,Coin,3;5;8\r\n,,\r\nAmy,Gem,\r\n");
    const RunResult synced = RunTool({"sync", asset.string(), "--csv", csv.string()});
    ASSERT_EQ(synced.code, 0) << synced.err;
    EXPECT_EQ(
        ReadFile(asset),
        "{\n  \"sheetId\": \"\",\n  \"gridId\": \"\",\n  \"characters\": [\n    {\n"
        "      \"characterName\": \"Bob\",\n      \"characterAvatar\": \"\",\n      \"hp\": \"\",\n"
        "      \"damage\": \"\",\n      \"unlockLevel\": \"\",\n      \"unlockType\": \"Coin\",\n"
        "      \"unlockCost\": \"\",\n      \"upgradeCost\": [\n        3,\n        5,\n        8\n      ]\n"
        "    }\n  ]\n}\n");
    fs::remove_all(folder);
}

}  // namespace

namespace {

TEST(DataToolExport, SaveLanguageDataAppendsEveryRunAndLoadReadsItBack) {
    const fs::path folder = fs::temp_directory_path() / ("brevant-export-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    ::setenv("BREVANT_DATA_DIR", folder.c_str(), 1);
    // The shared instance is dropped once the data folder has been switched, so that the next use
    // starts from the empty folder and not from rows held earlier.
    SavedLanguage::ResetForTests();
    const std::string table = engine::AssetPath(LanguageConfigList::kAssetPath);
    LanguageConfigList shipped;
    ASSERT_TRUE(engine::FromJsonOverwrite(ReadFile(table), shipped));

    ASSERT_EQ(RunTool({"save-language-data", table}).code, 0);
    const RunResult second = RunTool({"save-language-data", table});
    ASSERT_EQ(second.code, 0) << second.err;
    // A reference into the shared instance, so it must not be used after the reset at the end of
    // the test.
    const auto& rows = SavedLanguage::Instance().languages;
    const std::size_t n = shipped.languages.size();
    // The second run adds its rows after the first run's, and Order starts again at 0. With n = 3,
    // rows 3 to 5 are the second run and carry "0", "1" and "2".
    ASSERT_EQ(rows.size(), 2 * n);
    EXPECT_EQ(rows[n].Order, "0");
    EXPECT_EQ(rows[n + 1].Keys, shipped.languages[1].Keys);
    EXPECT_EQ(rows[2 * n - 1].Order, std::to_string(n - 1));

    const RunResult load = RunTool({"load-language-data"});
    EXPECT_EQ(load.code, 0) << load.err;
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the output begins with the row count.
    EXPECT_EQ(load.out.rfind(std::to_string(2 * n) + " rows in ", 0), 0u) << load.out;

    // Dropped again before the folder goes, so that later tests do not see these rows.
    SavedLanguage::ResetForTests();
    ::unsetenv("BREVANT_DATA_DIR");
    fs::remove_all(folder);
}

TEST(DataToolExport, NewWritesAnEmptyAssetButNeverOverAnExistingOne) {
    const fs::path folder = fs::temp_directory_path() / ("brevant-new-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path asset = folder / "KeyConfigList.json";
    ASSERT_EQ(RunTool({"new", "KeyConfigList", asset.string()}).code, 0);
    EXPECT_EQ(ReadFile(asset), "{\n  \"keys\": []\n}\n");
    // The same command as before now fails, because the asset exists.
    EXPECT_EQ(RunTool({"new", "KeyConfigList", asset.string()}).code, 1);
    // The file exists here too, yet the code is 2: an unknown type is reported as a usage error
    // ahead of the existing file.
    EXPECT_EQ(RunTool({"new", "Nothing", asset.string()}).code, 2);
    fs::remove_all(folder);
}

}  // namespace

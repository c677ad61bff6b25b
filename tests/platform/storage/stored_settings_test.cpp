/*
 * Tests a key-value settings store kept in an SQLite file: pending changes, saving, damaged files,
 * locks and checkpoints. Each fixture test works in a temporary folder of its own, which the
 * shared store finds through an environment variable, and log lines are collected so that tests
 * can demand an exact number of them. Some tests reopen the shared store with ResetShared; others
 * build a store on an explicit path. The helpers that run raw SQL use their own connection, so
 * they see what was committed to the database and not what the store holds in memory.
 */
#include "platform/storage/stored_settings.h"

#include "platform/app/log.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string.
std::string ReadBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << bytes;
}

// Runs SQL on a database file through a connection of its own.
std::string QueryOne(const fs::path& path, const char* sql) {
    // Failing to open or prepare, finding no row and reading NULL all give the empty string, so a
    // caller cannot tell them from empty text. The result also ends at the first NUL byte.
    sqlite3* database = nullptr;
    std::string result;
    if (sqlite3_open(path.c_str(), &database) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0)) {
            result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        // The statement has to go before the connection, because sqlite3_close refuses to close
        // while one is left. Finalizing null is harmless, so a failed prepare may pass here too.
        sqlite3_finalize(statement);
    }
    // SQLite usually hands out a connection even when opening fails, so it is closed on both
    // paths.
    sqlite3_close(database);
    return result;
}

// Returns void because the ASSERT macros leave the function with a plain return. A failure here
// ends this helper but not the test that called it.
void RunSql(const fs::path& path, const char* sql) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &database), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);
}

// Each test gets a fresh data folder, a closed shared store and a captured log.
class StoredSettingsTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "brevant-settings-XXXXXX").string();
        // mkdtemp writes the chosen name over the six X characters, so it needs the string's own
        // writable buffer.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        // Has to be set before a test first calls Shared(), whose database path is expected inside
        // this folder.
        setenv("BREVANT_DATA_DIR", folder.c_str(), 1);
        engine::StoredSettings::ResetShared();
        // The sink captures this fixture, so TearDown must put the previous one back before the
        // fixture is destroyed.
        previousSink = engine::Debug::SetSink(
            [this](engine::LogLevel, std::string_view line) { logLines.emplace_back(line); });
        engine::Debug::SetQuiet(true);
    }
    void TearDown() override {
        // Closes the shared store before its folder is deleted.
        engine::StoredSettings::ResetShared();
        engine::Debug::SetQuiet(false);
        engine::Debug::SetSink(previousSink);
        unsetenv("BREVANT_DATA_DIR");
        // With an error_code, a failed cleanup does not throw out of TearDown.
        std::error_code error;
        fs::remove_all(folder, error);
    }

    fs::path DatabaseFile() const { return folder / "settings.db"; }

    // Lists the databases that were moved aside, without their -wal and -shm companions, so one
    // broken store counts once. The directory order is unspecified; a caller with several files
    // must sort.
    std::vector<fs::path> BrokenFiles() const {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("settings.db.broken-") && !name.ends_with("-wal") &&
                !name.ends_with("-shm")) {
                files.push_back(entry.path());
            }
        }
        return files;
    }

    fs::path folder;
    std::vector<std::string> logLines;
    engine::LogSink previousSink;
};

TEST_F(StoredSettingsTest, SetGetHasAndDeleteSeePendingChanges) {
    auto& settings = engine::StoredSettings::Shared();
    EXPECT_TRUE(settings.IsPersistent());
    EXPECT_EQ(settings.DatabasePath(), DatabaseFile().string());
    EXPECT_FALSE(settings.HasKey("Music"));
    EXPECT_EQ(settings.GetString("Music", "on"), "on");
    EXPECT_EQ(settings.GetString("Music"), "");

    settings.SetString("Music", "off");
    EXPECT_TRUE(settings.HasKey("Music"));
    EXPECT_EQ(settings.GetString("Music", "on"), "off");
    // An empty string is a value and not an absence: the key exists and the fallback "on" is not
    // used.
    settings.SetString("Music", "");
    EXPECT_TRUE(settings.HasKey("Music"));
    EXPECT_EQ(settings.GetString("Music", "on"), "");

    settings.DeleteKey("Music");
    EXPECT_FALSE(settings.HasKey("Music"));
    EXPECT_EQ(settings.GetString("Music", "on"), "on");
    EXPECT_TRUE(logLines.empty());
}

TEST_F(StoredSettingsTest, SavedChangesSurviveReopeningAndUnsavedOnesAreLost) {
    {
        auto& settings = engine::StoredSettings::Shared();
        settings.SetString("Language", "ja");
        settings.SetString("Volume", "7");
        settings.SetString("Temporary", "x");
        // Set and deleted before the same save, so this key must leave no row behind.
        settings.DeleteKey("Temporary");
        EXPECT_TRUE(settings.HasUnsavedChanges());
        EXPECT_TRUE(settings.Save());
        EXPECT_FALSE(settings.HasUnsavedChanges());

        // Three kinds of unsaved change follow, an overwrite, a new key and a deletion, and
        // closing the store must drop them all.
        settings.SetString("Language", "ko");
        settings.SetString("Unsaved", "1");
        settings.DeleteKey("Volume");
    }
    engine::StoredSettings::ResetShared();
    // WAL mode is recorded in the database file, so a separate connection can see it after the
    // store has closed.
    EXPECT_EQ(QueryOne(DatabaseFile(), "PRAGMA journal_mode"), "wal");

    auto& settings = engine::StoredSettings::Shared();
    EXPECT_EQ(settings.GetString("Language"), "ja");
    EXPECT_EQ(settings.GetString("Volume"), "7");
    EXPECT_FALSE(settings.HasKey("Unsaved"));
    EXPECT_FALSE(settings.HasKey("Temporary"));

    // This time the deletion is saved, so it has to survive the next reopening.
    settings.DeleteKey("Volume");
    EXPECT_TRUE(settings.Save());
    engine::StoredSettings::ResetShared();
    EXPECT_FALSE(engine::StoredSettings::Shared().HasKey("Volume"));
    EXPECT_EQ(engine::StoredSettings::Shared().GetString("Language"), "ja");
    EXPECT_TRUE(logLines.empty());
}

TEST_F(StoredSettingsTest, KeysAndValuesAreStoredLiterally) {
    // Quotes, SQL fragments, a parameter placeholder, an empty key, UTF-8 and an embedded NUL. The
    // last text passes its length, 10, because a plain C string would stop after "nul".
    const std::vector<std::string> texts = {
        "it's", "say \"hi\"", "'); DROP TABLE settings;--",           "\"); DELETE FROM settings; --",
        "?1",   "",           "caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC", std::string("nul\0inside", 10)};
    {
        auto& settings = engine::StoredSettings::Shared();
        // The value is the text twice with a bar between, so it differs from its key and is not
        // empty even for the empty key, which gives "|".
        for (const auto& text : texts) settings.SetString(text, text + "|" + text);
        ASSERT_TRUE(settings.Save());
    }
    engine::StoredSettings::ResetShared();
    auto& settings = engine::StoredSettings::Shared();
    for (const auto& text : texts) EXPECT_EQ(settings.GetString(text, "missing"), text + "|" + text);
    // The eight texts are all different, so eight rows mean that no two keys were merged, for
    // example by cutting one at its NUL.
    EXPECT_EQ(QueryOne(DatabaseFile(), "SELECT count(*) FROM settings"), std::to_string(texts.size()));
}

// One way to spoil the database file. The name becomes part of the test's name, so it has to be
// unique and made of letters and digits; make is a plain function pointer, so its lambdas cannot
// capture.
struct BrokenCase {
    const char* name;
    void (*make)(const fs::path&);
};

class StoredSettingsBroken : public StoredSettingsTest, public testing::WithParamInterface<BrokenCase> {};

TEST_P(StoredSettingsBroken, IsMovedAsideAndAFreshStoreWorks) {
    // The file must be spoiled before Shared() opens it, and its bytes are read now to compare
    // with the moved copy.
    GetParam().make(DatabaseFile());
    const std::string bytes = ReadBytes(DatabaseFile());

    {
        auto& settings = engine::StoredSettings::Shared();
        EXPECT_TRUE(settings.IsPersistent());
        // The WrongColumns case holds a row ('a', 'b'), which must not show up as a setting.
        EXPECT_FALSE(settings.HasKey("a"));
        settings.SetString("Volume", "3");
        EXPECT_TRUE(settings.Save());
    }
    // An ASSERT, because the next line reads the first element.
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("settings.db.broken-"), std::string::npos) << logLines[0];

    const auto broken = BrokenFiles();
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_EQ(ReadBytes(broken[0]), bytes);

    // The replacement has to be a valid store: reopening it finds the value and logs nothing more.
    engine::StoredSettings::ResetShared();
    EXPECT_EQ(engine::StoredSettings::Shared().GetString("Volume"), "3");
    EXPECT_EQ(logLines.size(), 1u);
}

// The cases are a file that is no database, a settings table with other columns, and a valid
// database that holds some other table.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoredSettingsBroken,
    testing::Values(BrokenCase{"Garbage",
                               [](const fs::path& path) {
                                   std::string garbage(4096, '\0');
                                   for (std::size_t i = 0; i < garbage.size(); ++i) {
                                       // A fixed pattern makes the case repeatable: the first two
                                       // bytes are 13 and 151, which already differ from the text
                                       // that opens an SQLite file.
                                       garbage[i] = static_cast<char>((i * 7919 + 13) % 251);
                                   }
                                   WriteBytes(path, garbage);
                               }},
                    BrokenCase{"WrongColumns",
                               [](const fs::path& path) {
                                   RunSql(path,
                                          "CREATE TABLE settings (a TEXT, b TEXT); INSERT INTO settings "
                                          "VALUES ('a', 'b');");
                               }},
                    BrokenCase{
                        "ForeignTables",
                        [](const fs::path& path) { RunSql(path, "CREATE TABLE scores (points INTEGER);"); }}),
    [](const testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

TEST_F(StoredSettingsTest, ABrokenDatabaseKeepsItsWriteAheadLog) {
    // A foreign database whose last rows are still in its log, as a crash leaves it: copy both
    // files while the writer is open.
    const fs::path wal = DatabaseFile().string() + "-wal";
    {
        sqlite3* writer = nullptr;
        ASSERT_EQ(sqlite3_open(DatabaseFile().c_str(), &writer), SQLITE_OK);
        // The table is created before the switch to WAL, so it is in the main file; with automatic
        // checkpoints off, the inserted row stays in the log.
        ASSERT_EQ(sqlite3_exec(writer,
                               "CREATE TABLE settings (a TEXT, b TEXT); PRAGMA journal_mode=WAL; "
                               "PRAGMA wal_autocheckpoint=0; INSERT INTO settings VALUES ('kept', 'row');",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        fs::copy_file(DatabaseFile(), folder / "copy.db");
        fs::copy_file(wal, folder / "copy.db-wal");
        // Closing the last connection checkpoints the log and deletes it, which is why the copies
        // are taken first.
        sqlite3_close(writer);
    }
    // The copies take the names the store will open, and the log must carry the database's full
    // name plus "-wal" for SQLite to find it.
    fs::rename(folder / "copy.db", DatabaseFile());
    fs::rename(folder / "copy.db-wal", wal);
    const std::string mainBytes = ReadBytes(DatabaseFile());
    const std::string walBytes = ReadBytes(wal);

    engine::StoredSettings settings(DatabaseFile().string());
    EXPECT_TRUE(settings.IsPersistent());
    const auto broken = BrokenFiles();
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_EQ(ReadBytes(broken[0]), mainBytes);
    // The log has to move along under the database's new name; without it the row would be lost.
    EXPECT_EQ(ReadBytes(broken[0].string() + "-wal"), walBytes);
    // Must follow the byte comparisons: this query opens the moved database, and closing it can
    // checkpoint the log into the main file and change both.
    EXPECT_EQ(QueryOne(broken[0], "SELECT b FROM settings WHERE a = 'kept'"), "row");
    EXPECT_EQ(logLines.size(), 1u);
}

TEST_F(StoredSettingsTest, RepeatedBreakageNeverOverwritesAMovedFile) {
    for (const char* garbage : {"first garbage bytes", "second garbage bytes", "third garbage bytes"}) {
        WriteBytes(DatabaseFile(), std::string(garbage) + std::string(600, 'x'));
        // The store lives for one pass of the loop, so it is closed before the next garbage
        // replaces its file.
        engine::StoredSettings settings(DatabaseFile().string());
        EXPECT_TRUE(settings.IsPersistent());
    }
    std::vector<std::string> contents;
    // Five bytes are enough to tell the files apart. A reused name would leave fewer than three of
    // them.
    for (const auto& file : BrokenFiles()) contents.push_back(ReadBytes(file).substr(0, 5));
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first", "secon", "third"}));
    EXPECT_EQ(logLines.size(), 3u);
}

TEST_F(StoredSettingsTest, AnEmptyFileIsAnEmptyDatabase) {
    // SQLite takes a file of zero length for an empty database, so the store must use it in place
    // and not move it aside.
    WriteBytes(DatabaseFile(), "");
    engine::StoredSettings settings(DatabaseFile().string());
    settings.SetString("k", "v");
    EXPECT_TRUE(settings.Save());
    EXPECT_TRUE(BrokenFiles().empty());
    EXPECT_TRUE(logLines.empty());
}

TEST_F(StoredSettingsTest, UnusableFolderKeepsSettingsInMemory) {
    // A regular file where the folder should be: no database can be created under it.
    WriteBytes(folder / "not-a-folder", "x");
    engine::StoredSettings settings((folder / "not-a-folder" / "settings.db").string());
    EXPECT_FALSE(settings.IsPersistent());
    ASSERT_EQ(logLines.size(), 1u);

    settings.SetString("Volume", "4");
    // Save reports that nothing reached a disk, yet nothing counts as unsaved, so a caller that
    // waits for HasUnsavedChanges to clear is not held up for good.
    EXPECT_FALSE(settings.Save());
    EXPECT_FALSE(settings.HasUnsavedChanges());
    EXPECT_EQ(settings.GetString("Volume"), "4");
    settings.DeleteKey("Volume");
    EXPECT_FALSE(settings.HasKey("Volume"));
    // The one line comes from opening the store; the failed save adds none.
    EXPECT_EQ(logLines.size(), 1u);
    EXPECT_EQ(ReadBytes(folder / "not-a-folder"), "x");
}

TEST_F(StoredSettingsTest, ATakenStringIsStoredAsGiven) {
    engine::StoredSettings settings(DatabaseFile().string());
    std::string text(50000, 'x');
    text += "end";
    std::string moved = text;
    // Three values are set for one key before the save, long, short and long again, and the last
    // must win whole. The third is a temporary copy, so text stays intact for the comparisons.
    settings.SetString("Save", std::move(moved));
    settings.SetString("Save", std::string("first pending value, replaced"));
    settings.SetString("Save", std::string(text));
    EXPECT_EQ(settings.GetString("Save"), text);
    ASSERT_TRUE(settings.Save());
    EXPECT_EQ(QueryOne(DatabaseFile(), "SELECT value FROM settings WHERE key = 'Save'"), text);
}

TEST_F(StoredSettingsTest, ManySavesOfALongValueAreCheckpointedAndAllReachTheDatabase) {
    std::string last;
    {
        engine::StoredSettings settings(DatabaseFile().string());
        // About 13 pages of the write-ahead log each: several checkpoints' worth, with pauses
        // now and then as in play, and the length changing so the value is rewritten in full.
        for (int i = 0; i < 300; ++i) {
            // The last pass, i = 299, gives 40005 letters 'n' followed by "299", 40008 characters
            // in all.
            last = std::string(40000 + i % 7, static_cast<char>('a' + i % 26)) + std::to_string(i);
            settings.SetString("Save", std::string(last));
            settings.SetString("Count", std::to_string(i));
            ASSERT_TRUE(settings.Save()) << i;
            // Pauses after passes 49, 99 and so on up to 299.
            if (i % 50 == 49) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        // The checkpoints copy the log into the database file itself, which thereby grows past
        // the size of the value, while the store is still open and saves nothing: the saves
        // (under 4000 pages of log in all) never checkpoint themselves, the store's thread does.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Polls against a deadline, since the checkpoint runs on another thread at a time the test
        // cannot know.
        while (fs::file_size(DatabaseFile()) < 40000 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_GE(fs::file_size(DatabaseFile()), 40000u);
        // The log stays within a few thousand pages (of 4 KiB and a 24-byte header each).
        EXPECT_LT(fs::file_size(fs::path(DatabaseFile().string() + "-wal")), 4100u * 4120u);
        EXPECT_EQ(settings.GetString("Save"), last);
    }
    // Read after the store has closed, so this also covers what was still in the log when the loop
    // ended.
    EXPECT_EQ(QueryOne(DatabaseFile(), "SELECT value FROM settings WHERE key = 'Save'"), last);
    EXPECT_EQ(QueryOne(DatabaseFile(), "SELECT value FROM settings WHERE key = 'Count'"), "299");
    engine::StoredSettings reopened(DatabaseFile().string());
    EXPECT_EQ(reopened.GetString("Save"), last);
    EXPECT_TRUE(logLines.empty());
}

TEST_F(StoredSettingsTest, ASaveThatCannotWriteKeepsItsChangesForTheNextSave) {
    engine::StoredSettings settings(DatabaseFile().string());
    settings.SetString("Volume", "3");
    ASSERT_TRUE(settings.Save());

    // Another connection holds the write lock for longer than the store waits (2 s).
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(DatabaseFile().c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, without a write, so the store's next save must
    // wait for it.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    settings.SetString("Volume", "7");
    // Deletes a key that was never stored, so the failing save carries a deletion as well as a
    // value.
    settings.DeleteKey("Missing");
    EXPECT_FALSE(settings.Save());
    EXPECT_TRUE(settings.HasUnsavedChanges());
    // Reads still give the pending value, while the database holds 3.
    EXPECT_EQ(settings.GetString("Volume"), "7");
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("stored settings: cannot save to"), std::string::npos) << logLines[0];
    EXPECT_NE(logLines[0].find("locked"), std::string::npos) << logLines[0];
    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);

    // The kept statements work again once the lock is gone.
    EXPECT_TRUE(settings.Save());
    EXPECT_FALSE(settings.HasUnsavedChanges());
    EXPECT_EQ(QueryOne(DatabaseFile(), "SELECT value FROM settings WHERE key = 'Volume'"), "7");
    // A fresh change after the retry shows that the failed save left no transaction open.
    settings.SetString("Volume", "8");
    EXPECT_TRUE(settings.Save());
    EXPECT_EQ(QueryOne(DatabaseFile(), "SELECT value FROM settings WHERE key = 'Volume'"), "8");
    EXPECT_EQ(logLines.size(), 1u);
}

TEST_F(StoredSettingsTest, AWriteTellsItsStepsAndOnlyItsCommitShowsItsChanges) {
    using Step = engine::StoredSettings::WriteStep;
    engine::StoredSettings settings(DatabaseFile().string());
    settings.SetString("Save", "old");
    ASSERT_TRUE(settings.Save());

    // At each step another connection reads what a restart would find there.
    std::vector<std::pair<Step, std::string>> seen;
    // The hook is set on the class, not on this store, and captures locals by reference, so it has
    // to be cleared before the test ends.
    engine::StoredSettings::SetWriteStepHook([&](Step step) {
        // The query runs in the middle of the store's write. In WAL mode a reader is not blocked
        // and sees the last commit; the sorted subquery gives the rows a fixed order for the
        // comparison.
        seen.emplace_back(step, QueryOne(DatabaseFile(),
                                         "SELECT group_concat(key || '=' || value, ',') FROM "
                                         "(SELECT * FROM settings ORDER BY key)"));
    });
    settings.SetString("Save", "new");
    settings.SetString("Volume", "7");
    EXPECT_TRUE(settings.Save());
    EXPECT_TRUE(settings.Save());  // nothing pending: nothing written, nothing told
    engine::StoredSettings::SetWriteStepHook({});

    // KeyWritten comes once for each of the two changed keys. The new values appear together at
    // Committed, so an interrupted write leaves the old state whole.
    const std::vector<std::pair<Step, std::string>> expected = {{Step::Beginning, "Save=old"},
                                                                {Step::Begun, "Save=old"},
                                                                {Step::KeyWritten, "Save=old"},
                                                                {Step::KeyWritten, "Save=old"},
                                                                {Step::Committed, "Save=new,Volume=7"}};
    EXPECT_EQ(seen, expected);
}

}  // namespace

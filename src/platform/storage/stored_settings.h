#pragma once
// Stored settings: a string key-value store kept in an SQLite database in the data folder.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// Strings by key, kept in an SQLite database (WAL mode, synchronous=NORMAL, secure_delete=FAST;
/// every statement prepared once, at open; the write-ahead log checkpointed by a thread of the
/// store's own, so no save waits for the disk to sync). Changes are pending
/// in memory, visible to reads at once, until Save writes them all in one transaction; unsaved
/// changes are lost when the store closes, as nothing is saved implicitly. A database that cannot
/// be opened, is not a database or has the wrong schema is moved aside under a dated name
/// ("settings.db.broken-20270101-081530") and a new one started; if even that fails, the store
/// works in memory only. Each such event logs one line. Main thread only.
class StoredSettings {
public:
    /// The database's file name inside the data folder.
    static constexpr std::string_view kFileName = "settings.db";

    /// Opens (or creates) the database at `databasePath`, recovering as described above.
    explicit StoredSettings(std::string databasePath);
    /// Closes the database; pending changes are dropped.
    ~StoredSettings();
    StoredSettings(const StoredSettings&) = delete;
    StoredSettings& operator=(const StoredSettings&) = delete;

    /// True when the key has a value, counting unsaved changes.
    bool HasKey(std::string_view key) const;
    /// The key's value, counting unsaved changes, or `defaultValue` when it has none.
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    /// Sets the key's value (pending until Save).
    void SetString(std::string_view key, std::string_view value);
    /// The same, taking over the string (a long text such as the save is not copied).
    void SetString(std::string_view key, std::string&& value);
    void SetString(std::string_view key, const char* value) { SetString(key, std::string_view(value)); }
    /// Removes the key (pending until Save).
    void DeleteKey(std::string_view key);
    /// Writes every pending change in one transaction. Returns true when they are on disk; on a
    /// failure (logged) the changes stay pending for the next Save. In memory-only mode the
    /// changes are kept in memory and false is returned.
    bool Save();

    /// True while there are changes Save has not written.
    bool HasUnsavedChanges() const { return !pending.empty(); }
    /// True when the store is backed by a database file (false in memory-only mode).
    bool IsPersistent() const { return database != nullptr; }
    /// The database file this store uses.
    const std::string& DatabasePath() const { return path; }

    /// The steps of a write to disk, in order: before the transaction begins, once it has begun,
    /// after each changed key is written into it, and after its commit (the changes are on disk).
    enum class WriteStep { Beginning, Begun, KeyWritten, Committed };
    /// Tests only: calls `hook` at each step of every write of every store (empty: none). The
    /// crash tests stop the process at chosen steps to prove a save is kept whole or not at all.
    static void SetWriteStepHook(std::function<void(WriteStep)> hook);

    /// The process-wide store, opened on first use at kFileName in the current data folder.
    static StoredSettings& Shared();
    /// Closes the process-wide store without saving; the next Shared() reopens it (tests use
    /// this after pointing the data folder elsewhere).
    static void ResetShared();

private:
    enum class OpenResult { Opened, Broken, Unavailable };

    class Checkpointer;

    OpenResult TryOpen(std::string& reason);
    void StartCheckpoints();
    void AfterCommit(int logPages);
    bool CheckSchema(bool& createTable, std::string& reason);
    bool LoadAll(std::string& reason);
    bool MoveAside(std::string& movedTo, std::string& reason) const;
    bool WritePending();
    void Close();

    std::string path;
    sqlite3* database = nullptr;
    // Checkpoints the write-ahead log off the saving thread; null in memory-only mode.
    std::unique_ptr<Checkpointer> checkpointer;
    // Prepared at open and kept: a save binds and steps them, it never parses SQL.
    sqlite3_stmt* upsertStatement = nullptr;
    sqlite3_stmt* deleteStatement = nullptr;
    sqlite3_stmt* beginStatement = nullptr;
    sqlite3_stmt* commitStatement = nullptr;
    sqlite3_stmt* rollbackStatement = nullptr;
    // Values as last saved (or loaded), and changes since: a value to set, or none to delete.
    std::map<std::string, std::string, std::less<>> committed;
    std::map<std::string, std::optional<std::string>, std::less<>> pending;
};

}  // namespace engine

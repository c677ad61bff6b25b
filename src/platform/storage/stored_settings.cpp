#include "platform/storage/stored_settings.h"

#include "platform/app/application.h"
#include "platform/app/log.h"

#include <sqlite3.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <ctime>
#include <filesystem>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace engine {
namespace {

constexpr int kBusyTimeoutMilliseconds = 2000;
constexpr const char* kCreateTable =
    "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID";
constexpr const char* kUpsert =
    "INSERT INTO settings (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = "
    "excluded.value";
constexpr const char* kDelete = "DELETE FROM settings WHERE key = ?1";
constexpr const char* kBegin = "BEGIN IMMEDIATE";
constexpr const char* kCommit = "COMMIT";
constexpr const char* kRollback = "ROLLBACK";

// A prepared statement finalised when it goes out of scope.
class ScopedStatement {
public:
    ScopedStatement(sqlite3* database, const char* sql) {
        if (sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) != SQLITE_OK) statement = nullptr;
    }
    ~ScopedStatement() { sqlite3_finalize(statement); }
    ScopedStatement(const ScopedStatement&) = delete;
    ScopedStatement& operator=(const ScopedStatement&) = delete;

    sqlite3_stmt* Get() const { return statement; }

private:
    sqlite3_stmt* statement = nullptr;
};

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (!text) return std::string();
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

bool BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // The text outlives the step that uses it, so SQLite need not copy it.
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8) ==
           SQLITE_OK;
}

bool Exec(sqlite3* database, const char* sql) {
    return sqlite3_exec(database, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Runs a kept statement that returns no rows and resets it for the next time. On failure
// `message` (when given) gets SQLite's message, read before the reset can replace it.
bool Run(sqlite3* database, sqlite3_stmt* statement, std::string* message) {
    const bool done = sqlite3_step(statement) == SQLITE_DONE;
    if (!done && message) *message = sqlite3_errmsg(database);
    sqlite3_reset(statement);
    return done;
}

bool Prepare(sqlite3* database, const char* sql, sqlite3_stmt*& statement) {
    return sqlite3_prepare_v3(database, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) == SQLITE_OK;
}

bool PathExists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

std::string TimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 32> text{};
    const std::size_t length = std::strftime(text.data(), text.size(), "%Y%m%d-%H%M%S", &local);
    return std::string(text.data(), length);
}

// Errors that say the file is in use or memory ran out, not that the file is broken.
bool IsTransient(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_NOMEM;
}

// The write-ahead log is checkpointed (copied into the database file, both synced to disk) once
// it holds this many pages, SQLite's own default.
constexpr int kCheckpointPages = 1000;
// Past this many the checkpointer thread has not kept up (saves without a pause for long), and
// a save checkpoints itself, as SQLite's own automatic checkpoint does, so the log stays bounded.
constexpr int kSaveCheckpointPages = 4 * kCheckpointPages;
// After a checkpoint that saves overtook, another once they pause this long, so the next save
// can start the log from its beginning again.
constexpr std::chrono::milliseconds kCatchUpDelay{50};

std::function<void(StoredSettings::WriteStep)>& WriteStepHook() {
    static std::function<void(StoredSettings::WriteStep)> hook;
    return hook;
}

void AtWriteStep(StoredSettings::WriteStep step) {
    if (const auto& hook = WriteStepHook()) hook(step);
}

std::unique_ptr<StoredSettings>& SharedSlot() {
    static std::unique_ptr<StoredSettings> shared;
    return shared;
}

}  // namespace

// Checkpoints the write-ahead log on a thread and a connection of its own. A save appends its
// pages to the log, a fraction of a millisecond; a checkpoint copies them into the database and
// syncs both files to disk, several milliseconds. Done in a save it would stall the frame of that
// save now and then; here no save waits for it. Checkpoints come as often as before and sync as
// before (synchronous=NORMAL): only the thread that waits for the disk changes.
class StoredSettings::Checkpointer {
public:
    /// Opens the second connection and starts the thread; null when either is not possible.
    static std::unique_ptr<Checkpointer> Start(const std::string& path) {
        if (!sqlite3_threadsafe()) return nullptr;
        sqlite3* connection = nullptr;
        if (sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                            nullptr) != SQLITE_OK ||
            !Exec(connection, "PRAGMA synchronous=NORMAL")) {
            sqlite3_close_v2(connection);
            return nullptr;
        }
        auto checkpointer = std::unique_ptr<Checkpointer>(new Checkpointer(connection));
        try {
            checkpointer->thread = std::thread([self = checkpointer.get()] { self->Run(); });
        } catch (const std::system_error&) {
            return nullptr;
        }
        return checkpointer;
    }

    ~Checkpointer() {
        {
            const std::lock_guard<std::mutex> lock(mutex);
            stopping = true;
        }
        wake.notify_one();
        if (thread.joinable()) thread.join();
        sqlite3_close_v2(connection);
    }
    Checkpointer(const Checkpointer&) = delete;
    Checkpointer& operator=(const Checkpointer&) = delete;

    /// Asks for a checkpoint; returns at once.
    void Request() {
        {
            const std::lock_guard<std::mutex> lock(mutex);
            requested = true;
        }
        wake.notify_one();
    }

private:
    explicit Checkpointer(sqlite3* database) : connection(database) {}

    void Run() {
        std::unique_lock<std::mutex> lock(mutex);
        bool behind = false;
        while (true) {
            const auto woken = [this] { return requested || stopping; };
            if (behind) {
                wake.wait_for(lock, kCatchUpDelay, woken);
            } else {
                wake.wait(lock, woken);
            }
            if (stopping) return;
            const bool catchingUp = !requested;
            requested = false;
            lock.unlock();
            // PASSIVE never blocks the saves: it copies what the log holds as it starts.
            int logPages = 0;
            int copiedPages = 0;
            const int code = sqlite3_wal_checkpoint_v2(connection, nullptr, SQLITE_CHECKPOINT_PASSIVE,
                                                       &logPages, &copiedPages);
            lock.lock();
            behind = !catchingUp && code == SQLITE_OK && copiedPages < logPages;
        }
    }

    sqlite3* connection;
    std::mutex mutex;
    std::condition_variable wake;
    bool requested = false;
    bool stopping = false;
    std::thread thread;
};

StoredSettings::StoredSettings(std::string databasePath) : path(std::move(databasePath)) {
    std::string reason;
    OpenResult result = TryOpen(reason);
    if (result == OpenResult::Broken) {
        std::string movedTo;
        std::string moveError;
        if (MoveAside(movedTo, moveError)) {
            Debug::LogErrorf(
                "stored settings: {} could not be used ({}); moved it to {} and started a new one", path,
                reason, movedTo);
            result = TryOpen(reason);
        } else {
            reason += "; moving it aside failed: " + moveError;
            result = OpenResult::Unavailable;
        }
    }
    if (result != OpenResult::Opened) {
        Debug::LogErrorf("stored settings: cannot open {} ({}); keeping settings in memory only", path,
                         reason);
    } else {
        StartCheckpoints();
    }
}

StoredSettings::~StoredSettings() {
    Close();
}

bool StoredSettings::HasKey(std::string_view key) const {
    if (const auto change = pending.find(key); change != pending.end()) return change->second.has_value();
    return committed.find(key) != committed.end();
}

std::string StoredSettings::GetString(std::string_view key, std::string_view defaultValue) const {
    if (const auto change = pending.find(key); change != pending.end()) {
        return change->second ? *change->second : std::string(defaultValue);
    }
    if (const auto value = committed.find(key); value != committed.end()) return value->second;
    return std::string(defaultValue);
}

void StoredSettings::SetString(std::string_view key, std::string_view value) {
    SetString(key, std::string(value));
}

void StoredSettings::SetString(std::string_view key, std::string&& value) {
    if (const auto change = pending.find(key); change != pending.end()) {
        change->second = std::move(value);
    } else {
        pending.emplace(std::string(key), std::move(value));
    }
}

void StoredSettings::DeleteKey(std::string_view key) {
    pending.insert_or_assign(std::string(key), std::optional<std::string>());
}

bool StoredSettings::Save() {
    const bool written = database ? WritePending() : false;
    if (database && !written) return false;
    for (auto& [key, value] : pending) {
        if (value) {
            committed.insert_or_assign(key, std::move(*value));
        } else {
            committed.erase(key);
        }
    }
    pending.clear();
    return written;
}

StoredSettings& StoredSettings::Shared() {
    auto& shared = SharedSlot();
    if (!shared) {
        const auto file = std::filesystem::path(Application::PersistentDataPath()) / kFileName;
        shared = std::make_unique<StoredSettings>(file.string());
    }
    return *shared;
}

void StoredSettings::ResetShared() {
    SharedSlot().reset();
}

void StoredSettings::SetWriteStepHook(std::function<void(WriteStep)> hook) {
    WriteStepHook() = std::move(hook);
}

StoredSettings::OpenResult StoredSettings::TryOpen(std::string& reason) {
    const bool existed = PathExists(path);
    int code = sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    bool opened = code == SQLITE_OK;
    if (opened) {
        sqlite3_extended_result_codes(database, 1);
        sqlite3_busy_timeout(database, kBusyTimeoutMilliseconds);
        // The schema is checked before anything is written, so a foreign or broken file is moved
        // aside exactly as it was. A file that is not a database is noticed by this first read.
        bool createTable = false;
        opened = CheckSchema(createTable, reason);
        if (opened) {
            opened =
                Exec(database, "PRAGMA journal_mode=WAL") && Exec(database, "PRAGMA synchronous=NORMAL") &&
                (!createTable || Exec(database, kCreateTable)) &&
                Prepare(database, kUpsert, upsertStatement) && Prepare(database, kDelete, deleteStatement) &&
                Prepare(database, kBegin, beginStatement) && Prepare(database, kCommit, commitStatement) &&
                Prepare(database, kRollback, rollbackStatement);
            if (!opened) reason = sqlite3_errmsg(database);
            // A replaced value frees the pages of the old one; zeroing them on disk as well (the
            // secure-delete default of some builds, Debian's among them) doubles what each save
            // writes. FAST zeroes only what costs no extra writes. Not needed to open: ignored
            // where unknown.
            if (opened) Exec(database, "PRAGMA secure_delete=FAST");
        }
        opened = opened && LoadAll(reason);
        if (!opened) code = sqlite3_extended_errcode(database);
    } else {
        reason = database ? sqlite3_errmsg(database) : "out of memory";
    }
    if (opened) return OpenResult::Opened;
    // Closing the last connection would otherwise fold the write-ahead log into the file, changing
    // a file about to be moved aside; the log is moved along with it instead.
    if (database) sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    Close();
    committed.clear();
    return existed && !IsTransient(code) ? OpenResult::Broken : OpenResult::Unavailable;
}

void StoredSettings::StartCheckpoints() {
    checkpointer = Checkpointer::Start(path);
    // The hook replaces SQLite's automatic checkpoint, which a save would otherwise run itself.
    sqlite3_wal_hook(
        database,
        [](void* self, sqlite3*, const char*, int pages) {
            static_cast<StoredSettings*>(self)->AfterCommit(pages);
            return SQLITE_OK;
        },
        this);
}

void StoredSettings::AfterCommit(int logPages) {
    if (logPages >= kCheckpointPages && checkpointer) checkpointer->Request();
    // Without the thread, or when it falls far behind, the save checkpoints as SQLite would.
    if (logPages >= (checkpointer ? kSaveCheckpointPages : kCheckpointPages))
        sqlite3_wal_checkpoint_v2(database, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

bool StoredSettings::CheckSchema(bool& createTable, std::string& reason) {
    std::vector<std::string> columns;
    {
        ScopedStatement tableInfo(database, "SELECT name FROM pragma_table_info('settings') ORDER BY cid");
        int code = tableInfo.Get() ? SQLITE_ROW : SQLITE_ERROR;
        while (code == SQLITE_ROW && (code = sqlite3_step(tableInfo.Get())) == SQLITE_ROW) {
            columns.push_back(ColumnText(tableInfo.Get(), 0));
        }
        if (code != SQLITE_DONE) {
            reason = sqlite3_errmsg(database);
            return false;
        }
    }
    if (!columns.empty()) {
        if (columns == std::vector<std::string>{"key", "value"}) return true;
        reason = "its settings table has unexpected columns";
        return false;
    }
    ScopedStatement tables(database, "SELECT count(*) FROM sqlite_master");
    if (!tables.Get() || sqlite3_step(tables.Get()) != SQLITE_ROW) {
        reason = sqlite3_errmsg(database);
        return false;
    }
    if (sqlite3_column_int64(tables.Get(), 0) != 0) {
        reason = "it holds other tables and no settings table";
        return false;
    }
    createTable = true;
    return true;
}

bool StoredSettings::LoadAll(std::string& reason) {
    ScopedStatement select(database, "SELECT key, value FROM settings");
    if (!select.Get()) {
        reason = sqlite3_errmsg(database);
        return false;
    }
    int code = SQLITE_ROW;
    while ((code = sqlite3_step(select.Get())) == SQLITE_ROW) {
        committed.insert_or_assign(ColumnText(select.Get(), 0), ColumnText(select.Get(), 1));
    }
    if (code != SQLITE_DONE) {
        reason = sqlite3_errmsg(database);
        return false;
    }
    return true;
}

bool StoredSettings::MoveAside(std::string& movedTo, std::string& reason) const {
    const std::string base = path + ".broken-" + TimeStamp();
    std::string target = base;
    for (int counter = 2; PathExists(target) || PathExists(target + "-wal") || PathExists(target + "-shm");
         ++counter) {
        target = base + "-" + std::to_string(counter);
    }
    // The write-ahead log and its index go with the file: left behind, SQLite would replay the
    // old log into the new database.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::string from = path + suffix;
        if (*suffix && !PathExists(from)) continue;
        std::error_code error;
        std::filesystem::rename(from, target + suffix, error);
        if (error) {
            reason = from + ": " + error.message();
            return false;
        }
    }
    movedTo = target;
    return true;
}

bool StoredSettings::WritePending() {
    if (pending.empty()) return true;
    // Every statement is prepared once, at open: a save only binds and steps.
    std::string message;
    AtWriteStep(WriteStep::Beginning);
    bool ok = Run(database, beginStatement, &message);
    if (ok) AtWriteStep(WriteStep::Begun);
    for (auto change = pending.begin(); ok && change != pending.end(); ++change) {
        const auto& [key, value] = *change;
        sqlite3_stmt* statement = value ? upsertStatement : deleteStatement;
        ok = BindText(statement, 1, key) && (!value || BindText(statement, 2, *value));
        if (ok) {
            ok = Run(database, statement, &message);
        } else {
            message = sqlite3_errmsg(database);
        }
        sqlite3_clear_bindings(statement);
        if (ok) AtWriteStep(WriteStep::KeyWritten);
    }
    if (ok) ok = Run(database, commitStatement, &message);
    if (ok) AtWriteStep(WriteStep::Committed);
    if (!ok) {
        if (!sqlite3_get_autocommit(database)) Run(database, rollbackStatement, nullptr);
        Debug::LogErrorf("stored settings: cannot save to {}: {}", path, message);
        return false;
    }
    return true;
}

void StoredSettings::Close() {
    // The thread's connection goes first, so this one is the last and folds the log in on closing.
    checkpointer.reset();
    for (sqlite3_stmt** statement :
         {&upsertStatement, &deleteStatement, &beginStatement, &commitStatement, &rollbackStatement}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    if (database) sqlite3_close_v2(database);
    database = nullptr;
}

}  // namespace engine

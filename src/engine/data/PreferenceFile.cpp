/*
 * Keeps preferences in a SQLite database, in a folder that is locked against other running games.
 * The constructor takes the lock, opens the database and loads all rows into the caller's values;
 * a damaged database is moved aside and replaced by an empty one. Write commits a batch of changed
 * keys in one transaction. Commits are not synced to disk by themselves, so hasUnsyncedWrites
 * records that MakeDurable still has work to do.
 */
#include "engine/data/PreferenceFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"

namespace ribbon {
namespace {

namespace fs = std::filesystem;

/// The file is there, but it is no store of ours that can be read.
class DamagedFile : public StorageError {
public:
    using StorageError::StorageError;
};

// Sorts failures in two: a DamagedFile makes the constructor start afresh, while others, such as a
// full disk or a busy database, leave the file in place. A plain SQL error counts as damage, since
// it can mean tables of another shape.
int Check(sqlite3* database, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    const std::string message = sqlite3_errmsg(database);
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) throw DamagedFile(message);
    throw StorageError(message);
}

// Owns one prepared statement, which must be finalized before its connection is closed, or
// sqlite3_close refuses. Slots count from 1, columns from 0.
class Statement {
public:
    Statement(sqlite3* database, const char* sql) : database(database) {
        Check(database, sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
    }
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement); }

    /// True while there is a row to read.
    bool Step() { return Check(database, sqlite3_step(statement)) == SQLITE_ROW; }

    void Bind(int slot, int64_t value) { sqlite3_bind_int64(statement, slot, value); }
    void Bind(int slot, double value) { sqlite3_bind_double(statement, slot, value); }
    void Bind(int slot, const std::string& value) {
        // SQLITE_STATIC means that SQLite keeps no copy, so the string must outlive the last Step.
        sqlite3_bind_text(statement, slot, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        // The byte count is asked for after the text, because fetching the text may convert the
        // column. It also preserves embedded zero characters.
        return text ? std::string(text, sqlite3_column_bytes(statement, column)) : "";
    }

    PreferenceStore::Value Value(int column) const {
        switch (sqlite3_column_type(statement, column)) {
            case SQLITE_INTEGER: return int64_t{sqlite3_column_int64(statement, column)};
            case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
            default: return Text(column);
        }
    }

private:
    sqlite3* database;
    sqlite3_stmt* statement = nullptr;
};

} // namespace

PreferenceFile::FolderLock::FolderLock(const std::string& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    // Close-on-exec keeps a program started by the game from inheriting the descriptor and holding
    // the lock after the game has ended.
    descriptor = error ? -1 : open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        const std::string reason = error ? error.message() : std::strerror(errno);
        throw StorageError(fmt::format("The data folder {} cannot be used: {}", folder, reason));
    }
    // Only a lock held elsewhere stops the start; other flock errors are let pass.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run when a constructor throws, so the descriptor is closed by
        // hand.
        close(descriptor);
        throw StorageError(fmt::format("Another game is already running on the data folder {}", folder));
    }
}

PreferenceFile::FolderLock::~FolderLock() {
    // Closing the descriptor also releases the lock.
    close(descriptor);
}

void PreferenceFile::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

PreferenceFile::PreferenceFile(const std::string& folder, PreferenceStore::Values& values)
    : lock(folder), path(folder + "/prefs.db") {
    try {
        // The inner handler takes damage only and tries once more. A second failure, or a file
        // that cannot be moved, reaches the outer handler, which names the folder.
        try {
            values = Open();
        } catch (const DamagedFile& damage) {
            Log::Error("{} cannot be read ({}); starting afresh", path, damage.what());
            MoveAside();
            values = Open();
        }
    } catch (const std::runtime_error& error) {
        throw StorageError(fmt::format("The data folder {} cannot be used: {}", folder, error.what()));
    }
}

void PreferenceFile::Write(const std::set<std::string>& keys, const PreferenceStore::Values& values) {
    try {
        // Takes the write lock at the start, so a busy database is noticed before any row changes.
        Execute("BEGIN IMMEDIATE");
        for (const std::string& key : keys) {
            // A key that is no longer among the values has been removed, so its row is deleted.
            const auto found = values.find(key);
            const bool stays = found != values.end();
            Statement write(database.get(), stays ? "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)"
                                                  : "DELETE FROM prefs WHERE key = ?");
            write.Bind(1, key);
            if (stays) std::visit([&](const auto& value) { write.Bind(2, value); }, found->second);
            write.Step();
        }
        Execute("COMMIT");
        hasUnsyncedWrites = true;
    } catch (const StorageError&) {
        // Calls SQLite directly and ignores the result, because Execute could throw and hide the
        // first error, for instance when BEGIN itself failed and there is nothing to roll back.
        sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void PreferenceFile::MakeDurable() {
    if (!hasUnsyncedWrites) return;
    // Committed frames wait in the write-ahead log, so syncing that one file is all it takes.
    sqlite3_file* log = nullptr;
    sqlite3_file_control(database.get(), "main", SQLITE_FCNTL_JOURNAL_POINTER, &log);
    if (log && log->pMethods && log->pMethods->xSync(log, SQLITE_SYNC_NORMAL | SQLITE_SYNC_DATAONLY) != SQLITE_OK) {
        throw StorageError("the disk did not take the data");
    }
    // Reached only after a successful sync, so a failed one is tried again on the next call.
    hasUnsyncedWrites = false;
}

PreferenceStore::Values PreferenceFile::Open() {
    sqlite3* connection = nullptr;
    const int opened = sqlite3_open(path.c_str(), &connection);
    // SQLite usually returns a handle even when opening fails, so it gets its owner before the
    // check can throw.
    database.reset(connection);
    Check(connection, opened);
    // SQLite falls back to read-only on a write-protected file. This is no damage, so the file
    // stays where it is.
    if (sqlite3_db_readonly(connection, "main") == 1) throw StorageError("prefs.db is read-only");

    // In this mode a commit survives a crash of the game, but may be lost in a power cut until the
    // log is synced.
    Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    // The value column has no declared type, so integers, reals and texts come back as the kind
    // that was stored.
    Execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");

    Statement health(connection, "PRAGMA quick_check");
    if (!health.Step() || health.Text(0) != "ok") throw DamagedFile("it fails its own check");

    PreferenceStore::Values values;
    Statement rows(connection, "SELECT key, value FROM prefs WHERE value IS NOT NULL");
    while (rows.Step()) values[rows.Text(0)] = rows.Value(1);
    return values;
}

void PreferenceFile::MoveAside() {
    // Closing must not fold the log into a file that is about to be kept as evidence.
    sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // The connection must be closed before its files are renamed.
    database.reset();
    std::string aside = path + ".damaged";
    for (int n = 2; fs::exists(aside); ++n) aside = fmt::format("{}.damaged-{}", path, n);
    // The log and its index keep their suffixes after the new name, so SQLite still finds them
    // beside the old database, and the new one does not pick up a foreign log.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        if (fs::exists(path + suffix)) fs::rename(path + suffix, aside + suffix);
    }
}

// Runs several statements separated by semicolons and discards any rows they return.
void PreferenceFile::Execute(const char* sql) {
    Check(database.get(), sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr));
}

} // namespace ribbon

// The desktop saved-state store: a SQLite save file behind an in-memory cache.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/log.h"
#include "platform/memory_store.h"
#include "platform/save_outcome.h"
#include "platform/store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace zenvi::platform {
namespace sqlite {
class LogFlusher;
}

// The save file holds one table:
//
//   CREATE TABLE saved_state(
//       key   TEXT PRIMARY KEY NOT NULL,
//       type  INTEGER NOT NULL CHECK(type IN (0, 1)),  -- 0 = 32-bit integer, 1 = 32-bit float
//       value NOT NULL                                  -- INTEGER for type 0, REAL for type 1
//   ) WITHOUT ROWID;
//   PRAGMA user_version = 1;
//
// A float is widened to double exactly and narrowed back on load. The file runs in WAL mode with
// synchronous=NORMAL: a set has reached the operating system once it returns (a killed game loses
// nothing), and a flusher thread pushes the log to the disk a moment later, so no set waits for the disk.
// A 5 s busy timeout lets two copies of the game share one save. Rows that cannot be read back as their type are skipped with a log line and
// left in the file.
//
// Whether a file can be used is decided once, at open: it is a regular file, SQLite opens it, quick_check
// is ok, its schema is exactly the table above and user_version is 1. Anything else is set aside exactly
// as found (renamed with its side files before anything writes to it) and a new save is started. A
// write-ahead log beside it that cannot be its own (the file is not in WAL mode, the page sizes differ, or
// it would make a sound file unsound) is set aside alone and never replayed, as is a rollback journal
// beside a file in WAL mode. Every row is checked as it loads (the value's type matches the type column;
// the key is valid UTF-8 without NUL); a bad row is one log line and is skipped. A read-only file or
// folder is read and never written. A pre-existing -shm may be rebuilt by SQLite: it holds no data.
//
// Every read is served from a cache loaded at open; a set that does not change the cached value does
// no I/O. A key that is not UTF-8 or holds a NUL is kept for the session only, with a note in the log,
// since loading would refuse it. A failed write is logged and the value stays in the cache for the rest
// of the run; a save that turns out read-only is said once and then left alone. Every log line is one line.
class SqliteStore final : public SavedState {
    struct Key {
        explicit Key() = default;
    };

public:
    // Opens or creates the save file, creating its folders. A file that is not a sound save is kept
    // beside it as "<name>.corrupt-YYYYMMDD-HHMMSS" and a new save is started. When no save file can be
    // used at all (busy, read-only, no folder), the store keeps values in memory only (isPersistent() is
    // false), having logged one line. Never fails.
    static std::unique_ptr<SqliteStore> open(const std::filesystem::path& file, Log& log);

    SqliteStore(Key, std::filesystem::path file, Log& log);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    std::int32_t getInt(std::string_view key, std::int32_t defaultValue = 0) const override;
    float getFloat(std::string_view key, float defaultValue = 0.0f) const override;
    void setInt(std::string_view key, std::int32_t value) override;
    void setFloat(std::string_view key, float value) override;
    bool hasKey(std::string_view key) const override;
    void removeKey(std::string_view key) override;
    void deleteAll() override;
    std::vector<StoreEntry> entries() const override;

    // False when the save file could not be opened and values last only for this run.
    bool isPersistent() const { return db_ != nullptr; }
    const std::filesystem::path& file() const { return file_; }
    // What became of the file at open.
    const SaveOutcome& outcome() const { return outcome_; }

    struct CloseDb {
        void operator()(sqlite3* db) const;
    };
    struct FinalizeStatement {
        void operator()(sqlite3_stmt* statement) const;
    };
    using DbHandle = std::unique_ptr<sqlite3, CloseDb>;
    using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

private:
    void write(std::string_view key, const StoredValue& value);
    // After a commit: has the log pushed to the disk, and reports a push that failed.
    void committed();
    // Logs a write SQLite refused; a save that has turned read-only is given up for the rest of the run.
    void failedWrite(const std::string& what, int rc, std::string_view consequence);

    std::filesystem::path file_;
    Log& log_;
    MemoryStore cache_;
    SaveOutcome outcome_;
    // Declared before the statements so that they are finalized before the connection closes.
    DbHandle db_;
    Statement upsert_;
    Statement clear_;
    Statement removeOne_;
    // Only in WAL mode; goes first, serving its last request while the connection is still open.
    std::unique_ptr<sqlite::LogFlusher> flusher_;
};

}  // namespace zenvi::platform

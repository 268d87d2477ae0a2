// The desktop saved-state store: a SQLite save file behind an in-memory cache.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/log.h"
#include "platform/memory_store.h"
#include "platform/store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace zenvi::platform {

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
// synchronous=FULL, so a set is on disk once it returns, and a 5 s busy timeout lets two copies of the
// game share one save. Rows that cannot be read back as their type are skipped with a log line and
// left in the file.
//
// Every read is served from a cache loaded at open; a set that does not change the cached value does
// no I/O. A failed write is logged and the value stays in the cache for the rest of the run.
class SqliteStore final : public SavedState {
    struct Key {
        explicit Key() = default;
    };

public:
    // Opens or creates the save file, creating its folders. A file that is not a sound save is kept
    // beside it as "<name>.corrupt-YYYYMMDD-HHMMSS" and a new save is started. When no save file can be
    // used at all, the store keeps values in memory only (isPersistent() is false). Never fails.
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
    void deleteAll() override;
    std::vector<StoreEntry> entries() const override;

    // False when the save file could not be opened and values last only for this run.
    bool isPersistent() const { return db_ != nullptr; }
    const std::filesystem::path& file() const { return file_; }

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

    std::filesystem::path file_;
    Log& log_;
    MemoryStore cache_;
    // Declared before the statements so that they are finalized before the connection closes.
    DbHandle db_;
    Statement upsert_;
    Statement clear_;
};

}  // namespace zenvi::platform

// The SQLite save file: opening, checking and rescuing it, and writing changed values through.
#include "platform/sqlite/sqlite_store.h"

#include <sqlite3.h>

#include <array>
#include <cfloat>
#include <chrono>
#include <cmath>
#include <ctime>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <variant>

namespace zenvi::platform {

namespace fs = std::filesystem;

void SqliteStore::CloseDb::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}
void SqliteStore::FinalizeStatement::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

namespace {

using DbHandle = SqliteStore::DbHandle;
using Statement = SqliteStore::Statement;

constexpr int kBusyTimeoutMs = 5000;
constexpr std::int64_t kFormatVersion = 1;
constexpr int kTypeInt = 0;
constexpr int kTypeFloat = 1;
constexpr int kMaxSkippedRowLines = 5;

constexpr const char* kCreateSchema =
    "CREATE TABLE saved_state("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type INTEGER NOT NULL CHECK(type IN (0, 1)),"
    " value NOT NULL"
    ") WITHOUT ROWID;"
    "PRAGMA user_version = 1;";
constexpr const char* kSelectAll = "SELECT key, type, value FROM saved_state";
constexpr const char* kUpsert =
    "INSERT INTO saved_state(key, type, value) VALUES(?1, ?2, ?3)"
    " ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* kDeleteAll = "DELETE FROM saved_state";

// Companions that belong to the file's state and must travel with it when it is set aside.
constexpr std::array<const char*, 3> kCompanionSuffixes = {"-wal", "-shm", "-journal"};

constexpr const char* kKeptForSession = "; the value is kept for this session only";
constexpr const char* kMemoryOnly =
    "; the game goes on without saving, so this session's progress is lost on exit";

// Why a save could not be opened.
struct OpenFailure {
    std::string reason;
    // The file itself is unsound (not a database, damaged, foreign): it is set aside and a new one
    // started. Any other failure (permissions, locks, a full disk) leaves the file alone.
    bool unreadable = false;
    // Another connection held a lock that SQLite would not wait for.
    bool busy = false;
};

// A save that opened and checked out, with its rows loaded.
struct OpenedSave {
    DbHandle db;
    Statement upsert;
    Statement clear;
    MemoryStore rows;
};

using OpenResult = std::variant<OpenedSave, OpenFailure>;

std::string quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

// What was being done only matters when the file is fine; for a bad file SQLite's own words say it all.
OpenFailure sqliteFailure(sqlite3* db, int rc, std::string_view what) {
    const int primary = rc & 0xff;
    const bool unreadable = primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
    const bool busy = primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
    const std::string detail = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return {unreadable ? detail : std::string(what) + ": " + detail, unreadable, busy};
}

int prepare(sqlite3* db, const char* sql, Statement& out, unsigned flags = 0) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v3(db, sql, -1, flags, &raw, nullptr);
    out.reset(raw);
    return rc;
}

// Runs a query that yields one integer, such as a pragma or a count.
int queryInt(sqlite3* db, const char* sql, std::int64_t& out) {
    Statement statement;
    if (const int rc = prepare(db, sql, statement); rc != SQLITE_OK) return rc;
    const int rc = sqlite3_step(statement.get());
    if (rc != SQLITE_ROW) return rc == SQLITE_DONE ? SQLITE_ERROR : rc;
    out = sqlite3_column_int64(statement.get(), 0);
    return SQLITE_OK;
}

// Inside a write transaction: accepts a save of this format, turns an empty file into one, and
// rejects anything else.
std::optional<OpenFailure> checkOrCreateSchema(sqlite3* db) {
    std::int64_t version = 0;
    std::int64_t objects = 0;
    if (const int rc = queryInt(db, "PRAGMA user_version", version); rc != SQLITE_OK)
        return sqliteFailure(db, rc, "cannot read its format");
    if (const int rc = queryInt(db, "SELECT count(*) FROM sqlite_schema", objects); rc != SQLITE_OK)
        return sqliteFailure(db, rc, "cannot read its tables");
    if (version == 0 && objects == 0) {
        if (const int rc = sqlite3_exec(db, kCreateSchema, nullptr, nullptr, nullptr); rc != SQLITE_OK)
            return sqliteFailure(db, rc, "cannot create the table");
        return std::nullopt;
    }
    if (version == kFormatVersion) return std::nullopt;
    if (version == 0) return OpenFailure{"it is a database but not a save of this game", true};
    return OpenFailure{"it has the unknown format version " + std::to_string(version), true};
}

std::optional<OpenFailure> prepareSchema(sqlite3* db) {
    // IMMEDIATE takes the write lock up front, so two copies starting on a new file cannot both create it.
    if (const int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr); rc != SQLITE_OK)
        return sqliteFailure(db, rc, "cannot lock it");
    if (auto problem = checkOrCreateSchema(db)) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return problem;
    }
    if (const int rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr); rc != SQLITE_OK) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return sqliteFailure(db, rc, "cannot write its table");
    }
    return std::nullopt;
}

std::optional<OpenFailure> checkIntegrity(sqlite3* db) {
    Statement check;
    int rc = prepare(db, "PRAGMA quick_check(1)", check);
    if (rc == SQLITE_OK) rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) return sqliteFailure(db, rc, "cannot check it");
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    const std::string verdict = text != nullptr ? text : "";
    if (verdict != "ok") return OpenFailure{"it is damaged: " + verdict, true};
    return std::nullopt;
}

// Statements that fail to compile on a sound file mean the table is not laid out as this game writes it.
std::optional<OpenFailure> prepareStatement(sqlite3* db, const char* sql, Statement& out, unsigned flags) {
    const int rc = prepare(db, sql, out, flags);
    if (rc == SQLITE_OK) return std::nullopt;
    auto problem = sqliteFailure(db, rc, "its table has the wrong layout");
    if ((rc & 0xff) == SQLITE_ERROR) problem.unreadable = true;
    return problem;
}

std::optional<StoredValue> readValue(sqlite3_stmt* row) {
    if (sqlite3_column_type(row, 1) != SQLITE_INTEGER) return std::nullopt;
    const std::int64_t type = sqlite3_column_int64(row, 1);
    const int storage = sqlite3_column_type(row, 2);
    if (type == kTypeInt && storage == SQLITE_INTEGER) {
        const std::int64_t value = sqlite3_column_int64(row, 2);
        if (value >= INT32_MIN && value <= INT32_MAX) return StoredValue{static_cast<std::int32_t>(value)};
    }
    if (type == kTypeFloat && storage == SQLITE_FLOAT) {
        // This game writes widened floats only; a finite double beyond float range came from elsewhere.
        const double value = sqlite3_column_double(row, 2);
        if (std::isinf(value) || std::fabs(value) <= FLT_MAX) return StoredValue{static_cast<float>(value)};
    }
    return std::nullopt;
}

// Reads one row into the cache; returns why it was skipped, if it was.
std::optional<std::string> readRow(sqlite3_stmt* row, MemoryStore& rows) {
    if (sqlite3_column_type(row, 0) != SQLITE_TEXT) return "a row whose key is not text";
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
    const std::string_view key(text, static_cast<std::size_t>(sqlite3_column_bytes(row, 0)));
    const auto value = readValue(row);
    if (!value) return "the value of key '" + std::string(key) + "', which does not match its type";
    rows.setIfChanged(key, *value);
    return std::nullopt;
}

// Loads every row; a bad row is skipped and logged, and stays in the file untouched.
std::optional<OpenFailure> loadRows(sqlite3* db, sqlite3_stmt* select, const fs::path& file,
                                    MemoryStore& rows, Log& log) {
    int skipped = 0;
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        const auto problem = readRow(select, rows);
        if (problem && ++skipped <= kMaxSkippedRowLines)
            log.error("Save file " + quoted(file) + ": skipped " + *problem);
    }
    if (rc != SQLITE_DONE) return sqliteFailure(db, rc, "cannot read its values");
    if (skipped > kMaxSkippedRowLines)
        log.error("Save file " + quoted(file) + ": skipped " + std::to_string(skipped - kMaxSkippedRowLines) +
                  " more unreadable rows");
    return std::nullopt;
}

std::optional<OpenFailure> useWriteAheadLog(sqlite3* db, const fs::path& file, Log& log) {
    Statement mode;
    int rc = prepare(db, "PRAGMA journal_mode = WAL", mode);
    if (rc == SQLITE_OK) rc = sqlite3_step(mode.get());
    if (rc != SQLITE_ROW) return sqliteFailure(db, rc, "cannot switch it to WAL mode");
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(mode.get(), 0));
    const std::string name = text != nullptr ? text : "";
    if (name != "wal") log.info("Save file " + quoted(file) + ": WAL mode is not available, using " + name);
    rc = sqlite3_exec(db, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return sqliteFailure(db, rc, "cannot make its writes durable");
    return std::nullopt;
}

// Every check comes before the switch to WAL, which rewrites the header of a file that is not yet in WAL
// mode: a bad file must be kept exactly as it was found.
std::optional<OpenFailure> checkAndLoad(OpenedSave& save, const fs::path& file, Log& log) {
    sqlite3* db = save.db.get();
    Statement select;
    if (auto problem = prepareSchema(db)) return problem;
    if (auto problem = checkIntegrity(db)) return problem;
    if (auto problem = prepareStatement(db, kSelectAll, select, 0)) return problem;
    if (auto problem = prepareStatement(db, kUpsert, save.upsert, SQLITE_PREPARE_PERSISTENT)) return problem;
    if (auto problem = prepareStatement(db, kDeleteAll, save.clear, SQLITE_PREPARE_PERSISTENT))
        return problem;
    if (auto problem = useWriteAheadLog(db, file, log)) return problem;
    // Last, so that a retried open does not log skipped rows twice.
    return loadRows(db, select.get(), file, save.rows, log);
}

OpenResult openSave(const fs::path& file, Log& log) {
    std::error_code error;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
    if (error)
        return OpenFailure{"cannot create the folder " + quoted(file.parent_path()) + ": " + error.message()};

    OpenedSave save;
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    save.db.reset(raw);
    if (rc != SQLITE_OK) return sqliteFailure(raw, rc, "cannot open it");
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    // Until the file has checked out, closing must not checkpoint a log into it: a bad file is kept
    // exactly as it was found.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (auto problem = checkAndLoad(save, file, log)) return *problem;
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return save;
}

// Another copy of the game may be creating or converting the file at this moment. SQLite refuses some
// lock upgrades at once rather than wait (switching to WAL is one), so the whole open is retried a while.
OpenResult openSaveWhenFree(const fs::path& file, Log& log) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kBusyTimeoutMs);
    for (;;) {
        auto result = openSave(file, log);
        const auto* failure = std::get_if<OpenFailure>(&result);
        if (failure == nullptr || !failure->busy || std::chrono::steady_clock::now() >= deadline)
            return result;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

fs::path withSuffix(fs::path path, std::string_view suffix) {
    path += suffix;
    return path;
}

bool pathTaken(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

std::string timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y%m%d-%H%M%S", &local);
    return text.data();
}

// "<file>.corrupt-YYYYMMDD-HHMMSS", with "-2", "-3"… appended when that name or a companion is taken.
std::optional<fs::path> unusedAsideName(const fs::path& file) {
    const fs::path base = withSuffix(file, ".corrupt-" + timestamp());
    for (int attempt = 1; attempt <= 1000; ++attempt) {
        const fs::path candidate = attempt == 1 ? base : withSuffix(base, "-" + std::to_string(attempt));
        bool taken = pathTaken(candidate);
        for (const char* suffix : kCompanionSuffixes)
            taken = taken || pathTaken(withSuffix(candidate, suffix));
        if (!taken) return candidate;
    }
    return std::nullopt;
}

struct SetAside {
    fs::path kept;
    std::string error;  // empty when the file and its companions were all moved
};

SetAside moveAside(const fs::path& file) {
    const auto target = unusedAsideName(file);
    if (!target) return {{}, "no free name beside it"};
    std::error_code error;
    fs::rename(file, *target, error);
    if (error) return {{}, error.message()};
    for (const char* suffix : kCompanionSuffixes) {
        const fs::path companion = withSuffix(file, suffix);
        if (!pathTaken(companion)) continue;
        fs::rename(companion, withSuffix(*target, suffix), error);
        if (error) return {*target, "cannot move " + quoted(companion) + ": " + error.message()};
    }
    return {*target, {}};
}

// Opens the save, setting aside a file that is not sound; nullopt when only memory is left.
std::optional<OpenedSave> openOrRescue(const fs::path& file, Log& log) {
    auto first = openSaveWhenFree(file, log);
    if (auto* opened = std::get_if<OpenedSave>(&first)) return std::move(*opened);
    const OpenFailure& problem = std::get<OpenFailure>(first);
    const std::string name = "The save file " + quoted(file);
    if (!problem.unreadable) {
        log.error(name + " cannot be opened (" + problem.reason + ")" + kMemoryOnly);
        return std::nullopt;
    }
    const SetAside aside = moveAside(file);
    if (!aside.error.empty()) {
        log.error(name + " cannot be read (" + problem.reason + ") and could not be set aside (" +
                  aside.error + ")" + kMemoryOnly);
        return std::nullopt;
    }
    log.error(name + " cannot be read (" + problem.reason + "); kept it as " + quoted(aside.kept) +
              " and started a new save");
    auto fresh = openSaveWhenFree(file, log);
    if (auto* opened = std::get_if<OpenedSave>(&fresh)) return std::move(*opened);
    log.error("A new save file " + quoted(file) + " cannot be created (" +
              std::get<OpenFailure>(fresh).reason + ")" + kMemoryOnly);
    return std::nullopt;
}

}  // namespace

std::unique_ptr<SqliteStore> SqliteStore::open(const fs::path& file, Log& log) {
    auto store = std::make_unique<SqliteStore>(Key{}, file, log);
    if (auto save = openOrRescue(file, log)) {
        store->cache_ = std::move(save->rows);
        store->db_ = std::move(save->db);
        store->upsert_ = std::move(save->upsert);
        store->clear_ = std::move(save->clear);
    }
    return store;
}

SqliteStore::SqliteStore(Key, fs::path file, Log& log) : file_(std::move(file)), log_(log) {}

SqliteStore::~SqliteStore() {
    upsert_.reset();
    clear_.reset();
    // Closing the last connection also checkpoints and removes the log; this covers a second copy still open.
    if (db_) sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

std::int32_t SqliteStore::getInt(std::string_view key, std::int32_t defaultValue) const {
    return cache_.getInt(key, defaultValue);
}

float SqliteStore::getFloat(std::string_view key, float defaultValue) const {
    return cache_.getFloat(key, defaultValue);
}

void SqliteStore::setInt(std::string_view key, std::int32_t value) {
    if (cache_.setIfChanged(key, value)) write(key, value);
}

void SqliteStore::setFloat(std::string_view key, float value) {
    if (cache_.setIfChanged(key, value)) write(key, value);
}

bool SqliteStore::hasKey(std::string_view key) const {
    return cache_.hasKey(key);
}

std::vector<StoreEntry> SqliteStore::entries() const {
    return cache_.entries();
}

void SqliteStore::deleteAll() {
    cache_.deleteAll();
    if (!db_) return;
    const int rc = sqlite3_step(clear_.get());
    if (rc != SQLITE_DONE)
        log_.error("Could not clear the save file " + quoted(file_) + " (" + sqlite3_errmsg(db_.get()) +
                   "); it is cleared for this session only");
    sqlite3_reset(clear_.get());
}

void SqliteStore::write(std::string_view key, const StoredValue& value) {
    if (!db_) return;
    const auto* floatValue = std::get_if<float>(&value);
    if (floatValue != nullptr && std::isnan(*floatValue)) {
        // SQLite turns a NaN into NULL, which the table refuses.
        log_.error("Could not save key '" + std::string(key) + "' (a NaN cannot be stored)" +
                   kKeptForSession);
        return;
    }
    sqlite3_stmt* upsert = upsert_.get();
    // An empty view may have no data pointer, and a null pointer would bind NULL instead of "".
    sqlite3_bind_text(upsert, 1, key.empty() ? "" : key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (floatValue != nullptr) {
        sqlite3_bind_int(upsert, 2, kTypeFloat);
        sqlite3_bind_double(upsert, 3, static_cast<double>(*floatValue));
    } else {
        sqlite3_bind_int(upsert, 2, kTypeInt);
        sqlite3_bind_int(upsert, 3, std::get<std::int32_t>(value));
    }
    const int rc = sqlite3_step(upsert);
    if (rc != SQLITE_DONE)
        log_.error("Could not save key '" + std::string(key) + "' to " + quoted(file_) + " (" +
                   sqlite3_errmsg(db_.get()) + ")" + kKeptForSession);
    sqlite3_reset(upsert);
}

}  // namespace zenvi::platform

// The SQLite save file: deciding once whether it can be used, setting it aside if not, writing through.
#include "platform/sqlite/sqlite_store.h"

#include <sqlite3.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <chrono>
#include <cstring>
#include <cmath>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <variant>
#include <vector>

#include "platform/log_text.h"
#include "platform/safe_file.h"
#include "platform/sqlite/log_flusher.h"
#include "platform/sqlite/save_aside.h"
#include "platform/sqlite/save_checks.h"
#include "platform/sqlite/save_file_look.h"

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
using sqlite::CheckFailure;
using sqlite::Trouble;

constexpr int kBusyTimeoutMs = 5000;
constexpr int kMaxSkippedRowLines = 5;
// A save of this game is a few hundred kilobytes; a file far larger is not checked a second time in memory.
constexpr std::size_t kLargestSaveInMemory = 64u << 20;

constexpr const char* kSelectAll = "SELECT key, type, value FROM saved_state";
constexpr const char* kUpsert =
    "INSERT INTO saved_state(key, type, value) VALUES(?1, ?2, ?3)"
    " ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* kDeleteAll = "DELETE FROM saved_state";
constexpr const char* kDeleteOne = "DELETE FROM saved_state WHERE key = ?1";
constexpr std::array<const char*, 3> kSideSuffixes = {"-wal", "-shm", "-journal"};

constexpr const char* kKeptForSession = "; the value is kept for this session only";
constexpr const char* kMemoryOnly =
    "; the game goes on without saving, so this session's progress is lost on exit";

// A save that opened and checked out, with its rows loaded.
struct OpenedSave {
    DbHandle db;
    Statement upsert;
    Statement clear;
    Statement removeOne;
    MemoryStore rows;
    bool writeAheadLog = false;
};

using OpenResult = std::variant<OpenedSave, CheckFailure>;

std::string quoted(const fs::path& path) { return quotedForLog(path.string()); }

fs::path withSuffix(fs::path path, std::string_view suffix) {
    path += suffix;
    return path;
}

int prepare(sqlite3* db, const char* sql, Statement& out, unsigned flags = 0) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v3(db, sql, -1, flags, &raw, nullptr);
    out.reset(raw);
    return rc;
}

std::string createSchemaSql() { return std::string(sqlite::kCreateTable) + "; PRAGMA user_version = 1;"; }

// Inside a write transaction: a file with nothing in it becomes a save; anything else must pass every check.
std::optional<CheckFailure> checkOrCreate(sqlite3* db, bool mayCreate) {
    long long version = 0, objects = 0;
    for (const auto& [sql, out] : {std::pair{"PRAGMA user_version", &version},
                                   std::pair{"SELECT count(*) FROM sqlite_schema", &objects}})
        if (const int rc = sqlite::queryInt(db, sql, *out); rc != SQLITE_OK) return sqlite::failureOf(db, rc, "cannot read it");
    // Only a file that was missing or empty (this game or a copy of it is making it) becomes a save in
    // place; an empty database from elsewhere may carry settings in its header that its new table would
    // not survive (incremental vacuum with no root page, for one).
    if (mayCreate && version == 0 && objects == 0) {
        if (const int rc = sqlite3_exec(db, createSchemaSql().c_str(), nullptr, nullptr, nullptr); rc != SQLITE_OK)
            return sqlite::failureOf(db, rc, "cannot create the table");
        return std::nullopt;
    }
    return sqlite::checkSave(db);
}

// IMMEDIATE takes the write lock up front, so two copies starting on a new file cannot both create it. It
// writes nothing to a file that fails: the checks only read, and a failure rolls back.
std::optional<CheckFailure> checkInTransaction(sqlite3* db, bool mayCreate) {
    if (const int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr); rc != SQLITE_OK)
        return sqlite::failureOf(db, rc, "cannot lock it");
    if (auto problem = checkOrCreate(db, mayCreate)) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return problem;
    }
    if (const int rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr); rc != SQLITE_OK) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return sqlite::failureOf(db, rc, "cannot write its table");
    }
    return std::nullopt;
}

// Loads every row; a bad row is skipped and logged, and stays in the file untouched.
std::optional<CheckFailure> loadRows(sqlite3* db, const fs::path& file, MemoryStore& rows, Log& log) {
    Statement select;
    if (const int rc = prepare(db, kSelectAll, select); rc != SQLITE_OK) return sqlite::failureOf(db, rc, "cannot read it");
    int skipped = 0;
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        const sqlite::LoadedRow row = sqlite::readRow(select.get());
        if (row.value) {
            rows.setIfChanged(row.key, *row.value);
        } else if (++skipped <= kMaxSkippedRowLines) {
            log.error("Save file " + quoted(file) + ": skipped " + row.problem);
        }
    }
    if (rc != SQLITE_DONE) return sqlite::failureOf(db, rc, "cannot read its values");
    if (skipped > kMaxSkippedRowLines)
        log.error("Save file " + quoted(file) + ": skipped " + std::to_string(skipped - kMaxSkippedRowLines) +
                  " more unreadable rows");
    return std::nullopt;
}

// In WAL mode a commit is only written to the log, and the log is pushed to the disk by the store's flusher
// thread, so a set waits for no disk (tens of milliseconds on a busy one); NORMAL keeps the file sound
// through a power cut. Any other mode syncs at every commit, as it needs to.
std::optional<CheckFailure> useWriteAheadLog(sqlite3* db, const fs::path& file, Log& log, bool& inWal) {
    Statement mode;
    int rc = prepare(db, "PRAGMA journal_mode = WAL", mode);
    if (rc == SQLITE_OK) rc = sqlite3_step(mode.get());
    if (rc != SQLITE_ROW) return sqlite::failureOf(db, rc, "cannot switch it to WAL mode");
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(mode.get(), 0));
    const std::string name = text != nullptr ? text : "";
    inWal = name == "wal";
    if (!inWal) log.info("Save file " + quoted(file) + ": WAL mode is not available, using " + name);
    rc = sqlite3_exec(db, inWal ? "PRAGMA synchronous = NORMAL" : "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return sqlite::failureOf(db, rc, "cannot make its writes durable");
    return std::nullopt;
}

std::optional<CheckFailure> prepareWrites(OpenedSave& save) {
    sqlite3* db = save.db.get();
    if (const int rc = prepare(db, kUpsert, save.upsert, SQLITE_PREPARE_PERSISTENT); rc != SQLITE_OK)
        return sqlite::failureOf(db, rc, "cannot prepare its writes");
    if (const int rc = prepare(db, kDeleteAll, save.clear, SQLITE_PREPARE_PERSISTENT); rc != SQLITE_OK)
        return sqlite::failureOf(db, rc, "cannot prepare its writes");
    if (const int rc = prepare(db, kDeleteOne, save.removeOne, SQLITE_PREPARE_PERSISTENT); rc != SQLITE_OK)
        return sqlite::failureOf(db, rc, "cannot prepare its writes");
    return std::nullopt;
}

// Every check comes before the switch to WAL, which rewrites the header of a file that is not yet in WAL
// mode: a bad file must be kept exactly as it was found.
std::optional<CheckFailure> checkAndLoad(OpenedSave& save, const fs::path& file, bool mayCreate, Log& log) {
    if (auto problem = checkInTransaction(save.db.get(), mayCreate)) return problem;
    if (auto problem = useWriteAheadLog(save.db.get(), file, log, save.writeAheadLog)) return problem;
    if (auto problem = prepareWrites(save)) return problem;
    // Last, so that a retried open does not log skipped rows twice.
    return loadRows(save.db.get(), file, save.rows, log);
}

OpenResult openSave(const fs::path& file, bool mayCreate, Log& log) {
    OpenedSave save;
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    save.db.reset(raw);
    if (rc != SQLITE_OK) return sqlite::failureOf(raw, rc, "cannot open it");
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    // Until the file has checked out, closing must not checkpoint a log into it.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (auto problem = checkAndLoad(save, file, mayCreate, log)) return *problem;
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return save;
}

// Another copy of the game may be creating or converting the file at this moment. SQLite refuses some
// lock upgrades at once rather than wait (switching to WAL is one), so the whole open is retried a while.
// mayCreate: the file was missing or empty when looked at, so a table may be made in it.
OpenResult openSaveWhenFree(const fs::path& file, bool mayCreate, Log& log) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kBusyTimeoutMs);
    for (;;) {
        auto result = openSave(file, mayCreate, log);
        const auto* failure = std::get_if<CheckFailure>(&result);
        if (failure == nullptr || failure->trouble != Trouble::Busy || std::chrono::steady_clock::now() >= deadline)
            return result;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// "file:" and the path with everything but plain characters percent-encoded, as SQLite's URIs want.
std::string fileUri(const fs::path& file, std::string_view parameters) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const char c : fs::absolute(file).string()) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '/' || c == '.' || c == '-' || c == '_' || c == '~') {
            uri += c;
        } else {
            uri += '%';
            uri += kHex[byte >> 4];
            uri += kHex[byte & 15];
        }
    }
    return uri + "?" + std::string(parameters);
}

// A save that cannot be written is still read, so the player's progress shows; nothing is written back.
// With no log beside it, it is read as immutable, which makes no side files; a log is read with it, or,
// when its index cannot be made in a read-only folder, left out.
std::optional<MemoryStore> readOnlyValues(const fs::path& file, Log& log, CheckFailure& failure) {
    std::error_code ignored;
    const bool withLog = fs::file_size(withSuffix(file, "-wal"), ignored) > 0 && !ignored;
    const std::vector<const char*> attempts =
        withLog ? std::vector<const char*>{"mode=ro", "mode=ro&immutable=1"} : std::vector<const char*>{"mode=ro&immutable=1"};
    for (const char* parameters : attempts) {
        sqlite3* raw = nullptr;
        const int rc = sqlite3_open_v2(fileUri(file, parameters).c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        const DbHandle db(raw);
        if (rc != SQLITE_OK) {
            failure = sqlite::failureOf(raw, rc, "cannot open it");
            continue;
        }
        sqlite3_busy_timeout(raw, kBusyTimeoutMs);
        MemoryStore rows;
        sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
        auto problem = sqlite::checkSave(raw);
        if (!problem) problem = loadRows(raw, file, rows, log);
        sqlite3_exec(raw, "ROLLBACK", nullptr, nullptr, nullptr);
        if (!problem) return rows;
        failure = *problem;
        if (problem->trouble == Trouble::Unusable) return std::nullopt;
    }
    return std::nullopt;
}

// Whether the file alone, without the log beside it, is a sound save: its bytes are checked in memory, so
// nothing on disk is touched. A log that makes a sound file fail cannot be its own, since SQLite skips the
// torn end of a log it wrote itself.
bool passesWithoutItsLog(const fs::path& file) {
    const ReadFile read = readRegularFile(file, kLargestSaveInMemory);
    if (!read.bytes || read.bytes->size() < 100) return false;
    sqlite3* raw = nullptr;
    if (sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) return false;
    const DbHandle db(raw);
    const auto size = static_cast<sqlite3_int64>(read.bytes->size());
    auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(static_cast<sqlite3_uint64>(size)));
    if (copy == nullptr) return false;
    std::memcpy(copy, read.bytes->data(), read.bytes->size());
    copy[18] = copy[19] = 1;  // a copy in memory has no log to be in WAL mode with
    if (sqlite3_deserialize(raw, "main", copy, size, size, SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY) !=
        SQLITE_OK)
        return false;
    return !sqlite::checkSave(raw);
}

// Side files that opening a bad file made (an empty log, its index) are not part of what was found.
void removeSideFilesMadeSince(const fs::path& file, const std::array<bool, 3>& existedBefore) {
    for (std::size_t i = 0; i < kSideSuffixes.size(); ++i) {
        std::error_code ignored;
        if (!existedBefore[i]) fs::remove(withSuffix(file, kSideSuffixes[i]), ignored);
    }
}

std::array<bool, 3> sideFilesPresent(const fs::path& file) {
    std::array<bool, 3> present{};
    for (std::size_t i = 0; i < kSideSuffixes.size(); ++i) {
        std::error_code ignored;
        present[i] = fs::exists(fs::symlink_status(withSuffix(file, kSideSuffixes[i]), ignored));
    }
    return present;
}

// The steps of one open, in order; each says what it did in one log line when anything went wrong.
class SaveOpener {
public:
    SaveOpener(const fs::path& file, Log& log) : file_(file), log_(log), name_("The save file " + quoted(file)) {}

    std::optional<OpenedSave> open(SaveOutcome& outcome, MemoryStore& readOnlyRows) {
        if (auto problem = makeFolder()) return memoryOnly(*problem, SaveOutcome::Kind::NoFile, outcome);
        const sqlite::SaveFileLook look = sqlite::lookAtSaveFile(file_);
        // A bad file is set aside whenever its folder allows, even when the file itself is read-only.
        const bool unusable = look.state == sqlite::SaveFileState::Unusable;
        if (unusable && look.folderWritable) return setAsideAndStartAgain(look.reason, outcome);
        if (look.readOnly) return readOnly(look, outcome, readOnlyRows);
        if (look.strayJournal && !setStraySideFileAside(sqlite::setJournalAside, "rollback journal", outcome)) return std::nullopt;
        if (look.strayLog && !setStrayLogAside(outcome)) return std::nullopt;
        const std::array<bool, 3> sideFiles = sideFilesPresent(file_);
        const bool mayCreate = look.state == sqlite::SaveFileState::Missing || look.state == sqlite::SaveFileState::Empty;
        auto first = openSaveWhenFree(file_, mayCreate, log_);
        if (auto* opened = std::get_if<OpenedSave>(&first)) return std::move(*opened);
        const CheckFailure problem = std::get<CheckFailure>(first);
        if (problem.trouble == Trouble::Busy) return memoryOnly(problem.reason, SaveOutcome::Kind::Busy, outcome);
        if (problem.trouble == Trouble::Inaccessible) return memoryOnly(problem.reason, SaveOutcome::Kind::NoFile, outcome);
        // The file is closed by now (openSave's handle went with the failure), so it can move.
        removeSideFilesMadeSince(file_, sideFiles);
        if (sideFiles[0] && passesWithoutItsLog(file_)) return setStrayLogAside(outcome) ? openAgain(outcome) : std::nullopt;
        return setAsideAndStartAgain(problem.reason, outcome);
    }

private:
    std::optional<std::string> makeFolder() {
        std::error_code error;
        if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), error);
        if (error) return "cannot create the folder " + quoted(file_.parent_path()) + ": " + error.message();
        return std::nullopt;
    }

    std::nullopt_t memoryOnly(const std::string& reason, SaveOutcome::Kind kind, SaveOutcome& outcome) {
        const char* why = kind == SaveOutcome::Kind::Busy ? " is held by another copy of the game (" : " cannot be opened (";
        log_.error(name_ + why + reason + ")" + kMemoryOnly);
        outcome.kind = kind;
        return std::nullopt;
    }

    std::optional<OpenedSave> readOnly(const sqlite::SaveFileLook& look, SaveOutcome& outcome, MemoryStore& rows) {
        outcome.kind = SaveOutcome::Kind::ReadOnly;
        if (look.state == sqlite::SaveFileState::Database) {
            CheckFailure failure;
            if (auto values = readOnlyValues(file_, log_, failure)) {
                rows = std::move(*values);
                log_.error(name_ + " or its folder is read-only; its values are read" + kMemoryOnly);
                return std::nullopt;
            }
            if (failure.trouble == Trouble::Unusable && look.folderWritable) return setAsideAndStartAgain(failure.reason, outcome);
            log_.error(name_ + " or its folder is read-only and the file cannot be read (" + failure.reason + ")" + kMemoryOnly);
            return std::nullopt;
        }
        if (look.state == sqlite::SaveFileState::Unusable) {
            log_.error(name_ + " cannot be read (" + look.reason + ") and cannot be set aside, its folder being read-only" +
                       kMemoryOnly);
            return std::nullopt;
        }
        log_.error(name_ + " cannot be made: it or its folder is read-only" + kMemoryOnly);
        return std::nullopt;
    }

    bool setStrayLogAside(SaveOutcome& outcome) { return setStraySideFileAside(sqlite::setLogAside, "write-ahead log", outcome); }

    bool setStraySideFileAside(sqlite::SetAside (*setAside)(const fs::path&), const std::string& what, SaveOutcome& outcome) {
        const sqlite::SetAside aside = setAside(file_);
        if (!aside.error.empty()) {
            memoryOnly("a " + what + " beside it is not its own and could not be set aside: " + aside.error,
                       SaveOutcome::Kind::NoFile, outcome);
            return false;
        }
        log_.error(name_ + " has a " + what + " that is not its own; kept it as " + quoted(aside.kept) +
                   " and went on without it");
        outcome = {SaveOutcome::Kind::SetAside, aside.kept};
        return true;
    }

    std::optional<OpenedSave> openAgain(SaveOutcome& outcome) {
        auto again = openSaveWhenFree(file_, false, log_);
        if (auto* opened = std::get_if<OpenedSave>(&again)) return std::move(*opened);
        memoryOnly(std::get<CheckFailure>(again).reason, SaveOutcome::Kind::NoFile, outcome);
        return std::nullopt;
    }

    std::optional<OpenedSave> setAsideAndStartAgain(const std::string& reason, SaveOutcome& outcome) {
        const sqlite::SetAside aside = sqlite::setSaveAside(file_);
        if (!aside.error.empty()) {
            log_.error(name_ + " cannot be read (" + reason + ") and could not be set aside (" + aside.error + ")" +
                       kMemoryOnly);
            outcome.kind = SaveOutcome::Kind::NoFile;
            return std::nullopt;
        }
        log_.error(name_ + " cannot be read (" + reason + "); kept it as " + quoted(aside.kept) + " and started a new save");
        outcome = {SaveOutcome::Kind::SetAside, aside.kept};
        auto fresh = openSaveWhenFree(file_, true, log_);
        if (auto* opened = std::get_if<OpenedSave>(&fresh)) return std::move(*opened);
        log_.error("A new save file " + quoted(file_) + " cannot be created (" + std::get<CheckFailure>(fresh).reason + ")" +
                   kMemoryOnly);
        outcome.kind = SaveOutcome::Kind::NoFile;
        return std::nullopt;
    }

    const fs::path& file_;
    Log& log_;
    const std::string name_;
};

}  // namespace

std::unique_ptr<SqliteStore> SqliteStore::open(const fs::path& file, Log& log) {
    auto store = std::make_unique<SqliteStore>(Key{}, file, log);
    MemoryStore readOnlyRows;
    if (auto save = SaveOpener(file, log).open(store->outcome_, readOnlyRows)) {
        store->cache_ = std::move(save->rows);
        store->db_ = std::move(save->db);
        store->upsert_ = std::move(save->upsert);
        store->clear_ = std::move(save->clear);
        store->removeOne_ = std::move(save->removeOne);
        if (save->writeAheadLog) store->flusher_ = std::make_unique<sqlite::LogFlusher>(withSuffix(file, "-wal"));
    } else {
        store->cache_ = std::move(readOnlyRows);
    }
    return store;
}

SqliteStore::SqliteStore(Key, fs::path file, Log& log) : file_(std::move(file)), log_(log) {}

SqliteStore::~SqliteStore() {
    upsert_.reset();
    clear_.reset();
    removeOne_.reset();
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

void SqliteStore::removeKey(std::string_view key) {
    if (!cache_.hasKey(key)) return;
    cache_.removeKey(key);
    if (!db_) return;
    sqlite3_stmt* remove = removeOne_.get();
    sqlite3_bind_text(remove, 1, key.empty() ? "" : key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    const int rc = sqlite3_step(remove);
    sqlite3_reset(remove);
    if (rc == SQLITE_DONE)
        committed();
    else
        failedWrite("Could not remove key " + quotedForLog(key) + " from " + quoted(file_), rc,
                    "; it is removed for this session only");
}

void SqliteStore::deleteAll() {
    cache_.deleteAll();
    if (!db_) return;
    const int rc = sqlite3_step(clear_.get());
    sqlite3_reset(clear_.get());
    if (rc == SQLITE_DONE)
        committed();
    else
        failedWrite("Could not clear the save file " + quoted(file_), rc, "; it is cleared for this session only");
}

void SqliteStore::write(std::string_view key, const StoredValue& value) {
    if (!db_) return;
    const auto* floatValue = std::get_if<float>(&value);
    if (floatValue != nullptr && std::isnan(*floatValue)) {
        // SQLite turns a NaN into NULL, which the table refuses.
        log_.error("Could not save key " + quotedForLog(key) + " (a NaN cannot be stored)" + kKeptForSession);
        return;
    }
    if (!sqlite::isSoundKey(key)) {
        // It could not be told apart from a damaged row when the save is read again. No game key is like
        // this, so it is a note rather than a failure.
        log_.info("Could not save key " + quotedForLog(key) + " (a saved key is UTF-8 text without NUL)" + kKeptForSession);
        return;
    }
    sqlite3_stmt* upsert = upsert_.get();
    // An empty view may have no data pointer, and a null pointer would bind NULL instead of "".
    sqlite3_bind_text(upsert, 1, key.empty() ? "" : key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (floatValue != nullptr) {
        sqlite3_bind_int(upsert, 2, sqlite::kTypeFloat);
        sqlite3_bind_double(upsert, 3, static_cast<double>(*floatValue));
    } else {
        sqlite3_bind_int(upsert, 2, sqlite::kTypeInt);
        sqlite3_bind_int(upsert, 3, std::get<std::int32_t>(value));
    }
    const int rc = sqlite3_step(upsert);
    sqlite3_reset(upsert);
    if (rc == SQLITE_DONE)
        committed();
    else
        failedWrite("Could not save key " + quotedForLog(key) + " to " + quoted(file_), rc, kKeptForSession);
}

void SqliteStore::committed() {
    if (!flusher_) return;
    flusher_->request();
    // A flush that failed is told on the game's thread, at the next write.
    if (const std::string error = flusher_->takeError(); !error.empty())
        log_.error("Could not push the save file " + quoted(file_) + "'s log to the disk (" + error +
                   "); what was saved is kept unless the machine stops before it is written");
}

void SqliteStore::failedWrite(const std::string& what, int rc, std::string_view consequence) {
    const int primary = rc & 0xff;
    // A file that has become read-only would refuse every later write too: say it once and stop trying.
    if (primary == SQLITE_READONLY || primary == SQLITE_PERM || primary == SQLITE_CANTOPEN) {
        log_.error(what + " (" + sqlite::oneLine(sqlite3_errmsg(db_.get())) + ")" + kMemoryOnly);
        upsert_.reset();
        clear_.reset();
        removeOne_.reset();
        flusher_.reset();
        db_.reset();
        return;
    }
    log_.error(what + " (" + sqlite::oneLine(sqlite3_errmsg(db_.get())) + ")" + std::string(consequence));
}

}  // namespace zenvi::platform

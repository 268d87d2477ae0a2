// Integrity, schema and row checks of a save file, each a few SQLite queries.
#include "platform/sqlite/save_checks.h"

#include <sqlite3.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <memory>

#include "platform/log_text.h"
#include "platform/utf8.h"

namespace zenvi::platform::sqlite {
namespace {

// Decides whether an open database can be used as a save, and turns its rows into values.
// checkSave runs the integrity, schema and format version checks in that order and stops at the
// first failure. SQLite errors pass through failureOf, whose Trouble tells the store whether to
// retry, set the file aside or go on in memory. readRow is apart from these: it takes a row the
// caller has stepped to, and a bad one costs only itself, not the file.
struct Finalize {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

// On a failed compile raw stays null, so out ends up empty. Whatever statement out held before is
// finalized.
int prepare(sqlite3* db, const char* sql, Statement& out) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    out.reset(raw);
    return rc;
}

std::string columnText(sqlite3_stmt* row, int column) {
    // The text is fetched before its byte count, because the fetch may convert the value and so
    // change the count. Taking the length from SQLite keeps embedded NULs, which isSoundKey has to
    // see.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text != nullptr ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, column))) : "";
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
bool isPunctuation(char c) { return c == '(' || c == ')' || c == ','; }

std::optional<CheckFailure> checkIntegrity(sqlite3* db) {
    Statement check;
    int rc = prepare(db, "PRAGMA quick_check(1)", check);
    if (rc == SQLITE_OK) rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) return failureOf(db, rc, "cannot check it");
    const std::string verdict = columnText(check.get(), 0);
    if (verdict != "ok") return CheckFailure{"it is damaged: " + oneLine(verdict), Trouble::Unusable};
    return std::nullopt;
}

// The table is WITHOUT ROWID, so its primary key adds no index entry of its own to sqlite_schema;
// a sound save yields exactly one row.
std::optional<CheckFailure> checkSchema(sqlite3* db) {
    Statement objects;
    int rc = prepare(db, "SELECT type, name, tbl_name, sql FROM sqlite_schema", objects);
    if (rc != SQLITE_OK) return failureOf(db, rc, "cannot read its tables");
    int tables = 0;
    while ((rc = sqlite3_step(objects.get())) == SQLITE_ROW) {
        const bool ours = columnText(objects.get(), 0) == "table" && columnText(objects.get(), 1) == "saved_state" &&
                          columnText(objects.get(), 2) == "saved_state";
        if (!ours)
            return CheckFailure{"it holds the " + columnText(objects.get(), 0) + " " +
                                    quotedForLog(columnText(objects.get(), 1)) + ", which a save does not",
                                Trouble::Unusable};
        if (normalisedSql(columnText(objects.get(), 3)) != normalisedSql(kCreateTable))
            return CheckFailure{"its table is not laid out as this game writes it", Trouble::Unusable};
        ++tables;
    }
    if (rc != SQLITE_DONE) return failureOf(db, rc, "cannot read its tables");
    // An empty schema gets through the loop without a failure, so this count is what refuses it.
    if (tables != 1) return CheckFailure{"it is a database but not a save of this game", Trouble::Unusable};
    return std::nullopt;
}

std::optional<StoredValue> valueOf(sqlite3_stmt* row) {
    if (sqlite3_column_type(row, 1) != SQLITE_INTEGER) return std::nullopt;
    const std::int64_t type = sqlite3_column_int64(row, 1);
    const int storage = sqlite3_column_type(row, 2);
    if (type == kTypeInt && storage == SQLITE_INTEGER) {
        const std::int64_t value = sqlite3_column_int64(row, 2);
        // An integer outside 32 bits, such as 3000000000, falls through to "no value" instead of
        // being cut down by the cast.
        if (value >= INT32_MIN && value <= INT32_MAX) return StoredValue{static_cast<std::int32_t>(value)};
    }
    if (type == kTypeFloat && storage == SQLITE_FLOAT) {
        // This game writes widened floats only; a finite double beyond float range came from elsewhere.
        const double value = sqlite3_column_double(row, 2);
        // Infinity passes because a float can hold it; 1e39 is refused, FLT_MAX being about
        // 3.4e38.
        if (std::isinf(value) || std::fabs(value) <= FLT_MAX) return StoredValue{static_cast<float>(value)};
    }
    return std::nullopt;
}

}  // namespace

CheckFailure failureOf(sqlite3* db, int rc, std::string_view what) {
    // Extended codes keep the primary code in their low byte: SQLITE_BUSY_SNAPSHOT is 517, and 517
    // & 0xff is 5, SQLITE_BUSY.
    const int primary = rc & 0xff;
    // Any code not listed below, such as SQLITE_CORRUPT, counts against the file itself.
    Trouble trouble = Trouble::Unusable;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) trouble = Trouble::Busy;
    if (primary == SQLITE_READONLY || primary == SQLITE_PERM || primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR ||
        primary == SQLITE_FULL || primary == SQLITE_NOMEM || primary == SQLITE_NOLFS || primary == SQLITE_AUTH)
        trouble = Trouble::Inaccessible;
    // sqlite3_errmsg describes the latest call on the handle, so call failureOf before using db
    // again.
    const std::string detail = oneLine(db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    return {trouble == Trouble::Unusable ? detail : std::string(what) + ": " + detail, trouble};
}

std::string oneLine(std::string_view text) {
    std::string out;
    bool lineBreak = false;
    for (const char c : text) {
        if (c == '\n' || c == '\r') {
            lineBreak = true;
            continue;
        }
        // The separator waits for the next character, so a run of breaks gives one and a trailing
        // break none: "a\r\n\nb\n" becomes "a; b".
        if (lineBreak && !out.empty()) out += "; ";
        lineBreak = false;
        // Without the cast, UTF-8 bytes would be negative where char is signed, and would turn
        // into "?".
        out += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c;
    }
    return out;
}

std::string normalisedSql(std::string_view sql) {
    std::string out;
    bool pendingSpace = false;
    for (const char c : sql) {
        if (isSpace(c)) {
            pendingSpace = true;
            continue;
        }
        // A space survives only between two non-punctuation characters: "key TEXT ,\n type"
        // becomes "key text,type".
        if (pendingSpace && !out.empty() && !isPunctuation(c) && !isPunctuation(out.back())) out += ' ';
        pendingSpace = false;
        out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return out;
}

int queryInt(sqlite3* db, const char* sql, long long& out) {
    Statement statement;
    if (const int rc = prepare(db, sql, statement); rc != SQLITE_OK) return rc;
    const int rc = sqlite3_step(statement.get());
    // A query without a row is an error too, so SQLITE_OK means that out was set.
    if (rc != SQLITE_ROW) return rc == SQLITE_DONE ? SQLITE_ERROR : rc;
    out = sqlite3_column_int64(statement.get(), 0);
    return SQLITE_OK;
}

std::optional<CheckFailure> checkSave(sqlite3* db) {
    if (auto problem = checkIntegrity(db)) return problem;
    if (auto problem = checkSchema(db)) return problem;
    long long version = 0;
    if (const int rc = queryInt(db, "PRAGMA user_version", version); rc != SQLITE_OK)
        return failureOf(db, rc, "cannot read its format");
    if (version != 1)
        return CheckFailure{"it has the format version " + std::to_string(version) + ", not 1", Trouble::Unusable};
    return std::nullopt;
}

bool isSoundKey(std::string_view key) {
    // NUL is valid UTF-8, so it needs its own test. An empty key passes.
    if (key.find('\0') != std::string_view::npos) return false;
    for (std::size_t at = 0; at < key.size();) {
        const Utf8Step step = decodeUtf8(key, at);
        if (!step.valid) return false;
        at += step.length;
    }
    return true;
}

LoadedRow readRow(sqlite3_stmt* row) {
    LoadedRow loaded;
    // The type is read before columnText, whose conversion would leave it undefined.
    if (sqlite3_column_type(row, 0) != SQLITE_TEXT) {
        loaded.problem = "a row whose key is not text";
        return loaded;
    }
    loaded.key = columnText(row, 0);
    if (!isSoundKey(loaded.key)) {
        loaded.problem = "the key " + quotedForLog(loaded.key) + ", which is not UTF-8 text without NUL";
        return loaded;
    }
    loaded.value = valueOf(row);
    if (!loaded.value) loaded.problem = "the value of key " + quotedForLog(loaded.key) + ", which does not match its type";
    return loaded;
}

}  // namespace zenvi::platform::sqlite

// The checks a save file passes before it is used: its integrity, its schema, its rows.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace zenvi::platform::sqlite {

// The one table of a save, as this game creates it.
inline constexpr std::string_view kCreateTable =
    "CREATE TABLE saved_state("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type INTEGER NOT NULL CHECK(type IN (0, 1)),"
    " value NOT NULL"
    ") WITHOUT ROWID";
inline constexpr int kTypeInt = 0;
inline constexpr int kTypeFloat = 1;

// How a step on the file failed: the file itself cannot be used, another copy holds it, or the system
// will not let the game at it (permissions, a full disk).
enum class Trouble { Unusable, Busy, Inaccessible };

struct CheckFailure {
    std::string reason;  // one line
    Trouble trouble = Trouble::Unusable;
};

// SQLite's result as a failure; what was being done is named unless the file itself is at fault.
CheckFailure failureOf(sqlite3* db, int rc, std::string_view what);

// The text on one line: line breaks become "; " and other control characters "?".
std::string oneLine(std::string_view text);

// The SQL text with its spacing normalised and ASCII letters lowered, so that only a real difference in
// the schema tells.
std::string normalisedSql(std::string_view sql);

// Inside a transaction: quick_check is ok, the schema is exactly kCreateTable and nothing else (no index,
// trigger, view or other table), and user_version is 1.
std::optional<CheckFailure> checkSave(sqlite3* db);

// Runs a query that yields one integer, such as a pragma or a count; a SQLite result code.
int queryInt(sqlite3* db, const char* sql, long long& out);

// A key a save can hold and give back: UTF-8 throughout and no NUL.
bool isSoundKey(std::string_view key);

// A row of "SELECT key, type, value" as a key and value, or why it cannot be used.
struct LoadedRow {
    std::string key;
    std::optional<StoredValue> value;  // none: the row is skipped
    std::string problem;               // why it is skipped
};
LoadedRow readRow(sqlite3_stmt* row);

}  // namespace zenvi::platform::sqlite

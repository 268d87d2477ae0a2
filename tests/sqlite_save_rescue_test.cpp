// Damaged, foreign and unwritable saves: each is judged at open, kept exactly as found, said once, and
// the game goes on with a save that keeps what the player does.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/sqlite/sqlite_store.h"
#include "temp_dir.h"

namespace zenvi::platform {
namespace {

namespace fs = std::filesystem;
using TempDir = ::zenvi::testing::TempDir;

using ::zenvi::testing::readBytes;

// The stream is a temporary, so the file is flushed and closed when the statement ends and can be
// opened by SQLite right after. Truncating lets the same call shorten a file.
void writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// The capture keeps growing while it lives, so a test that counts errors again after a second open
// checks that the second open added none.
std::vector<std::string> errorsIn(const LogCapture& capture) {
    std::vector<std::string> out;
    for (const auto& line : capture.lines())
        if (line.level == LogLevel::Error) out.push_back(line.text);
    return out;
}

// Changes the file through a separate connection, past the store's own checks. A failed ASSERT
// returns from this helper but not from its caller, which has to look at HasFatalFailure() itself.
void runSql(const fs::path& file, const std::string& sql) {
    sqlite3* raw = nullptr;
    sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // The handle takes the connection over before the ASSERT, so it is released on the early
    // return too. Closing the last connection to a WAL database also folds the log into the main
    // file.
    const SqliteStore::DbHandle db(raw);
    ASSERT_EQ(sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(raw);
}

// A save as the game leaves it, with a few values, closed cleanly (no side files).
void makeGoodSave(const fs::path& file, int values = 3) {
    Log log;
    // The store is declared after the log and so is destroyed first, while the log it was given
    // still exists.
    const auto store = SqliteStore::open(file, log);
    // Key number i holds the value i, which the stray log and journal tests read back to prove
    // that the save's own values survived.
    for (int i = 0; i < values; ++i) store->setInt("key number " + std::to_string(i), i);
}

// Overwrites bytes in place from the given offset and keeps the file's length. The whole patch
// must lie inside the file, because operator[] does not check. The save must be closed first, or
// its newest pages could still be in the log.
void patchByte(const fs::path& file, std::size_t at, std::initializer_list<unsigned char> bytes) {
    std::string content = readBytes(file);
    for (const unsigned char b : bytes) content[at++] = static_cast<char>(b);
    writeBytes(file, content);
}

// One case runs this statement alone, which leaves user_version at SQLite's default of 0. The
// right table is then not enough for the file to be taken as a save.
const char* kOurTable =
    "CREATE TABLE saved_state( key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL CHECK(type IN (0, 1)),"
    " value NOT NULL) WITHOUT ROWID";

// Replaces the table's SQL text in place, as a damaged or hand-edited file would have it.
void rewriteTableSql(const fs::path& file, const std::string& sql) {
    makeGoodSave(file);
    // writable_schema lets an UPDATE replace the stored text without SQLite parsing it first, and
    // the rows stay as they were. The text is pasted between single quotes, so it must not contain
    // one.
    runSql(file, "PRAGMA writable_schema = ON; UPDATE sqlite_schema SET sql = '" + sql +
                     "' WHERE name = 'saved_state'; PRAGMA writable_schema = OFF;");
}

void makeTableWith(const fs::path& file, const std::string& table) {
    // Version 1 and WAL mode match a good save, so it is the table's layout that gets these files
    // refused.
    runSql(file, table + "; PRAGMA user_version = 1; PRAGMA journal_mode = WAL;");
}

// The files at the save's path and beside it, by name, with their bytes (a folder or FIFO as a marker).
std::map<std::string, std::string> savedFiles(const fs::path& dir) {
    // The map sorts by name, which the damaged save test uses to find the main kept file before
    // its side files.
    std::map<std::string, std::string> out;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        // The prefix takes in the save, its side files and the files set aside, and leaves out
        // neighbours such as the other.db that foreignLog makes.
        if (!name.starts_with("save.db")) continue;
        // Folders and FIFOs are recognised before any read, because opening a FIFO for reading
        // blocks until a writer appears.
        if (entry.is_directory()) out[name] = "<folder>";
        else if (entry.is_fifo()) out[name] = "<fifo>";
        else out[name] = readBytes(entry.path());
    }
    return out;
}

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
// make is a std::function because the cut-short cases capture a size.
struct DamagedSave {
    std::string name;
    std::function<void(const fs::path&)> make;
};

// Prints the name, since the std::function beside it has no readable form.
void PrintTo(const DamagedSave& c, std::ostream* out) { *out << c.name; }

// This runs when the tests are registered. It builds the list and touches no files; a case's make
// runs later, inside its own test and with that test's folder.
std::vector<DamagedSave> damagedSaves() {
    std::vector<DamagedSave> cases = {
        {"SchemaFormatBytesAllOnes", [](const fs::path& f) { makeGoodSave(f); patchByte(f, 44, {0xFF, 0xFF, 0xFF, 0xFF}); }},
        {"WriteVersionThree", [](const fs::path& f) { makeGoodSave(f); patchByte(f, 18, {3}); }},
        {"ReadVersionThree", [](const fs::path& f) { makeGoodSave(f); patchByte(f, 19, {3}); }},
        {"TableSqlCallsAnUnknownFunction",
         [](const fs::path& f) {
             // The text is well-formed SQL whose CHECK calls a function SQLite does not have,
             // unlike the garbled case after it, which breaks off in the middle of a word.
             rewriteTableSql(f, "CREATE TABLE saved_state(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL"
                                " CHECK(nosuchfunction(type)), value NOT NULL) WITHOUT ROWID");
         }},
        {"TableSqlGarbled", [](const fs::path& f) { rewriteTableSql(f, "CREATE TABLE saved_state(key TEXT PRI"); }},
        {"ForeignValueType",
         [](const fs::path& f) {
             // A TEXT column has text affinity, so the integer 30 written to it would be stored as
             // the string '30' and no longer be an integer when read.
             makeTableWith(f, "CREATE TABLE saved_state(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL"
                              " CHECK(type IN (0, 1)), value TEXT NOT NULL) WITHOUT ROWID");
         }},
        {"CaseInsensitiveKey",
         [](const fs::path& f) {
             // Under NOCASE the keys "Coins" and "coins" are one primary key, so two values of the
             // game would share a row.
             makeTableWith(f, "CREATE TABLE saved_state(key TEXT COLLATE NOCASE PRIMARY KEY NOT NULL, type INTEGER"
                              " NOT NULL CHECK(type IN (0, 1)), value NOT NULL) WITHOUT ROWID");
         }},
        {"WithRowid",
         [](const fs::path& f) {
             // The columns and the check match our table; the missing WITHOUT ROWID is the whole
             // difference.
             makeTableWith(f, "CREATE TABLE saved_state(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL"
                              " CHECK(type IN (0, 1)), value NOT NULL)");
         }},
        {"NoCheck",
         [](const fs::path& f) {
             // Without the CHECK the table would accept a type other than 0 and 1.
             makeTableWith(f, "CREATE TABLE saved_state(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL,"
                              " value NOT NULL) WITHOUT ROWID");
         }},
        {"ATrigger",
         [](const fs::path& f) {
             makeGoodSave(f);
             // The table itself is still right, but a trigger runs inside the game's own inserts:
             // this one would delete every row after each of them.
             runSql(f, "CREATE TRIGGER sneaky AFTER INSERT ON saved_state BEGIN DELETE FROM saved_state; END;");
         }},
        {"AnExtraView",
         [](const fs::path& f) { makeGoodSave(f); runSql(f, "CREATE VIEW everything AS SELECT * FROM saved_state;"); }},
        {"AnExtraTable", [](const fs::path& f) { makeGoodSave(f); runSql(f, "CREATE TABLE notes(text);"); }},
        {"AnIndex", [](const fs::path& f) { makeGoodSave(f); runSql(f, "CREATE INDEX by_value ON saved_state(value);"); }},
        {"FormatVersionTwo", [](const fs::path& f) { makeGoodSave(f); runSql(f, "PRAGMA user_version = 2;"); }},
        {"FormatVersionZero", [](const fs::path& f) { makeGoodSave(f); runSql(f, "PRAGMA user_version = 0;"); }},
        {"OurTableButNoVersion", [](const fs::path& f) { runSql(f, std::string(kOurTable) + ";"); }},
        // An empty database made elsewhere; its header may hold settings (incremental vacuum here) that a
        // table written into it would not survive.
        {"AnEmptyDatabaseFromElsewhere",
         [](const fs::path& f) { runSql(f, "PRAGMA auto_vacuum = INCREMENTAL; VACUUM;"); }},
        {"NotADatabase", [](const fs::path& f) { writeBytes(f, std::string(5000, 'x')); }},
        {"AFolder", [](const fs::path& f) { fs::create_directories(f / "inside"); }},
        {"AFifo", [](const fs::path& f) { ASSERT_EQ(mkfifo(f.c_str(), 0644), 0); }},
        {"ALinkToNothing", [](const fs::path& f) { fs::create_symlink(f.parent_path() / "gone", f); }},
        {"GarbageWithItsOwnLog",
         [](const fs::path& f) {
             writeBytes(f, std::string(5000, 'x'));
             // The log has to move with its database under a matching name, and opening the save
             // must not change or delete it first.
             writeBytes(fs::path(f) += "-wal", "a log that belongs to the bad file");
         }},
    };
    // Cut short at several sizes: inside the header, at its end, after the first page, halfway.
    for (const std::size_t keep : {std::size_t{50}, std::size_t{100}, std::size_t{4096}, std::size_t{0}}) {
        const std::string name = keep == 0 ? "CutInHalf" : "CutAt" + std::to_string(keep);
        // keep is captured by value because the loop variable is gone by the time the test calls
        // this.
        cases.push_back({name, [keep](const fs::path& f) {
                             // With 2000 values the file is several pages long, so keeping 4096
                             // bytes is a real cut and the halfway point lies well past the first
                             // page.
                             makeGoodSave(f, 2000);
                             const std::string bytes = readBytes(f);
                             writeBytes(f, bytes.substr(0, keep == 0 ? bytes.size() / 2 : keep));
                         }});
    }
    return cases;
}

class DamagedSaveTest : public ::testing::TestWithParam<DamagedSave> {};

// Lists the files before the store sees them and again after two opens, then matches the lists
// name by name. The store comes from the real open path, so judging, renaming and starting afresh
// are tested together.
TEST_P(DamagedSaveTest, IsKeptAsFoundSaidOnceAndAFreshSaveKeepsPlaying) {
    const TempDir dir;
    const fs::path file = dir.path() / "save.db";
    GetParam().make(file);
    // An ASSERT inside make ends just the maker, so without this the test would go on with a file
    // that was not made.
    if (HasFatalFailure()) return;
    const auto found = savedFiles(dir.path());

    Log log;
    const LogCapture capture(log);
    {
        // The inner scope closes the store, so the coins are on disk and the fresh save is
        // released before the second open.
        const auto store = SqliteStore::open(file, log);
        ASSERT_TRUE(store->isPersistent());
        EXPECT_TRUE(store->entries().empty());
        EXPECT_EQ(store->outcome().kind, SaveOutcome::Kind::SetAside);
        store->setInt("coins", 30);
    }
    const auto errors = errorsIn(capture);
    ASSERT_EQ(errors.size(), 1u);
    // Opened again before the files are listed, so a save wrongly set aside at the second start
    // would show up as an extra kept file.
    const SaveOutcome outcome = SqliteStore::open(file, log)->outcome();
    // Every file that was there is kept under the new name, byte for byte, and nothing else beside it.
    const auto now = savedFiles(dir.path());
    const std::string keptName = "save.db.corrupt-";
    std::map<std::string, std::string> kept;
    for (const auto& [name, bytes] : now)
        if (name.starts_with(keptName)) kept[name] = bytes;
    ASSERT_FALSE(kept.empty());
    const std::string base = kept.begin()->first;  // the file itself sorts before its side files
    EXPECT_NE(errors[0].find(base), std::string::npos) << errors[0];
    EXPECT_EQ(errors[0].find('\n'), std::string::npos) << errors[0];
    // A bad file with its own log gives two entries on both sides. Equal counts, together with the
    // name checks below, leave no room for an extra kept file.
    ASSERT_EQ(kept.size(), found.size());
    for (const auto& [name, bytes] : found) {
        // The suffix after "save.db" is carried over: "save.db-wal" must be found as the base name
        // followed by "-wal".
        const std::string keptAs = base + name.substr(std::string("save.db").size());
        ASSERT_TRUE(kept.count(keptAs)) << name << " was not kept as " << keptAs;
        // Compared inside EXPECT_TRUE so that a mismatch prints the message and not thousands of
        // raw bytes.
        EXPECT_TRUE(kept[keptAs] == bytes) << name << " was changed before it was set aside";
    }
    // The second start finds the fresh save sound and the player's coins in it.
    EXPECT_EQ(outcome.kind, SaveOutcome::Kind::Opened);
    EXPECT_EQ(SqliteStore::open(file, log)->getInt("coins"), 30);
    EXPECT_EQ(errorsIn(capture).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedSaveTest, ::testing::ValuesIn(damagedSaves()),
                         [](const ::testing::TestParamInfo<DamagedSave>& param) { return param.param.name; });

// A write-ahead log left by another database, in WAL mode with the same page size, holding its own table.
std::string foreignLog(const fs::path& dir) {
    // The database stays in the test's folder, but its name does not start with "save.db", so
    // savedFiles passes over it.
    const fs::path other = dir / "other.db";
    sqlite3* raw = nullptr;
    sqlite3_open_v2(other.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    const SqliteStore::DbHandle db(raw);
    // WAL mode comes first, so that the table and its row are written to the log and not straight
    // into the main file.
    sqlite3_exec(raw, "PRAGMA journal_mode = WAL; CREATE TABLE scores(name, points); INSERT INTO scores VALUES('x', 1);",
                 nullptr, nullptr, nullptr);
    return readBytes(fs::path(other) += "-wal");  // read while open, before a checkpoint empties it
}

TEST(StraySaveLog, AnotherDatabasesLogIsSetAsideAndNeverReplayed) {
    // In rollback mode the header alone shows the log is not the save's; in WAL mode with the same page
    // size only what the log would do to the save shows it.
    const struct {
        const char* name;
        const char* journalMode;
    } cases[] = {{"save in WAL mode", "WAL"}, {"save in rollback mode", "DELETE"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TempDir dir;
        const fs::path file = dir.path() / "save.db";
        makeGoodSave(file);
        // Both modes start from the same good save. The connection is closed again before the
        // foreign log is put in place, so this step cannot consume it.
        runSql(file, std::string("PRAGMA journal_mode = ") + c.journalMode + ";");
        const std::string log = foreignLog(dir.path());
        // A WAL header is 32 bytes, so a longer file holds something after the header that could
        // be replayed.
        ASSERT_GT(log.size(), 32u);
        writeBytes(fs::path(file) += "-wal", log);

        Log logSink;
        const LogCapture capture(logSink);
        {
            const auto store = SqliteStore::open(file, logSink);
            EXPECT_TRUE(store->isPersistent());
            // SetAside is also the outcome when just a side file was moved: the save stays in use,
            // as the values below show.
            EXPECT_EQ(store->outcome().kind, SaveOutcome::Kind::SetAside);
            EXPECT_EQ(store->getInt("key number 2"), 2) << "the save's own values stay";
            store->setInt("coins", 7);
        }
        EXPECT_EQ(errorsIn(capture).size(), 1u);
        const auto reopened = SqliteStore::open(file, logSink);
        EXPECT_EQ(reopened->getInt("coins"), 7);
        EXPECT_EQ(reopened->getInt("key number 2"), 2);
        EXPECT_EQ(errorsIn(capture).size(), 1u);
        // The middle of the kept name is not predicted, so the search goes by its start, its end
        // and the exact bytes.
        bool logKept = false;
        for (const auto& [name, bytes] : savedFiles(dir.path()))
            logKept = logKept || (name.starts_with("save.db.corrupt-") && name.ends_with("-wal") && bytes == log);
        EXPECT_TRUE(logKept) << "the stray log is kept byte for byte";
    }
}

TEST(StraySaveLog, ARollbackJournalBesideASaveInWalModeIsSetAsideUntouched) {
    const TempDir dir;
    const fs::path file = dir.path() / "save.db";
    makeGoodSave(file);
    std::string journal = "not a journal of this save ";
    // Each pass doubles the text: 27 characters become 1728 after six.
    for (int i = 0; i < 6; ++i) journal += journal;
    writeBytes(fs::path(file) += "-journal", journal);
    Log log;
    const LogCapture capture(log);
    {
        const auto store = SqliteStore::open(file, log);
        EXPECT_EQ(store->outcome().kind, SaveOutcome::Kind::SetAside);
        // The save's own value is still there, so the journal was not played back over it and the
        // save was not replaced.
        EXPECT_EQ(store->getInt("key number 1"), 1);
        store->setInt("coins", 4);
    }
    EXPECT_EQ(errorsIn(capture).size(), 1u);
    EXPECT_EQ(SqliteStore::open(file, log)->getInt("coins"), 4);
    bool kept = false;
    for (const auto& [name, bytes] : savedFiles(dir.path()))
        kept = kept || (name.starts_with("save.db.corrupt-") && name.ends_with("-journal") && bytes == journal);
    EXPECT_TRUE(kept) << "the journal is kept byte for byte, neither played back nor deleted";
}

// Runs the body in a child process that cannot write what this process made: as root, every permission
// check would pass, so the child drops to an unprivileged user. The exit status is the body's verdict.
int inUnprivilegedChild(const std::function<int()>& body) {
    const pid_t pid = fork();
    if (pid == 0) {
        // The group is dropped first, because after giving up root the process may no longer
        // change it. Status 100 lies outside the verdicts of 0 to 15 that the body below can
        // return.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(100);
        // _exit skips the exit handlers and buffered output inherited from the parent, which would
        // otherwise run or appear twice.
        _exit(body());
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A child killed by a signal has no exit status, so 101 stands for that and cannot pass as a
    // verdict.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 101;
}

TEST(ReadOnlySave, IsReadSaidOnceAndLeftAsItIs) {
    // The folder's mode decides whether files can be created or renamed, the file's mode whether
    // its contents can be written. The outcome depends on both and on whether the save is damaged.
    const struct {
        const char* name;
        mode_t folderMode;
        mode_t fileMode;
        bool withSave;
        bool damaged;
        SaveOutcome::Kind outcome;
    } cases[] = {
        {"read-only file", 0777, 0444, true, false, SaveOutcome::Kind::ReadOnly},
        {"read-only folder", 0555, 0644, true, false, SaveOutcome::Kind::ReadOnly},
        {"read-only folder, no save yet", 0555, 0644, false, false, SaveOutcome::Kind::ReadOnly},
        {"read-only folder, damaged save", 0555, 0644, true, true, SaveOutcome::Kind::ReadOnly},
        // The folder allows a rename, so the bad file is set aside and a new save made beside it.
        {"read-only damaged file", 0777, 0444, true, true, SaveOutcome::Kind::SetAside},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TempDir dir;
        // The child may run as another user, who needs to be able to pass through this folder to
        // reach the one under test.
        fs::permissions(dir.path(), fs::perms(0755));
        const fs::path folder = dir.path() / "data";
        fs::create_directories(folder);
        const fs::path file = folder / "save.db";
        if (c.withSave) {
            Log log;
            // The store is a temporary and closes at the end of the statement, so the coins are in
            // the main file before it is patched and made read-only.
            SqliteStore::open(file, log)->setInt("coins", 5);
            if (c.damaged) patchByte(file, 18, {3});
            fs::permissions(file, fs::perms(c.fileMode));
        }
        const std::string before = c.withSave ? readBytes(file) : "";
        // Locked last, after the save has been made, patched and read.
        fs::permissions(folder, fs::perms(c.folderMode));
        // The verdict adds a separate power of two for each failed check, so 6 would mean a wrong
        // outcome and a wrong value together.
        const int verdict = inUnprivilegedChild([&] {
            Log log;
            const LogCapture capture(log);
            const auto store = SqliteStore::open(file, log);
            int failures = 0;
            const bool setAside = c.outcome == SaveOutcome::Kind::SetAside;
            // The store should be persistent exactly when the bad file could be set aside; in the
            // read-only cases it works without saving.
            failures += store->isPersistent() != setAside ? 1 : 0;
            failures += store->outcome().kind != c.outcome ? 2 : 0;
            // An intact save must yield its 5 coins even when read-only. A damaged or missing one
            // yields 0.
            failures += store->getInt("coins") != (c.withSave && !c.damaged ? 5 : 0) ? 4 : 0;
            // Five writes and a delete follow before the errors are counted, so a message for each
            // failed write would break the count of one.
            for (int i = 0; i < 5; ++i) store->setInt("coins", 10 + i);
            store->deleteAll();
            failures += errorsIn(capture).size() != 1 ? 8 : 0;
            return failures;
        });
        // Write permission is given back so that the temporary folder can be cleaned up.
        fs::permissions(folder, fs::perms(0755));
        EXPECT_EQ(verdict, 0) << "1 persistent, 2 wrong outcome, 4 values not read, 8 not exactly one message";
        if (c.outcome == SaveOutcome::Kind::SetAside) {
            // The child's store was destroyed when the body returned, before _exit, so no side
            // files are left to add to the count.
            EXPECT_EQ(savedFiles(folder).size(), 2u) << "the kept file and the new save";
        } else if (c.withSave) {
            EXPECT_TRUE(readBytes(file) == before) << "the save is left exactly as it was";
        }
    }
}

}  // namespace
}  // namespace zenvi::platform

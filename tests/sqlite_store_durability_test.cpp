// The SQLite save under stress: killed writers, two copies at once, bad files and failed writes.
#include <gtest/gtest.h>

#include "temp_dir.h"
#include <signal.h>
#include <sqlite3.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/log.h"
#include "platform/log_text.h"
#include "platform/sqlite/sqlite_store.h"

namespace zenvi::platform {
namespace {

namespace fs = std::filesystem;
using TempDir = ::zenvi::testing::TempDir;


// Keeps the whole lines in the order they were captured, so tests can check a message by its
// position as well as count them.
std::vector<LogLine> errorsIn(const LogCapture& capture) {
    std::vector<LogLine> out;
    for (const auto& line : capture.lines())
        if (line.level == LogLevel::Error) out.push_back(line);
    return out;
}

using ::zenvi::testing::readBytes;

// The file is closed when the statement ends, and its old content is gone, so a shorter text
// leaves no tail of the previous file.
void writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Side files are left out, so a bad save that was moved together with its log still counts as one.
std::vector<fs::path> keptAside(const fs::path& dir) {
    std::vector<fs::path> out;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("save.db.corrupt-") && !name.ends_with("-wal") && !name.ends_with("-shm"))
            out.push_back(entry.path());
    }
    // A directory is listed in no particular order, so the paths are sorted to give a stable
    // result.
    std::sort(out.begin(), out.end());
    return out;
}

// Works on the file through its own connection, without the store. The handle owns the connection
// before the ASSERT can return early.
void runSql(const fs::path& file, const char* sql) {
    sqlite3* raw = nullptr;
    sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    const SqliteStore::DbHandle db(raw);
    ASSERT_EQ(sqlite3_exec(raw, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(raw);
}

// Counts rows in the file itself, including those the store skips when it loads. If the query
// cannot run, the result is -1, which no real count can equal.
std::int64_t rowCount(const fs::path& file) {
    sqlite3* raw = nullptr;
    sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    const SqliteStore::DbHandle db(raw);
    sqlite3_stmt* rawStatement = nullptr;
    sqlite3_prepare_v2(raw, "SELECT count(*) FROM saved_state", -1, &rawStatement, nullptr);
    // Declared after the connection's handle and so destroyed before it: a statement has to be
    // finalized before its connection is closed.
    const SqliteStore::Statement statement(rawStatement);
    return sqlite3_step(rawStatement) == SQLITE_ROW ? sqlite3_column_int64(rawStatement, 0) : -1;
}

// ---- Children. After fork() they never return into the test framework: every path ends in _exit().

constexpr std::int32_t kRoundStride = 1'000'000;

// Sets "k0", "k1", … and reports each index on the pipe once its set has returned, until killed.
[[noreturn]] void writeUntilKilled(const fs::path& file, int round, int reportFd) {
    try {
        Log log;
        const auto store = SqliteStore::open(file, log);
        for (std::int32_t i = 0; i < 100'000; ++i) {
            // The value carries its round: key k5 in round 2 holds 2,000,005. A value left over
            // from an earlier round therefore cannot pass for this one, as the index stays below
            // the stride.
            store->setInt("k" + std::to_string(i), round * kRoundStride + i);
            // Reported after setInt has returned, so the parent may demand every index it
            // receives. A set cut off by the kill goes unreported and nothing is claimed about it.
            if (write(reportFd, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(2);
        }
    } catch (...) {
        _exit(3);
    }
    // Reaching this means the keys ran out before the kill; the parent sees a normal exit and
    // fails the round.
    _exit(4);
}

// Waits for the start signal (the pipe closing), then writes its keys; exits 1 if anything was logged.
[[noreturn]] void writeKeysAfterStart(const fs::path& file, char prefix, int count, int startFd) {
    try {
        // read returns 0 once no process holds the pipe's write end, which is why the child has to
        // close its own copy before it waits here.
        char ignored = 0;
        while (read(startFd, &ignored, 1) > 0) {
        }
        Log log;
        const LogCapture capture(log);
        const auto store = SqliteStore::open(file, log);
        // The prefix keeps the two writers' keys apart, as in "a0" and "b0", so neither can
        // overwrite the other's values.
        for (int i = 0; i < count; ++i) store->setInt(prefix + std::to_string(i), i);
        for (const auto& text : capture.texts()) {
            const std::string line = text + "\n";
            // The child cannot report through the test framework, so what was logged goes to
            // stderr to explain a failing status.
            [[maybe_unused]] const auto written = write(STDERR_FILENO, line.data(), line.size());
        }
        // _exit runs no destructors, so the store is not closed in the usual way. The writes must
        // already be in the file or its log when setInt returns.
        _exit(capture.lines().empty() && store->isPersistent() ? 0 : 1);
    } catch (...) {
        _exit(3);
    }
}

bool readIndex(int fd, std::int32_t& index) {
    // Four-byte writes to a pipe are atomic, so a read yields a whole index or the end.
    return read(fd, &index, sizeof index) == static_cast<ssize_t>(sizeof index);
}

// Five rounds use one file, so each later round also opens what the previous kill left behind. The
// parent gathers the indexes the child reports, kills it, and then looks for those values through
// a new store.
TEST(SqliteStoreDurability, KilledWriterKeepsEverySetThatReturned) {
    const TempDir dir;
    const fs::path file = dir.path() / "save.db";
    const unsigned seed = std::random_device{}();
    // The seed appears in a failure message, so the same kill points can be tried again.
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);

    for (int round = 1; round <= 5; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlive a test run that was cut short
            close(fds[0]);
            writeUntilKilled(file, round, fds[1]);
        }
        // The parent gives up its write end. Otherwise the pipe would stay open after the child's
        // death and the second read loop would wait for ever.
        close(fds[1]);
        const int killAfter = std::uniform_int_distribution<int>(1, 60)(random);
        std::vector<std::int32_t> reported;
        std::int32_t index = 0;
        // The loop also ends if the pipe closes early; the count checked after the wait then shows
        // that the writer stopped too soon.
        while (static_cast<int>(reported.size()) < killAfter && readIndex(fds[0], index))
            reported.push_back(index);
        kill(child, SIGKILL);
        // Whatever the child reported before it died counts too.
        while (readIndex(fds[0], index)) reported.push_back(index);
        close(fds[0]);
        int status = 0;
        // Waiting for the child makes sure that it is gone, and its locks with it, before the save
        // is opened here.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // A writer that ended by itself has an exit status of 2, 3 or 4 for a failed report, an
        // exception or running out of keys.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, status " << status;
        ASSERT_GE(static_cast<int>(reported.size()), killAfter);

        Log log;
        const LogCapture capture(log);
        const auto store = SqliteStore::open(file, log);
        EXPECT_TRUE(store->isPersistent());
        // The message is evaluated only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(capture.lines().empty()) << capture.texts().front();
        // The default of -1 is not a value the writer stores, so a lost key cannot look like a
        // kept one.
        for (const std::int32_t i : reported)
            ASSERT_EQ(store->getInt("k" + std::to_string(i), -1), round * kRoundStride + i) << "key k" << i;
    }
    EXPECT_TRUE(keptAside(dir.path()).empty());
}

// Two processes create and fill the same save at once. A clean run needs both to exit with 0,
// which also means that neither logged anything or fell back to memory.
TEST(SqliteStoreDurability, TwoCopiesWritingOneNewSaveKeepEveryWrite) {
    const TempDir dir;
    const fs::path file = dir.path() / "save.db";
    constexpr int kCount = 150;
    int start[2];
    ASSERT_EQ(pipe(start), 0);
    std::vector<pid_t> children;
    for (const char prefix : {'a', 'b'}) {
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            // Without this the child would hold the write end it is waiting on, and its read would
            // not end.
            close(start[1]);
            writeKeysAfterStart(file, prefix, kCount, start[0]);
        }
        children.push_back(child);
    }
    // Both are waiting: closing the pipe starts them together, racing to create the file.
    close(start[0]);
    close(start[1]);
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "writer status " << status;
    }

    Log log;
    const LogCapture capture(log);
    const auto store = SqliteStore::open(file, log);
    EXPECT_TRUE(capture.lines().empty());
    // Two writers with 150 distinct keys make 300 entries, and the loop below checks that each has
    // its own value.
    EXPECT_EQ(store->entries().size(), 2u * kCount);
    for (int i = 0; i < kCount; ++i) {
        EXPECT_EQ(store->getInt("a" + std::to_string(i), -1), i);
        EXPECT_EQ(store->getInt("b" + std::to_string(i), -1), i);
    }
}

// ---- Unreadable files: each is kept beside the save under a new name, and a fresh save starts.

struct BadFile {
    const char* name;
    // The makers use ASSERT, which ends just the maker, so the test checks HasFatalFailure() after
    // calling one.
    void (*make)(const fs::path& file);
    bool withLog;  // also leave a write-ahead log beside it, which must travel with it
};

void PrintTo(const BadFile& bad, std::ostream* out) {
    *out << bad.name;
}

// The 300 lines come to 8290 bytes, so the file is refused for what it contains and not for being
// too short to hold a header.
void makeGarbage(const fs::path& file) {
    std::string bytes;
    for (int i = 0; i < 300; ++i) bytes += "this is not a save file " + std::to_string(i) + "\n";
    writeBytes(file, bytes);
}

void makeTruncated(const fs::path& file) {
    {
        // The scope closes the store before the file is read, which brings the pages in the log
        // into the main file.
        Log log;
        const auto store = SqliteStore::open(file, log);
        for (int i = 0; i < 2000; ++i)
            store->setInt("a rather long key to fill pages " + std::to_string(i), i);
    }
    const std::string bytes = readBytes(file);
    // Half of more than 16384 bytes leaves over 8192, so the start of the file is still intact and
    // the damage is the missing rest.
    ASSERT_GT(bytes.size(), 16384u);
    writeBytes(file, bytes.substr(0, bytes.size() / 2));
}

void makeForeignDatabase(const fs::path& file) {
    // A sound SQLite database with another program's table: being readable does not make it a
    // save.
    runSql(file, "CREATE TABLE scores(name TEXT, points INTEGER)");
}

void makeNewerFormat(const fs::path& file) {
    // Version 2 is one more than the version in makeWrongLayout. Such a file is put aside whole,
    // so its contents are not lost to a program that does not know the format.
    runSql(file,
           "CREATE TABLE saved_state(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value NOT NULL);"
           "PRAGMA user_version = 2;");
}

void makeWrongLayout(const fs::path& file) {
    // The table's name and the version are right here, so the columns themselves have to be
    // checked.
    runSql(file, "CREATE TABLE saved_state(name TEXT, amount INTEGER); PRAGMA user_version = 1;");
}

class UnreadableSave : public ::testing::TestWithParam<BadFile> {};

TEST_P(UnreadableSave, IsKeptAsideAndAFreshSaveStarts) {
    const TempDir dir;
    const fs::path file = dir.path() / "save.db";
    GetParam().make(file);
    if (HasFatalFailure()) return;
    const fs::path wal = fs::path(file) += "-wal";
    if (GetParam().withLog) writeBytes(wal, "a log that belongs to the bad file");
    // Both originals are read before the store opens the file, since afterwards there would be
    // nothing to compare the kept copies with.
    const std::string original = readBytes(file);
    const std::string originalLog = GetParam().withLog ? readBytes(wal) : "";

    Log log;
    const LogCapture capture(log);
    {
        const auto store = SqliteStore::open(file, log);
        EXPECT_TRUE(store->isPersistent());
        EXPECT_TRUE(store->entries().empty());
        store->setInt("coins", 3);
    }
    const auto kept = keptAside(dir.path());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(readBytes(kept[0]) == original) << "the kept file differs from the bad file";
    if (GetParam().withLog) {
        // The log has to carry the kept file's new name plus "-wal", or SQLite would no longer
        // find the two together.
        EXPECT_TRUE(readBytes(fs::path(kept[0]) += "-wal") == originalLog) << "the kept log differs";
    }

    const auto errors = errorsIn(capture);
    ASSERT_EQ(errors.size(), 1u);
    // The one message names both the path of the bad file and the path it was moved to, so the
    // player can find it.
    EXPECT_NE(errors[0].text.find(file.string()), std::string::npos) << errors[0].text;
    EXPECT_NE(errors[0].text.find(kept[0].string()), std::string::npos) << errors[0].text;

    EXPECT_EQ(SqliteStore::open(file, log)->getInt("coins"), 3);
    EXPECT_EQ(errorsIn(capture).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, UnreadableSave,
                         ::testing::Values(BadFile{"Garbage", makeGarbage, false},
                                           BadFile{"GarbageWithLog", makeGarbage, true},
                                           BadFile{"Truncated", makeTruncated, false},
                                           BadFile{"ForeignDatabase", makeForeignDatabase, false},
                                           BadFile{"NewerFormat", makeNewerFormat, false},
                                           BadFile{"WrongLayout", makeWrongLayout, false}),
                         [](const ::testing::TestParamInfo<BadFile>& param) {
                             return std::string(param.param.name);
                         });

// Two bad files turn up at the same path one after the other, and the second must not replace the
// first where it is kept.
TEST(SqliteStoreRescue, EveryBadFileKeepsItsOwnName) {
    const TempDir dir;
    const fs::path file = dir.path() / "save.db";
    Log log;
    makeGarbage(file);
    // The returned store is dropped at once and so closed, which leaves a fresh save on disk for
    // the next line to overwrite.
    SqliteStore::open(file, log);
    writeBytes(file, "second bad file");
    SqliteStore::open(file, log);

    const auto kept = keptAside(dir.path());
    ASSERT_EQ(kept.size(), 2u);
    std::vector<std::string> contents = {readBytes(kept[0]), readBytes(kept[1])};
    // The test does not rely on which kept name sorts first, so it sorts the contents: "second"
    // comes before "this".
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents[0], "second bad file");
    EXPECT_TRUE(contents[1].starts_with("this is not a save file"));
}

TEST(SqliteStoreRescue, BadRowsAreSkippedAndKept) {
    const TempDir dir;
    const fs::path file = dir.path() / "save.db";
    Log log;
    {
        const auto store = SqliteStore::open(file, log);
        store->setInt("coins", 12);
        store->setFloat("volume", 0.5f);
    }
    // The store would not write such rows, so they go in directly. 4294967296 is 2 to the power 32
    // and does not fit a 32-bit int, 1e300 is beyond a float's range of about 3.4e38, and the
    // others have the wrong storage type for their key or value.
    runSql(file,
           "INSERT INTO saved_state VALUES"
           " ('int.text', 0, 'abc'), ('int.too.big', 0, 4294967296), ('int.real', 0, 1.5),"
           " ('float.text', 1, 'x'), ('float.int', 1, 3), ('float.huge', 1, 1e300),"
           " (CAST('blob.key' AS BLOB), 0, 1)");

    const LogCapture capture(log);
    const auto store = SqliteStore::open(file, log);
    // Bad rows alone do not condemn the save: the file stays in place and its good values load.
    EXPECT_TRUE(keptAside(dir.path()).empty());
    EXPECT_EQ(store->getInt("coins"), 12);
    EXPECT_EQ(store->getFloat("volume"), 0.5f);
    EXPECT_EQ(store->entries().size(), 2u);
    // Five rows are named, then the rest are counted, so a file full of bad rows cannot flood the log.
    const std::vector<std::string> badKeys = {"int.text",   "int.too.big", "int.real",
                                              "float.text", "float.int",   "float.huge"};
    const auto errors = errorsIn(capture);
    // Seven rows are bad: five messages name one each and a sixth gives the number left over.
    ASSERT_EQ(errors.size(), 6u);
    for (std::size_t i = 0; i < 5; ++i) {
        // Which five are named is left open among the text keys. The blob key is not in the list,
        // as SQLite sorts blobs after text and it comes last.
        const bool named = std::any_of(badKeys.begin(), badKeys.end(), [&](const std::string& key) {
            return errors[i].text.find(quotedForLog(key)) != std::string::npos;
        });
        EXPECT_TRUE(named) << errors[i].text;
    }
    EXPECT_NE(errors[5].text.find("2 more"), std::string::npos) << errors[5].text;

    // The bad rows stay in the file; a good write to one of their keys replaces it.
    EXPECT_EQ(rowCount(file), 9);
    store->setInt("int.text", 4);
    EXPECT_EQ(SqliteStore::open(file, log)->getInt("int.text"), 4);
    EXPECT_EQ(rowCount(file), 9);
}

TEST(SqliteStoreRescue, UnusableFolderFallsBackToMemory) {
    const TempDir dir;
    // A plain file in the folder's place makes the path unusable even for root, whom permissions
    // would not stop.
    writeBytes(dir.path() / "not-a-folder", "a file where the folder should be");
    Log log;
    const LogCapture capture(log);
    const auto store = SqliteStore::open(dir.path() / "not-a-folder" / "save.db", log);
    EXPECT_FALSE(store->isPersistent());
    EXPECT_EQ(errorsIn(capture).size(), 1u);
    // The store goes on working in memory, and these calls add nothing to the one error from the
    // open.
    store->setInt("coins", 8);
    EXPECT_EQ(store->getInt("coins"), 8);
    store->deleteAll();
    EXPECT_FALSE(store->hasKey("coins"));
    EXPECT_EQ(errorsIn(capture).size(), 1u);
}

TEST(SqliteStoreWrites, AWriteThatCannotBeSavedIsLoggedAndKeptForTheSession) {
    const TempDir dir;
    const fs::path file = dir.path() / "save.db";
    Log log;
    const LogCapture capture(log);
    const auto store = SqliteStore::open(file, log);
    // SQLite turns a bound NaN into NULL, which a NOT NULL column refuses, so a NaN cannot be
    // stored.
    store->setFloat("nan", std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(std::isnan(store->getFloat("nan")));
    EXPECT_EQ(errorsIn(capture).size(), 1u);

    {
        // Another copy holds the write lock past the busy timeout.
        sqlite3* raw = nullptr;
        sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
        const SqliteStore::DbHandle other(raw);
        // BEGIN IMMEDIATE takes the write lock at once without changing anything, so the store can
        // still read but cannot write.
        ASSERT_EQ(sqlite3_exec(raw, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        store->setInt("coins", 5);
        EXPECT_EQ(store->getInt("coins"), 5);
        EXPECT_EQ(errorsIn(capture).size(), 2u);
        // Releases the lock so that the next write can go through.
        sqlite3_exec(raw, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    // One failed write does not turn saving off: this one reaches the file and logs nothing new.
    store->setInt("gems", 1);
    EXPECT_EQ(errorsIn(capture).size(), 2u);
    // A second store reads the file and not the first store's memory, which shows that the two
    // failed values lasted for the session alone.
    const auto reopened = SqliteStore::open(file, log);
    EXPECT_EQ(reopened->getInt("gems"), 1);
    EXPECT_FALSE(reopened->hasKey("nan"));
    EXPECT_FALSE(reopened->hasKey("coins"));
}

TEST(SqliteStoreWrites, AShortLockIsWaitedOut) {
    const TempDir dir;
    const fs::path file = dir.path() / "save.db";
    Log log;
    const LogCapture capture(log);
    const auto store = SqliteStore::open(file, log);
    sqlite3* raw = nullptr;
    sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    const SqliteStore::DbHandle other(raw);
    ASSERT_EQ(sqlite3_exec(raw, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    // The thread gets its own copy of the pointer, and nothing else uses this connection until
    // join returns. The 200 ms must stay shorter than the store's busy timeout, or the write would
    // fail instead of waiting.
    std::thread release([raw] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
    });
    store->setInt("coins", 5);
    // Joined before the handle closes the connection, and because destroying a thread that is
    // still joinable ends the program.
    release.join();
    EXPECT_TRUE(capture.lines().empty());
    EXPECT_EQ(SqliteStore::open(file, log)->getInt("coins"), 5);
}

}  // namespace
}  // namespace zenvi::platform

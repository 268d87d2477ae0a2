// The saved-state contract, held by the memory store and the SQLite store alike, and what each adds.
#include <gtest/gtest.h>

#include "temp_dir.h"
#include <sqlite3.h>

#include <cfloat>
#include <filesystem>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/memory_store.h"
#include "platform/sqlite/sqlite_store.h"

namespace zenvi::platform {
namespace {

namespace fs = std::filesystem;
using TempDir = ::zenvi::testing::TempDir;


// One set of contract tests runs against both stores: a maker builds the store and reports the
// errors it logged, and the typed fixture runs every contract test once per maker. Tests under a
// store's own name cover what only that store does, such as reporting whether a set changed
// anything or keeping values in a file. The file tests close and reopen the store, or look at the
// database over a second connection, so that the store's cache cannot hide a missing write.
struct MemoryStoreMaker {
    std::unique_ptr<SavedState> make() { return std::make_unique<MemoryStore>(); }
    std::vector<std::string> errors() const { return {}; }
};

// The capture is built on the log, and the log is declared before it so that it exists first and
// goes last.
struct SqliteStoreMaker {
    TempDir dir;
    Log log;
    LogCapture capture{log};
    std::unique_ptr<SavedState> make() { return SqliteStore::open(dir.path() / "save.db", log); }
    std::vector<std::string> errors() const {
        std::vector<std::string> out;
        // Only errors count. Storing a key with a NUL makes the SQLite store log a line, and
        // contract tests do store such keys, so that line has to stay below error level for them
        // to pass.
        for (const auto& line : capture.lines())
            if (line.level == LogLevel::Error) out.push_back(line.text);
        return out;
    }
};

// The maker is declared before the store because the store is made from it. Destruction runs the
// other way, so the SQLite file is closed before its folder is removed and its log goes away.
template <class Maker>
class StoreContract : public ::testing::Test {
protected:
    // Catches a store that answered correctly while logging an error. It runs with the store still
    // open.
    void TearDown() override { EXPECT_EQ(maker.errors(), std::vector<std::string>{}); }

    Maker maker;
    std::unique_ptr<SavedState> store = maker.make();
};

using StoreKinds = ::testing::Types<MemoryStoreMaker, SqliteStoreMaker>;
TYPED_TEST_SUITE(StoreContract, StoreKinds);

// Values at the edges of both types, under awkward keys; each must come back bit for bit.
std::vector<StoreEntry> edgeValues() {
    constexpr float inf = std::numeric_limits<float>::infinity();
    // The key with the NUL is given its length, 3 + 1 + 6 = 10; built from the bare literal it
    // would end at "nul".
    return {
        {"int.min", INT32_MIN},
        {"int.max", INT32_MAX},
        {"int.zero", 0},
        {"int.minus.one", -1},
        {"float.zero", 0.0f},
        {"float.minus.zero", -0.0f},
        {"float.tiny", std::numeric_limits<float>::denorm_min()},
        {"float.smallest.normal", FLT_MIN},
        {"float.max", FLT_MAX},
        {"float.lowest", std::numeric_limits<float>::lowest()},
        {"float.inf", inf},
        {"float.minus.inf", -inf},
        {"float.tenth", 0.1f},
        {"float.just.above.one", 1.0f + FLT_EPSILON},
        {"", 42},
        {"key with spaces, 'quotes'; and ünïcode", 7},
        {std::string("nul\0inside", 10), 8},
    };
}

void storeAll(SavedState& store, const std::vector<StoreEntry>& values) {
    for (const auto& [key, value] : values) {
        // get_if gives null when the variant holds a float, so the stored type decides which
        // setter is used and an int is not turned into a float on the way.
        if (const auto* number = std::get_if<std::int32_t>(&value)) {
            store.setInt(key, *number);
        } else {
            store.setFloat(key, std::get<float>(value));
        }
    }
}

// Reads each value by the type it was written with. The default 12345 is none of the edge values,
// so a getter that falls back to it is caught.
void expectAll(const SavedState& store, const std::vector<StoreEntry>& values) {
    for (const auto& [key, value] : values) {
        SCOPED_TRACE("key '" + key + "'");
        ASSERT_TRUE(store.hasKey(key));
        const StoredValue got = std::holds_alternative<std::int32_t>(value)
                                    ? StoredValue{store.getInt(key, 12345)}
                                    : StoredValue{store.getFloat(key, 12345.0f)};
        // Plain equality would accept 0.0 for -0.0; the comparison has to tell them apart.
        EXPECT_TRUE(sameStoredValue(got, value));
    }
}

TYPED_TEST(StoreContract, AbsentKeysGiveTheCallersDefault) {
    EXPECT_EQ(this->store->getInt("coins"), 0);
    EXPECT_EQ(this->store->getInt("coins", -7), -7);
    EXPECT_EQ(this->store->getFloat("volume"), 0.0f);
    EXPECT_EQ(this->store->getFloat("volume", 0.75f), 0.75f);
    EXPECT_FALSE(this->store->hasKey("coins"));
    // Asking for absent keys must not create them.
    EXPECT_TRUE(this->store->entries().empty());
}

// The look-alikes differ by case, by a space, by one letter, by a trailing NUL, or are empty. A
// store that folds case, trims, or stops a key at its first NUL would confuse one of them with
// "coins".
TYPED_TEST(StoreContract, KeysMatchExactly) {
    this->store->setInt("coins", 5);
    const std::vector<std::string> nearKeys = {
        "Coins", "COINS", "coins ", " coins", "coin", "coinss", std::string("coins\0", 6), ""};
    for (const auto& key : nearKeys) {
        SCOPED_TRACE("key '" + key + "'");
        EXPECT_FALSE(this->store->hasKey(key));
        EXPECT_EQ(this->store->getInt(key, -1), -1);
    }
    // Writing the look-alikes must not touch the original either.
    for (std::size_t i = 0; i < nearKeys.size(); ++i)
        this->store->setInt(nearKeys[i], static_cast<int>(i) + 100);
    EXPECT_EQ(this->store->getInt("coins"), 5);
    for (std::size_t i = 0; i < nearKeys.size(); ++i)
        EXPECT_EQ(this->store->getInt(nearKeys[i]), static_cast<int>(i) + 100);
    // Eight look-alikes and the original make nine separate entries; the look-alikes hold 100 to
    // 107, so none can pass for the original's 5.
    EXPECT_EQ(this->store->entries().size(), nearKeys.size() + 1);
}

// U1 is the beginning of U10, so a removal by prefix would take both. Removing an absent key does
// nothing.
TYPED_TEST(StoreContract, RemovingAKeyTakesOnlyItsValue) {
    this->store->setInt("U1", 3);
    this->store->setFloat("U10", 2.5f);
    this->store->removeKey("U1");
    this->store->removeKey("absent");
    EXPECT_FALSE(this->store->hasKey("U1"));
    EXPECT_EQ(this->store->getInt("U1", -1), -1);
    EXPECT_EQ(this->store->getFloat("U10"), 2.5f);
    EXPECT_EQ(this->store->entries().size(), 1u);
    this->store->setInt("U1", 4);  // a removed key can be written again
    EXPECT_EQ(this->store->getInt("U1"), 4);
}

// A stored zero must not be mistaken for a missing key: asked with a default of 9, the answer is
// still 0.
TYPED_TEST(StoreContract, StoredZerosCountAsPresent) {
    this->store->setInt("int", 0);
    this->store->setFloat("float", 0.0f);
    this->store->setFloat("negative", -0.0f);
    EXPECT_TRUE(this->store->hasKey("int"));
    EXPECT_TRUE(this->store->hasKey("float"));
    EXPECT_TRUE(this->store->hasKey("negative"));
    EXPECT_EQ(this->store->getInt("int", 9), 0);
}

// There is no conversion between types: the int 3 read as a float gives the caller's 1.5, not 3.0.
TYPED_TEST(StoreContract, ReadingTheOtherTypeGivesTheDefault) {
    this->store->setInt("count", 3);
    this->store->setFloat("ratio", 2.0f);
    EXPECT_EQ(this->store->getFloat("count", 1.5f), 1.5f);
    EXPECT_EQ(this->store->getInt("ratio", 9), 9);

    // A key holds one value: setting the other type replaces it.
    this->store->setFloat("count", 3.0f);
    EXPECT_EQ(this->store->getInt("count", -1), -1);
    EXPECT_EQ(this->store->getFloat("count"), 3.0f);
    // Replacing the type must not leave the old int beside the new float under the same key.
    EXPECT_EQ(this->store->entries().size(), 2u);
}

TYPED_TEST(StoreContract, EdgeValuesComeBackBitExact) {
    const auto values = edgeValues();
    storeAll(*this->store, values);
    expectAll(*this->store, values);
}

TYPED_TEST(StoreContract, LaterSetsWin) {
    this->store->setInt("coins", 1);
    this->store->setInt("coins", 2);
    this->store->setFloat("volume", 0.5f);
    this->store->setFloat("volume", 0.25f);
    EXPECT_EQ(this->store->getInt("coins"), 2);
    EXPECT_EQ(this->store->getFloat("volume"), 0.25f);
}

TYPED_TEST(StoreContract, DeleteAllRemovesEveryKey) {
    storeAll(*this->store, edgeValues());
    this->store->deleteAll();
    EXPECT_TRUE(this->store->entries().empty());
    EXPECT_FALSE(this->store->hasKey("int.max"));
    EXPECT_EQ(this->store->getInt("int.max", 3), 3);

    // The store stays usable after it is emptied.
    this->store->setInt("int.max", 1);
    EXPECT_EQ(this->store->getInt("int.max"), 1);
}

// The order is by bytes, not by language or number: capitals come before small letters, and Pack10
// comes before Pack2 because '1' is less than '2'.
TYPED_TEST(StoreContract, EntriesAreSortedByKey) {
    this->store->setInt("b", 1);
    this->store->setFloat("Pack2", 2.0f);
    this->store->setInt("a", 3);
    this->store->setInt("Pack10", 4);
    this->store->setInt("ab", 5);
    this->store->setInt("B", 6);
    const auto entries = this->store->entries();
    std::vector<std::string> keys;
    for (const auto& entry : entries) keys.push_back(entry.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"B", "Pack10", "Pack2", "a", "ab", "b"}));
    EXPECT_TRUE(sameStoredValue(entries[2].value, StoredValue{2.0f}));
    EXPECT_TRUE(sameStoredValue(entries[0].value, StoredValue{6}));
}

// The return value says whether the stored value really changed. Numeric equality would get it
// wrong both ways: it takes 1 and 1.0, or 0.0 and -0.0, for the same, and a NaN for different from
// itself.
TEST(MemoryStore, SetIfChangedComparesTypeAndBits) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        StoredValue before;
        StoredValue after;
        bool changed;
    };
    const std::vector<Case> cases = {
        {"same int", 1, 1, false},
        {"other int", 1, 2, true},
        {"int to equal float", 1, 1.0f, true},
        {"float to equal int", 1.0f, 1, true},
        {"same float", 0.5f, 0.5f, false},
        {"zero to minus zero", 0.0f, -0.0f, true},
        {"minus zero again", -0.0f, -0.0f, false},
        {"nan again", nan, nan, false},
        {"nan to number", nan, 0.0f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryStore store;
        // The first set meets an empty store, so it counts as a change whatever the value, even a
        // zero or a NaN.
        EXPECT_TRUE(store.setIfChanged("key", c.before));
        EXPECT_EQ(store.setIfChanged("key", c.after), c.changed);
        // Checked in the unchanged cases too: a set that reports no change must still leave the
        // wanted value in place.
        EXPECT_TRUE(sameStoredValue(store.entries().at(0).value, c.after));
    }
}

// Reads a value straight from the file, bypassing the store's cache.
std::optional<std::int64_t> valueInFile(const fs::path& file, const char* key) {
    sqlite3* raw = nullptr;
    sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    // The handle takes ownership straight after opening, since SQLite can hand back a connection
    // that needs closing even when the open fails.
    const SqliteStore::DbHandle db(raw);
    sqlite3_stmt* rawStatement = nullptr;
    sqlite3_prepare_v2(raw, "SELECT value FROM saved_state WHERE key = ?1", -1, &rawStatement, nullptr);
    // Declared after the connection's handle and so finalised before it closes, as SQLite
    // requires.
    const SqliteStore::Statement statement(rawStatement);
    // SQLITE_STATIC tells SQLite not to copy the key, which is sound because the caller's text
    // outlives the statement. The length -1 reads up to the terminating NUL.
    sqlite3_bind_text(rawStatement, 1, key, -1, SQLITE_STATIC);
    if (sqlite3_step(rawStatement) != SQLITE_ROW) return std::nullopt;
    return sqlite3_column_int64(rawStatement, 0);
}

// Changes the file behind the store's back over a connection of its own. ASSERT needs a function
// returning void, and it leaves only this one, not the test that called it.
void changeInFile(const fs::path& file, const char* sql) {
    sqlite3* raw = nullptr;
    sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    const SqliteStore::DbHandle db(raw);
    ASSERT_EQ(sqlite3_exec(raw, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(raw);
}

TEST(SqliteStore, ValuesSurviveReopening) {
    const TempDir dir;
    const fs::path file = dir.path() / "nested" / "folders" / "save.db";
    Log log;
    const LogCapture capture(log);
    auto values = edgeValues();
    // A key with a NUL in it lasts the session only: read back, it could not be told from a damaged row.
    const std::string nulKey("nul\0inside", 10);
    std::erase_if(values, [&](const StoreEntry& entry) { return entry.key == nulKey; });
    {
        // The two folders above the file do not exist yet, so a persistent store here means that
        // opening created them. The block ends the store's life before the file is opened again.
        const auto store = SqliteStore::open(file, log);
        ASSERT_TRUE(store->isPersistent());
        storeAll(*store, values);
        store->setInt("replaced", 1);
        store->setFloat("replaced", 1.0f);
        EXPECT_TRUE(capture.lines().empty());
        store->setInt(nulKey, 8);
        EXPECT_EQ(store->getInt(nulKey), 8);
        // The key with the NUL works for the session, but storing it logs one line; the ordinary
        // keys before it logged none.
        EXPECT_EQ(capture.lines().size(), 1u);
    }
    const auto reopened = SqliteStore::open(file, log);
    expectAll(*reopened, values);
    EXPECT_EQ(reopened->getInt("replaced", -1), -1);
    EXPECT_EQ(reopened->getFloat("replaced"), 1.0f);
    EXPECT_FALSE(reopened->hasKey(nulKey));
    // The extra entry is "replaced", written twice with different types but kept as one row.
    EXPECT_EQ(reopened->entries().size(), values.size() + 1);
    EXPECT_EQ(capture.lines().size(), 1u);
}

TEST(SqliteStore, DeleteAllEmptiesTheFile) {
    const TempDir dir;
    const fs::path file = dir.path() / "save.db";
    Log log;
    // Each store is a temporary closed at the end of its statement, so the next one can only know
    // what reached the file.
    SqliteStore::open(file, log)->setInt("coins", 10);
    SqliteStore::open(file, log)->deleteAll();
    EXPECT_TRUE(SqliteStore::open(file, log)->entries().empty());
}

TEST(SqliteStore, ARemovedKeyStaysRemovedAfterReopening) {
    const TempDir dir;
    const fs::path file = dir.path() / "save.db";
    Log log;
    {
        const auto store = SqliteStore::open(file, log);
        store->setInt("OwnPicture1", 2);
        store->setFloat("U1", 12.5f);
        store->removeKey("OwnPicture1");
    }
    const auto reopened = SqliteStore::open(file, log);
    EXPECT_FALSE(reopened->hasKey("OwnPicture1"));
    EXPECT_EQ(reopened->getFloat("U1"), 12.5f);
}

TEST(SqliteStore, UnchangedSetLeavesTheFileAlone) {
    const TempDir dir;
    const fs::path file = dir.path() / "save.db";
    Log log;
    const auto store = SqliteStore::open(file, log);
    store->setInt("coins", 5);
    // The store is still open here, so a second connection seeing 5 shows that a set is committed
    // at once and not held back until closing.
    ASSERT_EQ(valueInFile(file, "coins"), 5);

    // Someone else changes the file: a set of the cached value must not write, a new value must.
    changeInFile(file, "UPDATE saved_state SET value = 99 WHERE key = 'coins'");
    store->setInt("coins", 5);
    // The 99 written from outside survives, because the store compares with its cached 5, finds
    // nothing new and skips the write. The following 6 differs from the cache and replaces it.
    EXPECT_EQ(valueInFile(file, "coins"), 99);
    store->setInt("coins", 6);
    EXPECT_EQ(valueInFile(file, "coins"), 6);
}

}  // namespace
}  // namespace zenvi::platform

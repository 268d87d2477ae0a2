// The pack catalogue's lists, CollInfo's pick of one pack, and the once-only collection congratulation.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "progress/check_collection.h"
#include "progress/pack_catalogue.h"
#include "puzzle/puzzle_key.h"

namespace zenvi::testing {
namespace {

using platform::Engine;
using platform::Scene;
using platform::SceneObject;
using progress::CheckCollection;
using progress::CollInfo;
using progress::ModeGame;
using progress::PackType;
using progress::packCatalogue;

using Keys = std::vector<std::string>;

// Eight x2 keys come first, then six x3 keys. The order counts, because the lists are compared as
// whole vectors.
const Keys kPack1Easy = {"1-1x2", "1-2x2", "1-3x2", "1-4x2", "1-5x2", "1-6x2", "1-7x2",
                         "1-8x2", "1-1x3", "1-2x3", "1-3x3", "1-4x3", "1-5x3", "1-6x3"};
const Keys kPack1Hard = {"1-1x3H", "1-2x3H", "1-3x3H", "1-4x3H", "1-5x3H", "1-6x3H", "1-7x3H",
                         "1-8x3H", "1-1x4H", "1-2x4H", "1-3x4H", "1-4x4H", "1-5x4H", "1-6x4H"};

// Pack 1's list with its leading "1" replaced by the pack's own number.
Keys renumbered(const Keys& pack1, int pack) {
    Keys keys;
    // Drops exactly one character, so the source has to be a list of pack 1: "1-6x3" for pack 14
    // becomes "14-6x3". A list with a two-digit pack number would keep its second digit.
    for (const std::string& key : pack1) keys.push_back(std::to_string(pack) + key.substr(1));
    return keys;
}

// Builds the full list in the order the catalogue must keep: 14 easy keys, two x6 keys, 14 hard
// keys and two x8H keys, 32 in all.
Keys fullKeysOf(int pack) {
    Keys keys = renumbered(kPack1Easy, pack);
    for (const char* big : {"-1x6", "-2x6"}) keys.push_back(std::to_string(pack) + big);
    for (const std::string& key : renumbered(kPack1Hard, pack)) keys.push_back(key);
    for (const char* big : {"-1x8H", "-2x8H"}) keys.push_back(std::to_string(pack) + big);
    return keys;
}

// ---- The catalogue ---------------------------------------------------------------------------------

TEST(PackCatalogueTest, EveryPackHoldsPackOnesListsUnderItsOwnNumber) {
    for (int pack = 1; pack <= 14; ++pack) {
        SCOPED_TRACE(pack);
        const progress::PackCatalogue& record = packCatalogue(pack);
        EXPECT_EQ(record.PackId, pack);
        EXPECT_EQ(record.EasyMode, renumbered(kPack1Easy, pack));
        EXPECT_EQ(record.HardMode, renumbered(kPack1Hard, pack));
        EXPECT_EQ(record.FullKeys, fullKeysOf(pack));
        for (const std::string& key : record.FullKeys) {
            const auto parsed = puzzle::PuzzleKey::parse(key);
            // Stops the test on a key that does not parse, since the next line reads through the
            // result.
            ASSERT_TRUE(parsed) << key;
            // The whole number before the dash must be read: "14-1x2" belongs to pack 14, not to
            // pack 1.
            EXPECT_EQ(parsed->pack, pack) << key;
        }
    }
}

TEST(PackCatalogueTest, ListEndsAndSizesOfPacksOneTenAndFourteen) {
    struct Case {
        int pack;
        std::string easyFirst, easyLast, hardFirst, hardLast;
        std::vector<std::string> fullKeysAt14To15, fullKeysLastTwo;
    };
    // These keys are spelled out, so they check the catalogue without going through renumbered,
    // which the test above depends on.
    const std::vector<Case> cases = {
        {1, "1-1x2", "1-6x3", "1-1x3H", "1-6x4H", {"1-1x6", "1-2x6"}, {"1-1x8H", "1-2x8H"}},
        {10, "10-1x2", "10-6x3", "10-1x3H", "10-6x4H", {"10-1x6", "10-2x6"}, {"10-1x8H", "10-2x8H"}},
        {14, "14-1x2", "14-6x3", "14-1x3H", "14-6x4H", {"14-1x6", "14-2x6"}, {"14-1x8H", "14-2x8H"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pack);
        const progress::PackCatalogue& record = packCatalogue(c.pack);
        // The sizes must hold before anything below runs: front and back need a filled list, and
        // the slices reach up to entry 30 of FullKeys.
        ASSERT_EQ(record.EasyMode.size(), 14u);
        ASSERT_EQ(record.HardMode.size(), 14u);
        ASSERT_EQ(record.FullKeys.size(), 32u);
        EXPECT_EQ(record.EasyMode.front(), c.easyFirst);
        EXPECT_EQ(record.EasyMode.back(), c.easyLast);
        EXPECT_EQ(record.HardMode.front(), c.hardFirst);
        EXPECT_EQ(record.HardMode.back(), c.hardLast);
        // The four slices cover FullKeys without a gap: entries 0 to 13 easy, 14 and 15 the x6
        // keys, 16 to 29 hard, 30 and 31 the x8H keys.
        EXPECT_EQ(Keys(record.FullKeys.begin(), record.FullKeys.begin() + 14), record.EasyMode);
        EXPECT_EQ(Keys(record.FullKeys.begin() + 14, record.FullKeys.begin() + 16), c.fullKeysAt14To15);
        EXPECT_EQ(Keys(record.FullKeys.begin() + 16, record.FullKeys.begin() + 30), record.HardMode);
        EXPECT_EQ(Keys(record.FullKeys.begin() + 30, record.FullKeys.end()), c.fullKeysLastTwo);
    }
}

TEST(PackCatalogueTest, AllFourHundredFortyEightKeysAreDistinctAndTheRecordsAreBuiltOnce) {
    std::set<std::string> all;
    // The begin and end come from separate calls, so this is valid only if both calls return the
    // same record. A set drops duplicates, so 14 packs of 32 keys reach 448 only when no key
    // repeats.
    for (int pack = 1; pack <= 14; ++pack) all.insert(packCatalogue(pack).FullKeys.begin(), packCatalogue(pack).FullKeys.end());
    EXPECT_EQ(all.size(), 448u);
    // Compares addresses, not contents. CollInfo hands out pointers to these lists, and they stay
    // usable only if a later call does not rebuild the record.
    EXPECT_EQ(&packCatalogue(7), &packCatalogue(7));
    EXPECT_EQ(packCatalogue(7).FullKeys.data(), packCatalogue(7).FullKeys.data());
}

// ---- CollInfo --------------------------------------------------------------------------------------

struct CollInfoTest : ::testing::Test {
    // CollInfo's fields are static and outlive a test, so they are cleared both before and after
    // each one. Otherwise a pack picked in one test would show up in the next.
    void SetUp() override { clear(); }
    void TearDown() override { clear(); }
    static void clear() {
        CollInfo::keysCollections = nullptr;
        CollInfo::keysModeGame = nullptr;
        CollInfo::PackID = 0;
    }
};

TEST_F(CollInfoTest, OneArgumentPicksFullKeysAndPackIdAndIgnoresNumbersOutsideTheCatalogue) {
    struct Case {
        std::int32_t number;
        int expectedPack;  // the pack picked afterwards; the call before each case picked pack 3
    };
    // The argument counts from 0 and the pack from 1, so 0 picks pack 1 and 13 picks pack 14. The
    // numbers 14, -1 and 1000 lie outside and must leave pack 3 in place.
    const std::vector<Case> cases = {{0, 1}, {13, 14}, {9, 10}, {14, 3}, {-1, 3}, {1000, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        CollInfo::SetCollection(static_cast<std::int32_t>(PackType::Pack3));
        CollInfo::SetCollection(c.number);
        EXPECT_EQ(CollInfo::keysCollections, &packCatalogue(c.expectedPack).FullKeys);
        EXPECT_EQ(CollInfo::PackID, c.expectedPack);
        EXPECT_EQ(CollInfo::keysModeGame, nullptr);
    }
}

TEST_F(CollInfoTest, TwoArgumentPicksTheModeListAndIgnoresBadNumbersAndModes) {
    struct Case {
        std::int32_t number, mode;
        const Keys* expected;  // the call before each case picked pack 2's easy list
    };
    // Mode 0 is the easy list and 1 the hard one. Both arguments must be valid: number 3 with mode
    // 2 names a real pack, yet pack 2's easy list from the earlier call stays. The expected values
    // are addresses of the catalogue's own lists.
    const std::vector<Case> cases = {
        {0, 1, &packCatalogue(1).HardMode},   {0, 0, &packCatalogue(1).EasyMode},
        {13, 1, &packCatalogue(14).HardMode}, {3, 2, &packCatalogue(2).EasyMode},
        {3, -1, &packCatalogue(2).EasyMode},  {14, 0, &packCatalogue(2).EasyMode},
        {-1, 1, &packCatalogue(2).EasyMode},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.number) + "," + std::to_string(c.mode));
        CollInfo::SetCollection(1, static_cast<std::int32_t>(ModeGame::EasyGame));
        CollInfo::SetCollection(c.number, c.mode);
        EXPECT_EQ(CollInfo::keysModeGame, c.expected);
        EXPECT_EQ(CollInfo::keysCollections, nullptr);
        EXPECT_EQ(CollInfo::PackID, 0);
    }
}

TEST_F(CollInfoTest, EachOverloadLeavesTheOthersFieldsAlone) {
    // Picks pack 6 first, so the two-argument call that follows has something it could wrongly
    // overwrite.
    CollInfo::SetCollection(5);
    CollInfo::SetCollection(0, static_cast<std::int32_t>(ModeGame::HardMode));
    EXPECT_EQ(CollInfo::keysModeGame, &packCatalogue(1).HardMode);
    EXPECT_EQ(CollInfo::keysCollections, &packCatalogue(6).FullKeys);
    EXPECT_EQ(CollInfo::PackID, 6);

    // The other direction: the one-argument call moves on to pack 14 and must keep the hard list
    // chosen before.
    CollInfo::SetCollection(13);
    EXPECT_EQ(CollInfo::keysModeGame, &packCatalogue(1).HardMode);
    EXPECT_EQ(CollInfo::PackID, 14);
}

// ---- The collection check --------------------------------------------------------------------------

// A menu scene with one pack's congratulation, hidden until the check shows it.
struct CollectionScene {
    Engine engine;
    PackType pack = PackType::Pack3;
    SceneObject* winner = nullptr;

    CollectionScene() {
        CollInfoTest::clear();
        // The builder runs on every load, reading pack at that moment and pointing winner at the
        // newly made object. A pack set after construction therefore still counts if it is set
        // before startMenu. The captured this means a CollectionScene must stay where it was
        // built.
        engine.sceneRegistry().add("StartGame", [this](Scene& s) {
            winner = &s.createObject("Winner");
            winner->setActive(false);
            auto& check = s.createObject("Collection").addComponent<CheckCollection>();
            check.Collection = pack;
            check.Winner = winner;
        });
    }
    ~CollectionScene() { CollInfoTest::clear(); }

    // Loads the menu and runs its first frame; tells whether the congratulation shows.
    bool startMenu() {
        // An ASSERT cannot be used here, because it returns without a value and this method
        // returns bool.
        EXPECT_TRUE(engine.loadSceneNow("StartGame"));
        engine.step(0.125f);
        return winner->activeSelf();
    }
    // The store belongs to the engine and not to the scene, so finished keys and the flag survive
    // from one startMenu to the next.
    platform::SavedState& store() { return engine.store(); }
};

void finish(platform::SavedState& store, const Keys& keys) {
    for (const std::string& key : keys) store.setFloat(key, 42.5f);
}

// The flag is stored under the pack's number counted from 1, and -1 in the table stands for no
// flag at all. Flags 1 and 2 both keep the congratulation hidden and stay unchanged, while a
// stored 0 counts as clear and becomes 1.
TEST(CheckCollectionTest, CongratulatesOnlyWithAllThirtyTwoKeysAndAClearFlag) {
    const Keys pack3 = packCatalogue(3).FullKeys;
    const Keys allButLast(pack3.begin(), pack3.end() - 1);
    struct Case {
        const char* what;
        PackType pack;
        Keys finishedKeys;
        Keys otherIntKeys;           // stored as integer 1
        std::int32_t flagBefore;     // -1: absent
        bool shown;
        std::int32_t flagAfter;      // -1: absent
    };
    const std::vector<Case> cases = {
        {"all 32", PackType::Pack3, pack3, {}, -1, true, 1},
        {"all 32, flag saved as 0", PackType::Pack3, pack3, {}, 0, true, 1},
        {"31 of 32", PackType::Pack3, allButLast, {}, -1, false, -1},
        {"31 keys and the pack's other keys", PackType::Pack3, allButLast,
         {"Pack3", "03L14", "03L14H", "3-3x8H", "4-2x8H", "3-2x8", "3-3x6"}, -1, false, -1},
        {"flag already 1", PackType::Pack3, pack3, {}, 1, false, 1},
        {"flag 2 keeps it hidden", PackType::Pack3, pack3, {}, 2, false, 2},
        {"another pack's 32 keys", PackType::Pack4, pack3, {}, -1, false, -1},
        {"pack 14 flags under \"14\"", PackType::Pack14, packCatalogue(14).FullKeys, {}, -1, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CollectionScene menu;
        // Has to come before startMenu, since the builder copies the pack into the check while the
        // scene loads.
        menu.pack = c.pack;
        finish(menu.store(), c.finishedKeys);
        for (const std::string& key : c.otherIntKeys) menu.store().setInt(key, 1);
        // PackType counts from 0, so Pack3 gives the key "3" and Pack14 gives "14".
        const std::string flagKey = std::to_string(static_cast<int>(c.pack) + 1);
        if (c.flagBefore >= 0) menu.store().setInt(flagKey, c.flagBefore);
        EXPECT_EQ(menu.startMenu(), c.shown);
        // Tests presence apart from the value, so a flag wrongly written as 0 after an incomplete
        // pack would be noticed.
        EXPECT_EQ(menu.store().hasKey(flagKey), c.flagAfter >= 0);
        if (c.flagAfter >= 0) {
            EXPECT_EQ(menu.store().getInt(flagKey), c.flagAfter);
        }
    }
}

TEST(CheckCollectionTest, KeysHoldingZeroCountAsFinished) {
    CollectionScene menu;
    const Keys& keys = packCatalogue(3).FullKeys;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Even entries are stored as floats and odd ones as integers, all of them zero. The pack
        // still counts as complete, so what matters is that a key is present, not its type or
        // value.
        if (i % 2 == 0) menu.store().setFloat(keys[i], 0.0f);
        else menu.store().setInt(keys[i], 0);
    }
    EXPECT_TRUE(menu.startMenu());
    EXPECT_EQ(menu.store().getInt("3"), 1);
}

TEST(CheckCollectionTest, TheThirtySecondFinishShowsOnTheNextMenuStartOnly) {
    CollectionScene menu;
    // This must stay a reference: the address is compared below with the list CollInfo points to,
    // and a copy would have another address.
    const Keys& keys = packCatalogue(3).FullKeys;
    finish(menu.store(), Keys(keys.begin(), keys.end() - 1));
    EXPECT_FALSE(menu.startMenu());
    // A check that finds only 31 keys must leave no flag behind, or the real finish below would be
    // kept hidden.
    EXPECT_FALSE(menu.store().hasKey("3"));

    menu.store().setFloat(keys.back(), 300.0f);
    EXPECT_TRUE(menu.startMenu());
    EXPECT_EQ(menu.store().getInt("3"), 1);
    EXPECT_EQ(CollInfo::PackID, 3);
    EXPECT_EQ(CollInfo::keysCollections, &keys);

    // The load builds a new hidden Winner, and the flag saved by the previous start keeps it
    // hidden although all 32 keys are still there.
    EXPECT_FALSE(menu.startMenu());
}

}  // namespace
}  // namespace zenvi::testing

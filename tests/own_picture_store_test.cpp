// The collection of own pictures: kept, listed, read back after a restart, limited, and deleted whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <set>

#include "core/saved_keys.h"
#include "own/picture_store.h"
#include "own_picture_files.h"
#include "platform/log.h"
#include "platform/memory_store.h"
#include "platform/sqlite/sqlite_store.h"
#include "temp_dir.h"

namespace zenvi::own {
namespace {

namespace fs = std::filesystem;

// Built once and shared, since the tests only read it. 900 × 540 is five by three tiles of 180
// pixels, a size the store takes for Jigsaw5x3 as it is; a picture of another size would be
// refused and the `*store.add(...).id` calls below would read an empty optional.
const RgbaPicture& jigsawPicture() {
    static const RgbaPicture picture = testing::quarters(900, 540);
    return picture;
}

// The stream is a temporary, so the file is flushed and closed when the statement ends and the
// next line already sees its bytes. A failed open goes unnoticed here.
void writeFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

TEST(PictureStore, APictureIsKeptAndReadBackAfterARestart) {
    const testing::TempDir dir("zenvi-own-store");
    const fs::path save = dir.path() / "save.db";
    platform::Log log;
    // The half pixel shows that fractions survive the database; 40.5 is exact in binary, so the
    // crop can be compared with plain equality after the restart.
    const CropFrame crop{120.0f, 40.5f, 1800.0f, 1080.0f};
    int id = 0;
    {
        // The block stands for the first run: at its end the store, the shelf and then the
        // database go, in that order, so the second open reads what reached the disk. The store is
        // built on the other two and must be declared after them.
        const auto state = platform::SqliteStore::open(save, log);
        FolderShelf shelf(dir.path() / "pictures");
        PictureStore store(*state, shelf);
        const PictureStore::Added added =
            store.add(jigsawPicture(), OwnGrid::Jigsaw5x3, crop, "Отпуск 2026.jpg");
        ASSERT_TRUE(added.id) << added.error;
        id = *added.id;
        EXPECT_TRUE(fs::is_regular_file(dir.path() / "pictures" / (std::to_string(id) + ".png")));
    }
    const auto state = platform::SqliteStore::open(save, log);
    FolderShelf shelf(dir.path() / "pictures");
    const PictureStore store(*state, shelf);
    const std::vector<OwnPictureEntry> entries = store.list();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].id, id);
    EXPECT_EQ(entries[0].grid, OwnGrid::Jigsaw5x3);
    EXPECT_EQ(entries[0].crop, crop);
    EXPECT_EQ(entries[0].sourceName, "Отпуск 2026.jpg");
    const PictureStore::Loaded loaded = store.load(id);
    ASSERT_TRUE(loaded.picture) << loaded.error;
    // Every byte must match, so the file format has to be lossless.
    EXPECT_EQ(loaded.picture->pixels, jigsawPicture().pixels);
}

TEST(PictureStore, DeletingAPictureRemovesItsFilesEntryAndRecordsAndNoIdIsGivenTwice) {
    const testing::TempDir dir("zenvi-own-store");
    platform::MemoryStore state;
    FolderShelf shelf(dir.path());
    PictureStore store(state, shelf);
    const int first = *store.add(jigsawPicture(), OwnGrid::Jigsaw5x3, {}, "a.png").id;
    const int second = *store.add(jigsawPicture(), OwnGrid::Jigsaw5x3, {}, "b.png").id;
    ASSERT_EQ(first, 1);
    ASSERT_EQ(second, 2);
    // The counter holds the last id given, not the next one: it ends at 10 here, and the add
    // further down gets 11, although only picture 2 is still listed.
    for (int i = 3; i <= 10; ++i) state.setInt("OwnPictureNext", i);  // as though 8 more came and went
    state.setFloat(core::keys::ownRecordKey(first), 31.5f);
    state.setInt(core::keys::ownRecordFlag(first), 1);
    state.setInt("U1L", 1);
    state.setInt(core::keys::movesKey(core::keys::ownRecordKey(first)), 12);
    state.setInt(core::keys::starsKey(core::keys::ownRecordKey(first)), 2);
    // "U10" and "MU10" begin with picture 1's own keys "U1" and "MU1", so a removal that matched
    // by bare prefix would wipe them too.
    state.setInt("MU10", 9);  // picture 10's moves
    state.setFloat("U10", 9.0f);  // picture 10's record, not picture 1's
    state.setFloat("3-1x2", 20.0f);

    EXPECT_TRUE(store.remove(first));
    std::set<std::string> left;
    // Only picture 2's own entries are skipped. Anything of picture 1's left behind lands in the
    // set and fails the comparison, while the counter must survive or ids would be given again.
    for (const platform::StoreEntry& entry : state.entries())
        if (entry.key.rfind("OwnPicture" + std::to_string(second), 0) != 0) left.insert(entry.key);
    EXPECT_EQ(left, (std::set<std::string>{"OwnPictureNext", "U10", "MU10", "3-1x2"}));
    EXPECT_EQ(shelf.names(), (std::vector<std::string>{"2.name", "2.png"}));
    ASSERT_EQ(store.list().size(), 1u);
    EXPECT_EQ(store.list()[0].id, second);
    EXPECT_EQ(*store.add(jigsawPicture(), OwnGrid::Jigsaw5x3, {}, "c.png").id, 11);

    // A long name is kept shortened, never cut inside a letter.
    std::string longName = "a";
    for (int i = 0; i < 150; ++i) longName += "ж";  // two bytes each: byte 200 is inside the hundredth
    const int named = *store.add(jigsawPicture(), OwnGrid::Jigsaw5x3, {}, longName).id;
    // The name is 1 + 150 × 2 = 301 bytes. A cut at 200 would keep half a letter, so it falls back
    // to 1 + 99 × 2 = 199.
    EXPECT_EQ(store.entry(named)->sourceName, longName.substr(0, 199));
}

TEST(PictureStore, ANewPictureNeverTakesTheIdOfOneListed) {
    platform::MemoryStore state;
    MemoryShelf shelf;
    PictureStore store(state, shelf, rawPictureCodec());
    // The new id must be above both the counter and the highest listed id: with no counter and
    // picture 5 listed, it is 6.
    state.setInt(core::keys::ownPictureKey(5),
                 gridCode(OwnGrid::Jigsaw5x3));  // listed, though no id was counted
    EXPECT_EQ(store.add(jigsawPicture(), OwnGrid::Jigsaw5x3, {}, "x").id, 6);
    // This close to the top of the 32-bit range the store refuses with a reason instead of letting
    // the counter overflow.
    state.setInt(core::keys::kOwnPictureNextId, std::numeric_limits<std::int32_t>::max() - 1);
    const PictureStore::Added none = store.add(jigsawPicture(), OwnGrid::Jigsaw5x3, {}, "y");
    EXPECT_FALSE(none.id);
    EXPECT_FALSE(none.error.empty());
}

// A shelf that only remembers names, and a codec that makes a byte: a hundred pictures cost nothing.
class NameShelf final : public PictureShelf {
  public:
    // Nothing can be read back, so adding and listing must work from the names and the saved
    // entries alone.
    std::optional<std::vector<std::uint8_t>> read(std::string_view) const override { return std::nullopt; }
    bool write(std::string_view name, std::span<const std::uint8_t>, std::string*) override {
        names_.insert(std::string(name));
        return true;
    }
    bool remove(std::string_view name) override {
        names_.erase(std::string(name));
        return true;
    }
    std::vector<std::string> names() const override { return {names_.begin(), names_.end()}; }

  private:
    // A set, so a name written twice counts once and names() comes out sorted.
    std::set<std::string> names_;
};

TEST(PictureStore, AtMostAHundredPicturesAreKept) {
    platform::MemoryStore state;
    NameShelf shelf;
    PictureStore store(state, shelf,
                       {[](const RgbaPicture&) { return std::vector<std::uint8_t>{1}; },
                        [](std::span<const std::uint8_t>) { return std::optional<RgbaPicture>{}; }, "x"});
    for (int i = 0; i < kMaxOwnPictures; ++i)
        ASSERT_TRUE(store.add(jigsawPicture(), OwnGrid::Jigsaw5x3, {}, "p").id) << i;
    const PictureStore::Added refused = store.add(jigsawPicture(), OwnGrid::Jigsaw5x3, {}, "one too many");
    EXPECT_FALSE(refused.id);
    // The message, the list size and the constant have to agree; changing kMaxOwnPictures means
    // changing both literal hundreds here.
    EXPECT_NE(refused.error.find("100"), std::string::npos) << refused.error;
    EXPECT_EQ(store.list().size(), 100u);
    store.remove(37);
    // The limit counts pictures kept, not ids given: the hundred ids are used up, yet one removal
    // makes room.
    EXPECT_TRUE(store.add(jigsawPicture(), OwnGrid::Jigsaw5x3, {}, "room again").id);
}

TEST(PictureStore, BrokenMissingOrWrongPicturesAreToldAndCanStillBeDeleted) {
    const testing::TempDir dir("zenvi-own-store");
    platform::MemoryStore state;
    FolderShelf shelf(dir.path());
    PictureStore store(state, shelf);

    // A square does not fit a 5 × 3 jigsaw. The refusal must use up no id either, because the
    // lines below expect the next two pictures in 1.png and 2.png.
    const PictureStore::Added wrongSize = store.add(testing::quarters(960, 960), OwnGrid::Jigsaw5x3, {}, "x");
    EXPECT_FALSE(wrongSize.id);
    EXPECT_FALSE(wrongSize.error.empty());
    EXPECT_TRUE(store.list().empty());

    const int broken = *store.add(jigsawPicture(), OwnGrid::Jigsaw5x3, {}, "broken").id;
    const int missing = *store.add(jigsawPicture(), OwnGrid::Jigsaw5x3, {}, "missing").id;
    writeFile(dir.path() / "1.png", "not a png any more");
    fs::remove(dir.path() / "2.png");
    // Each failure has its own wording: a file that no longer decodes, an entry whose file is
    // gone, and an id that was never added.
    const struct {
        int id;
        const char* says;
    } cases[] = {{broken, "повреждён"}, {missing, "пропал"}, {77, "нет"}};
    for (const auto& c : cases) {
        const PictureStore::Loaded loaded = store.load(c.id);
        EXPECT_FALSE(loaded.picture) << c.id;
        EXPECT_NE(loaded.error.find(c.says), std::string::npos) << c.id << ": " << loaded.error;
    }
    EXPECT_TRUE(store.remove(broken));
    // The picture file is already gone, which must not stop the removal; the entry and the name
    // file beside it still have to go.
    EXPECT_TRUE(store.remove(missing));
    EXPECT_TRUE(store.list().empty());
    EXPECT_TRUE(shelf.names().empty());
}

TEST(PictureStore, APictureThatCannotBeWrittenIsNotListed) {
    const testing::TempDir dir("zenvi-own-store");
    // A plain file in the folder's place makes every write fail whatever rights the test runs
    // with, which read-only permissions would not do for an administrator.
    writeFile(dir.path() / "pictures", "a file where the folder should be");
    platform::MemoryStore state;
    FolderShelf shelf(dir.path() / "pictures");
    PictureStore store(state, shelf);
    const PictureStore::Added added = store.add(jigsawPicture(), OwnGrid::Jigsaw5x3, {}, "x");
    EXPECT_FALSE(added.id);
    EXPECT_NE(added.error.find("сохранить"), std::string::npos) << added.error;
    // A failed write must leave no entry behind, or the collection would show a picture that
    // cannot be loaded.
    EXPECT_TRUE(store.list().empty());
}

TEST(FolderShelf, NamesStayInsideTheFolderAndLinksAreNeverWrittenThrough) {
    const testing::TempDir dir("zenvi-own-shelf");
    const fs::path folder = dir.path() / "pictures";
    FolderShelf shelf(folder);
    const std::vector<std::uint8_t> bytes{1, 2, 3};
    // Nothing in the test creates the folder, so the shelf has to, and the link and the directory
    // made below rely on it. The reason may be null.
    ASSERT_TRUE(shelf.write("1.png", bytes, nullptr));
    // Besides climbing out with "..", an absolute name is dangerous because joining it to a path
    // with `/` discards the folder in front.
    for (const char* name : {"../escape.png", ".hidden", "a/b.png", "", "UPPER.png", "/etc/passwd"}) {
        std::string reason;
        EXPECT_FALSE(shelf.write(name, bytes, &reason)) << name;
        EXPECT_FALSE(shelf.read(name)) << name;
    }
    EXPECT_FALSE(fs::exists(dir.path() / "escape.png"));

    writeFile(dir.path() / "outside.txt", "keep me");
    // Opening a link for writing normally follows it, so a careless write to 2.png would replace
    // the text of outside.txt.
    fs::create_symlink(dir.path() / "outside.txt", folder / "2.png");
    fs::create_directory(folder / "3.png");
    std::string reason;
    EXPECT_FALSE(shelf.write("2.png", bytes, &reason));
    EXPECT_EQ(testing::readBytes(dir.path() / "outside.txt"), "keep me");
    // The directory is empty, the case in which std::filesystem::remove would delete it without
    // complaint.
    EXPECT_FALSE(shelf.remove("3.png"));  // a folder of the player's is never removed
    // The link and the directory have well-formed names, so they are left out for not being
    // regular files.
    EXPECT_EQ(shelf.names(), std::vector<std::string>{"1.png"});
    EXPECT_EQ(shelf.read("1.png"), bytes);
}

}  // namespace
}  // namespace zenvi::own

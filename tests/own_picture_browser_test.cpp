// The desktop picture browser as a player meets it: a folder's tiles a page at a time with thumbnails,
// folders opened and left by Up, a good picture handed to the crop screen, a bad one explained, and the
// path field typed into; and the typing rules of the field.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "own/picture_decode.h"
#include "platform/engine.h"
#include "platform/headless/headless_driver.h"
#include "platform/png.h"
#include "platform/widgets.h"
#include "scenes/game_assets.h"
#include "scenes/own_browser_page.h"
#include "scenes/own_path_entry.h"
#include "scenes/own_picture_browser.h"
#include "temp_dir.h"

namespace zenvi::testing {
namespace {

using platform::Vec2;

// Backspace reaches the field as \b among the typed characters, so one call can mix adding and
// erasing and has to work through them from left to right.
TEST(PathEntryTest, TypingAddsCharactersAndBackspaceErasesWholeOnes) {
    const struct {
        const char* before;
        const char* typed;
        std::size_t maxBytes;
        const char* after;
    } cases[] = {
        {"/ho", "me/", 100, "/home/"},
        {"ab", "\b", 100, "a"},
        {"фото", "\b\b", 100, "фо"},    // two-byte letters go whole
        {"a", "\b\b\b", 100, ""},
        {"a", "\x01\t\xff" "b", 100, "ab"},  // controls and stray bytes are not typed
        {"ab", "c\bd", 100, "abd"},     // in the order they came
        {"abc", "d", 3, "abc"},
        {"ab", "ж", 3, "ab"},           // a letter that does not fit whole is left out
    };
    // The limit counts bytes, not letters. With a limit of 3, "ab" plus "ж" would take 2 + 2 = 4
    // bytes, so the letter is dropped whole instead of leaving half of its UTF-8 sequence behind.
    for (const auto& c : cases) EXPECT_EQ(scenes::afterTyping(c.before, c.typed, c.maxBytes), c.after) << c.before << " + " << c.typed;
}

// The limit here counts characters, and the ellipsis is one of them: "summer-ho" is 9 and "…"
// makes 10.
TEST(PathEntryTest, LongTextsAreShortenedAtTheRightEnd) {
    EXPECT_EQ(scenes::shortenedEnd("summer-holiday.png", 10), "summer-ho…");
    // Eight characters but twelve bytes, so a limit measured in bytes would wrongly shorten this
    // name.
    EXPECT_EQ(scenes::shortenedEnd("лето.png", 10), "лето.png");
    // The start is cut away instead, because the last folder is what tells one path from another:
    // "…", "/" and the eight letters make exactly 10.
    EXPECT_EQ(scenes::shortenedStart("/home/ann/Картинки", 10), "…/Картинки");
}

void writePicture(const std::filesystem::path& file, int width, int height) {
    platform::Texture texture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) texture.set(x, y, {static_cast<std::uint8_t>(x * 7), 90, static_cast<std::uint8_t>(y * 5), 255});
    // ASSERT in a helper leaves only the helper: a failed write is reported, but the calling test
    // goes on.
    ASSERT_TRUE(platform::writePng(file, texture));
}

// Members are built in the order they are declared, and two depend on it: pictures is made from
// home, and driver from engine. Keep home and engine above them.
struct PictureBrowserTest : ::testing::Test {
    TempDir home;
    std::filesystem::path pictures = home.path() / "Pictures";
    scenes::GameAssets assets;
    platform::Engine engine;
    platform::HeadlessDriver driver{engine};

    void SetUp() override {
        std::filesystem::create_directories(pictures / "Trip");
        writePicture(pictures / "Trip" / "sea.png", 40, 30);
        // Numbers are padded to two digits (p01 to p12) so that order by name is also order by
        // number. With Trip and broken.png the folder lists 14 entries, two more than the twelve
        // tiles of a page.
        for (int i = 1; i <= 12; ++i) writePicture(pictures / ("p" + std::to_string(i < 10 ? 0 : 1) + std::to_string(i % 10) + ".png"), 30, 40);
        std::ofstream(pictures / "broken.png") << "not a picture";
        std::ofstream(pictures / "notes.txt") << "left out";
        scenes::PictureBrowserSetup setup;
        // The order matters: the tests expect the first place to be open at the start and find the
        // two places again as Place0 and Place1.
        setup.places = [this] { return std::vector<own::StartPlace>{{"Картинки", pictures}, {"Домой", home.path()}}; };
        setup.decode = [](const std::filesystem::path& file) { return own::decodePictureFile(file); };
        setup.home = home.path().string();
        // No worker threads are asked for: the tests look at thumbnails after a fixed number of
        // steps and have no wait for work done elsewhere.
        setup.thumbnailThreads = 0;
        // The builder is kept in the registry beyond SetUp, so it captures its own copy of setup,
        // while assets is reached through the fixture.
        engine.sceneRegistry().add(std::string(scenes::kPictureBrowserScene),
                                   [this, setup](platform::Scene& scene) { scenes::buildPictureBrowserScene(scene, assets, setup); });
        // Empty scenes under the names the browser can move on to. A test can then check which
        // scene was reached without building the real one.
        for (const char* other : {"OwnCrop", "OwnPictures"}) engine.sceneRegistry().add(other, [](platform::Scene&) {});
        // Load only after the files are written and the scenes registered: the tests expect the
        // folder's contents to be on show once SetUp ends.
        ASSERT_TRUE(driver.load(scenes::kPictureBrowserScene));
        driver.step(2);
    }
    platform::SceneObject& object(const std::string& path) {
        platform::SceneObject* const found = driver.object(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    scenes::BrowserPage& page() { return *object("Page").getComponent<scenes::BrowserPage>(); }
    std::string text(const std::string& path) { return object(path).getComponent<platform::Text>()->text; }
    bool shown(const std::string& path) { return object(path).activeInHierarchy(); }
    void tap(const std::string& path) {
        // The position is read at the moment of the tap, so the tap lands where the object stands
        // now. The three steps after it let the press take effect before the test looks.
        const platform::Vec3 at = object(path).transform().position();
        driver.tapAt(engine.clock().time(), Vec2{at.x, at.y});
        driver.step(3);
    }
    std::vector<std::string> tileNames() {
        std::vector<std::string> names;
        // Tiles a short last page doesn't need are inactive and are skipped, so page two gives two
        // names, not twelve.
        for (int i = 0; i < 12; ++i)
            if (shown("Canvas/Page/Tile" + std::to_string(i))) names.push_back(text("Canvas/Page/Tile" + std::to_string(i) + "/Name"));
        return names;
    }
};

TEST_F(PictureBrowserTest, ShowsTheFolderAPageAtATimeWithThumbnails) {
    EXPECT_EQ(page().folder(), pictures);
    EXPECT_EQ(tileNames(), (std::vector<std::string>{"Trip", "broken.png", "p01.png", "p02.png", "p03.png", "p04.png",
                                                     "p05.png", "p06.png", "p07.png", "p08.png", "p09.png", "p10.png"}));
    EXPECT_EQ(text("Canvas/Page/Tile0/Mark"), "Папка");
    EXPECT_EQ(text("Canvas/Page/Tile1/Mark"), "?");  // no thumbnail for the broken file
    EXPECT_TRUE(shown("Canvas/Page/Tile2/Picture"));
    const platform::Image& thumb = *object("Canvas/Page/Tile2/Picture").getComponent<platform::Image>();
    ASSERT_TRUE(thumb.sprite.texture);
    EXPECT_EQ(thumb.sprite.texture->width(), 30);   // small pictures are not scaled up...
    EXPECT_FLOAT_EQ(thumb.size.y, page().pictureSide);  // ...but drawn filling the tile, their shape kept
    // The picture is 30 × 40: its height fills the side, and its width is 30 / 40 = 0.75 of it.
    EXPECT_FLOAT_EQ(thumb.size.x, page().pictureSide * 0.75f);
    EXPECT_EQ(text("Canvas/PageNumber"), "1 / 2");
    EXPECT_FALSE(object("Canvas/Previous").getComponent<platform::Button>()->interactable);

    driver.buttonAt(engine.clock().time(), platform::KeyName::RightShoulder);
    driver.step(2);
    EXPECT_EQ(tileNames(), (std::vector<std::string>{"p11.png", "p12.png"}));
    EXPECT_EQ(text("Canvas/PageNumber"), "2 / 2");
    EXPECT_FALSE(object("Canvas/Next").getComponent<platform::Button>()->interactable);
    tap("Canvas/Previous");
    EXPECT_EQ(page().page(), 0);
}

TEST_F(PictureBrowserTest, AFolderOfMoreThanTheListingKeepsSaysSo) {
    const std::filesystem::path many = pictures / "Many";
    std::filesystem::create_directory(many);
    // The loop includes the limit itself, so it makes one file more than the listing keeps. The
    // files are empty, as only their names count here.
    for (std::size_t i = 0; i <= own::kMaxListedEntries; ++i) std::ofstream(many / ("x" + std::to_string(10000 + i) + ".png"));
    page().showFolder(many);
    driver.step(1);
    // 3000 entries kept, at twelve a page, give 250 pages.
    EXPECT_EQ(text("Canvas/PageNumber"), "1 / 250 · первые 3000");
}

TEST_F(PictureBrowserTest, FoldersOpenAndUpAndThePlacesLeadBack) {
    tap("Canvas/Page/Tile0");
    EXPECT_EQ(page().folder(), pictures / "Trip");
    EXPECT_EQ(tileNames(), std::vector<std::string>{"sea.png"});
    tap("Canvas/Up");
    EXPECT_EQ(page().folder(), pictures);
    tap("Canvas/Place1");
    EXPECT_EQ(page().folder(), home.path());
    EXPECT_EQ(tileNames(), std::vector<std::string>{"Pictures"});
    tap("Canvas/Place0");
    EXPECT_EQ(page().folder(), pictures);
}

TEST_F(PictureBrowserTest, AGoodPictureGoesToTheCropScreenAndABadOneIsExplained) {
    // Folders come first, so Tile0 is Trip and Tile1 is broken.png. By the same count Tile3,
    // tapped below, is p02.png.
    tap("Canvas/Page/Tile1");
    ASSERT_TRUE(shown("Canvas/ProblemPanel"));
    // rfind with position 0 tests only how the message begins, so the wording of the reason can
    // change freely.
    EXPECT_EQ(text("Canvas/ProblemPanel/Panel/Message").rfind("«broken.png»: ", 0), 0u);
    EXPECT_FALSE(assets.ownPictures().inbox().has());
    tap("Canvas/ProblemPanel/Panel/Ok");
    EXPECT_FALSE(shown("Canvas/ProblemPanel"));

    tap("Canvas/Page/Tile3");
    ASSERT_TRUE(assets.ownPictures().inbox().has());
    EXPECT_EQ(assets.ownPictures().inbox().sourceName(), "p02.png");
    EXPECT_EQ(assets.ownPictures().inbox().peek()->width, 30);
    // The picture is already in the inbox here; the extra time is for the change of scene to
    // finish.
    driver.runFor(1.5f);
    EXPECT_EQ(engine.scene().name(), "OwnCrop");
}

TEST_F(PictureBrowserTest, ThePathFieldTakesTypedFoldersAndFiles) {
    tap("Canvas/TypePath");
    ASSERT_TRUE(shown("Canvas/PathPanel"));
    EXPECT_TRUE(engine.input().textEntry());
    // One letter too many is typed and then erased, so adding and erasing are both checked through
    // the engine's input. The step after them lets the field take them in.
    engine.input().typeText("~/Pictures/Tripx");
    engine.input().eraseText();
    driver.step(1);
    EXPECT_EQ(object("Canvas/PathPanel").getComponent<scenes::PathEntry>()->typed, "~/Pictures/Trip");
    // The bar at the end is the cursor: it belongs to the shown text only and must not get into
    // the typed path.
    EXPECT_EQ(text("Canvas/PathPanel/Panel/Field"), "~/Pictures/Trip|");
    tap("Canvas/PathPanel/Panel/Open");
    EXPECT_FALSE(shown("Canvas/PathPanel"));
    EXPECT_FALSE(engine.input().textEntry());
    EXPECT_EQ(page().folder(), pictures / "Trip");

    tap("Canvas/TypePath");
    // The field kept "~/Pictures/Trip", so the whole path is now "~/Pictures/Trip/sea.png". It
    // names a file, which goes to the inbox instead of being shown as a folder.
    engine.input().typeText("/sea.png");  // after what was typed before
    driver.step(1);
    tap("Canvas/PathPanel/Panel/Open");
    ASSERT_TRUE(assets.ownPictures().inbox().has());
    EXPECT_EQ(assets.ownPictures().inbox().sourceName(), "sea.png");
}

}  // namespace
}  // namespace zenvi::testing

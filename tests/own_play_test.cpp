// The player's own pictures played through the screens: the crop screen stores the cut picture and opens its
// puzzle; the puzzle keeps its record under the picture's own key, pays and opens nothing, and forgives a
// tile that looks the same turned; the collection shows the record and deletes the picture on request.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/picture.h"
#include "own/check_copy.h"
#include "own/crop_copies.h"
#include "own/own_pictures.h"
#include "own/picture_texture.h"
#include "own/picture_store.h"
#include "own_photo.h"
#include "core/saved_keys.h"
#include "platform/engine.h"
#include "platform/fake_services.h"
#include "platform/headless/headless_driver.h"
#include "platform/scene_object.h"
#include "platform/screen_rect.h"
#include "platform/widgets.h"
#include "progress/count_plus.h"
#include "puzzle/jigsaw_generator.h"
#include "puzzle/quarter_turn.h"
#include "scenes/game_assets.h"
#include "scenes/own_crop_control.h"
#include "scenes/scene_catalog.h"

namespace zenvi::testing {
namespace {

using platform::Vec2;

struct OwnPlayTest : ::testing::Test {
    scenes::GameAssets assets;  // outlives the registry's builders
    platform::Engine engine;
    platform::HeadlessDriver driver{engine};

    void SetUp() override {
        progress::CountPlus::curCount = 0;
        scenes::registerScenes(engine.sceneRegistry(), assets);
    }

    own::PictureStore store() { return own::PictureStore(engine.store(), assets.ownPictures().shelf()); }

    void tap(const std::string& path) {
        platform::SceneObject* const object = driver.object(path);
        ASSERT_NE(object, nullptr) << path;
        ASSERT_TRUE(object->activeInHierarchy()) << path;
        const auto rect = platform::screenRectOf(*object, engine.camera());
        ASSERT_TRUE(rect) << path;
        driver.tapAt(engine.clock().time(), {rect->x + rect->width * 0.5f, rect->y + rect->height * 0.5f});
        driver.step(3);
    }

    void runUntilScene(const std::string& name) {
        for (int i = 0; i < 600 && engine.scene().name() != name; ++i) driver.step();
        ASSERT_EQ(engine.scene().name(), name);
    }

    // A 2×2 picture whose top left tile is one grey all over, so it looks upright whichever way it turns.
    int keepPictureWithAFlatTile() {
        own::RgbaPicture picture = own::fromTexture(art::paintPicture("5-3x2", 960, 960));
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 480; ++x) {
                std::uint8_t* const pixel = picture.pixels.data() + (static_cast<std::size_t>(y) * 960 + x) * 4;
                pixel[0] = pixel[1] = pixel[2] = 128;
            }
        const own::PictureStore::Added added =
            store().add(picture, own::OwnGrid::Rotate2x2, {0.0f, 0.0f, 960.0f, 960.0f}, "flat.png");
        EXPECT_TRUE(added.id) << added.error;
        return added.id.value_or(0);
    }

    void turnTile(int number, int turns) {
        platform::SceneObject* const tile = driver.object("Puzzle/Tile" + std::to_string(number));
        ASSERT_NE(tile, nullptr);
        const platform::Vec3 point = engine.camera().worldToScreen(tile->transform().position());
        for (int i = 0; i < turns; ++i) {
            driver.tapAt(engine.clock().time(), Vec2{point.x, point.y});
            driver.runFor(0.3f);
        }
    }

    static int turnsToUpright(platform::Quat rotation) {
        int turns = 0;
        for (; turns < 4 && !puzzle::isUpright(rotation); ++turns) rotation = puzzle::quarterTurned(rotation);
        return turns;
    }

    int turnsOf(int number) {
        return turnsToUpright(driver.object("Puzzle/Tile" + std::to_string(number))->transform().rotation());
    }
};

TEST_F(OwnPlayTest, TheCropScreenStoresTheChosenGridsCutAndOpensItsPuzzle) {
    assets.ownPictures().inbox().put(photoWithPlainSky(1600, 1200, 0.2f), "beach.jpg");
    ASSERT_TRUE(driver.load("OwnCrop"));
    driver.step(3);
    tap("Canvas/Gridr2x2");
    tap("Canvas/FrameZoomIn");
    tap("Canvas/FrameLeft");
    tap("Canvas/Play");
    runUntilScene("Own1");

    const std::vector<own::OwnPictureEntry> kept = store().list();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].grid, own::OwnGrid::Rotate2x2);
    EXPECT_EQ(kept[0].sourceName, "beach.jpg");
    // The largest square of a 1600 × 1200 photo is 1200 across; zoomed in it is smaller, moved left it
    // starts left of the centred one's 200.
    EXPECT_NEAR(kept[0].crop.width, 1200.0f / 1.15f, 1.0f);
    EXPECT_FLOAT_EQ(kept[0].crop.width, kept[0].crop.height);
    EXPECT_LT(kept[0].crop.x, 200.0f + (1200.0f - kept[0].crop.width) * 0.5f);
    const own::PictureStore::Loaded loaded = store().load(1);
    ASSERT_TRUE(loaded.picture);
    EXPECT_EQ(loaded.picture->width, 960);
    EXPECT_NE(driver.object("Puzzle/Tile4"), nullptr);
}

// A picture read on a thread brings the crop screen's view made (crop_copies.h): the screen shows it as it
// came and shrinks nothing; one that came without it gets the same pixels shrunk in the loading frame.
TEST_F(OwnPlayTest, TheCropScreenShowsTheViewMadeWithThePictureOrShrinksTheSameOne) {
    own::PictureInbox& inbox = assets.ownPictures().inbox();
    const auto shown = [&] {
        EXPECT_TRUE(driver.load("OwnCrop"));
        return driver.object("Canvas/Picture")->getComponent<platform::Image>()->sprite.texture;
    };
    for (const int width : {1600, 2400}) {  // cut from as it is, and from the check's smaller copy
        SCOPED_TRACE(width);
        const own::RgbaPicture photo = photoWithPlainSky(width, width * 2 / 3, 0.2f);
        const own::CheckCopy copy = own::checkCopyOf(photo);
        EXPECT_EQ(copy.picture.valid(), width > own::kCheckCopySide);
        // What the loading frame shrank before the view came made.
        const auto expected = own::fittedTextureOf(copy.picture.valid() ? copy.picture : photo, 1000, 720);

        const auto made = std::make_shared<const own::CheckCopy>(own::cropCopiesOf(photo));
        inbox.put(photo, "beach.jpg", made);
        const std::size_t madeBefore = assets.ownPictures().viewsMadeOnLoad();
        EXPECT_EQ(shown(), made->view) << "shown as it came";
        EXPECT_EQ(assets.ownPictures().viewsMadeOnLoad(), madeBefore);
        EXPECT_EQ(made->view->pixels(), expected->pixels());

        inbox.put(photo, "beach.jpg");
        const auto shrunk = shown();
        EXPECT_EQ(assets.ownPictures().viewsMadeOnLoad(), madeBefore + 1);
        ASSERT_TRUE(shrunk);
        EXPECT_EQ(shrunk->pixels(), expected->pixels());
    }
}

// The frame follows a drag across the picture, zooms about the point under the wheel or the pinch, and
// zooms by the shoulders too; the picture of 1600 × 1200 is shown at 0.6 screen pixels a pixel.
TEST_F(OwnPlayTest, TheFrameFollowsADragAndZoomsAboutThePointUnderTheWheelAndByTheShoulders) {
    assets.ownPictures().inbox().put(photoWithPlainSky(1600, 1200, 0.2f), "beach.jpg");
    ASSERT_TRUE(driver.load("OwnCrop"));
    driver.step(3);
    auto& control = *driver.object("Canvas/Picture")->getComponent<scenes::OwnCropControl>();
    ASSERT_FLOAT_EQ(control.view.scale, 0.6f);
    const own::CropFrame start = control.frame();  // 3×3: the centred 1200 × 1200 square
    EXPECT_FLOAT_EQ(start.x, 200.0f);

    // Dragged 60 screen pixels left and 30 down: 100 picture pixels left and 50 down, held at the edge.
    const Vec2 from{540.0f, 1275.0f};
    driver.press(from);
    driver.step();
    driver.move({from.x - 60.0f, from.y - 30.0f});
    driver.step();
    driver.release({from.x - 60.0f, from.y - 30.0f});
    driver.step(2);
    EXPECT_NEAR(control.frame().x, 100.0f, 0.01f);
    EXPECT_FLOAT_EQ(control.frame().y, 0.0f);  // it had no room to go down

    // Twice as close about the frame's top left quarter point: that point stays where it was.
    const own::CropFrame before = control.frame();
    const Vec2 quarter{before.x + before.width * 0.25f, before.y + before.height * 0.25f};
    const platform::Rect shown = control.view.pictureRect();
    engine.input().zoomBy(2.0f, {shown.x + quarter.x * 0.6f, shown.y + shown.height - quarter.y * 0.6f});
    driver.step(2);
    EXPECT_NEAR(control.frame().width, before.width / 2.0f, 0.01f);
    EXPECT_NEAR(control.frame().x + control.frame().width * 0.25f, quarter.x, 0.5f);
    EXPECT_NEAR(control.frame().y + control.frame().height * 0.25f, quarter.y, 0.5f);

    // The left shoulder zooms out a step about the frame's centre.
    const float width = control.frame().width;
    driver.buttonAt(engine.clock().time(), platform::KeyName::LeftShoulder);
    driver.step(3);
    EXPECT_NEAR(control.frame().width, width * 1.15f, 0.01f);
    EXPECT_FALSE(control.suitability().verdict.empty());
}

// The check of a resting frame runs on its own thread, and its verdict shows a fixed moment after the rest
// whether or not there is a thread, so a run repeats exactly; a frame moved meanwhile drops the old verdict.
TEST_F(OwnPlayTest, TheVerdictShowsAFixedMomentAfterTheFrameRestsAndIsTheRestingFramesOwn) {
    for (const int threads : {0, 1}) {
        assets.ownPictures().inbox().put(photoWithPlainSky(1600, 1200, 0.5f), "beach.jpg");
        ASSERT_TRUE(driver.load("OwnCrop"));
        driver.step();
        auto& control = *driver.object("Canvas/Picture")->getComponent<scenes::OwnCropControl>();
        control.checkThreads = threads;
        driver.runFor(0.2f);
        EXPECT_TRUE(control.shownCheck().verdict.empty()) << "no verdict before the first rest";
        driver.runFor(0.1f);
        EXPECT_TRUE(control.shownCheck().verdict.empty()) << "the check is under way";
        driver.runFor(0.1f);
        const std::string first = control.shownCheck().verdict;
        EXPECT_FALSE(first.empty()) << threads;

        // Moved while the check of a zoomed frame runs: what shows is the check of where the frame rests.
        control.zoomBy(3.0f);
        driver.runFor(0.3f);
        control.nudge(0.0f, 1.0f);  // down into the sky
        driver.runFor(0.45f);
        const own::Suitability expected = own::checkSuitability(
            own::cutForCheck(*assets.ownPictures().inbox().peek(), own::CheckCopy{}, control.frame(), control.grid()),
            control.grid());
        EXPECT_EQ(control.shownCheck().verdict, expected.verdict) << threads;
        EXPECT_NE(expected.verdict, first) << "a frame in the sky has flat tiles";
    }
}

TEST_F(OwnPlayTest, AFlatTileCountsUprightAndTheFinishKeepsOnlyThePicturesOwnRecord) {
    const int id = keepPictureWithAFlatTile();
    ASSERT_TRUE(driver.load("Own" + std::to_string(id)));
    ASSERT_NE(driver.object("Puzzle/Tile1"), nullptr);
    driver.runFor(5.0f);  // the intro and the scramble are over
    if (turnsOf(1) == 0) turnTile(1, 1);  // the flat tile stays turned: only the lenient test can finish
    for (int number = 2; number <= 4; ++number) turnTile(number, turnsOf(number));
    driver.runFor(4.0f);

    EXPECT_TRUE(driver.object("MenuEnd")->activeSelf());
    EXPECT_NE(turnsOf(1), 0);
    EXPECT_TRUE(driver.object("Canvas/MenuEnd/Panel/Note")->activeInHierarchy());
    EXPECT_EQ(driver.object("Canvas/MenuEnd/Panel/Note")->getComponent<platform::Text>()->text, "Свои картинки монет не приносят");
    EXPECT_GT(driver.savedFloat("U" + std::to_string(id)), 0.0f);
    EXPECT_EQ(driver.savedInt("U" + std::to_string(id) + "#"), 1);
    // Its moves and stars under its own record's key, never a pack puzzle's.
    EXPECT_GT(driver.savedInt("MU" + std::to_string(id)), 0);
    EXPECT_GE(driver.savedInt("*U" + std::to_string(id)), 1);
    // Nothing else changed: no coins, no level or pack opened.
    for (const platform::StoreEntry& entry : engine.store().entries())
        EXPECT_TRUE(entry.key.starts_with("U") || entry.key.starts_with("MU") || entry.key.starts_with("*U") ||
                    entry.key.starts_with("OwnPicture") || entry.key == "RatePuzzle")
            << entry.key;

    tap("Canvas/MenuEnd/Panel/MenuButton");
    runUntilScene("OwnPictures");
    driver.step(2);
    const platform::Text* const best = driver.object("Canvas/Collection/Cards/Card" + std::to_string(id) + "/Best")->getComponent<platform::Text>();
    EXPECT_TRUE(best->text.starts_with("Рекорд ")) << best->text;
}

// The jigsaw of an own picture: cut from the stored picture, won, and kept as finished; pack 8 stays shut.
TEST_F(OwnPlayTest, AnOwnJigsawIsCutFromThePictureAndItsWinOpensNoPack) {
    const own::RgbaPicture photo = photoWithPlainSky(1500, 900, 0.0f);
    const own::CropFrame frame = own::largestCentredCrop(photo.width, photo.height, own::OwnGrid::Jigsaw5x3);
    const own::PictureStore::Added added =
        store().add(own::cropAndScale(photo, frame, own::OwnGrid::Jigsaw5x3), own::OwnGrid::Jigsaw5x3, frame, "dunes.png");
    ASSERT_TRUE(added.id);
    puzzle::PuzzleHard::isWinner = false;
    ASSERT_TRUE(driver.load("Own" + std::to_string(*added.id)));
    driver.runFor(2.5f);  // cut and scattered
    auto* const jigsaw = driver.object("PuzzleHard")->getComponent<puzzle::PuzzleHard>();
    ASSERT_EQ(jigsaw->_puzzle.size(), 15u);
    // Every piece home and upright, the last one dropped there by the pointer, as a player's last move.
    for (int turnsBack = 0; turnsBack < 4 && !puzzle::PuzzleHard::isWinner; ++turnsBack) {
        for (std::size_t k = 0; k < jigsaw->_puzzle.size(); ++k) {
            platform::Transform& piece = jigsaw->_puzzle[k]->sceneObject().transform();
            piece.setLocalPosition(jigsaw->_puzzlePos[k]);
            piece.setLocalRotation(puzzle::quarterTurnedTimes(platform::Quat::identity(), k == 0 ? turnsBack : 0));
        }
        const platform::Vec3 at = engine.camera().worldToScreen(jigsaw->_puzzle[0]->sceneObject().transform().position());
        driver.press({at.x, at.y});
        driver.step();
        driver.move({at.x + 2.0f, at.y});
        driver.step();
        driver.release({at.x, at.y});
        driver.step();
    }
    ASSERT_TRUE(puzzle::PuzzleHard::isWinner);
    driver.step(3);
    EXPECT_EQ(driver.savedInt("U" + std::to_string(*added.id) + "#"), 1);
    EXPECT_FALSE(engine.store().hasKey("Pack8"));
    EXPECT_EQ(driver.object("Canvas/WInn/Panel/Bonus")->getComponent<platform::Text>()->text, "Свои картинки монет не приносят");
    puzzle::PuzzleHard::isWinner = false;
}

TEST_F(OwnPlayTest, DeletingAsksFirstThenTakesThePictureAndItsRecord) {
    const int id = keepPictureWithAFlatTile();
    engine.store().setFloat("U" + std::to_string(id), 12.0f);
    engine.store().setInt("U" + std::to_string(id) + "#", 1);
    ASSERT_TRUE(driver.load("OwnPictures"));
    driver.step(3);
    const std::string card = "Canvas/Collection/Cards/Card" + std::to_string(id);
    tap(card + "/Delete");
    tap("Canvas/DeleteQuestion/Panel/Keep");
    EXPECT_EQ(store().list().size(), 1u);
    tap(card + "/Delete");
    tap("Canvas/DeleteQuestion/Panel/Delete");
    driver.step(2);
    EXPECT_TRUE(store().list().empty());
    EXPECT_FALSE(engine.store().hasKey("U" + std::to_string(id)));
    EXPECT_FALSE(engine.store().hasKey("U" + std::to_string(id) + "#"));
    EXPECT_EQ(driver.object(card), nullptr);
    EXPECT_TRUE(driver.object("Canvas/Empty")->activeSelf());
}

// A full collection says so at "Добавить" instead of leading to a picture that could not be kept; its cards
// of pictures whose files are gone still show, to be deleted.
TEST_F(OwnPlayTest, AFullCollectionSaysSoAtAddAndStaysPut) {
    for (int id = 1; id <= own::kMaxOwnPictures; ++id) engine.store().setInt(core::keys::ownPictureKey(id), own::gridCode(own::OwnGrid::Rotate2x2));
    ASSERT_TRUE(driver.load("OwnPictures"));
    driver.step(3);
    EXPECT_NE(driver.object("Canvas/Collection/Cards/Card1/Broken"), nullptr);
    tap("Canvas/Add");
    driver.step(3);
    auto& sheet = dynamic_cast<platform::FakeShareSheet&>(*engine.services().shareSheet);
    ASSERT_FALSE(sheet.calls().empty());
    EXPECT_EQ(sheet.calls().back().action, platform::ShareAction::Alert);
    EXPECT_EQ(sheet.calls().back().arguments.at(1), "Картинок уже 100 — удалите какую-нибудь, чтобы добавить новую.");
    EXPECT_EQ(engine.scene().name(), "OwnPictures");
}

TEST_F(OwnPlayTest, APictureThatIsGoneLeadsBackToTheCollection) {
    ASSERT_TRUE(driver.load("Own5"));
    driver.step(2);
    ASSERT_NE(driver.object("Canvas/Why"), nullptr);
    tap("Canvas/BackToList");
    runUntilScene("OwnPictures");
}

}  // namespace
}  // namespace zenvi::testing

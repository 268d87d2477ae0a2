// The audited game: a session on a throwaway save and pictures folder, and a player's moves on it.
#include "screen_audit_game.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "own/crop_frame.h"
#include "own/own_pictures.h"
#include "own/picture_store.h"
#include "own_photo.h"
#include "platform/scene_object.h"
#include "scenes/game_assets.h"
#include "platform/screen_rect.h"
#include "progress/count_plus.h"
#include "puzzle/game_control_pos.h"
#include "puzzle/jigsaw_generator.h"
#include "puzzle/quarter_turn.h"

namespace zenvi::testing::audit {

namespace {

// Everything the session writes by these settings lies under the folder given: the save file, and
// a data folder that must exist before the session is constructed. Sound and analytics are off and
// log lines are dropped.
std::unique_ptr<app::GameSession> sessionIn(const std::filesystem::path& folder) {
    app::SessionSettings settings;
    settings.saveFile = folder / "save.db";
    settings.withSound = false;
    settings.headless = true;
    settings.dataDir = folder / "data";
    settings.player.analytics = false;
    std::filesystem::create_directories(settings.dataDir);
    return std::make_unique<app::GameSession>(settings, [](const platform::LogLine&) {});
}

platform::Vec2 middleOf(platform::Rect r) { return {r.x + r.width * 0.5f, r.y + r.height * 0.5f}; }

// The class-wide flags a finished puzzle leaves behind, as a new process has them.
void clearClassFlags() {
    // These are static members, shared by every game in the process. If isWinner stayed true after
    // an earlier puzzle, the loop in solveJigsaw would not run once and its final check would
    // still pass.
    progress::CountPlus::curCount = 0;
    puzzle::GameControlPos::youWin = false;
    puzzle::PuzzleHard::isWinner = false;
}

}  // namespace

// The pictures variable has to be set before the session is constructed, so it is set inside the
// session's own initialiser. That relies on the order of the members in the header: the folder and
// the two saved values come before session_, and driver_ comes after it because it takes the
// session's engine.
AuditedGame::AuditedGame()
    : session_([this] {
          // The share messages name a file in the player's pictures: keep it in the throwaway folder.
          if (const char* old = std::getenv("XDG_PICTURES_DIR")) oldPictures_ = old, hadPictures_ = true;
          ::setenv("XDG_PICTURES_DIR", (dir_.path() / "Pictures").c_str(), 1);
          return sessionIn(dir_.path());
      }()),
      driver_(session_->engine()) {
    // As in a headless run: frames on the way to a screen are painted only when their pixels are asked for.
    session_->renderer().setPaintOnDemand(true);
    clearClassFlags();
}

AuditedGame::~AuditedGame() {
    // The session ends while the variable still names the throwaway folder. The folder object is
    // the first member declared, so it is destroyed last.
    session_.reset();
    // The flag tells a variable that was set to an empty text from one that was not set at all;
    // the old text alone could not.
    if (hadPictures_) ::setenv("XDG_PICTURES_DIR", oldPictures_.c_str(), 1);
    else ::unsetenv("XDG_PICTURES_DIR");
    clearClassFlags();
}

// The pack values are written before the load, so the scene finds them when it starts. A failed
// assertion here leaves only this function, and the calling test runs on unless it checks for the
// failure.
void AuditedGame::open(const std::string& scene) {
    engine().store().setInt("Pack1", 1);
    engine().store().setInt("Pack2", 1);
    ASSERT_TRUE(driver_.load(scene)) << scene;
    driver_.step(2);
}

void AuditedGame::offerPhoto() {
    session_->assets().ownPictures().inbox().put(photoWithPlainSky(1600, 1200, 0.4f), "photo.jpg");
}

// The photo takes the same steps in order: the largest centred crop for the grid, scaling, then
// storing with the crop frame. The check is an EXPECT because a fatal assertion cannot be used in
// a function that returns a value; after a failure the caller gets 0.
int AuditedGame::keepPhoto(own::OwnGrid grid) {
    own::PictureStore store(engine().store(), session_->assets().ownPictures().shelf());
    const own::RgbaPicture photo = photoWithPlainSky(1600, 1200, 0.3f);
    const own::CropFrame frame = own::largestCentredCrop(photo.width, photo.height, grid);
    const own::PictureStore::Added added = store.add(own::cropAndScale(photo, frame, grid), grid, frame, "photo.jpg");
    EXPECT_TRUE(added.id) << added.error;
    return added.id.value_or(0);
}

void AuditedGame::tap(const std::string& path) {
    platform::SceneObject* const object = driver_.object(path);
    ASSERT_NE(object, nullptr) << path;
    ASSERT_TRUE(object->activeInHierarchy()) << path << " is not shown";
    const auto rect = platform::screenRectOf(*object, engine().camera());
    ASSERT_TRUE(rect) << path << " has no place on the screen";
    driver_.tapAt(engine().clock().time(), middleOf(*rect));
    driver_.step(3);
}

void AuditedGame::show(const std::string& path) {
    platform::SceneObject* const object = driver_.object(path);
    ASSERT_NE(object, nullptr) << path;
    object->setActive(true);
    driver_.step(2);
}

void AuditedGame::solveGrid() {
    engine().scene().forEachObject([&](platform::SceneObject& tile) {
        // The search from position 0 only tests whether the name starts with "Tile". The rest of
        // the name picks the slot beside it, so Board/Tile12 looks for Board/Slot12; a tile
        // without such a slot is turned upright but stays where it is.
        if (!tile.activeInHierarchy() || tile.name().rfind("Tile", 0) != 0 || !tile.parent()) return;
        tile.transform().setRotation(platform::Quat::identity());
        const std::string slot = tile.parent()->path() + "/Slot" + tile.name().substr(4);
        if (platform::SceneObject* home = driver_.object(slot)) tile.transform().setPosition(home->transform().position());
    });
    driver_.runFor(0.5f);
}

namespace {

puzzle::PuzzleHard* jigsawOf(platform::HeadlessDriver& driver) {
    platform::SceneObject* const generator = driver.object("PuzzleHard");
    return generator ? generator->getComponent<puzzle::PuzzleHard>() : nullptr;
}

}  // namespace

void AuditedGame::carryPieceHome(int piece) {
    puzzle::PuzzleHard* const puzzle = jigsawOf(driver_);
    ASSERT_NE(puzzle, nullptr);
    // The cast turns a negative index into a huge number, so this one check refuses both ends of
    // the range.
    ASSERT_LT(static_cast<std::size_t>(piece), puzzle->_puzzle.size());
    const platform::Transform& moved = puzzle->_puzzle[piece]->sceneObject().transform();
    const platform::Vec3 from = engine().camera().worldToScreen(moved.position());
    // World position less local position gives the parent's origin as long as the parent is
    // neither turned nor scaled: (5, 3) less (2, 1) is (3, 2). The homes in _puzzlePos are local,
    // so they need this origin added.
    const platform::Vec3 parent = moved.position() - moved.localPosition();  // the generator's origin
    const platform::Vec3 to = engine().camera().worldToScreen(parent + puzzle->_puzzlePos[piece]);
    driver_.press({from.x, from.y});
    driver_.step();
    // Ten moves with a frame after each let the puzzle follow the drag; the last one, at k = 1,
    // already stands on the home position before the release.
    for (int i = 1; i <= 10; ++i) {
        const float k = static_cast<float>(i) / 10.0f;
        driver_.move({from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k});
        driver_.step();
    }
    driver_.release({to.x, to.y});
    driver_.step(3);
}

void AuditedGame::solveJigsaw() {
    puzzle::PuzzleHard* const puzzle = jigsawOf(driver_);
    ASSERT_NE(puzzle, nullptr);
    // A press may turn the piece it lifts; the last piece waits as many turns back as that needs.
    for (int turnsBack = 0; turnsBack < 4 && !puzzle::PuzzleHard::isWinner; ++turnsBack) {
        // Each round lays out all the pieces afresh, since the press of the round before may have
        // turned or moved the first one.
        for (std::size_t k = 0; k < puzzle->_puzzle.size(); ++k) {
            platform::Transform& piece = puzzle->_puzzle[k]->sceneObject().transform();
            piece.setLocalPosition(puzzle->_puzzlePos[k]);
            // Only piece 0 is turned beforehand. If a press adds a quarter turn in the same
            // direction, the round with three turns brings it to a full turn, which is upright.
            piece.setLocalRotation(puzzle::quarterTurnedTimes(platform::Quat::identity(), k == 0 ? turnsBack : 0));
        }
        const platform::Vec3 at = engine().camera().worldToScreen(puzzle->_puzzle[0]->sceneObject().transform().position());
        driver_.press({at.x, at.y});
        driver_.step();
        // The pointer moves two pixels aside and is released where it was pressed, so the drop is
        // aimed at the home position.
        driver_.move({at.x + 2.0f, at.y});
        driver_.step();
        driver_.release({at.x, at.y});
        driver_.step();
    }
    ASSERT_TRUE(puzzle::PuzzleHard::isWinner) << "the jigsaw would not finish";
}

void AuditedGame::shareScreenshot() {
    platform::ShareSheet& sheet = *engine().services().shareSheet;
    const std::string saved = sheet.captureScreen("Zenvi Puzzles");
    ASSERT_FALSE(saved.empty());
    sheet.shareImage(saved, "Собрал картинку в Zenvi Puzzles!", "");
    driver_.step(2);
}

}  // namespace zenvi::testing::audit

// The jigsaw: the cut arithmetic, the pieces cut from a drawn picture, the carry, the win and the glide home.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/box_collider.h"
#include "platform/engine.h"
#include "platform/headless/headless_driver.h"
#include "platform/software_renderer.h"
#include "platform/sprite_renderer.h"
#include "puzzle/jigsaw_cut.h"
#include "puzzle/jigsaw_generator.h"
#include "puzzle/jigsaw_piece.h"
#include "puzzle/jigsaw_win.h"
#include "puzzle/quarter_turn.h"

namespace zenvi::testing {
namespace {

using platform::PixelRect;
using platform::Quat;
using platform::SceneObject;
using platform::Vec2;
using platform::Vec3;
using puzzle::JigsawCut;
using puzzle::PuzzleHard;

// ---- The cut as arithmetic ------------------------------------------------------------------------

TEST(JigsawCutTest, GridIsThePictureInWholePixelsCentredOnTheScreen) {
    struct Case {
        const char* what;
        Vec2 lowerLeft, upperRight;
        int screenWidth, screenHeight, columns, lines;
        JigsawCut expected;
    };
    const std::vector<Case> cases = {
        {"1000 pixels in 3 columns on 1080", {40, 660}, {1040, 1260}, 1080, 1920, 3, 1, {333, 600, 40, 660}},
        {"the 5x3 grid", {40, 660}, {1040, 1260}, 1080, 1920, 5, 3, {200, 200, 40, 660}},
        {"fractional corners truncate the size",
         {40.4f, 660.2f},
         {1040.3f, 1259.9f},
         1080,
         1920,
         3,
         1,
         {333, 599, 40, 660}},
        {"odd margins truncate", {0, 0}, {7, 5}, 10, 10, 1, 1, {7, 5, 1, 2}},
        {"a picture wider than the screen", {-60, 0}, {1140, 100}, 1080, 100, 4, 1, {300, 100, -60, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            puzzle::jigsawCut(c.lowerLeft, c.upperRight, c.screenWidth, c.screenHeight, c.columns, c.lines),
            c.expected)
            << c.what;
}

TEST(JigsawCutTest, CellsAndNamesRunRowByRowFromTheBottomLeft) {
    struct Case {
        JigsawCut cut;
        int columns, row, column, index;
        PixelRect rect;
        Vec2 centre;
    };
    const JigsawCut grid5x3{200, 200, 40, 660};
    const JigsawCut thirds{333, 600, 40, 660};
    const std::vector<Case> cases = {
        {grid5x3, 5, 0, 0, 0, {40, 660, 200, 200}, {140, 760}},
        {grid5x3, 5, 0, 4, 4, {840, 660, 200, 200}, {940, 760}},
        {grid5x3, 5, 1, 2, 7, {440, 860, 200, 200}, {540, 960}},
        {grid5x3, 5, 2, 4, 14, {840, 1060, 200, 200}, {940, 1160}},
        {thirds, 3, 0, 0, 0, {40, 660, 333, 600}, {206, 960}},
        // The last of three 333-pixel cells ends at 1039: one pixel short of the picture's right edge.
        {thirds, 3, 0, 2, 2, {706, 660, 333, 600}, {872, 960}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(puzzle::cellRect(c.cut, c.row, c.column), c.rect) << "piece " << c.index;
        EXPECT_EQ(puzzle::cellCentre(c.cut, c.row, c.column), c.centre) << "piece " << c.index;
        EXPECT_EQ(puzzle::pieceIndex(c.row, c.column, c.columns), c.index);
    }
    EXPECT_EQ(puzzle::pieceName(0), "Puzzle: 0");
    EXPECT_EQ(puzzle::pieceName(14), "Puzzle: 14");
}

TEST(JigsawCutTest, HomeIsCutToTwoDecimalsTowardZeroOneHundredthDeeperPerPiece) {
    struct Case {
        Vec3 homePoint;
        int index;
        Vec3 expected;
    };
    const std::vector<Case> cases = {
        {{1.239f, -1.239f, 5.0f}, 0, {1.23f, -1.23f, 0.0f}},
        {{-6.0f, 2.0f, 0.0f}, 14, {-6.0f, 2.0f, 0.14f}},
        {{0.0099f, -0.0099f, 0.0f}, 3, {0.0f, 0.0f, 0.03f}},
    };
    for (const Case& c : cases) {
        const Vec3 home = puzzle::homePosition(c.homePoint, c.index);
        EXPECT_EQ(home.x, c.expected.x) << c.homePoint.x;
        EXPECT_EQ(home.y, c.expected.y) << c.homePoint.y;
        EXPECT_EQ(home.z, c.expected.z) << c.index;
    }
}

TEST(JigsawCutTest, PiecePixelsPerUnitMakeATexelAScreenPixel) {
    struct Case {
        int screenHeight;
        float orthographicSize;
        float expected;
    };
    for (const Case c : {Case{1920, 5.0f, 192.0f}, Case{1920, 4.4f, 218.0f}, Case{100, 3.0f, 17.0f},
                         Case{100, 5.0f, 10.0f}, Case{25, 1.0f, 12.0f}, Case{35, 1.0f, 18.0f}})
        EXPECT_EQ(puzzle::piecePixelsPerUnit(c.screenHeight, c.orthographicSize), c.expected)
            << c.orthographicSize;
}

TEST(JigsawCutTest, ScatterAreaIsTheScreenKeptInByHalfAPiece) {
    struct Case {
        const char* what;
        JigsawCut cut;
        int columns, lines, screenWidth, screenHeight;
        PixelRect expected;
    };
    const std::vector<Case> cases = {
        {"portrait 5x3", {200, 200, 40, 660}, 5, 3, 1080, 1920, {100, 100, 880, 1720}},
        {"the screen's edges bound it", {30, 20, 25, 20}, 5, 3, 200, 100, {15, 15, 170, 70}},
        {"a piece too big for the screen sits at its centre",
         {300, 300, 0, 0},
         1,
         1,
         200,
         100,
         {100, 50, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(puzzle::scatterArea(c.cut, c.columns, c.lines, c.screenWidth, c.screenHeight), c.expected)
            << c.what;
}

TEST(JigsawCutTest, ScatterPlacesAreWholePixelsOfTheAreaAwayFromHome) {
    platform::Random random(7);
    const PixelRect area{15, 15, 170, 70};
    const Vec2 home{40, 30};
    for (int i = 0; i < 500; ++i) {
        const Vec2 p = puzzle::scatterPlace(area, home, 6.0f, random);
        ASSERT_EQ(p.x, std::floor(p.x));
        ASSERT_GE(p.x, 15.0f);
        ASSERT_LE(p.x, 185.0f);
        ASSERT_GE(p.y, 15.0f);
        ASSERT_LE(p.y, 85.0f);
        ASSERT_GE(std::hypot(p.x - home.x, p.y - home.y), 6.0f);
    }
    // Nowhere in a small area is far enough: its farthest corner.
    EXPECT_EQ(puzzle::scatterPlace({0, 0, 4, 0}, {0, 0}, 100.0f, random), (Vec2{4, 0}));
}

TEST(JigsawCutTest, ScatteredPiecesWaitAroundThePictureNeverOverIt) {
    const JigsawCut cut{200, 200, 460, 240};  // a 1000 × 600 picture on the landscape screen
    EXPECT_EQ(puzzle::pictureKeepOut(cut, 5, 3), (PixelRect{360, 140, 1200, 800}));
    const PixelRect area = puzzle::scatterArea(cut, 5, 3, 1920, 1080);
    const PixelRect keepOut = puzzle::pictureKeepOut(cut, 5, 3);
    platform::Random random(11);
    for (int i = 0; i < 500; ++i) {
        const Vec2 p = puzzle::scatterPlace(area, keepOut, {960, 540}, 55.0f, random);
        const bool overPicture = p.x > 360.0f && p.x < 1560.0f && p.y > 140.0f && p.y < 940.0f;
        ASSERT_FALSE(overPicture) << p.x << " " << p.y;
    }
}

TEST(JigsawWinTest, HomeIsStrictlyNearerThanTheDistanceIn3D) {
    struct Case {
        Vec3 position;
        float distance;
        int home;
    };
    for (const Case c :
         {Case{{0.4f, 0, 0}, 0.5f, 1}, Case{{0.5f, 0, 0}, 0.5f, 0}, Case{{0, 0, 0.45f}, 0.5f, 1},
          Case{{0, 0, 0.5f}, 0.5f, 0}, Case{{1.5f, -2.0f, 0}, 2.5f, 0}, Case{{1.5f, -2.0f, 0}, 2.6f, 1},
          Case{{0.09f, 0, 0}, 0.1f, 1}, Case{{0.1f, 0, 0}, 0.1f, 0}}) {
        const puzzle::JigsawPieceState piece{c.position, {0, 0, 0}, true};
        EXPECT_EQ(puzzle::piecesHome({&piece, 1}, c.distance), c.home)
            << c.position.x << ", " << c.position.y << ", " << c.position.z << " within " << c.distance;
    }
}

TEST(JigsawWinTest, GlideTakesSmoothTimesTheFrameOfTheWayCappedAtAll) {
    EXPECT_EQ(puzzle::glideStep({1, 0, 0}, {0, 0, 0}, 5.0f, 0.02f), (Vec3{0.9f, 0, 0}));
    EXPECT_EQ(puzzle::glideStep({1, 2, 3}, {0, 0, 0}, 5.0f, 0.5f), (Vec3{0, 0, 0}));
}

// ---- The generator in a drawn scene -----------------------------------------------------------------

constexpr float kFrame = 0.02f;
// A 200×100 screen at 10 pixels per world unit; the 150×60 picture splits into 30×20 cells at (25, 20).
constexpr int kScreenWidth = 200;
constexpr int kScreenHeight = 100;
constexpr int kPictureWidth = 150;
constexpr int kPictureHeight = 60;
constexpr int kCellWidth = 30;
constexpr int kCellHeight = 20;
constexpr int kPieces = 15;

// Every pixel of the picture different, so a piece's pixels say exactly where it was cut.
platform::Pixel pictureAt(int x, int y) {
    return {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y * 4),
            static_cast<std::uint8_t>((x + y) * 3), 255};
}

std::shared_ptr<const platform::Texture> picture() {
    platform::Texture t(kPictureWidth, kPictureHeight);
    for (int y = 0; y < kPictureHeight; ++y)
        for (int x = 0; x < kPictureWidth; ++x) t.set(x, y, pictureAt(x, y));
    return std::make_shared<const platform::Texture>(std::move(t));
}

platform::EngineSetup softwareDrawn(platform::SoftwareRenderer*& renderer) {
    platform::EngineSetup setup;
    auto drawn = std::make_unique<platform::SoftwareRenderer>();
    renderer = drawn.get();
    setup.renderer = std::move(drawn);
    return setup;
}

struct JigsawScene : ::testing::Test {
    platform::SoftwareRenderer* renderer = nullptr;
    platform::Engine engine{softwareDrawn(renderer)};
    platform::HeadlessDriver driver{engine, kFrame};
    PuzzleHard* puzzle = nullptr;
    SceneObject* original = nullptr;
    SceneObject* winScreen = nullptr;
    std::vector<SceneObject*> pictures;

    void SetUp() override {
        engine.screen().setSize(kScreenWidth, kScreenHeight);
        engine.sceneRegistry().add("JigsawTest", [this](platform::Scene& s) { build(s); });
        ASSERT_TRUE(engine.loadSceneNow("JigsawTest"));
    }
    void build(platform::Scene& s) {
        original = &s.createObject("Original");
        auto& drawnPicture = original->addComponent<platform::SpriteRenderer>();
        drawnPicture.sprite = platform::Sprite::of(picture(), 10.0f);
        winScreen = &s.createObject("Win");
        winScreen->setActive(false);
        SceneObject& generator = s.createObject("Generator");
        puzzle = &generator.addComponent<PuzzleHard>();
        puzzle->original = &drawnPicture;
        puzzle->WInn = winScreen;
        for (int i = 0; i < 4; ++i) {
            pictures.push_back(&s.createObject("Picture" + std::to_string(i)));
            puzzle->pictures.emplace_back(pictures.back());
        }
    }

    void cut() {
        driver.runFor(1.1f);
        ASSERT_EQ(puzzle->_puzzle.size(), static_cast<std::size_t>(kPieces));
    }
    SceneObject& piece(int k) const { return puzzle->_puzzle[k]->sceneObject(); }
    const platform::Texture& textureOf(int k) const { return *puzzle->_puzzle[k]->sprite.texture; }
    Vec2 screenPoint(Vec3 world) {
        const Vec3 s = engine.camera().worldToScreen(world);
        return {s.x, s.y};
    }
    Vec2 screenPointOf(int k) { return screenPoint(piece(k).transform().position()); }
    // Every piece home and upright; the carried piece three turns on, so that the press's tap stands it up.
    void layWholeBut(int carried) {
        for (int k = 0; k < kPieces; ++k) {
            piece(k).transform().setLocalPosition(puzzle->_puzzlePos[k]);
            piece(k).transform().setLocalRotation(
                puzzle::quarterTurnedTimes(Quat::identity(), k == carried ? 3 : 0));
        }
    }
    void press(Vec2 at) {
        driver.press(at);
        driver.step();
    }
    void move(Vec2 to) {
        driver.move(to);
        driver.step();
    }
    void release(Vec2 at) {
        driver.release(at);
        driver.step();
    }
};

TEST_F(JigsawScene, CutMakesFifteenPiecesOfTheDrawnPictureEachTurnedOnce) {
    driver.runFor(0.9f);
    EXPECT_TRUE(puzzle->_puzzle.empty()) << "the cut waits a second";
    cut();
    SceneObject& generator = puzzle->sceneObject();
    ASSERT_EQ(generator.children().size(), static_cast<std::size_t>(kPieces));
    for (int k = 0; k < kPieces; ++k) {
        SceneObject& p = piece(k);
        EXPECT_EQ(p.name(), puzzle::pieceName(k));
        EXPECT_EQ(p.parent(), &generator);
        EXPECT_EQ(p.tag(), "GameController");
        EXPECT_EQ(p.transform().localRotation(), puzzle::quarterTurned(Quat::identity())) << k;
        EXPECT_NE(p.getComponent<puzzle::HardTouchrot>(), nullptr);
        const auto* collider = p.getComponent<platform::BoxCollider2D>();
        ASSERT_NE(collider, nullptr);
        EXPECT_EQ(collider->size, (Vec2{3.0f, 2.0f}));
        EXPECT_EQ(puzzle->_puzzle[k]->sprite.pixelsPerUnit, 10.0f);
        const platform::Texture& t = textureOf(k);
        ASSERT_EQ(t.width(), kCellWidth);
        ASSERT_EQ(t.height(), kCellHeight);
        const int column = k % 5, row = k / 5;
        for (int y = 0; y < kCellHeight; ++y)
            for (int x = 0; x < kCellWidth; ++x)
                ASSERT_EQ(t.at(x, y), pictureAt(column * kCellWidth + x, row * kCellHeight + y))
                    << "piece " << k << " at " << x << ", " << y;
    }
    struct Home {
        int piece;
        Vec3 home;
    };
    for (const Home h :
         {Home{0, {-6.0f, -2.0f, 0.0f}}, Home{4, {6.0f, -2.0f, 0.04f}}, Home{14, {6.0f, 2.0f, 0.14f}}})
        EXPECT_EQ(puzzle->_puzzlePos[h.piece], h.home) << "piece " << h.piece;
    EXPECT_EQ(puzzle->puzzleCounter, kPieces);
    EXPECT_FALSE(original->activeSelf());
}

TEST_F(JigsawScene, ScatteredPiecesLieOnScreenAwayFromHomeAndGiveNoWinBeforeAnyMove) {
    cut();
    EXPECT_EQ(puzzle->CheckPuzzle(puzzle->targetDistance), 0);
    for (int k = 0; k < kPieces; ++k) {
        const Vec2 at = screenPointOf(k);
        EXPECT_GE(at.x, 15.0f) << k;
        EXPECT_LE(at.x, 185.0f) << k;
        EXPECT_GE(at.y, 15.0f) << k;
        EXPECT_LE(at.y, 85.0f) << k;
        EXPECT_EQ(piece(k).transform().position().z, puzzle->_puzzlePos[k].z);
    }
    const Vec2 onPiece = screenPointOf(0);
    press(onPiece);
    release(onPiece);
    EXPECT_FALSE(PuzzleHard::isWinner);
    EXPECT_FALSE(winScreen->activeSelf());
}

TEST_F(JigsawScene, ReleaseWinsOnlyWithEveryPieceHomeAndEverythingUpright) {
    struct Case {
        const char* what;
        Vec2 dropBy;  // pixels from home, at 10 pixels per unit
        int turnedPiece;
        int turnedPicture;
        bool wins;
    };
    const std::vector<Case> cases = {
        {"dropped home", {0, 0}, -1, -1, true},
        {"0.4 from home", {4, 0}, -1, -1, true},
        {"0.5 from home", {5, 0}, -1, -1, false},
        {"0.5 from home diagonally", {3, 4}, -1, -1, false},
        {"another piece home but turned", {0, 0}, 9, -1, false},
        {"a picture turned", {0, 0}, -1, 2, false},
    };
    for (const Case& c : cases) {
        engine.loadSceneNow("JigsawTest");
        pictures.erase(pictures.begin(), pictures.begin() + 4);
        cut();
        layWholeBut(0);
        if (c.turnedPiece >= 0) piece(c.turnedPiece).transform().setLocalRotation(platform::quarterTurn());
        if (c.turnedPicture >= 0)
            pictures[c.turnedPicture]->transform().setLocalRotation(platform::quarterTurn());
        const Vec2 home = screenPointOf(0);
        press(home);
        move(home + c.dropBy);
        release(home + c.dropBy);
        EXPECT_TRUE(puzzle::isUpright(piece(0).transform().rotation())) << c.what;
        EXPECT_EQ(PuzzleHard::isWinner, c.wins) << c.what;
        EXPECT_EQ(winScreen->activeSelf(), c.wins) << c.what;
    }
}

TEST_F(JigsawScene, CarriedPieceDrawsAboveAllKeepsItsGrabOffsetAndGoesBackDown) {
    cut();
    SceneObject& carried = piece(0);  // the front-most piece, wherever the others lie
    carried.transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    puzzle->_puzzle[0]->sortingOrder = 2;
    press({102, 51});
    EXPECT_EQ(puzzle->current.get(), &carried);
    EXPECT_EQ(carried.transform().localRotation(), puzzle::quarterTurnedTimes(Quat::identity(), 2))
        << "the press also taps the piece";
    EXPECT_EQ(puzzle->_puzzle[0]->sortingOrder, kPieces + 1);
    const auto& drawn = renderer->lastDrawList();
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(std::get<platform::DrawQuad>(drawn.back().shape).texture, puzzle->_puzzle[0]->sprite.texture)
        << "drawn last, above every piece";
    move({132, 41});
    const Vec3 at = carried.transform().position();
    EXPECT_FLOAT_EQ(at.x, 3.0f);
    EXPECT_FLOAT_EQ(at.y, -1.0f);
    EXPECT_EQ(at.z, 0.0f);
    release({132, 41});
    EXPECT_FALSE(puzzle->current);
    EXPECT_EQ(puzzle->_puzzle[0]->sortingOrder, 2);
    move({20, 20});
    EXPECT_EQ(carried.transform().position(), at) << "a released piece stays";
}

TEST_F(JigsawScene, PressOnNothingOrOnAnotherTagLiftsNothing) {
    cut();
    piece(0).transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    SceneObject& cover = engine.scene().createObject("Cover");
    cover.transform().setPosition({0.0f, 0.0f, -1.0f});
    cover.addComponent<platform::BoxCollider2D>();
    for (int k = 1; k < kPieces; ++k)
        piece(k).transform().setLocalPosition({20.0f, 20.0f, 0.5f});  // off screen
    for (const Vec2 at : {Vec2{100, 50}, Vec2{1, 99}}) {
        press(at);
        EXPECT_FALSE(puzzle->current) << at.x;
        release(at);
    }
    EXPECT_EQ(piece(0).transform().position(), (Vec3{0.0f, 0.0f, 0.0f}));
}

TEST_F(JigsawScene, WonPiecesGlideHomeIgnoringInputThenGiveWayToThePicture) {
    cut();
    std::vector<std::weak_ptr<const platform::Texture>> textures;
    for (int k = 0; k < kPieces; ++k) textures.push_back(puzzle->_puzzle[k]->sprite.texture);
    layWholeBut(0);
    const Vec2 home = screenPointOf(0);
    const Vec3 homeWorld = puzzle->_puzzlePos[0];
    press(home);
    move(home + Vec2{4, 0});
    release(home + Vec2{4, 0});
    ASSERT_TRUE(PuzzleHard::isWinner);
    driver.step();
    const float first = platform::distance(piece(0).transform().position(), homeWorld);
    driver.step();
    const float second = platform::distance(piece(0).transform().position(), homeWorld);
    EXPECT_NEAR(second, first * 0.9f, 1e-5f) << "smooth 5 at 50 frames a second takes a tenth of the way";

    const Quat before = piece(5).transform().localRotation();
    press(screenPointOf(5));
    EXPECT_EQ(piece(5).transform().localRotation(), before) << "taps turn nothing once won";
    EXPECT_FALSE(puzzle->current) << "presses lift nothing once won";
    release(screenPointOf(5));

    driver.runFor(0.5f);
    EXPECT_FALSE(PuzzleHard::isWinner);
    EXPECT_TRUE(puzzle->_puzzle.empty());
    EXPECT_TRUE(puzzle->sceneObject().children().empty());
    EXPECT_TRUE(original->activeSelf());
    EXPECT_TRUE(winScreen->activeSelf());
    for (const auto& texture : textures) EXPECT_TRUE(texture.expired()) << "textures go with their pieces";
}

TEST_F(JigsawScene, NewGameReleasesTheOldPiecesAndCutsTheBarePictureAgain) {
    cut();
    std::vector<std::weak_ptr<const platform::Texture>> textures;
    for (int k = 0; k < kPieces; ++k) textures.push_back(puzzle->_puzzle[k]->sprite.texture);
    piece(0).transform().setLocalPosition({0.0f, 0.0f, 0.0f});  // over the middle of the picture
    puzzle->NewGame();
    driver.step(2);
    for (const auto& texture : textures) EXPECT_TRUE(texture.expired());
    ASSERT_EQ(puzzle->sceneObject().children().size(), static_cast<std::size_t>(kPieces));
    for (int k = 0; k < kPieces; ++k) {
        const int column = k % 5, row = k / 5;
        EXPECT_EQ(textureOf(k).at(kCellWidth / 2, kCellHeight / 2),
                  pictureAt(column * kCellWidth + kCellWidth / 2, row * kCellHeight + kCellHeight / 2))
            << "piece " << k << " shows the picture, not an old piece";
    }
}

}  // namespace
}  // namespace zenvi::testing

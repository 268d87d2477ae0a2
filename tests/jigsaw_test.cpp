// The jigsaw: the cut arithmetic, the waiting slots, the pieces cut from a drawn picture, the tap and the carry,
// the win, the glide home and the replay.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/box_collider.h"
#include "platform/canvas.h"
#include "platform/engine.h"
#include "platform/headless/headless_driver.h"
#include "platform/screen_rect.h"
#include "platform/software_renderer.h"
#include "platform/sprite_renderer.h"
#include "platform/widgets.h"
#include "puzzle/jigsaw_cut.h"
#include "puzzle/jigsaw_generator.h"
#include "puzzle/jigsaw_piece.h"
#include "puzzle/jigsaw_slots.h"
#include "puzzle/win_tolerance.h"
#include "puzzle/jigsaw_win.h"
#include "puzzle/quarter_turn.h"
#include "scenes/game_assets.h"
#include "scenes/scene_catalog.h"

namespace zenvi::testing {
namespace {

using platform::PixelRect;
using platform::Quat;
using platform::Rect;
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
    // The expected values are cell width, cell height and the grid's lower left corner. The
    // fractional row: 1040.3 − 40.4 = 999.9 becomes 999, and 999 / 3 = 333; the height 599.7
    // becomes 599. The corner comes from centring on the screen, not from lowerLeft: (1080 − 999)
    // / 2 = 40.5 becomes 40. A picture of 1200 on a screen of 1080 gives a negative margin, −60.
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
    // The index is row × columns + column, so row 1, column 2 of five is 7. Its corner is 40 + 2 ×
    // 200 = 440 and 660 + 200 = 860. Centres use whole pixels: half of 333 is cut to 166, so the
    // first third is centred at 40 + 166 = 206.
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
    // Cutting toward zero treats both signs alike: −1.239 becomes −1.23, where rounding down would
    // give −1.24. The depth of the given point is dropped, and 5.0 becomes 0.0 for piece 0. The
    // depth is the index in hundredths, so piece 14 lies at 0.14.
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
    // The screen's height is divided by twice the orthographic size and rounded to a whole number:
    // 1920 / 8.8 = 218.2 gives 218, and 100 / 6 = 16.7 gives 17. Exact halves go to the even
    // neighbour: 25 / 2 = 12.5 gives 12, but 35 / 2 = 17.5 gives 18.
    for (const Case c : {Case{1920, 5.0f, 192.0f}, Case{1920, 4.4f, 218.0f}, Case{100, 3.0f, 17.0f},
                         Case{100, 5.0f, 10.0f}, Case{25, 1.0f, 12.0f}, Case{35, 1.0f, 18.0f}})
        EXPECT_EQ(puzzle::piecePixelsPerUnit(c.screenHeight, c.orthographicSize), c.expected)
            << c.orthographicSize;
}

// ---- The waiting slots -----------------------------------------------------------------------------

// The boxes share area (touching edges do not).
bool overlap(const Rect& a, const Rect& b) {
    // Two boxes overlap when they do so along both axes. The comparisons are strict, so a box from
    // 0 to 10 and one from 10 to 20 do not overlap, and neighbours that share an edge pass the
    // tests.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The slots lie gap apart from each other and from the screen's edge, touch nothing kept clear, and come
// nearest the gathering point first.
void expectSlotsFit(const puzzle::WaitingRoom& room, const std::vector<PixelRect>& slots, const char* what) {
    // The gap is asked of the code under test, not fixed here, so these checks follow it if its
    // rule for the piece size changes.
    const int gap = puzzle::slotGap(room.side);
    float lastDistance = 0.0f;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const PixelRect& s = slots[i];
        EXPECT_EQ(s.width, room.side) << what;
        EXPECT_EQ(s.height, room.side) << what;
        EXPECT_TRUE(s.x >= gap && s.y >= gap && s.x + s.width <= room.screenWidth - gap &&
                    s.y + s.height <= room.screenHeight - gap)
            << what << ": slot " << i << " at " << s.x << ", " << s.y << " is within a gap of the edge";
        for (const Rect& clear : room.keepClear)
            EXPECT_FALSE(overlap(puzzle::toRect(s), clear)) << what << ": slot " << i << " covers something kept clear";
        for (std::size_t j = 0; j < i; ++j) {
            // One slot is grown by the gap on all four sides and tested against the other as it
            // is. As touching does not count as overlap, slots exactly one gap apart pass, and
            // closer ones fail.
            const Rect grown{static_cast<float>(s.x - gap), static_cast<float>(s.y - gap),
                             static_cast<float>(s.width + 2 * gap), static_cast<float>(s.height + 2 * gap)};
            EXPECT_FALSE(overlap(grown, puzzle::toRect(slots[j]))) << what << ": slots " << j << " and " << i;
        }
        const float distance = std::hypot(static_cast<float>(s.x) + s.width * 0.5f - room.gatherAt.x,
                                          static_cast<float>(s.y) + s.height * 0.5f - room.gatherAt.y);
        // Equal distances are allowed, since slots placed evenly round the gathering point often
        // tie. Only a step back toward it is an error.
        EXPECT_GE(distance, lastDistance) << what << ": slot " << i << " is nearer than the one before";
        lastDistance = distance;
    }
}

TEST(JigsawSlotsTest, SlotsOverlapNothingAndStayOnScreenOnEveryScreen) {
    struct Case {
        const char* what;
        puzzle::WaitingRoom room;
        std::size_t found;  // of 15 asked for
    };
    // A room is the screen's width and height, the side of a piece, the gathering point and the
    // boxes to keep clear. In the row with no room beside the picture, pieces of 30 face margins
    // of 25 at the sides and 20 above and below, so none fits. A full or empty screen must give an
    // empty list, not a failure.
    const std::vector<Case> cases = {
        {"the jigsaw's landscape screen: tray, studs, back button and hint",
         {1920, 1080, 180, {960, 540},
          {{510, 270, 900, 540}, {498, 258, 924, 564}, {476, 800, 44, 44}, {1400, 800, 44, 44},
           {476, 236, 44, 44}, {1400, 236, 44, 44}, {42, 902, 136, 136}, {308, 995, 1303, 50}}},
         15},
        {"a portrait screen round a 1000 x 600 picture", {1080, 1920, 200, {540, 960}, {{40, 660, 1000, 600}}}, 15},
        {"a small screen with small pieces", {200, 100, 20, {100, 50}, {{50, 35, 100, 30}}}, 15},
        {"a picture with no room beside it", {200, 100, 30, {100, 50}, {{25, 20, 150, 60}}}, 0},
        {"a panel over the whole screen", {1920, 1080, 180, {960, 540}, {{0, 0, 1920, 1080}}}, 0},
        {"no screen", {0, 0, 180, {0, 0}, {}}, 0},
    };
    for (const Case& c : cases) {
        const std::vector<PixelRect> slots = puzzle::waitingSlots(c.room, 15);
        EXPECT_EQ(slots.size(), c.found) << c.what;
        expectSlotsFit(c.room, slots, c.what);
    }
}

TEST(JigsawSlotsTest, AskingForFewerTakesTheNearestAndMoreFindsNoMoreThanThereIs) {
    const puzzle::WaitingRoom room{200, 100, 20, {100, 50}, {{50, 35, 100, 30}}};
    const std::vector<PixelRect> all = puzzle::waitingSlots(room, 1000);
    // Must be fatal: the comparison below walks all by the length of few, so all has to be at
    // least as long.
    ASSERT_GT(all.size(), 15u);
    expectSlotsFit(room, all, "every slot");
    const std::vector<PixelRect> few = puzzle::waitingSlots(room, 15);
    // The number asked for only cuts the list short. It must not change where the slots lie, so
    // the fifteen are the beginning of the full list.
    EXPECT_TRUE(std::equal(few.begin(), few.end(), all.begin())) << "the fifteen nearest of them all";
    EXPECT_TRUE(puzzle::waitingSlots(room, 0).empty());
}

TEST(JigsawSlotsTest, ShuffledOrderIsAPermutationWithEveryPlaceEquallyLikely) {
    // The fixed seed makes the draws repeat from run to run, so the limits on the counts below
    // cannot fail by chance now and then.
    platform::Random random(3);
    constexpr std::size_t kCount = 5;
    constexpr int kDraws = 5000;
    std::map<std::pair<std::size_t, std::size_t>, int> seen;  // (number, place) → how often
    for (int draw = 0; draw < kDraws; ++draw) {
        const std::vector<std::size_t> order = puzzle::shuffledOrder(kCount, random);
        ASSERT_EQ(order.size(), kCount);
        std::vector<std::size_t> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        for (std::size_t i = 0; i < kCount; ++i) ASSERT_EQ(sorted[i], i) << "every number once";
        for (std::size_t place = 0; place < kCount; ++place) ++seen[{order[place], place}];
    }
    // Each of the 25 pairs is expected 5000 / 5 = 1000 times, and a fifth either way is allowed:
    // between 800 and 1200. A pair that never came up has no entry here at all, which is why the
    // size of the map is checked as well.
    for (const auto& [numberAtPlace, times] : seen) {
        EXPECT_GT(times, kDraws / 5 * 8 / 10) << numberAtPlace.first << " at " << numberAtPlace.second;
        EXPECT_LT(times, kDraws / 5 * 12 / 10) << numberAtPlace.first << " at " << numberAtPlace.second;
    }
    EXPECT_EQ(seen.size(), kCount * kCount);
    EXPECT_TRUE(puzzle::shuffledOrder(0, random).empty());
    EXPECT_EQ(puzzle::shuffledOrder(1, random), (std::vector<std::size_t>{0}));
}

TEST(JigsawTapTest, APressStaysATapWhileThePointerKeepsWithinTheSlop) {
    struct Case {
        Vec2 by;  // design pixels from where the press went down
        bool tap;
    };
    // The slop is a circle with its edge included: 24 straight along an axis is still a tap.
    // Diagonally, (16, 17) is 23.3 away and stays a tap, but (17, 17) is 24.04 away and does not.
    for (const Case c : {Case{{0, 0}, true}, Case{{24, 0}, true}, Case{{0, -24}, true}, Case{{24.5f, 0}, false},
                         Case{{16, 17}, true}, Case{{17, 17}, false}, Case{{-300, 40}, false}})
        EXPECT_EQ(puzzle::staysATap({500, 300}, Vec2{500, 300} + c.by), c.tap) << c.by.x << ", " << c.by.y;
}

TEST(JigsawWinTest, HomeIsStrictlyNearerThanTheDistanceIn3D) {
    struct Case {
        Vec3 position;
        float distance;
        int home;
    };
    // (1.5, −2.0) is exactly 2.5 from home, so a limit of 2.5 refuses it and 2.6 takes it. Depth
    // counts like the other axes: 0.45 deep is within 0.5, and 0.5 deep is not.
    for (const Case c :
         {Case{{0.4f, 0, 0}, 0.5f, 1}, Case{{0.5f, 0, 0}, 0.5f, 0}, Case{{0, 0, 0.45f}, 0.5f, 1},
          Case{{0, 0, 0.5f}, 0.5f, 0}, Case{{1.5f, -2.0f, 0}, 2.5f, 0}, Case{{1.5f, -2.0f, 0}, 2.6f, 1},
          Case{{0.09f, 0, 0}, 0.1f, 1}, Case{{0.1f, 0, 0}, 0.1f, 0}}) {
        // The function takes a run of pieces and counts those at home. A single piece is passed as
        // a run of one, so the count can only be 0 or 1.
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
// A 200×100 screen at 10 pixels per world unit; the 100×30 picture splits into 20×10 cells at (50, 35),
// leaving room around it for every piece to wait in a slot of its own.
constexpr int kScreenWidth = 200;
constexpr int kScreenHeight = 100;
constexpr int kPictureWidth = 100;
constexpr int kPictureHeight = 30;
constexpr int kCellWidth = 20;
constexpr int kCellHeight = 10;
constexpr int kPieces = 15;
// Follows from the sizes above: (200 − 100) / 2 = 50 and (100 − 30) / 2 = 35. Changing the screen
// or the picture means changing this too, along with the homes expected in the cut test.
constexpr PixelRect kGrid{50, 35, 100, 30};
// Far enough that a press becomes a drag.
constexpr Vec2 kAway{40.0f, 0.0f};

// Every pixel of the picture different, so a piece's pixels say exactly where it was cut.
platform::Pixel pictureAt(int x, int y) {
    // The first two channels alone tell the pixels apart: x is at most 99 and y × 4 at most 116,
    // so neither wraps in a byte. The third may wrap, as 384 becomes 128 at (99, 29), without
    // making two pixels alike.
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
    // The raw pointer stays good after the moves, because moving a unique_ptr hands on ownership
    // and leaves the object where it is. The fixture may use it for as long as the engine lives.
    renderer = drawn.get();
    setup.renderer = std::move(drawn);
    return setup;
}

struct JigsawScene : ::testing::Test {
    // Has to be declared before engine. Members are initialised in the order of declaration, and
    // building the engine writes the renderer's address here; declared later, the null would
    // overwrite it. The driver comes after the engine it refers to for the same reason.
    platform::SoftwareRenderer* renderer = nullptr;
    platform::Engine engine{softwareDrawn(renderer)};
    platform::HeadlessDriver driver{engine, kFrame};
    PuzzleHard* puzzle = nullptr;
    SceneObject* original = nullptr;
    SceneObject* winScreen = nullptr;
    std::vector<SceneObject*> pictures;

    void SetUp() override {
        // The size is set before the scene is loaded, so that the scene is built and later cut on
        // the small screen that the expected pixels are worked out for.
        engine.screen().setSize(kScreenWidth, kScreenHeight);
        engine.sceneRegistry().add("JigsawTest", [this](platform::Scene& s) { build(s); });
        ASSERT_TRUE(engine.loadSceneNow("JigsawTest"));
    }
    void build(platform::Scene& s) {
        // The builder runs again on each restart(). Without the clearing, the list would keep
        // pointers into the scene that was replaced, and the new pictures would stand behind them.
        pictures.clear();
        original = &s.createObject("Original");
        auto& drawnPicture = original->addComponent<platform::SpriteRenderer>();
        // At 10 pixels per unit the 100 × 30 texture is 10 × 3 world units, which the screen shows
        // at 10 pixels per unit again. One texel thus covers one screen pixel, and the cut pieces
        // can be compared pixel by pixel.
        drawnPicture.sprite = platform::Sprite::of(picture(), 10.0f);
        winScreen = &s.createObject("Win");
        winScreen->setActive(false);
        SceneObject& generator = s.createObject("Generator");
        puzzle = &generator.addComponent<PuzzleHard>();
        puzzle->original = &drawnPicture;
        puzzle->WInn = winScreen;
        // These four stay upright unless a test turns one. They take part in the win, which one
        // turned picture is enough to prevent.
        for (int i = 0; i < 4; ++i) {
            pictures.push_back(&s.createObject("Picture" + std::to_string(i)));
            puzzle->pictures.emplace_back(pictures.back());
        }
    }
    void restart() { ASSERT_TRUE(engine.loadSceneNow("JigsawTest")); }

    void cut() {
        // The generator waits a second after loading before it cuts, so 1.1 seconds carry it over
        // that point. A failed ASSERT below leaves only this helper, not the calling test.
        driver.runFor(1.1f);
        ASSERT_EQ(puzzle->_puzzle.size(), static_cast<std::size_t>(kPieces));
    }
    // Valid only between the cut and the end of the glide home. Outside that time _puzzle is empty
    // and there is no piece k.
    SceneObject& piece(int k) const { return puzzle->_puzzle[k]->sceneObject(); }
    const platform::Texture& textureOf(int k) const { return *puzzle->_puzzle[k]->sprite.texture; }
    Vec2 screenPoint(Vec3 world) {
        const Vec3 s = engine.camera().worldToScreen(world);
        return {s.x, s.y};
    }
    Vec2 screenPointOf(int k) { return screenPoint(piece(k).transform().position()); }
    // Every piece home; all upright but the one given, which is that many quarter turns on.
    void layWhole(int turned = 0, int turns = 0) {
        for (int k = 0; k < kPieces; ++k) {
            // The homes come from the generator itself, so the pieces lie exactly where it looks
            // for them. Nothing is checked here: the win is noticed only at the next release or
            // tap.
            piece(k).transform().setLocalPosition(puzzle->_puzzlePos[k]);
            piece(k).transform().setLocalRotation(
                puzzle::quarterTurnedTimes(Quat::identity(), k == turned ? turns : 0));
        }
    }
    int quarterTurnsOf(int k) const {
        // Turns a copy onward until it is upright and takes the number from four. A piece one
        // quarter on needs three more, so the answer is 4 − 3 = 1. An upright piece needs none,
        // and the remainder brings 4 back to 0.
        Quat upright = piece(k).transform().localRotation();
        int turns = 0;
        for (; turns < 4 && !puzzle::isUpright(upright); ++turns) upright = puzzle::quarterTurned(upright);
        return (4 - turns) % 4;
    }
    void press(Vec2 at) {
        // The driver's input is followed by one frame, so that the scene handles it before the
        // test looks. Press, move and release thus fall in separate frames.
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
    void tap(Vec2 at) {
        press(at);
        release(at);
    }
    // A drag by way of a point far off, so that it never counts as a tap.
    void drag(Vec2 from, Vec2 to) {
        press(from);
        // Passing through a far point settles that this is a drag, even when from and to are the
        // same place. A press and release on the spot would be a tap and would turn the piece.
        move(from + kAway);
        move(to);
        release(to);
    }
};

TEST_F(JigsawScene, CutMakesFifteenPiecesOfTheDrawnPictureEachTurnedOnce) {
    driver.runFor(0.9f);
    // At 0.9 seconds there is nothing yet. cut() then runs another 1.1, which takes the total past
    // the second.
    EXPECT_TRUE(puzzle->_puzzle.empty()) << "the cut waits a second";
    cut();
    SceneObject& generator = puzzle->sceneObject();
    ASSERT_EQ(generator.children().size(), static_cast<std::size_t>(kPieces));
    for (int k = 0; k < kPieces; ++k) {
        SceneObject& p = piece(k);
        EXPECT_EQ(p.name(), puzzle::pieceName(k));
        EXPECT_EQ(p.parent(), &generator);
        EXPECT_EQ(p.tag(), "GameController");
        // The cut leaves each piece one quarter turn on. Later tests count from this, which is why
        // an untouched piece reads as 1 and not 0.
        EXPECT_EQ(p.transform().localRotation(), puzzle::quarterTurned(Quat::identity())) << k;
        EXPECT_NE(p.getComponent<puzzle::HardTouchrot>(), nullptr);
        const auto* collider = p.getComponent<platform::BoxCollider2D>();
        ASSERT_NE(collider, nullptr);
        // A cell of 20 × 10 pixels at 10 per unit. The box is given in the piece's own axes, so it
        // turns along with the piece.
        EXPECT_EQ(collider->size, (Vec2{2.0f, 1.0f}));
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
    // Piece 0 has its centre at pixel (50 + 10, 35 + 5) = (60, 40). From the middle of the screen,
    // (100, 50), that is (−40, −10) pixels or (−4, −1) units. Piece 14 is in column 4, row 2, at
    // pixel (140, 60), hence (4, 1) and a depth of 0.14.
    for (const Home h :
         {Home{0, {-4.0f, -1.0f, 0.0f}}, Home{4, {4.0f, -1.0f, 0.04f}}, Home{14, {4.0f, 1.0f, 0.14f}}})
        EXPECT_EQ(puzzle->_puzzlePos[h.piece], h.home) << "piece " << h.piece;
    EXPECT_EQ(puzzle->puzzleCounter, kPieces);
    EXPECT_FALSE(original->activeSelf());
}

// Where a piece shows on the screen, however it is turned.
Rect shownRect(const SceneObject& piece, const platform::Camera& camera) {
    // A piece that shows nowhere gives an empty box at the origin. The test for lying wholly on
    // the screen then fails, as it asks for an x and y above zero.
    return platform::screenRectOf(piece, camera).value_or(Rect{});
}

TEST_F(JigsawScene, WaitingPiecesLieApartOnScreenOffThePictureAndGiveNoWinBeforeAnyMove) {
    for (const std::uint64_t seed : {1u, 7u, 99u}) {
        // The seed has to be set before the cut, since that is when the pieces are dealt to their
        // slots.
        engine.random().seed(seed);
        restart();
        cut();
        EXPECT_EQ(puzzle->CheckPuzzle(puzzle->targetDistance), 0) << "seed " << seed;
        std::vector<Vec3> places;
        for (int k = 0; k < kPieces; ++k) {
            const Rect at = shownRect(piece(k), engine.camera());
            EXPECT_TRUE(at.x > 0 && at.y > 0 && at.x + at.width < kScreenWidth && at.y + at.height < kScreenHeight)
                << "piece " << k << " lies wholly on the screen, seed " << seed;
            EXPECT_FALSE(overlap(at, puzzle::toRect(kGrid))) << "piece " << k << " waits off the picture, seed " << seed;
            for (int j = 0; j < k; ++j)
                EXPECT_FALSE(overlap(at, shownRect(piece(j), engine.camera())))
                    << "pieces " << j << " and " << k << ", seed " << seed;
            // Only the place across the screen is shuffled. A waiting piece already has the depth
            // of its home, so the order of front and back is the same before and after it is laid.
            EXPECT_EQ(piece(k).transform().position().z, puzzle->_puzzlePos[k].z);
            places.push_back(piece(k).transform().position());
        }
        // Seed 1 is the one the others are compared with, so it skips the comparison with itself.
        // The other seeds deal again with seed 1 and need at least one piece in a different slot.
        if (seed == 1u) continue;
        engine.random().seed(1u);
        restart();
        cut();
        int samePlace = 0;
        for (int k = 0; k < kPieces; ++k) samePlace += piece(k).transform().position() == places[k] ? 1 : 0;
        EXPECT_LT(samePlace, kPieces) << "another seed puts the pieces in other slots, seed " << seed;
    }
    tap(screenPointOf(0));
    EXPECT_FALSE(PuzzleHard::isWinner);
    EXPECT_FALSE(winScreen->activeSelf());
}

TEST_F(JigsawScene, ControlsAndTextsNamedToKeepClearGetNoPieceAndHiddenOnesTakeNoRoom) {
    // A bar along the bottom and another along the top, in screen pixels, as a canvas's widgets lie.
    platform::Scene& scene = engine.scene();
    SceneObject& canvas = scene.createObject("Canvas");
    canvas.addComponent<platform::Canvas>();
    canvas.addComponent<platform::PointerRayCaster>();
    const auto bar = [&](const char* name, float y) -> SceneObject& {
        SceneObject& object = scene.createObject(name, &canvas);
        // A bar's position is its middle: y 15 with a height of 30 covers 0 to 30, and y 85 covers
        // 70 to 100. Together they take up nearly all the room below and above the picture.
        object.transform().setPosition({100.0f, y, 0.0f});
        object.addComponent<platform::Image>().size = {200.0f, 30.0f};
        return object;
    };
    SceneObject& bottom = bar("Bottom", 15.0f);
    SceneObject& top = bar("Top", 85.0f);
    top.setActive(false);
    // Set after the scene is loaded but before the cut, which is when the list is read. Both bars
    // are named, so it is the inactive state alone that frees the top one.
    puzzle->keepClear = {&bottom, &top};
    cut();
    int overTop = 0;
    for (int k = 0; k < kPieces; ++k) {
        const Rect at = shownRect(piece(k), engine.camera());
        EXPECT_FALSE(overlap(at, Rect{0, 0, 200, 30})) << "piece " << k << " keeps off the bottom bar";
        overTop += overlap(at, Rect{0, 70, 200, 30}) ? 1 : 0;
    }
    // Checked as a count because the slots are dealt at random: no particular piece has to lie
    // there, but some must.
    EXPECT_GT(overTop, 0) << "the hidden bar leaves its place to the pieces";
}

TEST_F(JigsawScene, TapTurnsAPieceWhereItLiesButAPressThatBecomesADragNeverDoes) {
    struct Case {
        const char* what;
        std::vector<Vec2> moves;  // pixels from the press; the release comes at the last
        int turns;
        Vec2 movedBy;  // pixels, of the piece
    };
    // The last row leaves the slop with 30 pixels and then returns to (2, 1), well inside it. It
    // must stay a drag: the piece keeps its turn and ends 0.2 and 0.1 units away. In the sliding
    // tap the pointer moves as well, but the piece ends where it lay.
    const std::vector<Case> cases = {
        {"a tap", {}, 1, {0, 0}},
        {"a tap that slides a little", {{10, 5}, {15, -8}}, 1, {0, 0}},
        {"a drag", {{40, 0}}, 0, {40, 0}},
        {"a drag that comes back", {{0, 30}, {2, 1}}, 0, {2, 1}},
    };
    for (const Case& c : cases) {
        restart();
        cut();
        const Vec2 at = screenPointOf(3);
        const Vec3 lay = piece(3).transform().position();
        press(at);
        EXPECT_EQ(puzzle->current.get(), &piece(3)) << c.what << ": lifted at the press";
        EXPECT_EQ(quarterTurnsOf(3), 1) << c.what << ": not turned by the press";
        Vec2 last = at;
        // The offsets count from the press, not from the previous move. last keeps the latest
        // point for the release; with no moves at all it is still the press itself.
        for (const Vec2 by : c.moves) move(last = at + by);
        release(last);
        EXPECT_FALSE(puzzle->current) << c.what;
        EXPECT_EQ(quarterTurnsOf(3), 1 + c.turns) << c.what;
        const Vec3 now = piece(3).transform().position();
        EXPECT_NEAR(now.x, lay.x + c.movedBy.x / 10.0f, 1e-4f) << c.what;
        EXPECT_NEAR(now.y, lay.y + c.movedBy.y / 10.0f, 1e-4f) << c.what;
    }
}

TEST_F(JigsawScene, ReleaseWinsOnlyWithEveryPieceHomeAndEverythingUpright) {
    struct Case {
        const char* what;
        Vec2 dropBy;  // pixels from home, at 10 pixels per unit
        int turnedPiece;
        int turnedPicture;
        bool wins;
    };
    // At 10 pixels per unit, 4 pixels are 0.4 and within the 0.5 allowed, while 5 pixels are
    // exactly 0.5 and refused. Diagonally, (4, 4) is 0.57 and too far, and (3, 3) is 0.42 and near
    // enough.
    const std::vector<Case> cases = {
        {"dropped home", {0, 0}, -1, -1, true},
        {"0.4 from home", {4, 0}, -1, -1, true},
        {"0.5 from home", {5, 0}, -1, -1, false},
        // Each way 0.4 only, but 0.57 in all: the distance is the straight one.
        {"0.57 from home diagonally", {4, 4}, -1, -1, false},
        {"0.42 from home diagonally", {3, 3}, -1, -1, true},
        {"another piece home but turned", {0, 0}, 9, -1, false},
        {"a picture turned", {0, 0}, -1, 2, false},
    };
    for (const Case& c : cases) {
        restart();
        cut();
        layWhole();
        // Comes after layWhole(), which stands all the pieces upright and would undo this turn.
        if (c.turnedPiece >= 0) piece(c.turnedPiece).transform().setLocalRotation(platform::quarterTurn());
        if (c.turnedPicture >= 0)
            pictures[c.turnedPicture]->transform().setLocalRotation(platform::quarterTurn());
        const Vec2 home = screenPointOf(0);
        // The release at the end of the drag makes the generator check for a win. Laying the
        // pieces through their transforms would not do so by itself.
        drag(home, home + c.dropBy);
        EXPECT_TRUE(puzzle::isUpright(piece(0).transform().rotation())) << c.what << ": a drag turns nothing";
        EXPECT_EQ(PuzzleHard::isWinner, c.wins) << c.what;
        EXPECT_EQ(winScreen->activeSelf(), c.wins) << c.what;
    }
}

// An own picture's piece that looks the same turned counts as upright in that turn; the game's own never do.
TEST_F(JigsawScene, APieceTurnedTheWayItLooksTheSameWinsOnlyWithAnOwnPicturesTolerance) {
    auto toleranceFor = [](std::array<bool, 4> turnsOfPiece9) {
        puzzle::WinTolerance tolerance;
        // The four flags stand for 0, 1, 2 and 3 quarter turns. The other pieces accept only the
        // upright one.
        tolerance.uprightTurns.assign(kPieces, {true, false, false, false});
        tolerance.uprightTurns[9] = turnsOfPiece9;
        // Each piece gets a class number of its own, so the cases differ in nothing but the turns
        // allowed for piece 9.
        for (int k = 0; k < kPieces; ++k) tolerance.lookalikeClass.push_back(k);
        return std::make_shared<const puzzle::WinTolerance>(tolerance);
    };
    const struct {
        const char* what;
        std::shared_ptr<const puzzle::WinTolerance> tolerance;
        bool wins;
    } cases[] = {
        {"the game's own picture", nullptr, false},
        {"looks the same a quarter round", toleranceFor({true, true, false, false}), true},
        {"looks the same half round only", toleranceFor({true, false, true, false}), false},
    };
    for (const auto& c : cases) {
        restart();
        cut();
        puzzle->winTolerance = c.tolerance;
        // Piece 9 stands one quarter on, so flag 1 decides. {true, true, false, false} accepts it.
        // {true, false, true, false} accepts only a half turn, so the win fails, just as it does
        // with no tolerance set.
        layWhole(9, 1);
        const Vec2 home = screenPointOf(0);
        drag(home, home);
        EXPECT_EQ(PuzzleHard::isWinner, c.wins) << c.what;
    }
}

TEST_F(JigsawScene, TheTapThatStandsTheLastPieceUprightWins) {
    cut();
    // Three quarters on, so the tap adds the fourth and brings piece 6 round to upright. The win
    // has to be checked after the turn, or this last tap would go unnoticed.
    layWhole(6, 3);
    tap(screenPointOf(6));
    EXPECT_TRUE(puzzle::isUpright(piece(6).transform().rotation()));
    EXPECT_TRUE(PuzzleHard::isWinner);
    EXPECT_TRUE(winScreen->activeSelf());
}

TEST_F(JigsawScene, AControlInFrontTakesThePressFromThePieceBehindIt) {
    cut();
    const Vec2 at = screenPointOf(2);
    const Vec3 lay = piece(2).transform().position();
    // Made after the cut, because only then is it known where piece 2 waits. The control is placed
    // right over the piece's middle.
    SceneObject& canvas = engine.scene().createObject("Canvas");
    canvas.addComponent<platform::Canvas>();
    canvas.addComponent<platform::PointerRayCaster>();
    SceneObject& button = engine.scene().createObject("Button", &canvas);
    button.transform().setPosition({at.x, at.y, 0.0f});
    auto& face = button.addComponent<platform::Image>();
    face.size = {8.0f, 8.0f};

    press(at);
    EXPECT_FALSE(puzzle->current) << "nothing lifted under the control";
    move(at + kAway);
    release(at + kAway);
    tap(at);
    // Still the one turn from the cut: neither the drag nor the tap reached the piece.
    EXPECT_EQ(quarterTurnsOf(2), 1) << "nor turned";
    EXPECT_EQ(piece(2).transform().position(), lay);

    // The image stays where it is and is still drawn. Only its claim on the pointer goes, so the
    // same point now reaches the piece. The second turn happens about the piece's middle, so the
    // drag that follows can start there too.
    face.raycastTarget = false;  // a picture that lets presses through
    tap(at);
    EXPECT_EQ(quarterTurnsOf(2), 2) << "with nothing in front, the tap turns it";
    drag(at, at + kAway);
    EXPECT_NEAR(piece(2).transform().position().x, lay.x + kAway.x / 10.0f, 1e-4f) << "and a drag carries it";
}

TEST_F(JigsawScene, CarriedPieceDrawsAboveAllKeepsItsGrabOffsetAndGoesBackDown) {
    cut();
    SceneObject& carried = piece(0);  // the front-most piece, wherever the others lie
    carried.transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    // A value of its own, so that the check after the release can tell a restored order from one
    // merely reset to a default.
    puzzle->_puzzle[0]->sortingOrder = 2;
    // World (0, 0) is pixel (100, 50), so the piece is gripped 2 pixels right of its middle and 1
    // above.
    press({102, 51});
    EXPECT_EQ(puzzle->current.get(), &carried);
    // One more than the number of pieces, 15 + 1 = 16, which puts the carried piece above the
    // others.
    EXPECT_EQ(puzzle->_puzzle[0]->sortingOrder, kPieces + 1);
    const auto& drawn = renderer->lastDrawList();
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(std::get<platform::DrawQuad>(drawn.back().shape).texture, puzzle->_puzzle[0]->sprite.texture)
        << "drawn last, above every piece";
    move({132, 41});
    const Vec3 at = carried.transform().position();
    // The grip of (2, 1) is kept: (132, 41) less the grip is (130, 40), which is 30 right of and
    // 10 below the screen's middle, so (3, −1) units. Without the offset, the piece would jump to
    // put its middle under the pointer.
    EXPECT_FLOAT_EQ(at.x, 3.0f);
    EXPECT_FLOAT_EQ(at.y, -1.0f);
    EXPECT_EQ(at.z, 0.0f);
    release({132, 41});
    EXPECT_FALSE(puzzle->current);
    EXPECT_EQ(puzzle->_puzzle[0]->sortingOrder, 2);
    EXPECT_EQ(carried.transform().localRotation(), puzzle::quarterTurned(Quat::identity())) << "carried, not turned";
    move({20, 20});
    EXPECT_EQ(carried.transform().position(), at) << "a released piece stays";
}

TEST_F(JigsawScene, PressOnNothingOrOnAnotherTagLiftsNothing) {
    cut();
    piece(0).transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    SceneObject& cover = engine.scene().createObject("Cover");
    // A smaller z is nearer the viewer, so the cover lies in front of piece 0. It has a collider
    // but not the pieces' tag, and it must stop the press rather than let it fall through to the
    // piece behind.
    cover.transform().setPosition({0.0f, 0.0f, -1.0f});
    cover.addComponent<platform::BoxCollider2D>();
    for (int k = 1; k < kPieces; ++k)
        piece(k).transform().setLocalPosition({20.0f, 20.0f, 0.5f});  // off screen
    // The first point hits the cover, the second a bare corner of the screen. The other pieces
    // were moved away above, so a random slot cannot put one under either point.
    for (const Vec2 at : {Vec2{100, 50}, Vec2{1, 99}}) {
        press(at);
        EXPECT_FALSE(puzzle->current) << at.x;
        release(at);
    }
    EXPECT_EQ(piece(0).transform().position(), (Vec3{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(quarterTurnsOf(0), 1);
}

TEST_F(JigsawScene, WonPiecesGlideHomeIgnoringInputThenGiveWayToThePicture) {
    cut();
    // Weak pointers, so that the test does not itself keep the textures alive. They expire only
    // when the last real owner lets go.
    std::vector<std::weak_ptr<const platform::Texture>> textures;
    for (int k = 0; k < kPieces; ++k) textures.push_back(puzzle->_puzzle[k]->sprite.texture);
    layWhole();
    const Vec2 home = screenPointOf(0);
    // A copy, not a reference, as it has to stay readable while the generator changes its own
    // lists.
    const Vec3 homeWorld = puzzle->_puzzlePos[0];
    // Dropped 0.4 from home: near enough to win, yet with some way left for the glide to be
    // measured.
    drag(home, home + Vec2{4, 0});
    ASSERT_TRUE(PuzzleHard::isWinner);
    driver.step();
    const float first = platform::distance(piece(0).transform().position(), homeWorld);
    driver.step();
    const float second = platform::distance(piece(0).transform().position(), homeWorld);
    // A frame of 0.02 takes 5 × 0.02 = 0.1 of the distance left, so nine tenths remain after each
    // step. The distance is measured twice in a row because only the ratio matters, not when the
    // glide began.
    EXPECT_NEAR(second, first * 0.9f, 1e-5f) << "smooth 5 at 50 frames a second takes a tenth of the way";

    const Quat before = piece(5).transform().localRotation();
    press(screenPointOf(5));
    EXPECT_FALSE(puzzle->current) << "presses lift nothing once won";
    release(screenPointOf(5));
    EXPECT_EQ(piece(5).transform().localRotation(), before) << "taps turn nothing once won";

    driver.runFor(0.5f);
    // The flag marks the glide and drops when the glide ends, while the win screen stays up.
    // Reading the flag later cannot tell whether the game was won.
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
    // If the old piece were still drawn when the picture is read, its pixels would end up in the
    // new pieces. Lying in the middle, it covers cells whose centre pixels are compared below.
    piece(0).transform().setLocalPosition({0.0f, 0.0f, 0.0f});  // over the middle of the picture
    puzzle->NewGame();
    // Two frames are enough here: a new game does not wait the second that passes before the first
    // cut.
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

TEST_F(JigsawScene, ReplayAfterTheWinHidesTheWinScreenAndSetsNewPiecesOut) {
    cut();
    layWhole();
    drag(screenPointOf(0), screenPointOf(0));
    ASSERT_TRUE(winScreen->activeSelf());
    driver.runFor(1.0f);  // glided home, the whole picture shown
    puzzle->NewGame();
    // Checked with no frame in between, so NewGame() has to hide it itself and cannot leave it to
    // a later frame.
    EXPECT_FALSE(winScreen->activeSelf()) << "hidden at once, before the cut reads the screen";
    driver.step(2);
    ASSERT_EQ(puzzle->_puzzle.size(), static_cast<std::size_t>(kPieces));
    EXPECT_EQ(puzzle->CheckPuzzle(puzzle->targetDistance), 0) << "the new pieces wait away from home";
    EXPECT_FALSE(winScreen->activeSelf());
}

// ---- The real scene ---------------------------------------------------------------------------------

// The jigsaw as the player gets it: every piece waits in the open, clear of the others, of the picture's
// tray and studs, of the way back and the hint, and of the screen's edge.
TEST(JigsawSceneLayoutTest, PiecesWaitClearOfEachOtherThePictureTheControlsAndTheEdge) {
    for (const std::uint64_t seed : {1u, 7u, 2024u}) {
        // Declared before the engine, so it is destroyed after it, and the scenes registered with
        // these assets never outlive them.
        scenes::GameAssets assets;
        platform::EngineSetup setup;
        setup.seed = seed;
        platform::Engine engine(std::move(setup));
        platform::HeadlessDriver driver{engine};
        scenes::registerScenes(engine.sceneRegistry(), assets);
        ASSERT_TRUE(driver.load("Jigsaw"));
        // Past the one second that the generator waits before it cuts.
        driver.runFor(1.5f);
        const platform::Camera& camera = engine.camera();
        std::vector<std::pair<std::string, Rect>> clear;
        for (const char* path : {"Tray", "Corner1", "Corner2", "Corner3", "Corner4", "Canvas/Back", "Canvas/Hint"}) {
            const SceneObject* const object = driver.object(path);
            ASSERT_NE(object, nullptr) << path;
            // value() throws when an object has no box on the screen, so a control that is missing
            // from view fails the test instead of passing as empty.
            clear.emplace_back(path, platform::screenRectOf(*object, camera).value());
        }
        // Read from the engine rather than written down, since this scene runs on the engine's own
        // default screen and not on the small one of the tests above.
        const float width = static_cast<float>(engine.screen().width());
        const float height = static_cast<float>(engine.screen().height());
        std::vector<Rect> pieces;
        for (int k = 0; k < kPieces; ++k) {
            const SceneObject* const p = driver.object("PuzzleHard/" + puzzle::pieceName(k));
            ASSERT_NE(p, nullptr) << k;
            const Rect at = platform::screenRectOf(*p, camera).value();
            EXPECT_TRUE(at.x > 0 && at.y > 0 && at.x + at.width < width && at.y + at.height < height)
                << "piece " << k << ", seed " << seed;
            for (const auto& [path, rect] : clear)
                EXPECT_FALSE(overlap(at, rect)) << "piece " << k << " over " << path << ", seed " << seed;
            // Compares with the pieces gathered so far, and the new one is added only afterwards.
            // Each pair is thus tested once, and no piece against itself.
            for (std::size_t j = 0; j < pieces.size(); ++j)
                EXPECT_FALSE(overlap(at, pieces[j])) << "pieces " << j << " and " << k << ", seed " << seed;
            pieces.push_back(at);
        }
    }
}

}  // namespace
}  // namespace zenvi::testing

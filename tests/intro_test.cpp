// Intro screens of the progression scenes: the phase clock, the hand-over to the puzzle controller, and the
// swap modes' shuffle and deaf puzzle canvas.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/widgets.h"
#include "puzzle/intro_clock.h"
#include "platform/canvas.h"
#include "puzzle/game_control.h"
#include "puzzle/quarter_turn.h"
#include "puzzle/showcase_controller.h"
#include "puzzle/showcase_intro.h"
#include "puzzle/shuffle_step.h"
#include "puzzle/start_game.h"
#include "puzzle/swap_intro.h"

namespace zenvi::testing {
namespace {

using platform::Engine;
using platform::Scene;
using platform::SceneObject;
using puzzle::advanceIntro;
using puzzle::IntroClock;

// ---- The phase clock -------------------------------------------------------------------------------

TEST(IntroClockTest, PhasesAndHandOverForEachFrame) {
    struct Case {
        const char* what;
        IntroClock before;
        float dt;
        IntroClock after;
        bool puzzlePhase;
        bool handOver;
    };
    // All the times are multiples of 1/8, which a float holds exactly, so the sums can be compared
    // with plain equality. The second clock gains the whole frame once the first has reached 2.0:
    // 1.875 + 0.125 = 2.0 puts 0.125 on it, and 1.5 + 0.75 = 2.25 puts 0.75 on it, not 0.25. The
    // head-start row shows that the hand-over looks at the second clock alone: it is reported at
    // 1.0 while the puzzle phase is still false.
    const std::vector<Case> cases = {
        {"help", {1.75f, 0.0f}, 0.125f, {1.875f, 0.0f}, false, false},
        {"second phase begins at exactly 2.0", {1.875f, 0.0f}, 0.125f, {2.0f, 0.125f}, true, false},
        {"first frame over 2.0 counts whole", {1.5f, 0.0f}, 0.75f, {2.25f, 0.75f}, true, false},
        {"hand-over at exactly 1.0 more", {2.875f, 0.875f}, 0.125f, {3.0f, 1.0f}, true, true},
        {"long first frame passes both phases", {0.0f, 0.0f}, 3.0f, {3.0f, 3.0f}, true, true},
        {"head start on the second clock", {0.0f, 1.0f}, 0.125f, {0.125f, 1.0f}, false, true},
        {"a paused frame barely moves", {0.5f, 0.0f}, 0.0f, {0.5f, 0.0f}, false, false},
    };
    for (const Case& c : cases) {
        const puzzle::IntroStep step = advanceIntro(c.before, c.dt);
        EXPECT_EQ(step.clock.sinceStart, c.after.sinceStart) << c.what;
        EXPECT_EQ(step.clock.sincePuzzle, c.after.sincePuzzle) << c.what;
        EXPECT_EQ(step.puzzlePhase, c.puzzlePhase) << c.what;
        EXPECT_EQ(step.handOver, c.handOver) << c.what;
    }
}

TEST(IntroClockTest, SixtyFramesASecondHandOverWithinAFrameOfThreeSeconds) {
    // 1/60 has no exact binary form, so the running sum may cross an edge one frame early or late.
    // That is why the frame counts below are checked to within one.
    constexpr float kFrame = 1.0f / 60.0f;
    IntroClock clock;
    int frames = 0;
    int firstPuzzleFrame = 0;
    // The cap of 1000 frames ends the loop if the hand-over never comes, so a broken clock fails
    // the checks below instead of hanging the run.
    for (bool handOver = false; !handOver && frames < 1000;) {
        const puzzle::IntroStep step = advanceIntro(clock, kFrame);
        clock = step.clock;
        handOver = step.handOver;
        ++frames;
        // frames is raised before this test, so a recorded frame is at least 1 and 0 can mean that
        // the puzzle phase has not been seen yet.
        if (step.puzzlePhase && firstPuzzleFrame == 0) firstPuzzleFrame = frames;
    }
    // Two seconds are 120 frames. The frame that crosses the edge already counts for the second
    // clock, so that clock needs only 59 more to gather its 60 frames: 120 + 59 = 179, within one
    // of 180.
    EXPECT_NEAR(firstPuzzleFrame, 120, 1);
    EXPECT_NEAR(frames, 180, 1);
}

// ---- The intro components in a scene --------------------------------------------------------------

// Stands in for the controller of one intro: named like the real class, it notes when it starts and runs.
template <class Named>
class StandInController final : public platform::ComponentOf<StandInController<Named>> {
  public:
    static constexpr std::string_view kClassName = Named::kControllerClass;
    using platform::ComponentOf<StandInController<Named>>::ComponentOf;

    int starts = 0;
    int frames = 0;

  protected:
    void onStart() override { ++starts; }
    void onFrame() override { ++frames; }
};

// A controller of another class on the same object, which the intro must leave alone.
struct OtherControllerName {
    // The name must differ from the controller class of each intro in the typed list. Otherwise
    // the intro could take this component for its own controller, and the check that it stays
    // enabled would mean nothing.
    static constexpr std::string_view kControllerClass = "GCEasy";
};
using OtherController = StandInController<OtherControllerName>;

constexpr float kFrame = 0.125f;       // exact in binary, so the phase edges fall on known frames
constexpr int kFirstPuzzleFrame = 16;  // 16 × 0.125 = 2.0
// Frame 16 already puts 0.125 on the puzzle clock, so frame 23 = 16 + 7 brings it to 8 × 0.125 =
// 1.0. If kFrame changes, both frame numbers have to be worked out again.
constexpr int kHandOverFrame = 23;     // the puzzle clock reaches 1.0 on its eighth frame

template <class Intro>
struct IntroTest : ::testing::Test {
    using Controller = StandInController<Intro>;

    // The engine's scene owns the objects, and the pointers below only look into it. They are null
    // until load() has run the scene builder. After the hand-over the intro's object has left the
    // scene, so tests ask introGone(), which searches by name, and do not read through intro.
    Engine engine;
    SceneObject* help = nullptr;
    SceneObject* puzzleScreen = nullptr;
    Controller* controller = nullptr;
    OtherController* other = nullptr;
    platform::Button* button = nullptr;
    Intro* intro = nullptr;

    // The controller is created before the intro, so only the start order keeps its clock back.
    void load(bool wired = true) {
        // The builder runs inside loadSceneNow and fills the fixture's pointers through this. With
        // wired false the objects still exist, but the intro is given none of them, which is the
        // case of a scene whose references were left empty.
        engine.sceneRegistry().add("1-1x2", [this, wired](Scene& s) {
            help = &s.createObject("ScreenHelp");
            puzzleScreen = &s.createObject("ScreenPuzzle");
            SceneObject& holder = s.createObject("GameControl");
            other = &holder.addComponent<OtherController>();
            controller = &holder.addComponent<Controller>();
            button = &s.createObject("Pause").addComponent<platform::Button>();
            // Starts switched off so that a test can see the intro switch it on at the hand-over.
            button->interactable = false;
            intro = &s.createObject("Intro").addComponent<Intro>();
            if (!wired) return;
            intro->ScreenHelp = help;
            intro->ScreenPuzzle = puzzleScreen;
            intro->GameControl = &holder;
            intro->button = button;
        });
        // A failed ASSERT leaves only load(), not the test that called it, as the macro simply
        // returns from the function it stands in.
        ASSERT_TRUE(engine.loadSceneNow("1-1x2"));
    }
    // The search includes inactive objects, so an intro that was merely switched off would still
    // be found. Only one that has left the scene counts as gone.
    bool introGone() { return engine.scene().findIncludingInactive("Intro") == nullptr; }
    // The frame is an absolute count, not a number of steps to add. Calling it with a frame
    // already reached does nothing, so checkpoints have to be visited in rising order.
    void stepTo(int frame) {
        while (engine.clock().frameCount() < static_cast<std::uint64_t>(frame)) engine.step(kFrame);
    }
};

using Intros = ::testing::Types<puzzle::StartGame, puzzle::StartGameSR, puzzle::StartGameLR, puzzle::StartGameHard,
                                puzzle::SRHStartGame, puzzle::LRHStartGame>;
// Each TYPED_TEST below runs once for each of the six intro classes, with a fixture and an engine
// of its own. A new intro class that keeps this schedule needs only an entry in the list.
TYPED_TEST_SUITE(IntroTest, Intros);

TYPED_TEST(IntroTest, HelpThenPuzzleThenHandOverOnSchedule) {
    this->load();
    enum class Phase { Help, Puzzle, HandedOver };
    struct Checkpoint {
        int frame;
        Phase phase;
    };
    // The checkpoints sit on both sides of each edge: 15 and 16 for the change of screens, 22 and
    // 23 for the hand-over. A phase that moved by a single frame would fail one of the pair.
    const std::vector<Checkpoint> checkpoints = {
        {1, Phase::Help},
        {kFirstPuzzleFrame - 1, Phase::Help},
        {kFirstPuzzleFrame, Phase::Puzzle},
        {kHandOverFrame - 1, Phase::Puzzle},
        {kHandOverFrame, Phase::HandedOver},
    };
    for (const Checkpoint& c : checkpoints) {
        this->stepTo(c.frame);
        const bool helpShown = c.phase == Phase::Help;
        const bool handedOver = c.phase == Phase::HandedOver;
        EXPECT_EQ(this->help->activeSelf(), helpShown) << "frame " << c.frame;
        EXPECT_EQ(this->puzzleScreen->activeSelf(), !helpShown) << "frame " << c.frame;
        EXPECT_EQ(this->controller->enabled(), handedOver) << "frame " << c.frame;
        // Still 0 at the hand-over frame itself, although the controller is enabled by then: its
        // start comes with the next frame. On the earlier frames it shows that the intro switched
        // the controller off before it could start.
        EXPECT_EQ(this->controller->starts, 0) << "frame " << c.frame;
        EXPECT_EQ(this->controller->frames, 0) << "frame " << c.frame;
        EXPECT_EQ(this->button->interactable, handedOver) << "frame " << c.frame;
        EXPECT_EQ(this->introGone(), handedOver) << "frame " << c.frame;
    }
    EXPECT_TRUE(this->other->enabled());
    EXPECT_EQ(this->other->starts, 1);
}

TYPED_TEST(IntroTest, ControllerStartsOnceAfterHandOverAndRuns) {
    this->load();
    // Frame 23 only enables the controller. Frames 24, 25 and 26 are the ones it runs, hence one
    // start and three frames.
    this->stepTo(kHandOverFrame + 3);
    EXPECT_EQ(this->controller->starts, 1);
    EXPECT_EQ(this->controller->frames, 3);
    EXPECT_TRUE(this->puzzleScreen->activeSelf());
    EXPECT_FALSE(this->help->activeSelf());
}

TYPED_TEST(IntroTest, OneLongFirstFramePassesStraightToHandOver) {
    this->load();
    // A single frame of 3.0 takes the first clock from 0 to 3.0, past 2.0, and the whole frame
    // also goes to the second clock, past 1.0. Both the change of screens and the hand-over must
    // then happen in the same frame.
    this->engine.step(3.0f);
    EXPECT_FALSE(this->help->activeSelf());
    EXPECT_TRUE(this->puzzleScreen->activeSelf());
    EXPECT_TRUE(this->controller->enabled());
    EXPECT_TRUE(this->button->interactable);
    EXPECT_TRUE(this->introGone());
}

TYPED_TEST(IntroTest, PauseSlowsTheIntroToACrawl) {
    this->load();
    this->engine.clock().setTimeScale(0.0001f);
    this->stepTo(1000);
    EXPECT_TRUE(this->help->activeSelf());
    EXPECT_FALSE(this->controller->enabled());
    EXPECT_FALSE(this->introGone());
    // 1000 frames of 0.125 at a scale of 0.0001 come to 0.0125 seconds of scene time, far short of
    // 2.0. The tolerance takes up the rounding of a thousand small additions.
    EXPECT_NEAR(this->intro->StartG, 1000 * kFrame * 0.0001f, 1e-4f);
}

TYPED_TEST(IntroTest, SceneMissingItsObjectsStillHandsOverAndGoes) {
    this->load(false);
    this->stepTo(kHandOverFrame);
    EXPECT_TRUE(this->introGone());
    EXPECT_TRUE(this->controller->enabled());
    // Without its GameControl reference the intro cannot hold the controller back, so the
    // controller has started on its own long before frame 23. The point is that the null
    // references stop neither the intro's clock nor its removal.
    EXPECT_EQ(this->controller->starts, 1);
}

// ---- The hand-over to a real controller ------------------------------------------------------------

// Help, puzzle and a real controller with upright tiles, or with one tile turned away: what each tile's
// turn is just before the hand-over, at it, and a few frames into play.
template <class Intro, class Controller>
void expectHandedOverUnsolved(std::size_t tileCount, bool wholeBefore) {
    const std::string label = std::string(Intro::kClassName) + (wholeBefore ? ", whole" : ", one tile turned");
    Engine engine;
    std::vector<SceneObject*> tiles;
    Controller* controller = nullptr;
    engine.sceneRegistry().add("1-1x2", [&](Scene& s) {
        SceneObject& help = s.createObject("ScreenHelp");
        SceneObject& puzzleScreen = s.createObject("ScreenPuzzle");
        SceneObject& holder = s.createObject("GameControl");
        controller = &holder.addComponent<Controller>();
        for (std::size_t i = 0; i < tileCount; ++i) {
            tiles.push_back(&s.createObject("Tile" + std::to_string(i), &puzzleScreen));
            // The controller's list follows the order of creation, so tiles[0] is its first
            // picture, the one that the hand-over may turn.
            controller->pictures.emplace_back(tiles.back());
        }
        // Tile 2 is turned rather than tile 0, so that a needless turn of the first tile would
        // still show. It needs a tileCount of at least three.
        if (!wholeBefore) tiles[2]->transform().setLocalRotation(platform::quarterTurn());
        auto& intro = s.createObject("Intro").addComponent<Intro>();
        intro.ScreenHelp = &help;
        intro.ScreenPuzzle = &puzzleScreen;
        intro.GameControl = &holder;
    });
    ASSERT_TRUE(engine.loadSceneNow("1-1x2"));
    const auto turns = [&] {
        std::vector<platform::Quat> at;
        for (const SceneObject* tile : tiles) at.push_back(tile->transform().localRotation());
        return at;
    };
    while (engine.clock().frameCount() < kHandOverFrame - 1) engine.step(kFrame);
    // Taken at frame 22, one before the hand-over, so the comparison after the next step shows
    // only what that single frame changed.
    std::vector<platform::Quat> expected = turns();
    engine.step(kFrame);
    ASSERT_EQ(engine.scene().findIncludingInactive("Intro"), nullptr) << label;
    // Only a picture that was whole gets a turn, and then just one quarter on its first tile. With
    // a tile already turned, expected stays the snapshot itself, so any turn at all would fail.
    if (wholeBefore) expected[0] = puzzle::quarterTurned(expected[0]);
    EXPECT_EQ(turns(), expected) << label;
    // Three more frames let the real controller start and run. It must neither count the picture
    // as finished nor alter a tile while starting.
    for (int frame = 0; frame < 3; ++frame) engine.step(kFrame);
    EXPECT_TRUE(controller->hasStarted()) << label;
    EXPECT_FALSE(controller->finnished) << label;
    EXPECT_EQ(turns(), expected) << label;
}

TEST(IntroHandOverTest, APictureWholeAtHandOverGetsItsFirstTileTurnedAndNoOtherIsTouched) {
    for (const bool whole : {true, false}) {
        expectHandedOverUnsolved<puzzle::StartGame, puzzle::GameControl>(4, whole);
        expectHandedOverUnsolved<puzzle::StartGameLR, puzzle::GameControlLR>(18, whole);
        expectHandedOverUnsolved<puzzle::SGEasy, puzzle::GCEasy>(9, whole);
        expectHandedOverUnsolved<puzzle::SGEasySoundM, puzzle::GCHardSoundM>(16, whole);
    }
}

// ---- The swap intros' shuffle and canvas lock -------------------------------------------------------

TEST(ShuffleStepTest, ThreeTilesRotateOrOneAndThreeExchange) {
    struct Case {
        std::size_t picked;
        std::vector<int> placeOfTile;  // the starting place each tile ends on
    };
    // Read a row as tile to place. Pick 0 gives {1, 3, 2, 0, 4}: tile 0 goes to place 1, tile 1 to
    // place 3 and tile 3 to place 0, while 2 and 4 stay. Picks 1 and 3 name one of the two fixed
    // tiles, so the rotation shrinks to an exchange of tiles 1 and 3.
    const std::vector<Case> cases = {
        {0, {1, 3, 2, 0, 4}}, {2, {0, 3, 1, 2, 4}}, {4, {0, 3, 2, 4, 1}},
        {1, {0, 3, 2, 1, 4}}, {3, {0, 3, 2, 1, 4}},
        {5, {0, 1, 2, 3, 4}},  // no such tile: nothing moves
    };
    for (const Case& c : cases) {
        Engine engine;
        std::vector<platform::Ref<SceneObject>> tiles;
        for (int i = 0; i < 5; ++i) {
            SceneObject& tile = engine.scene().createObject("Tile" + std::to_string(i));
            // Place i is x = 100 × i, so an end position can be read straight back as a place
            // number. The shared y of 7 shows that the rest of the position survives the move.
            tile.transform().setPosition({static_cast<float>(i) * 100.0f, 7.0f, 0.0f});
            tile.transform().setLocalRotation(platform::quarterTurn());
            tiles.emplace_back(&tile);
        }
        puzzle::shuffleStep(tiles, c.picked);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(tiles[i]->transform().position(), (platform::Vec3{c.placeOfTile[i] * 100.0f, 7.0f, 0.0f}))
                << "pick " << c.picked << ", tile " << i;
            EXPECT_EQ(tiles[i]->transform().rotation(), platform::quarterTurn());
        }
    }
}

// A swap intro over a real puzzle canvas: its tiles keep their places through the help screen, travel
// during the second phase, and the canvas hears the pointer only from the hand-over on.
TEST(SwapIntroTest, ShufflesDuringTheSecondPhaseAndKeepsTheCanvasDeafUntilHandOver) {
    using Intro = puzzle::SRHStartGame;
    Engine engine;
    std::vector<SceneObject*> tiles;
    platform::PointerRayCaster* caster = nullptr;
    engine.sceneRegistry().add("1-1x4H", [&](Scene& s) {
        // The intro is given no reference to this canvas, only its controller's object and the
        // tiles. It has to find the canvas by this name, so the test uses the same constant as the
        // game.
        SceneObject& canvas = s.createObject(std::string(puzzle::kPuzzleCanvasName));
        canvas.addComponent<platform::Canvas>();
        caster = &canvas.addComponent<platform::PointerRayCaster>();
        SceneObject& holder = s.createObject("GameControl");
        holder.addComponent<StandInController<Intro>>();
        auto& intro = s.createObject("Intro").addComponent<Intro>();
        intro.GameControl = &holder;
        for (int i = 0; i < 16; ++i) {
            SceneObject& tile = s.createObject("Tile" + std::to_string(i), &canvas);
            // Sixteen tiles on a 4 × 4 grid, row by row: tile 6 lies at (200, 100). No two share a
            // place, which the check at the end relies on.
            tile.transform().setPosition({static_cast<float>(i % 4) * 100.0f, static_cast<float>(i / 4) * 100.0f, 0.0f});
            tiles.push_back(&tile);
            intro.Qube.emplace_back(&tile);
        }
    });
    ASSERT_TRUE(engine.loadSceneNow("1-1x4H"));
    const auto places = [&] {
        std::vector<platform::Vec3> at;
        for (const SceneObject* tile : tiles) at.push_back(tile->transform().position());
        return at;
    };
    const std::vector<platform::Vec3> start = places();
    engine.step(kFrame);
    // The canvas must be deaf after the very first frame, well before the tiles begin to move.
    EXPECT_FALSE(caster->enabled());
    while (engine.clock().frameCount() < kFirstPuzzleFrame - 1) engine.step(kFrame);
    EXPECT_EQ(places(), start);
    EXPECT_FALSE(caster->enabled());
    while (engine.clock().frameCount() < kHandOverFrame - 1) engine.step(kFrame);
    // The lists are compared as wholes, so one tile away from its start is enough. Which tiles
    // move is left open, as the picks are not fixed here.
    EXPECT_NE(places(), start);
    EXPECT_FALSE(caster->enabled());
    engine.step(kFrame);
    EXPECT_TRUE(caster->enabled());
    EXPECT_EQ(engine.scene().findIncludingInactive("Intro"), nullptr);

    // Every place is still taken by exactly one tile.
    std::vector<platform::Vec3> after = places();
    // Orders by height first and then from left to right. As the starting places are all
    // different, the sorted order is unique, and two sorted lists are equal exactly when they hold
    // the same places.
    const auto byPlace = [](platform::Vec3 a, platform::Vec3 b) { return a.y != b.y ? a.y < b.y : a.x < b.x; };
    std::sort(after.begin(), after.end(), byPlace);
    std::vector<platform::Vec3> sortedStart = start;
    std::sort(sortedStart.begin(), sortedStart.end(), byPlace);
    EXPECT_EQ(after, sortedStart);
}

}  // namespace
}  // namespace zenvi::testing

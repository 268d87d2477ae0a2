// Progression controllers and the tilt puzzle: unlocks, best times, the clock, the finish.
#include "puzzle/game_control.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/lifecycle.h"
#include "platform/log.h"
#include "puzzle/game_control_pos.h"
#include "puzzle/long_press_drag.h"
#include "puzzle/quarter_turn.h"
#include "puzzle/random_rot.h"
#include "puzzle/record_rule.h"
#include "puzzle/swap_controller.h"
#include "puzzle/tilt_turn.h"
#include "puzzle/touch_rot.h"

namespace zenvi::testing {
namespace {

using platform::Engine;
using platform::Quat;
using platform::SceneObject;
using puzzle::ProgressController;

// Half a second has an exact binary form, so sums of frames stay exact and the tests may compare
// clock readings with EXPECT_EQ. A clock that reads 0 in its first running frame reads (n - 1) *
// 0.5 in the n-th, for instance 2.0 after five frames.
constexpr float kFrame = 0.5f;

// The rotate controllers, then the swap ones, whose tiles also carry their slot numbers.
enum class Kind { Small, Middle, Big, SwapSmall, SwapMiddle, SwapBig };

// Gives the failure messages in loops over several classes a readable label, since a Kind alone
// would print as a number. The return after the switch serves only a value outside the enum.
const char* nameOf(Kind kind) {
    switch (kind) {
        case Kind::Small: return "GameControl";
        case Kind::Middle: return "GameControlSR";
        case Kind::Big: return "GameControlLR";
        case Kind::SwapSmall: return "GameControlHard";
        case Kind::SwapMiddle: return "SRHGameControl";
        case Kind::SwapBig: return "LRHGameControl";
    }
    return "";
}

// Decides which scenes get slot numbers and a pick list. A new swap kind has to be added here too,
// or its tiles are built like those of a rotate controller.
bool isSwap(Kind kind) { return kind == Kind::SwapSmall || kind == Kind::SwapMiddle || kind == Kind::SwapBig; }

// Every class-wide clock back to a new process's value, so tests do not see each other's finishes.
void clearClassClocks() {
    // endTime is static, so it outlives the engine and the scene that set it. Tests that read it
    // or run several puzzles in a row call this before building a scene, and the loops call it
    // again for each row.
    puzzle::GameControl::endTime = 0.0f;
    puzzle::GameControlSR::endTime = 0.0f;
    puzzle::GameControlLR::endTime = 0.0f;
    puzzle::GameControlHard::endTime = 0.0f;
    puzzle::SRHGameControl::endTime = 0.0f;
    puzzle::LRHGameControl::endTime = 0.0f;
}

// A puzzle scene with one controller of the given class, its tiles turned a quarter away from upright.
struct PuzzleScene {
    // Owns the scene and with it everything the raw pointers below refer to. Those pointers are
    // plain links, valid only while this engine lives and their objects are not destroyed.
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    ProgressController* controller = nullptr;
    std::vector<SceneObject*> tiles;
    SceneObject* menuEnd = nullptr;
    SceneObject* startScreen = nullptr;
    SceneObject* coins = nullptr;
    SceneObject* newRecords = nullptr;
    platform::Text* timer = nullptr;
    platform::Text* timerEnd = nullptr;

    // The registered scene builder is empty, so the constructor puts every object in by hand and
    // then links it to the controller. No frame runs in here: a test can still change the store,
    // the tiles or the enabled state before the controller sees its first frame.
    explicit PuzzleScene(Kind kind, const std::string& unlockId = "LVL1") {
        engine->sceneRegistry().add("1-1x2", [](platform::Scene&) {});
        engine->loadSceneNow("1-1x2");
        platform::Scene& scene = engine->scene();
        SceneObject& holder = scene.createObject("GameControl");
        controller = &addController(holder, kind);
        // The number comes from the controller's own rules, so one constructor fits every size,
        // and the picture list has exactly the length the class asks for.
        const std::size_t tileCount = controller->rules().tileCount;
        for (std::size_t i = 0; i < tileCount; ++i) {
            SceneObject& tile = scene.createObject("Tile" + std::to_string(i));
            // A quarter turn on every tile keeps the picture from being whole, so no puzzle
            // finishes before a test turns the tiles upright.
            tile.transform().setLocalRotation(puzzle::quarterTurned(Quat::identity()));
            tiles.push_back(&tile);
            controller->pictures.emplace_back(tile);
            if (!isSwap(kind)) continue;
            tile.addComponent<puzzle::LongKlick>().number = static_cast<std::int32_t>(i + 1);  // home
            // The cast is unchecked and holds only because the line above the slot number has
            // already skipped the rotate kinds. The pick list gets the tiles in the same order as
            // the pictures.
            static_cast<puzzle::SwapProgressController&>(*controller).pick.emplace_back(tile);
        }
        menuEnd = &scene.createObject("MenuEnd");
        startScreen = &scene.createObject("StartScreen");
        coins = &scene.createObject("Coins");
        newRecords = &scene.createObject("NewRecords");
        // Both start hidden, so a later active state can only come from the finish: Coins with any
        // finish, NewRecords only with a beaten best time.
        coins->setActive(false);
        newRecords->setActive(false);
        timer = &scene.createObject("Timer").addComponent<platform::Text>();
        timerEnd = &scene.createObject("TimerEnd").addComponent<platform::Text>();
        // A dark grey that differs from white, so the finish test can tell that the controller
        // recoloured the text.
        timerEnd->setColor(platform::Color{0.2f, 0.2f, 0.2f, 1.0f});
        controller->timerText = timer;
        controller->timerTextEnd = timerEnd;
        controller->MenuEnd = menuEnd;
        controller->StartScreen = startScreen;
        controller->Coins = coins;
        controller->NewRecords = newRecords;
        // The record key and its flag key share the prefix "1-1x2". The next-level test drops keys
        // by that prefix to leave only level keys, so an unlock id must not begin with it.
        controller->keyRecord = "1-1x2";
        controller->Lockey = "1-1x2L";
        controller->UnlockID = unlockId;
    }

    // Returns the new component as its common base, so the tests drive all six classes through one
    // pointer. SwapBig leaves the switch and is made by the last return, which gives the function
    // a result on every path.
    static ProgressController& addController(SceneObject& holder, Kind kind) {
        switch (kind) {
            case Kind::Small: return holder.addComponent<puzzle::GameControl>();
            case Kind::Middle: return holder.addComponent<puzzle::GameControlSR>();
            case Kind::Big: return holder.addComponent<puzzle::GameControlLR>();
            case Kind::SwapSmall: return holder.addComponent<puzzle::GameControlHard>();
            case Kind::SwapMiddle: return holder.addComponent<puzzle::SRHGameControl>();
            case Kind::SwapBig: break;
        }
        return holder.addComponent<puzzle::LRHGameControl>();
    }

    platform::SavedState& store() { return engine->store(); }
    void frames(int count) {
        for (int i = 0; i < count; ++i) engine->step(kFrame);
    }
    // Sets all tiles alike: upright, which completes the picture, or a quarter turned, which
    // breaks it. It only writes rotations; the controller notices in the next frame.
    void setWhole(bool whole) {
        const Quat turn = whole ? Quat::identity() : puzzle::quarterTurned(Quat::identity());
        for (SceneObject* tile : tiles) tile->transform().setLocalRotation(turn);
    }
    // Runs the clock for that many frames (the first reads 0), then makes the picture whole for one frame.
    void finishAfter(int runningFrames) {
        // The order matters: the clock must run first, because the frame in which the picture is
        // found whole adds no time. With 5 running frames the finish is timed at 2.0 s, although
        // six frames have passed.
        frames(runningFrames);
        setWhole(true);
        frames(1);
    }
};

// ---- Next level ------------------------------------------------------------------------------------

TEST(GameControlTest, FinishOpensTheLevelAndTheNextByEachClassRule) {
    // One row is one finish: the class, the id of the level being played and the id expected to
    // open after it.
    struct Case {
        Kind kind;
        std::string unlockId;
        std::string next;  // empty: no next level is written
    };
    // The rows pin down plain character arithmetic. Small and SwapSmall raise the fourth
    // character, so "LVL9" gives "LVL:", the character after '9', and a shorter id stays as it is.
    // The middle classes turn a 9 there into 10 and otherwise raise the fifth character: "LVL10"
    // gives "LVL11", "LVL19" gives "LVL1:", and "LVL1", which has no fifth, is unchanged. The big
    // classes open nothing further.
    const std::vector<Case> cases = {
        {Kind::Small, "LVL1", "LVL2"},   {Kind::Small, "LVL8", "LVL9"},   {Kind::Small, "LVL9", "LVL:"},
        {Kind::Small, "03L5", "03L6"},   {Kind::Small, "LVL", "LVL"},     {Kind::Small, "LV", "LV"},
        {Kind::Middle, "LVL9", "LVL10"}, {Kind::Middle, "LVL10", "LVL11"}, {Kind::Middle, "LVL19", "LVL1:"},
        {Kind::Middle, "LVL1", "LVL1"},  {Kind::Big, "LVL7", ""},
        {Kind::SwapSmall, "03L7H", "03L8H"}, {Kind::SwapSmall, "03L8H", "03L9H"}, {Kind::SwapMiddle, "03L9H", "03L10H"},
        {Kind::SwapMiddle, "03L13H", "03L14H"}, {Kind::SwapMiddle, "LVL", "LVL"}, {Kind::SwapBig, "03L15H", ""},
    };
    for (const Case& c : cases) {
        clearClassClocks();
        // A new engine for each row starts with its own store, so the keys counted below come from
        // this finish alone.
        PuzzleScene puzzle(c.kind, c.unlockId);
        puzzle.finishAfter(3);
        const std::string label = std::string(nameOf(c.kind)) + " " + c.unlockId;
        EXPECT_EQ(puzzle.store().getInt(c.unlockId), 1) << label;
        // Collects the keys left after the record and its flag are dropped; rfind with position 0
        // is a prefix test. Looking at the whole list also catches a level key that should not
        // have been written.
        std::vector<std::string> levelKeys;
        for (const platform::StoreEntry& entry : puzzle.store().entries())
            if (entry.key.rfind("1-1x2", 0) != 0) levelKeys.push_back(entry.key);
        // When the next id equals the level's own id, both writes hit one key, so the store looks
        // the same as when there is no next level: a single entry.
        if (c.next.empty() || c.next == c.unlockId) {
            EXPECT_EQ(levelKeys, std::vector<std::string>{c.unlockId}) << label;
        } else {
            EXPECT_EQ(puzzle.controller->UnlockTwo, c.next) << label;
            EXPECT_EQ(puzzle.store().getInt(c.next), 1) << label;
            EXPECT_EQ(levelKeys.size(), 2u) << label;
        }
    }
}

// ---- Best time -------------------------------------------------------------------------------------

TEST(GameControlTest, RecordRuleKeepsFirstTimesAndStrictlyLowerBests) {
    using puzzle::RecordOutcome;
    // The first three fields go into the rule, the last two are what it must return. No scene is
    // needed, because decideRecord works from its arguments alone.
    struct Case {
        float record;
        std::int32_t flag;
        float time;
        RecordOutcome outcome;
        float after;
    };
    // With flag 0 a time is kept only when it is above the stored value, so 30 replaces 20 but 10
    // does not. With flag 1 it must be strictly below: 10 replaces 20, while 20 against 20 changes
    // nothing. Any other flag, such as 2 or -1, keeps the old value.
    const std::vector<Case> cases = {
        {0.0f, 0, 12.5f, RecordOutcome::FirstTime, 12.5f}, {0.0f, 0, 0.0f, RecordOutcome::Nothing, 0.0f},
        {20.0f, 0, 30.0f, RecordOutcome::FirstTime, 30.0f}, {20.0f, 0, 10.0f, RecordOutcome::Nothing, 20.0f},
        {20.0f, 1, 10.0f, RecordOutcome::NewBest, 10.0f},   {20.0f, 1, 30.0f, RecordOutcome::Nothing, 20.0f},
        {20.0f, 1, 20.0f, RecordOutcome::Nothing, 20.0f},   {20.0f, 2, 10.0f, RecordOutcome::Nothing, 20.0f},
        {20.0f, -1, 30.0f, RecordOutcome::Nothing, 20.0f},
        // A clock that counted nothing keeps no time, not even as a first one over a negative value.
        {20.0f, 1, 0.0f, RecordOutcome::Nothing, 20.0f},    {-1.0f, 0, 0.0f, RecordOutcome::Nothing, -1.0f},
    };
    for (const Case& c : cases) {
        const puzzle::RecordDecision decision = puzzle::decideRecord(c.record, c.flag, c.time);
        EXPECT_EQ(decision.outcome, c.outcome) << c.record << " flag " << c.flag << " time " << c.time;
        EXPECT_EQ(decision.record, c.after) << c.record << " flag " << c.flag << " time " << c.time;
    }
}

TEST(GameControlTest, FinishStoresTheBestTimeOnlyWhenItCounts) {
    // Each row describes the store before the finish and what the finish must leave in the store,
    // on the screen and in the log.
    struct Case {
        const char* what;
        Kind kind;
        bool storedBefore;
        float best;
        std::int32_t flag;
        float stored;       // what the record key holds afterwards
        bool sign;
        std::vector<std::string> log;
    };
    // Every row finishes at 2.0 s, so best and flag alone choose the outcome. For example, 9.0
    // with flag 1 is beaten and shows the sign; 1.5 with flag 0 is replaced as a first time and
    // shows none. Only the big classes log a line, with a different ending for a first time and
    // for a beaten one.
    const std::vector<Case> cases = {
        {"first finish", Kind::Small, false, 0.0f, 0, 2.0f, false, {}},
        {"faster", Kind::Small, true, 9.0f, 1, 2.0f, true, {}},
        {"slower", Kind::Small, true, 1.0f, 1, 1.0f, false, {}},
        {"equal", Kind::Middle, true, 2.0f, 1, 2.0f, false, {}},
        {"flag 0 over a lower value", Kind::Middle, true, 1.5f, 0, 2.0f, false, {}},
        {"flag 0 under a higher value", Kind::Middle, true, 3.0f, 0, 3.0f, false, {}},
        {"big first finish", Kind::Big, false, 0.0f, 0, 2.0f, false, {"СОХРАНЕНО1"}},
        {"big faster", Kind::Big, true, 9.0f, 1, 2.0f, true, {"СОХРАНЕНО2"}},
        {"big slower", Kind::Big, true, 1.0f, 1, 1.0f, false, {}},
        {"swap first finish", Kind::SwapSmall, false, 0.0f, 0, 2.0f, false, {}},
        {"big swap faster", Kind::SwapBig, true, 9.0f, 1, 2.0f, true, {"СОХРАНЕНО2"}},
    };
    for (const Case& c : cases) {
        clearClassClocks();
        PuzzleScene puzzle(c.kind);
        // Both keys are seeded before the first frame, so the controller finds them there however
        // early it reads the store. A flag of 0 is left out, as it would be for a player who has
        // never finished.
        if (c.storedBefore) puzzle.store().setFloat("1-1x2", c.best);
        if (c.flag != 0) puzzle.store().setInt("1-1x2L", c.flag);
        // Declared after the scene, so it is destroyed first, while the engine's log still exists.
        const platform::LogCapture log(puzzle.engine->log());
        puzzle.finishAfter(5);  // the clock reads 2.0 s in the last running frame
        // The exact log comparison below shows that these repeats store nothing more: once 2.0 is
        // kept with flag 1, the same 2.0 is no longer strictly lower.
        puzzle.frames(3);  // the finish repeats while the picture stays whole
        EXPECT_EQ(puzzle.controller->classEndTime(), 2.0f) << c.what;
        EXPECT_EQ(puzzle.store().getFloat("1-1x2", -1.0f), c.stored) << c.what;
        EXPECT_EQ(puzzle.controller->record, c.stored) << c.what;
        // The flag goes from 0 to 1 only when this time was really stored. In the row with 3.0
        // under flag 0 the time of 2.0 is refused, so the flag must stay 0.
        const bool firstStored = c.flag == 0 && c.stored == 2.0f;
        EXPECT_EQ(puzzle.store().getInt("1-1x2L"), firstStored ? 1 : c.flag) << c.what;
        EXPECT_EQ(puzzle.newRecords->activeSelf(), c.sign) << c.what;
        EXPECT_EQ(log.texts(), c.log) << c.what;
    }
}

// The class-wide clock still holds the last puzzle's time when the next one of the class starts: a picture
// whole in its first frame finishes on this puzzle's clock, which has counted nothing, so no best time is
// kept, whatever the store holds.
TEST(GameControlTest, AFinishNeverTakesItsTimeFromTheClassesPreviousPuzzle) {
    struct Case {
        const char* what;
        bool storedBefore;
        float best;
        std::int32_t flag;
    };
    // Each row would change the store if the old reading of 2.0 s were used: as a first time over
    // nothing, as a new best under 9.0, and as a first time above 1.0 with flag 0.
    const std::vector<Case> cases = {
        {"never finished before", false, 0.0f, 0},
        {"a slower best", true, 9.0f, 1},
        {"flag 0 under the previous time", true, 1.0f, 0},
    };
    for (const Case& c : cases) {
        // Clears once per row, before the first puzzle. Clearing again between the two puzzles
        // would remove the leftover time this test is about.
        clearClassClocks();
        {
            // The inner block ends this puzzle's engine before the next one is built, so only the
            // static clock carries over.
            PuzzleScene previous(Kind::Middle, "LVL3");
            previous.finishAfter(5);
            ASSERT_EQ(puzzle::GameControlSR::endTime, 2.0f) << c.what;
        }
        PuzzleScene puzzle(Kind::Middle, "LVL4");
        if (c.storedBefore) puzzle.store().setFloat("1-1x2", c.best);
        if (c.flag != 0) puzzle.store().setInt("1-1x2L", c.flag);
        // Whole before the first frame, so the controller has no running frame in which to set its
        // clock going. The second frame below covers the repeat of such a finish.
        puzzle.setWhole(true);
        puzzle.frames(2);
        EXPECT_TRUE(puzzle.controller->finnished) << c.what;
        EXPECT_EQ(puzzle.store().getInt("LVL4"), 1) << c.what << ": the level still opens";
        // The fallback of -1 tells a missing key from a stored 0, so the first row proves that
        // nothing was written at all.
        EXPECT_EQ(puzzle.store().getFloat("1-1x2", -1.0f), c.storedBefore ? c.best : -1.0f) << c.what;
        EXPECT_EQ(puzzle.store().getInt("1-1x2L"), c.flag) << c.what;
        EXPECT_FALSE(puzzle.newRecords->activeSelf()) << c.what;
        EXPECT_EQ(puzzle.timer->text, "") << c.what << ": the clock never ran";
        EXPECT_EQ(puzzle::GameControlSR::endTime, 0.0f) << c.what << ": the award reads this puzzle's clock";
    }
    EXPECT_EQ(puzzle::GameControl::endTime, 0.0f) << "each class keeps its own clock";
}

// A tile still in its spin-up can complete the picture by chance; the controller turns the first tile a
// quarter further instead of finishing, and finishes normally once the scramble is over.
TEST(GameControlTest, AScrambleStillRunningNeverFinishesThePuzzle) {
    // All six classes are checked because each must hold back the finish by itself; one spinning
    // tile, the last, is enough to do so.
    for (const Kind kind : {Kind::Small, Kind::Middle, Kind::Big, Kind::SwapSmall, Kind::SwapMiddle, Kind::SwapBig}) {
        clearClassClocks();
        PuzzleScene puzzle(kind);
        auto& spin = puzzle.tiles.back()->addComponent<puzzle::RandomRot>();
        puzzle.frames(1);
        ASSERT_TRUE(spin.spinning()) << nameOf(kind);
        // Overwrites the spinning tile's rotation as well, which makes the chance match certain
        // instead of waiting for the spin to produce it.
        puzzle.setWhole(true);
        puzzle.frames(1);
        EXPECT_FALSE(puzzle.controller->finnished) << nameOf(kind);
        EXPECT_EQ(puzzle.tiles.front()->transform().localRotation(), puzzle::quarterTurned(Quat::identity()))
            << nameOf(kind);
        // Only the first tile is turned to break the match; the second must stay exactly as it was
        // set.
        EXPECT_TRUE(puzzle.tiles[1]->transform().localRotation() == Quat::identity()) << nameOf(kind);

        // Ten frames are 5 s, enough for the spin to end; the assertion after them makes sure of
        // it before the normal finish is tried.
        puzzle.frames(10);
        ASSERT_FALSE(spin.spinning()) << nameOf(kind);
        puzzle.finishAfter(0);
        EXPECT_TRUE(puzzle.controller->finnished) << nameOf(kind);
        // The clock had been running since the first frame, so this finish has a time above 0 and
        // is kept as a first one.
        EXPECT_GT(puzzle.store().getFloat("1-1x2"), 0.0f) << nameOf(kind);
    }
}

// ---- The finish and the clock ----------------------------------------------------------------------

TEST(GameControlTest, FinishShowsTheEndMenuAndItsRepeatsChangeNothing) {
    clearClassClocks();
    PuzzleScene puzzle(Kind::Small, "LVL3");
    // The first frame starts the controller and its clock at 0. Six more running frames then bring
    // the reading to 3.0 s, shown as "0:3".
    puzzle.frames(1);
    EXPECT_FALSE(puzzle.menuEnd->activeSelf()) << "hidden when the controller starts";
    puzzle.finishAfter(6);
    // Taken after the first finishing frame, to be compared entry by entry with the store twenty
    // frames later.
    const auto storedAtFinish = puzzle.store().entries();
    EXPECT_TRUE(puzzle.controller->finnished);
    EXPECT_TRUE(puzzle.menuEnd->activeSelf());
    EXPECT_FALSE(puzzle.startScreen->activeSelf());
    EXPECT_TRUE(puzzle.coins->activeSelf());
    EXPECT_EQ(puzzle.controller->startTime, 0.0f);
    EXPECT_EQ(puzzle.timerEnd->color(), platform::Color::white());
    EXPECT_EQ(puzzle.timer->text, "0:3");

    // The picture is still whole here, so the controller passes through its finish again in each
    // of these frames, and neither the clock nor the store may move.
    puzzle.frames(10);
    puzzle.setWhole(false);  // a tile turned away again ends the repeats, not the finished state
    puzzle.frames(10);
    EXPECT_TRUE(puzzle.controller->finnished);
    EXPECT_EQ(puzzle::GameControl::endTime, 3.0f);
    EXPECT_EQ(puzzle.timer->text, "0:3");
    EXPECT_EQ(puzzle.timerEnd->text, "0:3");
    const auto storedLater = puzzle.store().entries();
    ASSERT_EQ(storedLater.size(), storedAtFinish.size());
    for (std::size_t i = 0; i < storedLater.size(); ++i) {
        EXPECT_EQ(storedLater[i].key, storedAtFinish[i].key);
        EXPECT_EQ(storedLater[i].value, storedAtFinish[i].value) << storedLater[i].key;
    }
}

// The clock must count from the first frame in which the controller is enabled, not from the
// loading of the scene. The test then follows it across the minute, where the rounding shows.
TEST(GameControlTest, ClockRunsFromHandOverOnBothTexts) {
    clearClassClocks();
    PuzzleScene puzzle(Kind::Small);
    puzzle.controller->setEnabled(false);  // as the intro keeps it while the help shows
    puzzle.frames(4);
    EXPECT_EQ(puzzle.timer->text, "");
    puzzle.controller->setEnabled(true);
    puzzle.engine->step(kFrame);
    // The start is the engine's time in the first enabled frame; the four frames spent disabled
    // are not counted.
    EXPECT_EQ(puzzle.controller->startTime, puzzle.engine->clock().time());
    struct Mark {
        float seconds;
        const char* text;
    };
    // Frames of 0.4 s from the hand-over; the seconds are rounded after the minutes are taken.
    const std::vector<Mark> marks = {{0.0f, "0:0"}, {2.0f, "0:2"}, {59.6f, "0:60"}, {65.2f, "1:5"}, {119.6f, "1:60"}};
    float elapsed = 0.0f;
    for (const Mark& mark : marks) {
        // Half a frame of margin keeps rounding errors in elapsed from adding or losing a step.
        // For the mark 2.0 it stops after five steps, since 1.6 + 0.2 is below 2.0 and 2.0 + 0.2
        // is not.
        while (elapsed + 0.2f < mark.seconds) {
            puzzle.engine->step(0.4f);
            elapsed += 0.4f;
        }
        // endTime follows the running clock before any finish. It is compared with a tolerance
        // because 0.4 has no exact binary form and the error grows over hundreds of frames.
        const float reading = puzzle::GameControl::endTime;
        EXPECT_NEAR(reading, mark.seconds, 1e-3f);
        EXPECT_EQ(puzzle.timer->text, mark.text) << mark.seconds;
        EXPECT_EQ(puzzle.timerEnd->text, mark.text) << mark.seconds;
    }
}

// Covers two ways to lack a tile: a list that is too short, and a list of full length with an
// empty link. In both, every tile that remains is upright.
TEST(GameControlTest, MissingTilesNeverCountAsAWholePicture) {
    clearClassClocks();
    PuzzleScene puzzle(Kind::Small);
    puzzle.setWhole(true);
    puzzle.controller->pictures.pop_back();
    puzzle.frames(2);
    EXPECT_FALSE(puzzle.controller->finnished);
    puzzle.controller->pictures.emplace_back(puzzle.tiles.back());
    puzzle.tiles.back()->transform().setLocalRotation(puzzle::quarterTurned(Quat::identity()));
    // destroy() takes effect only at the end of the frame, so the tile is turned away first;
    // otherwise it would complete the picture in the frame it still lives through.
    puzzle.tiles.back()->destroy();  // gone at the end of this frame, before it could count as upright
    puzzle.frames(1);
    ASSERT_FALSE(puzzle.controller->pictures.back());
    puzzle.frames(2);
    EXPECT_FALSE(puzzle.controller->finnished);
}

// ---- The tilt puzzle ---------------------------------------------------------------------------------

TEST(TiltPuzzleTest, ExactlyTheTapNearestTheAimIsAccepted) {
    // Taps add up on one rotation, as in play, so rounding errors build up the same way. Going on
    // to 400 taps shows that no later angle is accepted either.
    Quat q = Quat::identity();
    std::vector<int> accepted;
    for (int taps = 1; taps <= 400; ++taps) {
        q = puzzle::tilted(q);
        if (puzzle::atWinningTilt(q)) accepted.push_back(taps);
        // No tap lands exactly on the aim, so the winning test cannot be an equality and has to
        // accept the nearest step.
        EXPECT_NE(static_cast<double>(q.y), puzzle::kWinningTiltY);
    }
    ASSERT_EQ(accepted.size(), 1u);
    EXPECT_EQ(accepted.front(), 115);  // 2·asin(0.1) is 11.48 degrees
}

// Builds a new tilt scene for each test, with all tiles untouched and the controller already past
// its first frame. The raw pointers refer to objects of the engine above them.
struct TiltScene : ::testing::Test {
    Engine engine;
    puzzle::GameControlPos* controller = nullptr;
    std::vector<puzzle::TouchRot*> taps;
    SceneObject* winText = nullptr;
    SceneObject* star = nullptr;
    platform::Text* timer = nullptr;

    void SetUp() override {
        engine.sceneRegistry().add("tilt", [](platform::Scene&) {});
        ASSERT_TRUE(engine.loadSceneNow("tilt"));
        platform::Scene& scene = engine.scene();
        controller = &scene.createObject("GameControlPos").addComponent<puzzle::GameControlPos>();
        for (std::size_t i = 0; i < puzzle::kTiltTiles; ++i) {
            SceneObject& tile = scene.createObject("Tile" + std::to_string(i));
            taps.push_back(&tile.addComponent<puzzle::TouchRot>());
            controller->pictures.emplace_back(tile);
        }
        winText = &scene.createObject("WinText");
        star = &scene.createObject("Star");
        star->setActive(false);
        timer = &scene.createObject("Timer").addComponent<platform::Text>();
        controller->winText = winText;
        controller->star = star;
        controller->timerText = timer;
        // youWin is static, so an earlier scene's win can still be set when a new one loads, and
        // TouchRot would then refuse taps.
        puzzle::GameControlPos::youWin = true;  // left over from an earlier visit; the start clears it
        engine.step(kFrame);
    }
    // Calls the tap handler directly, without pointer input and without running a frame. Many taps
    // can thus fall between two frames, and the controller sees only their sum.
    void tapTile(std::size_t index, int times) {
        for (int i = 0; i < times; ++i) platform::Lifecycle::tap(*taps[index]);
    }
};

TEST_F(TiltScene, WinsWhenEveryTileReachesTheAimAndThenRefusesTaps) {
    EXPECT_FALSE(winText->activeSelf());
    EXPECT_FALSE(puzzle::GameControlPos::youWin);
    // Every tile but the last gets the 115 taps that reach the aim, and the last gets 114, so a
    // win here would mean that one tile is ignored or that its neighbouring step counts.
    for (std::size_t i = 0; i + 1 < puzzle::kTiltTiles; ++i) tapTile(i, 115);
    tapTile(puzzle::kTiltTiles - 1, 114);
    engine.step(kFrame);
    EXPECT_FALSE(controller->finnished) << "one tile is a tap short";
    EXPECT_EQ(timer->text, "0:1");
    tapTile(puzzle::kTiltTiles - 1, 1);
    engine.step(kFrame);
    EXPECT_TRUE(controller->finnished);
    EXPECT_TRUE(puzzle::GameControlPos::youWin);
    EXPECT_TRUE(winText->activeSelf());
    EXPECT_EQ(timer->color(), platform::Color::red());
    EXPECT_EQ(timer->text, "0:1") << "the clock stops at the win";
    // The next three taps would move the tile off the aim; an unchanged rotation shows that they
    // are refused after the win.
    const Quat before = taps[0]->transform().localRotation();
    tapTile(0, 3);
    EXPECT_EQ(taps[0]->transform().localRotation(), before);
    // Thirty frames are 15 s, well past the ten-second mark, while the tiles stay at the aim. The
    // star must depend on the time of the win, not on how long the scene has been open.
    for (int frame = 0; frame < 30; ++frame) engine.step(kFrame);
    EXPECT_FALSE(star->activeSelf()) << "a quick win earns no star, however long the tiles stay set";
}

TEST_F(TiltScene, WinAfterTenSecondsShowsTheStar) {
    // Twenty frames add 10 s to the start-up frame before any tile is touched, so the win in the
    // frame after the taps is a late one.
    for (int frame = 0; frame < 20; ++frame) engine.step(kFrame);
    for (std::size_t i = 0; i < puzzle::kTiltTiles; ++i) tapTile(i, 115);
    engine.step(kFrame);
    EXPECT_TRUE(controller->finnished);
    EXPECT_TRUE(star->activeSelf());
}

}  // namespace
}  // namespace zenvi::testing

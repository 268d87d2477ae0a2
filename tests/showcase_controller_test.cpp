// Showcase controllers: best times, the locked tiles, the finish timeline and the swap members' slot test.
#include "puzzle/showcase_controller.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/box_collider.h"
#include "platform/engine.h"
#include "platform/headless/headless_driver.h"
#include "platform/log.h"
#include "puzzle/long_press_drag.h"
#include "puzzle/quarter_turn.h"
#include "puzzle/random_rot.h"
#include "puzzle/tap_rotate.h"

namespace zenvi::testing {
namespace {

using platform::Engine;
using platform::Quat;
using platform::SceneObject;
using puzzle::ShowcaseController;

// Plays the showcase controllers in a small hand-built scene and checks what a win does to
// records, tiles, screens and sounds. A test builds a ShowcaseScene for a Kind, lets some frames
// run, makes the picture whole by writing the rotations directly, and steps on to see the
// controller react. Most tests loop over several kinds, since the controllers share base classes
// and differ in a few steps. Records are class-wide static values, so the scene's constructor
// resets them before the engine exists; two scenes alive at once would share them.
constexpr float kSixtieth = 1.0f / 60.0f;

enum class Kind { Easy, Easy4x4, Hard3x3, Hard, SoundM };

const char* nameOf(Kind kind) {
    switch (kind) {
        case Kind::Easy:
            return "GCEasy";
        case Kind::Easy4x4:
            return "GCEasy4x4";
        case Kind::Hard3x3:
            return "GCHard3x3";
        case Kind::Hard:
            return "GCHard";
        case Kind::SoundM:
            return "GCHardSoundM";
    }
    // Reached only by a value outside the enumerators; the switch has no default, so a compiler
    // can warn when a new kind is missing.
    return "";
}

// True for the members whose win also depends on slots. SoundM is not among them here: its tiles
// get no slot number and its controller is wired separately.
bool isHard(Kind kind) {
    return kind == Kind::Hard3x3 || kind == Kind::Hard;
}

// Kinds whose controller derives from RecordShowcaseController. Tests cast to that base without a
// check, so a kind of another base must not be added here.
const std::vector<Kind> kRecordKinds = {Kind::Easy, Kind::Easy4x4, Kind::Hard3x3, Kind::Hard};
const std::vector<Kind> kAllKinds = {Kind::Easy, Kind::Easy4x4, Kind::Hard3x3, Kind::Hard, Kind::SoundM};

// Every class-wide value back to a new process's, so tests do not see each other's finishes.
template <class Controller>
void clearClassRecord() {
    Controller::endTime = 0.0f;
    Controller::record = 0.0f;
    Controller::Lockrecord = 0;
}
// The sound member keeps no best time and has just its win flag to reset. A new record class needs
// a line here, or its times would carry over from one scene to the next.
void clearClassValues() {
    clearClassRecord<puzzle::GCEasy>();
    clearClassRecord<puzzle::GCEasy4x4>();
    clearClassRecord<puzzle::GCHard3x3>();
    clearClassRecord<puzzle::GCHard>();
    puzzle::GCHardSoundM::youWin = false;
}

// A showcase scene with one controller, its tiles turned a quarter from upright, tappable through their
// colliders and, in the swap members, each already in its home slot.
struct ShowcaseScene {
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    // Declared after the engine it is built on, so it is also destroyed before it.
    std::unique_ptr<platform::HeadlessDriver> driver = std::make_unique<platform::HeadlessDriver>(*engine);
    Kind kind;
    ShowcaseController* controller = nullptr;
    // Plain pointers, here and below: the scene in the engine owns the objects, and they are good
    // only as long as that scene stays loaded.
    std::vector<SceneObject*> tiles;
    SceneObject *winText, *menuEnd, *startScreen, *videoClip, *grid, *lockPuzzle, *offCanvas;
    SceneObject *soundGame, *soundEndGame, *soundWin, *sound2, *sound3, *sound4;
    platform::Image* videoImage = nullptr;
    platform::Button* button = nullptr;
    platform::Text* timer = nullptr;
    platform::Text* timerEnd = nullptr;

    // The order counts. The controller comes first because addTiles() asks it how many tiles it
    // wants, and the wiring comes last because it hands over the objects and tiles made before it.
    // The casts at the end pick the extra wiring by the controller's real class.
    explicit ShowcaseScene(Kind k) : kind(k) {
        clearClassValues();
        // The builder is empty, since the constructor adds the objects itself once the scene is
        // loaded.
        engine->sceneRegistry().add("1GameEasy", [](platform::Scene&) {});
        engine->loadSceneNow("1GameEasy");
        controller = &addController(engine->scene().createObject("GameControl"));
        addObjects();
        addTiles();
        wireCommon();
        if (auto* record = dynamic_cast<puzzle::RecordShowcaseController*>(controller)) wireRecord(*record);
        if (auto* sounds = dynamic_cast<puzzle::GCHardSoundM*>(controller)) wireSounds(*sounds);
    }

    ShowcaseController& addController(SceneObject& holder) const {
        switch (kind) {
            case Kind::Easy:
                return holder.addComponent<puzzle::GCEasy>();
            case Kind::Easy4x4:
                return holder.addComponent<puzzle::GCEasy4x4>();
            case Kind::Hard3x3:
                return holder.addComponent<puzzle::GCHard3x3>();
            case Kind::Hard:
                return holder.addComponent<puzzle::GCHard>();
            // Leaves the switch for the return below it, which also gives the function a result on
            // every path.
            case Kind::SoundM:
                break;
        }
        return holder.addComponent<puzzle::GCHardSoundM>();
    }

    SceneObject* object(const std::string& name, bool shown) {
        SceneObject& made = engine->scene().createObject(name);
        made.setActive(shown);
        return &made;
    }
    // Start states are chosen so that a change can be seen. winText, MenuEnd and StartScreen begin
    // shown, so finding them hidden later proves that the controller hid them, while the video and
    // the ending sounds begin off.
    void addObjects() {
        winText = object("winText", true);
        menuEnd = object("MenuEnd", true);
        startScreen = object("StartScreen", true);
        videoClip = object("VideoClip", false);
        grid = object("Puzzle", true);
        lockPuzzle = object("LockPuzzle", true);
        offCanvas = object("OffCanvasPuzzle", true);
        soundGame = object("SoundGame", true);
        soundEndGame = object("SoundEndGame", false);
        soundWin = object("SoundWin", false);
        sound2 = object("Sound2", true);
        sound3 = object("Sound3", false);
        sound4 = object("Sound4", false);
        videoImage = &object("VideoImage", true)->addComponent<platform::Image>();
        videoImage->setEnabled(false);
        button = &object("Pause", true)->addComponent<platform::Button>();
        timer = &object("Timer", true)->addComponent<platform::Text>();
        timerEnd = &object("TimerEnd", true)->addComponent<platform::Text>();
        // Dark grey is neither of the two colours a finish gives this text, so white or red later
        // must come from the controller.
        timerEnd->setColor(platform::Color{0.2f, 0.2f, 0.2f, 1.0f});
    }
    // Rows of four, 1.25 world units apart around the camera's centre.
    void addTiles() {
        for (std::size_t i = 0; i < controller->tileCount(); ++i) {
            SceneObject& tile = *object("Tile" + std::to_string(i), true);
            // Column 0 lands at -2 and column 3 at 1.75. Tile 5, for example, is in column 1 of
            // row 1 and sits at (-0.75, -0.75).
            const float x = static_cast<float>(i % 4) * 1.25f - 2.0f;
            const float y = static_cast<float>(i / 4) * 1.25f - 2.0f;
            tile.transform().setPosition({x, y, 0.0f});
            // One quarter off upright, so the puzzle starts unsolved and needs three more turns of
            // each tile.
            tile.transform().setLocalRotation(puzzle::quarterTurned(Quat::identity()));
            tile.addComponent<platform::BoxCollider2D>();
            tile.addComponent<puzzle::TouchRotate>();
            // Slot numbers count from 1 while the list counts from 0, so tile 0 is at home with
            // number 1.
            if (isHard(kind))
                tile.addComponent<puzzle::LongClick>().number = static_cast<std::int32_t>(i + 1);
            tiles.push_back(&tile);
            // The controller matches slot numbers against positions in this list, so the tiles
            // must go in by index.
            controller->pictures.emplace_back(tile);
        }
    }
    void wireCommon() {
        controller->winText = winText;
        controller->timerText = timer;
        controller->timerTextEnd = timerEnd;
        controller->MenuEnd = menuEnd;
        controller->StartScreen = startScreen;
        controller->VideoClip = videoClip;
        controller->button = button;
        controller->Puzzle = grid;
    }
    void wireRecord(puzzle::RecordShowcaseController& record) {
        record.VideoImage = videoImage;
        // keyName holds the best time as a float and keyNumber the flag that says how to treat it.
        // The tests read and write the same two keys.
        record.keyName = "1GameEasy";
        record.keyNumber = "1GameEasyL";
        record.SoundGame = soundGame;
        record.SoundEndGame = soundEndGame;
        record.SoundWin = soundWin;
        if (auto* easy = dynamic_cast<puzzle::EasyShowcaseController*>(&record))
            for (SceneObject* tile : tiles) easy->picturesCol.emplace_back(tile);
        // Only the swap members are given the cover and the off-canvas object. With the other
        // kinds both stay as they were created, and several checks below rely on that.
        if (auto* hard = dynamic_cast<puzzle::HardShowcaseController*>(&record)) {
            for (SceneObject* tile : tiles) hard->pick.emplace_back(tile);
            hard->LockPuzzle = lockPuzzle;
            hard->OffCanvasPuzzle = offCanvas;
        }
    }
    void wireSounds(puzzle::GCHardSoundM& sounds) {
        sounds.Sound2 = sound2;
        sounds.Sound3 = sound3;
        sounds.Sound4 = sound4;
    }

    platform::SavedState& store() { return engine->store(); }
    void frames(int count, float dt) {
        for (int i = 0; i < count; ++i) engine->step(dt);
    }
    // Sets every tile at once, past taps and colliders, so it also works after a win has locked
    // the tiles. Slot numbers are left alone.
    void setWhole(bool whole) {
        const Quat turn = whole ? Quat::identity() : puzzle::quarterTurned(Quat::identity());
        for (SceneObject* tile : tiles) tile->transform().setLocalRotation(turn);
    }
    // A tap on the tile's centre, the press and the release a frame apart.
    void tap(std::size_t index) {
        // The tap goes in by screen position and has to find the tile through its collider, so a
        // disabled collider makes it miss, as it would for a player.
        const platform::Vec3 at = engine->camera().worldToScreen(tiles[index]->transform().position());
        driver->tapAt(engine->clock().time(), {at.x, at.y});
        driver->step(2);
    }
    Quat turnOf(std::size_t index) const { return tiles[index]->transform().localRotation(); }
    // The cast is unchecked and valid for the record kinds only; calling this with SoundM would be
    // undefined behaviour.
    float classEndTime() const {
        return static_cast<const puzzle::RecordShowcaseController&>(*controller).classRecord().endTime;
    }
};

// ---- Best time -------------------------------------------------------------------------------------

TEST(ShowcaseControllerTest, EachRecordMemberKeepsFirstTimesAndStrictlyLowerBests) {
    struct Case {
        const char* what;
        bool storedBefore;
        float best;
        // With flag 0 a time is saved when it is above the stored value, and a missing entry reads
        // as 0, so a first win of 1.75 is kept but does not replace 3. With flag 1 it must be
        // strictly below the best: 1.75 replaces 9, but neither 1 nor an equal 1.75. Any other
        // flag saves nothing.
        std::int32_t flag;
        float stored;  // what the record key holds afterwards
        std::int32_t flagAfter;
        std::vector<std::string> log;
    };
    // Eight frames of 0.25 s: the last running frame reads 1.75 s.
    const std::vector<Case> cases = {
        {"first win, empty store", false, 0.0f, 0, 1.75f, 1, {"СОХРАНЕНО1"}},
        {"flag 0 over a lower value", true, 1.0f, 0, 1.75f, 1, {"СОХРАНЕНО1"}},
        {"flag 0 under a higher value", true, 3.0f, 0, 3.0f, 0, {}},
        {"faster", true, 9.0f, 1, 1.75f, 1, {"СОХРАНЕНО2"}},
        {"slower", true, 1.0f, 1, 1.0f, 1, {}},
        {"equal", true, 1.75f, 1, 1.75f, 1, {}},
        {"other flag", true, 9.0f, 2, 9.0f, 2, {}},
    };
    for (const Kind kind : kRecordKinds) {
        for (const Case& c : cases) {
            const std::string label = std::string(nameOf(kind)) + ", " + c.what;
            ShowcaseScene puzzle(kind);
            if (c.storedBefore) puzzle.store().setFloat("1GameEasy", c.best);
            // Flag 0 is not written, because a missing entry reads as 0 as well.
            if (c.flag != 0) puzzle.store().setInt("1GameEasyL", c.flag);
            // Starts after the scene is set up, so the comparison covers only messages from the
            // frames that follow.
            const platform::LogCapture log(puzzle.engine->log());
            // The first frame counts no time, so eight frames give 7 · 0.25 = 1.75 s, and the
            // winning frame after them adds nothing.
            puzzle.frames(8, 0.25f);
            puzzle.setWhole(true);
            puzzle.frames(4, 0.25f);  // the finish repeats while the picture stays whole
            EXPECT_EQ(puzzle.classEndTime(), 1.75f) << label;
            EXPECT_EQ(puzzle.store().getFloat("1GameEasy", -1.0f), c.stored) << label;
            EXPECT_EQ(puzzle.store().getInt("1GameEasyL"), c.flagAfter) << label;
            // A single message, although the picture stays whole for four frames: once saved, the
            // time equals the best and is not lower, so the repeats write nothing.
            EXPECT_EQ(log.texts(), c.log) << label;
        }
    }
}

TEST(ShowcaseControllerTest, ClassWideValuesBelongToEachClass) {
    ShowcaseScene puzzle(Kind::Hard);
    puzzle.store().setFloat("1GameEasy", 40.0f);
    puzzle.store().setInt("1GameEasyL", 1);
    // Four of the five frames count, 4 · 0.25 = 1 s, which both clocks show as 0:1.
    puzzle.frames(5, 0.25f);
    EXPECT_EQ(puzzle::GCHard::record, 40.0f);
    EXPECT_EQ(puzzle::GCHard::Lockrecord, 1);
    EXPECT_EQ(puzzle::GCHard::endTime, 1.0f);
    // The other classes still hold the zeros from the scene's reset, so GCHard wrote to its own
    // static values and not to shared ones.
    EXPECT_EQ(puzzle::GCHard3x3::record, 0.0f);
    EXPECT_EQ(puzzle::GCEasy4x4::endTime, 0.0f);
    EXPECT_EQ(puzzle.timer->text, "0:1");
    EXPECT_EQ(puzzle.timerEnd->text, "0:1");
}

// The class-wide clock may still hold the time of the class's last showcase: a win in the first frame is
// timed by this puzzle's clock, which has counted nothing, so no best time is kept.
TEST(ShowcaseControllerTest, AWinInTheFirstFrameNeverTakesTheClassesPreviousTime) {
    struct Case {
        const char* what;
        bool storedBefore;
        float best;
        std::int32_t flag;
    };
    const std::vector<Case> cases = {{"empty store", false, 0.0f, 0}, {"a slower best", true, 30.0f, 1}};
    for (const Kind kind : kRecordKinds) {
        for (const Case& c : cases) {
            const std::string label = std::string(nameOf(kind)) + ", " + c.what;
            ShowcaseScene puzzle(kind);
            // Planted after the constructor's reset, as if an earlier showcase of the class had
            // left it. Were it taken as this win's time, both cases would save it: 12.5 is above
            // an empty store's 0 and below the best of 30.
            static_cast<puzzle::RecordShowcaseController&>(*puzzle.controller).classRecord().endTime = 12.5f;
            if (c.storedBefore) puzzle.store().setFloat("1GameEasy", c.best);
            if (c.flag != 0) puzzle.store().setInt("1GameEasyL", c.flag);
            const platform::LogCapture log(puzzle.engine->log());
            puzzle.setWhole(true);
            puzzle.frames(2, 0.25f);
            EXPECT_TRUE(puzzle.controller->finnished) << label;
            // The default of -1 can't be a time, so getting it back shows that no entry was
            // written at all.
            EXPECT_EQ(puzzle.store().getFloat("1GameEasy", -1.0f), c.storedBefore ? c.best : -1.0f) << label;
            EXPECT_EQ(puzzle.store().getInt("1GameEasyL"), c.flag) << label;
            EXPECT_TRUE(log.texts().empty()) << label;
            // The leftover 12.5 has been replaced by this puzzle's own clock, which still stands
            // at zero.
            EXPECT_EQ(puzzle.classEndTime(), 0.0f) << label;
        }
    }
}

// A tile still in its spin-up can complete the picture by chance: the first tile is turned a quarter
// further instead of a win, and the win comes normally once the scramble is over.
TEST(ShowcaseControllerTest, AScrambleStillRunningNeverWinsThePuzzle) {
    for (const Kind kind : kAllKinds) {
        ShowcaseScene puzzle(kind);
        // One spinning tile is enough to count as a running scramble; the other tiles have no
        // spin-up.
        auto& spin = puzzle.tiles.back()->addComponent<puzzle::RandomRot>();
        puzzle.frames(1, 0.25f);
        // If the spin were already over, the next frame would be an ordinary win and the test
        // would prove nothing.
        ASSERT_TRUE(spin.spinning()) << nameOf(kind);
        puzzle.setWhole(true);
        puzzle.frames(1, 0.25f);
        EXPECT_FALSE(puzzle.controller->finnished) << nameOf(kind);
        EXPECT_FALSE(puzzle.winText->activeSelf()) << nameOf(kind);
        // Only tile 0 is turned away from upright, which spoils the chance picture; tile 1 shows
        // that the others keep their place.
        EXPECT_EQ(puzzle.turnOf(0), puzzle::quarterTurned(Quat::identity())) << nameOf(kind);
        EXPECT_TRUE(puzzle.turnOf(1) == Quat::identity()) << nameOf(kind);

        // Ten frames are 2.5 s, enough for the spin-up to run out, and the assertion after them
        // makes sure it did.
        puzzle.frames(10, 0.25f);
        ASSERT_FALSE(spin.spinning()) << nameOf(kind);
        // Needed again, because tile 0 was turned away and the spinning tile has moved on since.
        puzzle.setWhole(true);
        puzzle.frames(1, 0.25f);
        EXPECT_TRUE(puzzle.controller->finnished) << nameOf(kind);
        EXPECT_TRUE(puzzle.winText->activeSelf()) << nameOf(kind);
    }
}

// ---- Locked tiles ----------------------------------------------------------------------------------

TEST(ShowcaseControllerTest, AWinLocksTheTilesOfTheRecordMembers) {
    for (const Kind kind : kRecordKinds) {
        ShowcaseScene puzzle(kind);
        puzzle.frames(1, kSixtieth);
        // The swap members hide the cover in their first frame and show it at the lock. The easy
        // members have no reference to it, so it stays shown.
        EXPECT_EQ(puzzle.lockPuzzle->activeSelf(), !isHard(kind))
            << nameOf(kind) << ": the cover waits for the lock";
        puzzle.tap(1);
        // Tiles start one quarter off and a tap adds one, which makes two. Without this check, a
        // tap that missed for some other reason would make the locked case below pass.
        ASSERT_EQ(puzzle.turnOf(1), puzzle::quarterTurnedTimes(Quat::identity(), 2))
            << nameOf(kind) << ": taps reach it";

        puzzle.setWhole(true);
        puzzle.frames(1, kSixtieth);
        for (std::size_t i = 0; i < puzzle.tiles.size(); ++i)
            EXPECT_FALSE(puzzle.tiles[i]->getComponent<platform::BoxCollider2D>()->enabled())
                << nameOf(kind) << i;
        // Aims at the same spot that turned the tile before the win, so the lock is the only thing
        // that differs.
        puzzle.tap(1);
        EXPECT_TRUE(puzzle::isUpright(puzzle.turnOf(1))) << nameOf(kind) << ": no tap reaches a locked tile";
        EXPECT_TRUE(puzzle.controller->finnished) << nameOf(kind);
        EXPECT_EQ(puzzle.lockPuzzle->activeSelf(), true)
            << nameOf(kind) << ": shown once locked, or never touched";
    }
}

// This member leaves the colliders on after a win, so the player can spoil the finished picture.
// The rest of the finish then stands still, but the win itself and the stopped clock remain.
TEST(ShowcaseControllerTest, SoundMemberTilesStayTappableAndTurningOneAwayStopsTheFinish) {
    ShowcaseScene puzzle(Kind::SoundM);
    puzzle.frames(1, kSixtieth);
    EXPECT_FALSE(puzzle::GCHardSoundM::youWin);
    puzzle.setWhole(true);
    puzzle.frames(10, kSixtieth);
    auto& sounds = static_cast<puzzle::GCHardSoundM&>(*puzzle.controller);
    EXPECT_TRUE(puzzle::GCHardSoundM::youWin);
    EXPECT_EQ(puzzle.timerEnd->color(), platform::Color::red());
    const std::string clock = puzzle.timer->text;

    puzzle.tap(5);
    EXPECT_FALSE(puzzle::isUpright(puzzle.turnOf(5)));
    // The time since the win grows only in frames where the picture is whole, so it must hold this
    // value as long as tile 5 is turned away.
    const float sinceWin = sounds.StartG;
    // Ten seconds, longer than the 540 frames after which this member would otherwise show the end
    // menu.
    puzzle.frames(600, kSixtieth);
    EXPECT_EQ(sounds.StartG, sinceWin);
    EXPECT_FALSE(puzzle.menuEnd->activeSelf());
    EXPECT_TRUE(puzzle.controller->finnished);
    EXPECT_EQ(puzzle.timer->text, clock) << "the clock stays stopped";
}

// ---- The finish timeline -----------------------------------------------------------------------------

TEST(ShowcaseControllerTest, FinishTimelineAtSixtyFramesASecond) {
    struct Expected {
        int pictureFrame;  // the grid gives way to the whole picture
        int endMenuFrame;
    };
    for (const Kind kind : kAllKinds) {
        const bool sounds = kind == Kind::SoundM;
        // At sixty frames a second the record members swap the picture after 30 frames, or 0.5 s,
        // and open the menu after 570, or 9.5 s. The sound member swaps at once and opens it after
        // 540, or 9 s.
        const Expected expected = sounds ? Expected{1, 540} : Expected{30, 570};
        ShowcaseScene puzzle(kind);
        puzzle.frames(3, kSixtieth);
        puzzle.setWhole(true);
        int pictureFrame = 0;
        int endMenuFrame = 0;
        // Stops in the frame that shows the end menu. If it never comes, the count stays 0 and the
        // comparison below fails rather than the loop running on.
        for (int frame = 1; frame <= 600 && endMenuFrame == 0; ++frame) {
            puzzle.frames(1, kSixtieth);
            if (pictureFrame == 0 && !puzzle.grid->activeSelf()) pictureFrame = frame;
            if (puzzle.menuEnd->activeSelf()) endMenuFrame = frame;
            // The checks below belong to the winning frame alone: the win text, the video, the
            // pause button and the sound change must all come without delay.
            if (frame != 1) continue;
            EXPECT_TRUE(puzzle.winText->activeSelf()) << nameOf(kind);
            EXPECT_TRUE(puzzle.videoClip->activeSelf()) << nameOf(kind);
            EXPECT_FALSE(puzzle.button->interactable) << nameOf(kind);
            EXPECT_EQ(puzzle.sound4->activeSelf(), sounds) << nameOf(kind);
            EXPECT_EQ(puzzle.sound2->activeSelf(), !sounds) << nameOf(kind);
        }
        EXPECT_EQ(pictureFrame, expected.pictureFrame) << nameOf(kind);
        EXPECT_EQ(endMenuFrame, expected.endMenuFrame) << nameOf(kind);
        // From here on the scene is as the end menu's first frame left it. Each pair of sounds
        // tests both sides, since a sound not wired to a controller must keep its start state.
        EXPECT_FALSE(puzzle.videoClip->activeSelf()) << nameOf(kind);
        EXPECT_FALSE(puzzle.startScreen->activeSelf()) << nameOf(kind);
        EXPECT_EQ(puzzle.videoImage->enabled(), !sounds) << nameOf(kind);
        EXPECT_EQ(puzzle.soundEndGame->activeSelf(), !sounds) << nameOf(kind);
        EXPECT_EQ(puzzle.soundGame->activeSelf(), sounds) << nameOf(kind);
        EXPECT_EQ(puzzle.soundWin->activeSelf(), !sounds) << nameOf(kind);
        EXPECT_EQ(puzzle.sound3->activeSelf(), sounds) << nameOf(kind);
        // Hidden by the swap members only; the other kinds hold no reference to it.
        EXPECT_EQ(puzzle.offCanvas->activeSelf(), !isHard(kind)) << nameOf(kind);
        EXPECT_EQ(puzzle.timerEnd->color(), sounds ? platform::Color::red() : platform::Color::white())
            << nameOf(kind);
    }
}

TEST(ShowcaseControllerTest, PictureStepWaitsHalfASecondOfWinFrames) {
    ShowcaseScene puzzle(Kind::Easy);
    puzzle.frames(1, kSixtieth);
    puzzle.setWhole(true);
    // 29 frames come to about 0.483 s, just short of the half second, so nothing may have changed
    // yet. The 30th frame below completes it.
    puzzle.frames(29, kSixtieth);
    EXPECT_TRUE(puzzle.grid->activeSelf());
    EXPECT_FALSE(puzzle.videoImage->enabled());
    EXPECT_FALSE(puzzle.soundEndGame->activeSelf());
    EXPECT_TRUE(puzzle.soundGame->activeSelf());
    puzzle.frames(1, kSixtieth);
    EXPECT_FALSE(puzzle.grid->activeSelf());
    // The step sets its timer back to zero when it fires, so it starts counting again while the
    // picture stays whole.
    EXPECT_EQ(static_cast<puzzle::RecordShowcaseController&>(*puzzle.controller).StartP, 0.0f) << "it recurs";
}

// ---- Slot test of the swap members ---------------------------------------------------------------------

TEST(ShowcaseControllerTest, SwapMembersRefuseUprightTilesOutOfTheirSlots) {
    struct Case {
        std::size_t a, b;  // these two hold each other's slot numbers
    };
    // Indexes stay at 8 or below to fit the nine tiles of the 3x3 member as well. The pairs take
    // in the start of the list, a pair further apart, and two neighbours.
    const std::vector<Case> cases = {{0, 1}, {2, 7}, {7, 8}};
    for (const Kind kind : {Kind::Hard3x3, Kind::Hard}) {
        for (const Case& c : cases) {
            const std::string label =
                std::string(nameOf(kind)) + " " + std::to_string(c.a) + "<->" + std::to_string(c.b);
            ShowcaseScene puzzle(kind);
            // References into the two components, so the swap changes the slots in place and the
            // second swap below puts them back.
            auto& slotA = puzzle.tiles[c.a]->getComponent<puzzle::LongClick>()->number;
            auto& slotB = puzzle.tiles[c.b]->getComponent<puzzle::LongClick>()->number;
            std::swap(slotA, slotB);
            puzzle.setWhole(true);
            puzzle.frames(5, 0.25f);
            EXPECT_FALSE(puzzle.controller->finnished) << label;
            EXPECT_FALSE(puzzle.winText->activeSelf()) << label;
            EXPECT_TRUE(puzzle.tiles[c.a]->getComponent<platform::BoxCollider2D>()->enabled()) << label;
            // Five frames count 4 · 0.25 = 1 s, so a refused picture does not stop the clock.
            EXPECT_EQ(puzzle.timer->text, "0:1") << label << ": the clock runs on";
            // Nothing but the slot numbers changes here, so the win one frame later shows that
            // they alone had held it back.
            std::swap(slotA, slotB);
            puzzle.frames(1, 0.25f);
            EXPECT_TRUE(puzzle.controller->finnished) << label;
        }
    }
}

// Played from an own picture, two tiles that look alike count as home in each other's slots, and a tile
// that looks the same half round counts as upright so turned; without the tolerance neither does.
TEST(ShowcaseControllerTest, SwapMembersAcceptLookalikesSwappedOnlyWithAnOwnPicturesTolerance) {
    // Both passes set up the same wrong-looking picture, and only the tolerance differs between
    // them.
    for (const bool tolerant : {false, true}) {
        ShowcaseScene puzzle(Kind::Hard3x3);
        auto& slot0 = puzzle.tiles[0]->getComponent<puzzle::LongClick>()->number;
        auto& slot4 = puzzle.tiles[4]->getComponent<puzzle::LongClick>()->number;
        std::swap(slot0, slot4);
        puzzle.setWhole(true);
        // Upside down, two quarters from upright, which a plain upright test refuses even if the
        // swapped slots were accepted.
        puzzle.tiles[8]->transform().setLocalRotation(puzzle::quarterTurnedTimes(Quat::identity(), 2));
        if (tolerant) {
            puzzle::WinTolerance tolerance;
            // One row per tile, indexed by quarter turns from upright. The default row accepts
            // zero turns only, and tile 8 also accepts two.
            tolerance.uprightTurns.assign(9, {true, false, false, false});
            tolerance.uprightTurns[8] = {true, false, true, false};
            // Tiles with the same class number may stand in each other's slots. Tiles 0 and 4
            // share class 0, and each other tile has a class to itself.
            tolerance.lookalikeClass = {0, 1, 2, 3, 0, 5, 6, 7, 8};
            puzzle.controller->winTolerance = std::make_shared<const puzzle::WinTolerance>(tolerance);
        }
        // When not tolerant, winTolerance is left as the controller created it, so the strict test
        // applies and the same picture does not win.
        puzzle.frames(5, 0.25f);
        EXPECT_EQ(puzzle.controller->finnished, tolerant) << tolerant;
    }
}

}  // namespace
}  // namespace zenvi::testing

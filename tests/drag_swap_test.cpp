// Drag-and-swap tiles: the long-press machine, the drop's swap and return, the slot triggers, and UIDragger.
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/audio_source.h"
#include "platform/box_collider.h"
#include "platform/canvas.h"
#include "platform/engine.h"
#include "platform/headless/headless_driver.h"
#include "platform/widgets.h"
#include "puzzle/long_press_drag.h"
#include "puzzle/quarter_turn.h"
#include "puzzle/slot_trigger.h"
#include "puzzle/ui_dragger.h"
#include "sound/sound_manage.h"

namespace zenvi::testing {
namespace {

using platform::Engine;
using platform::HeadlessDriver;
using platform::Scene;
using platform::SceneObject;
using platform::Vec2;
using platform::Vec3;

constexpr float kFrame = 0.02f;  // one physics step per frame
// At 0.02 seconds a frame this is about 25 frames.
constexpr float kHold = 0.5f;

// Tiles 0 to 2 sit side by side on a frame with gaps between them; tile 3 lies under a cover.
const std::vector<Vec2> kTileAt = {
    {100.5f, 300.25f}, {200.5f, 300.25f}, {300.5f, 300.25f}, {400.5f, 300.25f}};
constexpr std::size_t kCovered = 3;
// Tiles are 90 wide and 100 apart, so tile 0 ends at x = 145.5 and tile 1 begins at 155.5. This
// point lies in the middle of the 10 units between them, where the pointer meets the frame alone.
constexpr Vec2 kGap{150.5f, 300.25f};     // on the frame between tiles 0 and 1
constexpr Vec2 kOutside{900.0f, 900.0f};  // on nothing at all
constexpr Vec2 kHintAt{700.0f, 300.0f};
constexpr float kTileSize = 90.0f;

Vec3 onScreen(Vec2 p) {
    return {p.x, p.y, 0.0f};
}

// The image gives the object an area that the pointer can hit. The parents used here sit at the
// origin, so the local position is also the position on the screen, and tests can compare the two
// directly.
SceneObject& addWidget(Scene& scene, const std::string& name, SceneObject& parent, Vec2 at, Vec2 size) {
    SceneObject& object = scene.createObject(name, &parent);
    object.transform().setLocalPosition(onScreen(at));
    object.addComponent<platform::Image>().size = size;
    return object;
}

// What a tile carries besides its picture; a UIDragger scene's tiles carry no drag component.
enum class TileKind { LongKlick, LongClick, Plain };

// A screen-space canvas with the frame, the tiles, their slot triggers, the cover, the hint button and the
// effect player, driven frame by frame.
struct DragScene {
    // Declared before the driver, which is built on it.
    Engine engine;
    HeadlessDriver driver{engine, kFrame};
    int hintClicks = 0;

    explicit DragScene(TileKind kind = TileKind::LongKlick, float holdTime = kHold) {
        // Physics steps as long as a frame make each driven frame run one step, so the slot
        // triggers can be tested by counting frames.
        engine.clock().setFixedDeltaTime(kFrame);
        engine.sceneRegistry().add("drag", [kind, holdTime](Scene& scene) { build(scene, kind, holdTime); });
        EXPECT_TRUE(driver.load("drag"));
        // The hint button exists only after loading. The listener keeps a pointer to this object,
        // so a DragScene must not be copied or moved once it is made.
        hint().addListener([this] { ++hintClicks; });
        // Runs the starts and the first physics step, so tiles already carry their slot numbers
        // when a test begins.
        driver.step();
    }

    static void build(Scene& scene, TileKind kind, float holdTime) {
        SceneObject& canvas = scene.createObject("Canvas");
        canvas.addComponent<platform::Canvas>();
        canvas.addComponent<platform::PointerRayCaster>();
        // Later siblings lie over earlier ones, so the order of creation matters: the frame goes
        // below the grid of tiles, and the cover is added after the grid so that it hides tile 3
        // from the pointer.
        addWidget(scene, "Frame", canvas, {250.0f, 300.0f}, {500.0f, 200.0f});
        SceneObject& grid = scene.createObject("Grid", &canvas);
        SceneObject& slots = scene.createObject("Slots", &canvas);
        for (std::size_t i = 0; i < kTileAt.size(); ++i) {
            const std::string n = std::to_string(i);
            SceneObject& tile = addWidget(scene, "Tile" + n, grid, kTileAt[i], {kTileSize, kTileSize});
            // The tag marks what may be picked up. The frame and the cover can be hit by the
            // pointer as well, but they do not carry it.
            tile.setTag(std::string(puzzle::kDraggableTag));
            tile.addComponent<platform::BoxCollider2D>().size = {kTileSize, kTileSize};
            if (kind == TileKind::LongKlick)
                tile.addComponent<puzzle::LongKlick>().requiredHoldTime = holdTime;
            if (kind == TileKind::LongClick)
                tile.addComponent<puzzle::LongClick>().requiredHoldTime = holdTime;
            SceneObject& slot = scene.createObject("Slot" + n, &slots);
            slot.transform().setLocalPosition(onScreen(kTileAt[i]));
            auto& trigger = slot.addComponent<platform::BoxCollider2D>();
            // Much smaller than a tile, so a tile at rest touches its own slot and no neighbour:
            // slot 1 spans x from 180.5 to 220.5, while tile 0 ends at 145.5.
            trigger.size = {40.0f, 40.0f};
            trigger.isTrigger = true;
            // Slots are numbered from 1, so tile i starts out with number i + 1.
            const auto slotNumber = static_cast<std::int32_t>(i + 1);
            // Each trigger class writes to one class of tile: TriggerPuzzle serves LongClick and
            // TriggerKlick serves LongKlick. A Plain scene gets TriggerKlick too, which finds no
            // tile component to write to.
            if (kind == TileKind::LongClick) {
                slot.addComponent<puzzle::TriggerPuzzle>().numZero = slotNumber;
            } else {
                slot.addComponent<puzzle::TriggerKlick>().numZero = slotNumber;
            }
        }
        addWidget(scene, "Cover", canvas, kTileAt[kCovered], {kTileSize, kTileSize});
        addWidget(scene, std::string(puzzle::kHintButtonName), canvas, kHintAt, {100.0f, 100.0f})
            .addComponent<platform::Button>();
        // With plain tiles one component on a separate object does the dragging for the whole
        // scene, instead of one on each tile.
        if (kind == TileKind::Plain) scene.createObject("Dragger").addComponent<puzzle::UIDragger>();
        // The player copies this template for each effect it plays, and playedSounds later finds
        // the copies among the root objects.
        SceneObject& sfx = scene.createTemplate("sfx");
        sfx.addComponent<platform::AudioSource>();
        auto& player =
            scene.createObject(std::string(sound::kSoundManagerName)).addComponent<sound::SoundManage>();
        player.sfx = &sfx;
        player.audioClips = {platform::AudioClip::silent("tap", 5.0f),
                             platform::AudioClip::silent("coin", 5.0f)};
    }

    Scene& scene() { return engine.scene(); }
    // Looks the tile up by name, because a carried tile becomes the last child of the grid and
    // positions in the child list stop matching the tile numbers.
    SceneObject& tileObject(std::size_t i) { return *driver.object("Canvas/Grid/Tile" + std::to_string(i)); }
    template <class Tile = puzzle::LongKlick>
    Tile& tile(std::size_t i) {
        return *tileObject(i).getComponent<Tile>();
    }
    Vec3 positionOf(std::size_t i) { return tileObject(i).transform().position(); }
    platform::Button& hint() {
        return *driver.object(puzzle::kHintButtonName)->getComponent<platform::Button>();
    }
    // The last sibling is drawn over the others, so this tells whether a tile was raised to the
    // top.
    bool isLastSibling(std::size_t i) {
        SceneObject& t = tileObject(i);
        return t.siblingIndex() + 1 == t.parent()->children().size();
    }

    // The effects played so far, by clip name (each copy lives far longer than any test runs).
    std::vector<std::string> playedSounds() {
        std::vector<std::string> names;
        // Roots with another name give a null source and are skipped. The order of the roots is
        // the order in which the effects were played.
        for (const auto& root : scene().roots())
            if (auto* source = root->name() == "sfx" ? root->getComponent<platform::AudioSource>() : nullptr)
                names.push_back(source->clip->name);
        return names;
    }

    // Press at `from`, hold until the long press has surely completed, move to `to`.
    void pressAndHold(Vec2 from, Vec2 to) {
        driver.press(from);
        driver.step();
        // Four extra frames, 0.58 seconds in all, keep rounding in the summed frame times from
        // leaving the hold just short of complete.
        driver.runFor(kHold + 4 * kFrame);
        driver.move(to);
        // One frame after the move lets the carried tile follow the pointer before the test looks
        // at it.
        driver.step();
    }
    // Releases at the pointer's position and runs the frame that handles it.
    void releaseHere() {
        // Reuses the pointer's last position, so the drop lands where the last move ended.
        driver.release(engine.input().pointerPosition());
        driver.step();
    }
};

// Notes the top-level field names a component lists, as the scene dump shows them.
class FieldNames final : public platform::FieldVisitor {
  public:
    std::vector<std::string> names;

    void field(std::string_view n, bool&) override { note(n); }
    void field(std::string_view n, std::int32_t&) override { note(n); }
    void field(std::string_view n, std::uint8_t&) override { note(n); }
    void field(std::string_view n, float&) override { note(n); }
    void field(std::string_view n, std::string&) override { note(n); }
    void field(std::string_view n, Vec2&) override { note(n); }
    void field(std::string_view n, Vec3&) override { note(n); }
    void field(std::string_view n, platform::Quat&) override { note(n); }
    void field(std::string_view n, platform::Color&) override { note(n); }
    void field(std::string_view n, platform::RefBase&) override { note(n); }
    // The list's own name is noted before the depth goes up, so the list counts as a field while
    // whatever it contains is left out.
    void beginList(std::string_view n, std::size_t) override {
        note(n);
        ++depth_;
    }
    void endList() override { --depth_; }

  private:
    void note(std::string_view n) {
        if (depth_ == 0) names.emplace_back(n);
    }
    int depth_ = 0;
};

// Checks names and order together, because the dump shows the fields in the order in which
// visitFields gives them.
TEST(DragFieldsTest, EachComponentListsItsFieldsInTheDesignOrder) {
    using Names = std::vector<std::string>;
    // The shared runs of names are kept apart since the classes combine them differently:
    // LongKlick puts "sn" and "Tips" between the first run and the second, LongClick has no such
    // pair, and UIDragger has no press fields.
    const Names carry = {"dragging", "originalPosition"};
    const Names tail = {"objectToDrag", "objectToDragImage", "hitObjects"};
    const Names press = {"pointerDown", "pointerUp", "pointerDownTimer", "requiredHoldTime", "number"};
    auto joined = [](std::initializer_list<Names> parts) {
        Names all;
        for (const Names& part : parts) all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    DragScene s(TileKind::Plain);
    // The components are added to a spare object and no frame is run afterwards, so they neither
    // start nor react to the pointer; just their lists of fields are read.
    SceneObject& holder = s.scene().createObject("Holder");
    const std::vector<std::pair<platform::Component*, Names>> cases = {
        {&holder.addComponent<puzzle::LongKlick>(), joined({carry, {"sn", "Tips"}, tail, press})},
        {&holder.addComponent<puzzle::LongClick>(), joined({carry, tail, press})},
        {s.driver.object("Dragger")->getComponent<puzzle::UIDragger>(), joined({carry, tail})},
        {&holder.addComponent<puzzle::TriggerKlick>(), {"numZero"}},
        {&holder.addComponent<puzzle::TriggerPuzzle>(), {"numZero"}},
    };
    for (const auto& [component, expected] : cases) {
        FieldNames visitor;
        component->visitFields(visitor);
        EXPECT_EQ(visitor.names, expected) << component->className();
    }
}

// ---- The long press and what it picks up ------------------------------------------------------------

TEST(LongPressTest, ShortPressCarriesNothingResetsTheTimerAndPlaysTheTapSound) {
    DragScene s;
    // Held for 0.25 of the 0.5 seconds needed, then moved over tile 1 and released. Waiting
    // another full second shows that the timer does not run on after the release and pick
    // something up late.
    s.driver.press(kTileAt[0]);
    s.driver.runFor(kHold / 2);
    auto& tile = s.tile(0);
    EXPECT_TRUE(tile.pointerDown);
    EXPECT_GT(tile.pointerDownTimer, 0.0f);
    EXPECT_TRUE(s.playedSounds().empty());
    s.driver.move(kTileAt[1]);
    s.releaseHere();
    s.driver.runFor(kHold * 2);
    EXPECT_FALSE(tile.pointerDown);
    EXPECT_TRUE(tile.pointerUp);
    EXPECT_EQ(tile.pointerDownTimer, 0.0f);
    EXPECT_FALSE(tile.dragging);
    // Asks whether the reference was given an object at all, which is stricter than asking whether
    // it points to a living one.
    EXPECT_FALSE(tile.objectToDrag.isSet());
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(s.positionOf(i), onScreen(kTileAt[i])) << "tile " << i;
    // The tap sound belongs to the release: it is absent while the pointer is down and plays once
    // even though nothing was carried.
    EXPECT_EQ(s.playedSounds(), std::vector<std::string>{"tap"});
    EXPECT_TRUE(s.hint().enabled());
    s.hint().click();
    EXPECT_EQ(s.hintClicks, 1);
}

// Whatever lies under the pointer when the hold completes decides the carry; the listeners run regardless,
// and holding on never makes a second long press.
TEST(LongPressTest, WhatLiesUnderThePointerWhenTheHoldCompletesIsCarried) {
    struct Case {
        const char* what;
        Vec2 heldOver;
        std::optional<std::size_t> carried;
    };
    // The press starts on tile 0 in all cases, and its component runs the carry even when it ends
    // up carrying another tile. Tile 3 cannot be picked up because the cover is the first thing
    // under the pointer.
    const std::vector<Case> cases = {
        {"its own tile", kTileAt[0], 0},
        {"moved onto another tile", kTileAt[2] + Vec2{20.0f, -30.0f}, 2},
        {"moved onto the frame between tiles", kGap, std::nullopt},
        {"moved off the grid", kOutside, std::nullopt},
        {"moved onto a covered tile", kTileAt[kCovered], std::nullopt},
    };
    for (const Case& c : cases) {
        DragScene s;
        auto& pressed = s.tile(0);
        int longClicks = 0;
        pressed.onLongClick = [&] { ++longClicks; };
        s.driver.press(kTileAt[0]);
        s.driver.step();
        s.driver.move(c.heldOver);
        s.driver.runFor(kHold + 4 * kFrame);
        EXPECT_EQ(longClicks, 1) << c.what;
        // The completed hold clears the press and its timer itself, without waiting for the
        // release. That is why holding on for another 1.5 seconds gives no second long click.
        EXPECT_FALSE(pressed.pointerDown) << c.what;
        EXPECT_EQ(pressed.pointerDownTimer, 0.0f) << c.what;
        EXPECT_EQ(pressed.dragging, c.carried.has_value()) << c.what;
        EXPECT_EQ(s.hint().enabled(), !c.carried.has_value()) << c.what;
        if (c.carried) {
            SceneObject& carried = s.tileObject(*c.carried);
            EXPECT_EQ(pressed.objectToDrag.get(), &carried) << c.what;
            // The start position is that of the tile carried, not of the tile pressed. For the
            // second case it is tile 2's centre, (300.5, 300.25), although tile 0 took the press.
            EXPECT_EQ(pressed.originalPosition, kTileAt[*c.carried]) << c.what;
            // The tile's centre jumps to the pointer: held over tile 2 at an offset of (20, -30),
            // the tile moves to (320.5, 270.25) and does not keep the offset.
            EXPECT_EQ(carried.transform().position(), onScreen(c.heldOver)) << c.what;
            // The carried tile must not catch the pointer, or at the drop it would hide the tile
            // beneath it and no swap could be found.
            EXPECT_FALSE(carried.getComponent<platform::Image>()->raycastTarget) << c.what;
            EXPECT_TRUE(s.isLastSibling(*c.carried)) << c.what;
        } else {
            EXPECT_FALSE(pressed.objectToDrag.get()) << c.what;
        }
        s.driver.runFor(kHold * 3);
        EXPECT_EQ(longClicks, 1) << c.what << ": held on";
        EXPECT_TRUE(s.playedSounds().empty()) << c.what;
    }
}

// The press is timed from the frame that receives it; reaching the hold time exactly is enough.
TEST(LongPressTest, HoldCompletesInTheFrameTheHeldTimeReachesIt) {
    struct Case {
        float holdTime;
        int framesToComplete;
    };
    // A hold time of 0 completes in the frame of the press. One of 0.02 does as well, since that
    // frame already counts as 0.02 held. One of 0.05 needs three: 0.02, 0.04, then 0.06.
    for (const Case& c : {Case{0.0f, 1}, Case{kFrame, 1}, Case{2.5f * kFrame, 3}}) {
        DragScene s(TileKind::LongKlick, c.holdTime);
        s.driver.press(kTileAt[1]);
        for (int frame = 1; frame <= c.framesToComplete; ++frame) {
            s.driver.step();
            EXPECT_EQ(s.tile(1).dragging, frame == c.framesToComplete) << c.holdTime << ", frame " << frame;
        }
    }
}

// pointerUp stays set after the release, here for the whole time the pointer rests over tile 2. A
// drop must therefore depend on something being carried and not on the flag alone, or the tiles
// would swap again in a later frame.
TEST(LongPressTest, ReleaseFlagStaysUntilTheNextPressAndNeverDropsAgain) {
    DragScene s;
    s.pressAndHold(kTileAt[0], kTileAt[1]);
    s.releaseHere();
    auto& tile = s.tile(0);
    // Pointer over other tiles while the flag stays set: the swap is done and nothing moves again.
    s.driver.move(kTileAt[2]);
    s.driver.runFor(kHold);
    EXPECT_TRUE(tile.pointerUp);
    EXPECT_FALSE(tile.dragging);
    EXPECT_EQ(s.positionOf(0), onScreen(kTileAt[1]));
    EXPECT_EQ(s.positionOf(1), onScreen(kTileAt[0]));
    EXPECT_EQ(s.positionOf(2), onScreen(kTileAt[2]));
    // Tile 0 now sits at tile 1's old place.
    s.driver.press(kTileAt[1]);
    s.driver.step();
    // The new press clears the flag on tile 0, which shows that the pointer finds tiles where they
    // now are and not where they began.
    EXPECT_FALSE(tile.pointerUp);
    EXPECT_TRUE(tile.pointerDown);
}

TEST(LongPressTest, RotationPuzzleBoundToTheLongPressTurnsTheOwnTileSilently) {
    DragScene s;
    auto& tile = s.tile(1);
    // Binds the rotation the way a scene would. The long press also picks the tile up, so turning
    // and carrying happen in the same frame.
    tile.onLongClick = [&tile] { tile.RotationPuzzle(); };
    s.driver.press(kTileAt[1]);
    s.driver.runFor(kHold + 4 * kFrame);
    EXPECT_EQ(s.tileObject(1).transform().localRotation(), puzzle::quarterTurned(platform::Quat::identity()));
    EXPECT_TRUE(s.playedSounds().empty());
    tile.RotationPuzzle();
    // Turns add up: the second call starts from the rotation left by the first and does not begin
    // again from the identity.
    EXPECT_EQ(s.tileObject(1).transform().localRotation(),
              puzzle::quarterTurnedTimes(platform::Quat::identity(), 2));
}

// ---- The drop --------------------------------------------------------------------------------------

struct DropCase {
    const char* what;
    // The pointer's position at the release decides the outcome, not the overlap between tiles.
    Vec2 dropAt;
    std::vector<Vec2> after;  // positions of tiles 0 to 3 once dropped
};
// Tile 1 is carried in every case.
const std::vector<DropCase> kDropCases = {
    {"on tile 2, off its centre",
     kTileAt[2] + Vec2{-25.0f, 30.0f},
     {kTileAt[0], kTileAt[2], kTileAt[1], kTileAt[3]}},
    {"on tile 0", kTileAt[0], {kTileAt[1], kTileAt[0], kTileAt[2], kTileAt[3]}},
    {"on its own start", kTileAt[1], kTileAt},
    {"on the frame between tiles", kGap, kTileAt},
    {"off the grid", kOutside, kTileAt},
    {"on a covered tile", kTileAt[kCovered], kTileAt},
};

// In the first case the pointer is released at (275.5, 330.25), yet tile 1 lands exactly on tile
// 2's centre and tile 2 goes to where tile 1 started. Any place without a free tile under the
// pointer sends tile 1 back to its start and leaves the others alone.
TEST(DropTest, LongKlickSwapsWithTheTileUnderThePointerOrReturns) {
    for (const DropCase& c : kDropCases) {
        DragScene s;
        s.pressAndHold(kTileAt[1], c.dropAt);
        EXPECT_EQ(s.positionOf(1), onScreen(c.dropAt)) << c.what;
        EXPECT_FALSE(s.hint().enabled()) << c.what;
        // While a tile is carried the hint button is disabled, and a click sent straight to it
        // must not get through.
        s.hint().click();
        EXPECT_EQ(s.hintClicks, 0) << c.what << ": hint reacted while carrying";
        s.releaseHere();
        for (std::size_t i = 0; i < c.after.size(); ++i)
            EXPECT_EQ(s.positionOf(i), onScreen(c.after[i])) << c.what << ", tile " << i;
        auto& tile = s.tile(1);
        EXPECT_FALSE(tile.dragging) << c.what;
        EXPECT_FALSE(tile.objectToDrag.isSet()) << c.what;
        // The drop has to make the tile visible to the pointer again; without that it could not be
        // picked up or swapped with a second time.
        EXPECT_TRUE(s.tileObject(1).getComponent<platform::Image>()->raycastTarget) << c.what;
        EXPECT_TRUE(s.isLastSibling(1)) << c.what;
        // One tap for each release, whether the tiles were swapped or the tile went back.
        EXPECT_EQ(s.playedSounds(), std::vector<std::string>{"tap"}) << c.what;
        EXPECT_TRUE(s.hint().enabled()) << c.what;
        EXPECT_TRUE(s.hint().interactable) << c.what;
        s.hint().click();
        EXPECT_EQ(s.hintClicks, 1) << c.what;
    }
}

// Runs the same table of drops with the other tile class. The swap is identical, but the hint
// button stays usable during the carry and no effect is played, so those two belong to LongKlick.
TEST(DropTest, LongClickSwapsTheSameWithoutSoundOrHintLock) {
    for (const DropCase& c : kDropCases) {
        DragScene s(TileKind::LongClick);
        EXPECT_EQ(s.tile<puzzle::LongClick>(1).className(), "LongClick");
        s.pressAndHold(kTileAt[1], c.dropAt);
        EXPECT_TRUE(s.tile<puzzle::LongClick>(1).dragging) << c.what;
        EXPECT_TRUE(s.hint().enabled()) << c.what;
        s.releaseHere();
        for (std::size_t i = 0; i < c.after.size(); ++i)
            EXPECT_EQ(s.positionOf(i), onScreen(c.after[i])) << c.what << ", tile " << i;
        EXPECT_TRUE(s.playedSounds().empty()) << c.what;
    }
}

// There is no hold time here: a single frame after the press the tile is already carried, and a
// single frame after the release the drop is finished.
TEST(DropTest, UIDraggerPicksUpOnThePressFrameAndDropsOnTheReleaseFrame) {
    for (const DropCase& c : kDropCases) {
        DragScene s(TileKind::Plain);
        auto& dragger = *s.driver.object("Dragger")->getComponent<puzzle::UIDragger>();
        s.driver.press(kTileAt[1]);
        s.driver.step();
        EXPECT_TRUE(dragger.dragging) << c.what;
        EXPECT_EQ(dragger.objectToDrag.get(), &s.tileObject(1)) << c.what;
        s.driver.move(c.dropAt);
        s.driver.step();
        EXPECT_EQ(s.positionOf(1), onScreen(c.dropAt)) << c.what;
        s.releaseHere();
        EXPECT_FALSE(dragger.dragging) << c.what;
        for (std::size_t i = 0; i < c.after.size(); ++i)
            EXPECT_EQ(s.positionOf(i), onScreen(c.after[i])) << c.what << ", tile " << i;
        EXPECT_TRUE(s.isLastSibling(1)) << c.what;
        EXPECT_TRUE(s.tileObject(1).getComponent<platform::Image>()->raycastTarget) << c.what;
    }
}

// What is picked up is decided in the frame of the press. Moving onto tile 0 afterwards with the
// pointer still down must not start a carry.
TEST(DropTest, UIDraggerPressOnNoTileCarriesNothing) {
    for (const Vec2 at : {kGap, kOutside, kTileAt[kCovered]}) {
        DragScene s(TileKind::Plain);
        auto& dragger = *s.driver.object("Dragger")->getComponent<puzzle::UIDragger>();
        s.driver.press(at);
        s.driver.step();
        s.driver.move(kTileAt[0]);
        s.driver.step();
        EXPECT_FALSE(dragger.dragging);
        s.releaseHere();
        for (std::size_t i = 0; i < kTileAt.size(); ++i) EXPECT_EQ(s.positionOf(i), onScreen(kTileAt[i]));
    }
}

// ---- Slot numbers ----------------------------------------------------------------------------------

TEST(SlotTriggerTest, TilesTakeTheirNewSlotNumbersFromTheNextPhysicsStepAfterASwap) {
    DragScene s;
    // The numbers come from the physics step that ran while the scene was being made, when each
    // tile lay over its own slot.
    for (std::size_t i = 0; i < kTileAt.size(); ++i) EXPECT_EQ(s.tile(i).number, static_cast<int>(i + 1));
    s.pressAndHold(kTileAt[0], kTileAt[2]);
    s.releaseHere();
    // The swap happens in the frame of the release, and the triggers see the new places in the
    // physics step that follows, so one more frame is needed.
    s.driver.step();
    // Tile 0 now lies over slot 3 and tile 2 over slot 1; tiles 1 and 3 did not move.
    const std::vector<std::int32_t> expected = {3, 2, 1, 4};
    // Repeated over five frames to show that the numbers settle and do not change back while the
    // tiles rest on their slots.
    for (int frame = 0; frame < 5; ++frame, s.driver.step())
        for (std::size_t i = 0; i < kTileAt.size(); ++i)
            EXPECT_EQ(s.tile(i).number, expected[i]) << "tile " << i << ", frame " << frame;
}

// A tile carrying both kinds shows which one each trigger writes; the other keeps the scene's value.
TEST(SlotTriggerTest, EachTriggerWritesOnlyItsOwnKindOfTile) {
    struct Case {
        bool progressionTrigger;  // TriggerKlick, else TriggerPuzzle
        std::int32_t longKlickNumber;
        std::int32_t longClickNumber;
    };
    // Both components start at 7 and the slot has number 2. With TriggerKlick the LongKlick number
    // becomes 2 and the other stays 7; with TriggerPuzzle it is the other way round.
    for (const Case& c : {Case{true, 2, 7}, Case{false, 7, 2}}) {
        Engine engine;
        engine.sceneRegistry().add("s", [](Scene&) {});
        ASSERT_TRUE(engine.loadSceneNow("s"));
        SceneObject& canvas = engine.scene().createObject("Canvas");
        canvas.addComponent<platform::Canvas>();
        SceneObject& tile = engine.scene().createObject("Tile", &canvas);
        tile.addComponent<platform::BoxCollider2D>().size = {kTileSize, kTileSize};
        auto& klick = tile.addComponent<puzzle::LongKlick>();
        auto& click = tile.addComponent<puzzle::LongClick>();
        klick.number = click.number = 7;
        // Neither object is given a position, so the slot and the tile lie at the same spot and
        // overlap from the start.
        SceneObject& slot = engine.scene().createObject("Slot", &canvas);
        slot.addComponent<platform::BoxCollider2D>().isTrigger = true;
        if (c.progressionTrigger) {
            slot.addComponent<puzzle::TriggerKlick>().numZero = 2;
        } else {
            slot.addComponent<puzzle::TriggerPuzzle>().numZero = 2;
        }
        // One frame as long as a fixed step, so that physics runs and the trigger reports the
        // overlap.
        engine.step(engine.clock().fixedDeltaTime());
        EXPECT_EQ(klick.number, c.longKlickNumber) << c.progressionTrigger;
        EXPECT_EQ(click.number, c.longClickNumber) << c.progressionTrigger;
    }
}

}  // namespace
}  // namespace zenvi::testing

// 2D physics: box geometry, trigger stays at every step, point query order and taps on the front-most collider.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/box_collider.h"
#include "platform/box_geometry.h"
#include "platform/canvas.h"
#include "platform/engine.h"
#include "platform/widgets.h"
#include "probe.h"

namespace zenvi::testing {
namespace {

using platform::BoxCollider2D;
using platform::Canvas;
using platform::Engine;
using platform::OrientedBox;
using platform::PointerRayCaster;
using platform::Quat;
using platform::Scene;
using platform::SceneObject;
using platform::Vec2;
using platform::Vec3;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// ---- Geometry -------------------------------------------------------------------------------------

OrientedBox box(Vec2 centre, Vec2 size, Quat turn = {}) {
    // Sizes are given in full and halved here, so a 4×1 bar gets half extents 2 and 0.5. Without a
    // turn the box lies along the axes.
    return platform::orientedBox(centre, {size.x * 0.5f, size.y * 0.5f}, platform::turnDirection(turn));
}

const Quat kQuarter = platform::quarterTurn();
const Quat k45 = Quat::euler(0, 0, 45);

// Touching boxes must not overlap, or tiles in adjacent slots would be reported to both. Point
// tests follow the opposite rule and count edges as inside.
TEST(BoxGeometryTest, OverlapNeedsPositiveArea) {
    struct Case {
        const char* what;
        OrientedBox a;
        OrientedBox b;
        bool overlaps;
    };
    // The upright bar ends at y = 2: a unit box centred at 2.4 starts at 1.9 and overlaps, one at
    // 2.5 starts at 2 and touches. The diamond's tips lie about 1.414 from its centre. The
    // square's nearest corner (0.8, 0.8) is within those bounds, but its coordinates add up to
    // 1.6, beyond the slanted edge where they add up to 1.414.
    const Case cases[] = {
        {"overlapping", box({0, 0}, {2, 2}), box({1.5f, 0.5f}, {2, 2}), true},
        {"contained", box({0, 0}, {4, 4}), box({0.5f, 0}, {1, 1}), true},
        {"apart", box({0, 0}, {1, 1}), box({3, 0}, {1, 1}), false},
        {"edges touch", box({0, 0}, {1, 1}), box({1, 0}, {1, 1}), false},
        {"corners touch", box({0, 0}, {1, 1}), box({1, 1}, {1, 1}), false},
        {"no area", box({0, 0}, {2, 2}), box({0, 0}, {0, 1}), false},
        // A 4×1 bar turned upright reaches y = 2 but no longer x = 1.5.
        {"quarter-turned bar reaches up", box({0, 0}, {4, 1}, kQuarter), box({0, 2.4f}, {1, 1}), true},
        {"quarter-turned bar left the side", box({0, 0}, {4, 1}, kQuarter), box({1.5f, 0}, {1, 1}), false},
        {"quarter-turned bar touches", box({0, 0}, {4, 1}, kQuarter), box({0, 2.5f}, {1, 1}), false},
        // The diamond's bounds reach the square's corner, its edges do not.
        {"diamond beside a corner", box({0, 0}, {2, 2}, k45), box({1.3f, 1.3f}, {1, 1}), false},
        {"diamond tip into a side", box({0, 0}, {2, 2}, k45), box({1.8f, 0}, {1, 1}), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::overlapWithArea(c.a, c.b), c.overlaps) << c.what;
        // The answer may not depend on which box comes first, as one of the two may be turned and
        // the other not.
        EXPECT_EQ(platform::overlapWithArea(c.b, c.a), c.overlaps) << c.what << ", other way round";
        if (c.overlaps) {
            // Bounds enclose their box, so boxes that overlap must have overlapping bounds. The
            // reverse does not hold, as the diamond beside a corner shows, hence the condition.
            EXPECT_TRUE(overlapWithArea(bounds(c.a), bounds(c.b))) << c.what << ": bounds must agree";
        }
    }
}

TEST(BoxGeometryTest, QuarterTurnsStayExactlyOnTheAxes) {
    Quat q;
    const Vec2 expected[] = {{0, 1}, {-1, 0}, {0, -1}, {1, 0}};
    // Twelve turns are three full circles, enough for a rounding error to build up if turns
    // drifted. The comparison is exact, and after four turns the direction must be (1, 0) again
    // even though the quaternion has changed sign.
    for (int turn = 0; turn < 12; ++turn) {
        q = q * kQuarter;
        EXPECT_EQ(platform::turnDirection(q), expected[turn % 4]) << "after " << turn + 1 << " turns";
    }
    // Composed turns can land a rounding error off the axis; they are snapped back onto it.
    EXPECT_EQ(platform::turnDirection({0, 0, 0.7071068f, 0.7071067f}), (Vec2{0, 1}));
    // Turned upright, the 4×1 bar is 1 wide and 4 high, so it spans 10 ± 0.5 across and ± 2 up.
    // These bounds are compared without tolerance, which works only because the quarter turn lies
    // exactly on the axis.
    const platform::Aabb upright = bounds(box({10, 0}, {4, 1}, kQuarter));
    EXPECT_EQ(upright.minX, 9.5f);
    EXPECT_EQ(upright.maxX, 10.5f);
    EXPECT_EQ(upright.minY, -2.0f);
    EXPECT_EQ(upright.maxY, 2.0f);
    EXPECT_TRUE(box({0, 0}, {4, 1}, kQuarter).alignedToAxes());
    EXPECT_FALSE(box({0, 0}, {4, 1}, k45).alignedToAxes());
}

TEST(BoxGeometryTest, PointsOnEdgesAndCornersAreInside) {
    struct Case {
        const char* what;
        OrientedBox b;
        Vec2 point;
        bool inside;
    };
    // The upright bar contains (0, 2), the middle of its end edge. The diamond reaches about 1.414
    // along x, so 1.4 is inside, while (1.3, 1.3) adds up to 2.6 and lies far beyond its slanted
    // edge.
    const Case cases[] = {
        {"centre", box({1, 1}, {2, 2}), {1, 1}, true},
        {"on an edge", box({1, 1}, {2, 2}), {2, 1.5f}, true},
        {"on a corner", box({1, 1}, {2, 2}), {0, 0}, true},
        {"just outside", box({1, 1}, {2, 2}), {2.001f, 1}, false},
        {"quarter-turned bar, along its length", box({0, 0}, {4, 1}, kQuarter), {0, 2}, true},
        {"quarter-turned bar, off its side", box({0, 0}, {4, 1}, kQuarter), {1, 0}, false},
        {"diamond, inside its bounds only", box({0, 0}, {2, 2}, k45), {1.3f, 1.3f}, false},
        {"diamond, near its tip", box({0, 0}, {2, 2}, k45), {1.4f, 0}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::contains(c.b, c.point), c.inside) << c.what;
}

// ---- Engine fixtures ------------------------------------------------------------------------------

// Writes "<object><<other>" for each stay and "<object>.tap" for each tap; may act inside a stay.
class Recorder final : public platform::ComponentOf<Recorder> {
public:
    static constexpr std::string_view kClassName = "Recorder";
    // Keeps a pointer to the journal, which must outlive the component.
    Recorder(SceneObject& owner, Journal& journal) : ComponentOf(owner), journal_(&journal) {}

    std::function<void(BoxCollider2D& other)> whenStaying;

protected:
    void onTriggerStay(BoxCollider2D& other) override {
        // The entry is written before the callback runs, so a report still shows up when its
        // callback switches the collider off or destroys something.
        journal_->push_back(sceneObject().name() + "<" + other.sceneObject().name());
        if (whenStaying) whenStaying(other);
    }
    void onTap() override { journal_->push_back(sceneObject().name() + ".tap"); }

private:
    Journal* journal_;
};

// The slot number a tile is lying in, written by the slot's trigger at every step.
class Tile final : public platform::ComponentOf<Tile> {
public:
    static constexpr std::string_view kClassName = "Tile";
    using ComponentOf::ComponentOf;
    // Zero means that no slot has written yet; the slots in these tests are numbered from one.
    int slot = 0;
};

class Slot final : public platform::ComponentOf<Slot> {
public:
    static constexpr std::string_view kClassName = "Slot";
    Slot(SceneObject& owner, int slotNumber) : ComponentOf(owner), number(slotNumber) {}
    int number;

protected:
    void onTriggerStay(BoxCollider2D& other) override {
        // A partner without a tile is ignored. When several slots report the same tile, the last
        // one to report wins, which is why touching slots must stay silent.
        if (Tile* tile = other.sceneObject().getComponent<Tile>()) tile->slot = number;
    }
};

struct PhysicsTest : ::testing::Test {
    // Declared before the engine so that it is destroyed after it: the recorders in the scene
    // point to this journal.
    Journal journal;
    Engine engine;

    void SetUp() override {
        // The scene is built empty, and each test adds its own objects. It has to be loaded before
        // scene() is used, so a failed load ends the test here.
        engine.sceneRegistry().add("s", [](Scene&) {});
        ASSERT_TRUE(engine.loadSceneNow("s"));
    }
    Scene& scene() { return engine.scene(); }

    // An object with a recorder and a box collider.
    BoxCollider2D& collider(const std::string& name, Vec3 at, Vec2 size, bool trigger = false,
                            SceneObject* parent = nullptr) {
        SceneObject& object = scene().createObject(name, parent);
        // The position is relative to the parent. Under a canvas the same numbers are screen
        // pixels, so a tile at (540, 960) there covers the spot where the default camera shows the
        // world origin.
        object.transform().setLocalPosition(at);
        object.addComponent<Recorder>(journal);
        auto& c = object.addComponent<BoxCollider2D>();
        c.size = size;
        c.isTrigger = trigger;
        return c;
    }
    // The ray caster is what lets presses reach colliders under this canvas; a test below switches
    // it off and the tap falls through to the next canvas. A higher sorting order lies in front.
    SceneObject& canvas(const std::string& name, int sortingOrder) {
        SceneObject& object = scene().createObject(name);
        object.addComponent<Canvas>().sortingOrder = sortingOrder;
        object.addComponent<PointerRayCaster>();
        return object;
    }
    // One frame as long as one fixed step, so it runs exactly one physics step.
    void stepOnce() { engine.step(engine.clock().fixedDeltaTime()); }
    // Hands over the entries and leaves the journal empty, so each check sees only what happened
    // since the last one.
    Journal take() { return std::exchange(journal, {}); }
    // The taps only, leaving out trigger stays.
    Journal takeTaps() {
        // The stays are discarded too, not kept for a later take().
        Journal taps;
        for (const std::string& line : take())
            if (line.ends_with(".tap")) taps.push_back(line);
        return taps;
    }
    void tapAt(Vec2 screenPoint) {
        // Press and release each get a step of their own. The tap comes with the press, and the
        // release lets the next call count as a new press, since a pointer that stays down does
        // not tap again.
        engine.input().pressPointer(screenPoint);
        stepOnce();
        engine.input().releasePointer(screenPoint);
        stepOnce();
    }
};

// Screen centre of the default camera: the world origin.
constexpr Vec2 kCentre{540, 960};

TEST_F(PhysicsTest, TheBoxFollowsItsObjectThroughTurnedAndMirroredParents) {
    SceneObject& table = scene().createObject("table");
    table.transform().setLocalPosition({10, 0, 0});
    SceneObject& board = scene().createObject("board", &table);
    board.transform().setLocalPosition({3, 4, 1});
    board.transform().setLocalRotation(kQuarter);
    board.transform().setLocalScale({2, -2, 1});
    SceneObject& tile = scene().createObject("tile", &board);
    tile.transform().setLocalPosition({1, 0.5f, 0});
    tile.transform().setLocalRotation(kQuarter);
    auto& c = tile.addComponent<BoxCollider2D>();
    c.size = {1, 3};
    c.offset = {0.5f, 0.25f};

    // No step has run: the box is worked out from the transforms as they are now. The mirrored
    // scale of the board must not reverse the tile's own turn, or the two quarter turns would
    // cancel and the axis would be (1, 0).
    const OrientedBox b = c.worldBox();
    const Vec3 at = tile.transform().position();
    EXPECT_EQ(b.axisX, (Vec2{-1, 0})) << "two quarter turns make a half turn";
    // The offset is scaled to (1, -0.5), then half turned.
    EXPECT_EQ(b.centre, (Vec2{at.x - 1, at.y + 0.5f}));
    // The size (1, 3) is doubled to (2, 6) by the board's scale and then halved. Mirroring must
    // not make an extent negative.
    EXPECT_EQ(b.halfExtents, (Vec2{1, 3}));
}

// ---- Triggers -------------------------------------------------------------------------------------

TEST_F(PhysicsTest, TriggerReportsEveryOverlapAtEveryStepUntilSwitchedOff) {
    // The slot covers -1 to 1 both ways. "a" lies within it, "b" shares a half by half corner with
    // it, and "touching" starts exactly at x = 1, so only the first two may report.
    collider("slot", {0, 0, 0}, {2, 2}, true);
    BoxCollider2D& a = collider("a", {0.5f, 0, 0}, {1, 1});
    collider("b", {-1, 1, 0}, {1, 1});
    collider("touching", {1.5f, 0, 0}, {1, 1});
    collider("far", {5, 0, 0}, {1, 1});
    // Its bounds cover the slot's corner, the turned box itself does not.
    collider("turned", {2.2f, 2.2f, 0}, {2, 2}).transform().setLocalRotation(k45);
    // Same spot, but in screen pixels: another space.
    collider("widget", {0, 0, 0}, {1, 1}, false, &canvas("ui", 0));
    // A second collider on the slot itself is never paired with it.
    scene().find("slot")->addComponent<BoxCollider2D>();

    // The trigger hears of a pair first, its partner right after, and the pairs follow the order
    // in which the colliders were enabled.
    const Journal bothOverlapping{"slot<a", "a<slot", "slot<b", "b<slot"};
    stepOnce();
    EXPECT_EQ(take(), bothOverlapping);
    stepOnce();
    EXPECT_EQ(take(), bothOverlapping) << "reported again while the overlap lasts";

    // Switching one collider off silences both sides of its pair and leaves the other pair alone.
    a.setEnabled(false);
    stepOnce();
    EXPECT_THAT(take(), ElementsAre("slot<b", "b<slot"));
    a.setEnabled(true);  // enabled again: now after b in enable order
    stepOnce();
    EXPECT_THAT(take(), ElementsAre("slot<b", "b<slot", "slot<a", "a<slot"));
}

TEST_F(PhysicsTest, TwoOverlappingTriggersMakeOnePair) {
    // Either trigger could find the other, yet the pair must be reported once, not once per
    // trigger. The one enabled first hears first.
    collider("first", {0, 0, 0}, {2, 2}, true);
    collider("second", {1, 0, 0}, {2, 2}, true);
    stepOnce();
    EXPECT_THAT(take(), ElementsAre("first<second", "second<first"));
}

TEST_F(PhysicsTest, SwappedTilesReportTheirNewSlotsFromTheNextStepOn) {
    // Two adjacent slots; each tile lies exactly in one and only touches the other.
    for (int n : {1, 2}) {
        // The slots stand at x = 1 and x = 2 with the default box size, so they meet at 1.5.
        SceneObject& slot = scene().createObject("slot" + std::to_string(n));
        slot.transform().setLocalPosition({static_cast<float>(n), 0, 0});
        slot.addComponent<Slot>(n);
        slot.addComponent<BoxCollider2D>().isTrigger = true;
    }
    auto tile = [&](const std::string& name, float x) -> Tile& {
        SceneObject& object = scene().createObject(name);
        object.transform().setLocalPosition({x, 0, 0});
        // Three quarter turns must still land exactly on an axis. A slight tilt would push a
        // corner past 1.5 and let the neighbouring slot report this tile as well.
        object.transform().setLocalRotation(kQuarter * kQuarter * kQuarter);  // turned, still square
        object.addComponent<BoxCollider2D>();
        return object.addComponent<Tile>();
    };
    Tile& a = tile("a", 1);
    Tile& b = tile("b", 2);
    stepOnce();
    EXPECT_EQ(a.slot, 1);
    EXPECT_EQ(b.slot, 2);

    a.transform().setLocalPosition({2, 0, 0});
    b.transform().setLocalPosition({1, 0, 0});
    // Cleared so that a number left from the earlier step cannot pass for a new report.
    a.slot = b.slot = 0;
    stepOnce();
    EXPECT_EQ(a.slot, 2);
    EXPECT_EQ(b.slot, 1);
    // Nothing moves this time, so the numbers return only if a lasting overlap is reported again.
    a.slot = b.slot = 0;
    stepOnce();
    EXPECT_EQ(a.slot, 2) << "written again at every step";
    EXPECT_EQ(b.slot, 1);
}

TEST_F(PhysicsTest, HandlersChangingTheWorldDuringReportsDisturbNoOtherReport) {
    collider("slot", {0, 0, 0}, {4, 4}, true);
    // The four boxes cover one another completely, but none is a trigger, so only their pairs with
    // the slot are reported.
    BoxCollider2D& a = collider("a", {0, 0, 0}, {1, 1});
    BoxCollider2D& b = collider("b", {0, 0, 0}, {1, 1});
    BoxCollider2D& c = collider("c", {0, 0, 0}, {1, 1});
    collider("d", {0, 0, 0}, {1, 1});
    BoxCollider2D* added = nullptr;
    a.sceneObject().getComponent<Recorder>()->whenStaying = [&](BoxCollider2D&) {
        // The pointer doubles as a mark that the changes were made; without it, another report to
        // "a" would create a second "late".
        if (added != nullptr) return;
        // The pairs of "b" and "c" are still waiting in this step. Each must be dropped on both
        // sides, whether its collider was disabled or its object destroyed.
        b.setEnabled(false);
        c.sceneObject().destroy();
        a.transform().setLocalPosition({100, 0, 0});  // moved away: seen from the next step on
        // A collider added during the reports takes no part in the current step and joins in the
        // next.
        added = &collider("late", {0, 0, 0}, {1, 1});
    };
    stepOnce();
    // "a" and "d" frame the two dropped pairs: what was found before the changes goes on in its
    // old order. In the next step "a" is gone because it moved, and "late" comes last.
    EXPECT_THAT(take(), ElementsAre("slot<a", "a<slot", "slot<d", "d<slot"));
    stepOnce();
    EXPECT_THAT(take(), ElementsAre("slot<d", "d<slot", "slot<late", "late<slot"));
}

TEST_F(PhysicsTest, ATriggerSwitchedOffByItsOwnReportStopsReporting) {
    BoxCollider2D& slot = collider("slot", {0, 0, 0}, {4, 4}, true);
    collider("a", {0, 0, 0}, {1, 1});
    collider("b", {0, 0, 0}, {1, 1});
    // This runs within the first half of the first pair. The slot's state has to be checked before
    // each half, not just before each pair, so even "a<slot" is missing below.
    slot.sceneObject().getComponent<Recorder>()->whenStaying = [&](BoxCollider2D&) { slot.setEnabled(false); };
    stepOnce();
    EXPECT_THAT(take(), ElementsAre("slot<a"));
    stepOnce();
    EXPECT_THAT(take(), IsEmpty());
}

// ---- Point queries and taps -----------------------------------------------------------------------

std::vector<std::string> names(const std::vector<BoxCollider2D*>& hits) {
    std::vector<std::string> out;
    for (const BoxCollider2D* c : hits) out.push_back(c->sceneObject().name());
    return out;
}

TEST_F(PhysicsTest, PointQueriesListFrontMostFirst) {
    // Lower z comes first; at equal z, the object later in the hierarchy does. "child" therefore
    // precedes its parent "a", and "b" precedes both. Being a trigger does not keep "b" out of a
    // query, though it would keep it from being tapped.
    collider("a", {0, 0, 0}, {2, 2});
    collider("child", {0, 0, 0}, {2, 2}, false, scene().find("a"));
    collider("b", {0, 0, 0}, {2, 2}, true);
    collider("near", {0.5f, 0, -1}, {1, 1});  // its edge is at the query point
    collider("far", {0, 0, 5}, {1, 1});
    collider("aside", {3, 0, -2}, {1, 1});
    collider("worldAtThePixel", {540, 960, 0}, {10, 10});  // a world box never answers a screen query
    // x = 1 is also the edge of "a", "child" and "b", and edges count as inside. "far" ends at 0.5
    // and drops out; it returns at the origin, where "near" still answers with its left edge.
    EXPECT_THAT(names(engine.physics().overlapPoint({1, 0})), ElementsAre("near", "b", "child", "a"));
    EXPECT_THAT(names(engine.physics().overlapPoint({0, 0})), ElementsAre("near", "b", "child", "a", "far"));

    // The canvas with the higher order is created first, so hierarchy order alone would list its
    // tile last.
    SceneObject& top = canvas("top", 3);
    SceneObject& bottom = canvas("bottom", 1);
    collider("topTile", {540, 960, 0}, {100, 100}, false, &top);
    collider("bottomTile", {540, 960, 0}, {100, 100}, false, &bottom);
    collider("bottomTile2", {540, 960, 0}, {100, 100}, false, &bottom);
    EXPECT_THAT(names(engine.physics().overlapScreenPoint(kCentre)),
                ElementsAre("topTile", "bottomTile2", "bottomTile"));
    std::vector<BoxCollider2D*> reused;
    // The tiles span 490 to 590 across and 910 to 1010 up, so this point is off centre but inside
    // all three.
    engine.physics().overlapScreenPoint({580, 1000}, reused);
    EXPECT_EQ(reused.size(), 3u);
    // The passed vector is replaced, not added to: a query that hits nothing must clear the three
    // earlier hits.
    engine.physics().overlapScreenPoint({0, 0}, reused);
    EXPECT_THAT(reused, IsEmpty());
}

TEST_F(PhysicsTest, TapsReachOnlyTheFrontMostColliderUnderThePointer) {
    // Built with the front-most first, so that hierarchy order alone would pick the wrong one.
    SceneObject& high = canvas("high", 5);
    SceneObject& low = canvas("low", 0);
    collider("highTile", {540, 960, 0}, {100, 100}, false, &high);
    collider("lowTile", {540, 960, 0}, {100, 100}, false, &low);
    collider("front", {0, 0, -1}, {1, 1});
    collider("back", {0, 0, 0}, {1, 1});
    // Nearest of the world boxes and right under the pointer, so it would win each world tap if
    // triggers could be tapped. It also fills the journal with stays, hence takeTaps() below.
    collider("trigger", {0, 0, -5}, {1, 1}, true);

    struct Case {
        std::function<void()> switchOff;
        const char* tapped;
    };
    // The cases build on each other and their order matters: each removes the current winner and
    // leaves the earlier ones off, so the tap moves from the front canvas to the back one, then to
    // the nearer and the farther world box.
    const Case cases[] = {
        {[] {}, "highTile.tap"},
        {[&] { high.getComponent<PointerRayCaster>()->setEnabled(false); }, "lowTile.tap"},
        {[&] { scene().find("lowTile")->getComponent<BoxCollider2D>()->setEnabled(false); }, "front.tap"},
        {[&] { scene().find("front")->getComponent<BoxCollider2D>()->setEnabled(false); }, "back.tap"},
    };
    for (const Case& c : cases) {
        c.switchOff();
        tapAt(kCentre);
        // Exactly one entry is expected, so a tap that also reached something behind the winner
        // would fail here.
        EXPECT_THAT(takeTaps(), ElementsAre(c.tapped));
    }
    // Deactivates the whole object, where the cases above disabled single components; its collider
    // must drop out just the same.
    scene().find("back")->setActive(false);
    tapAt(kCentre);
    EXPECT_THAT(takeTaps(), IsEmpty()) << "the trigger is never tapped";
    // The corner of the screen is outside all tiles, the pixel ones starting at 490.
    tapAt({0, 0});
    EXPECT_THAT(takeTaps(), IsEmpty());
}

TEST_F(PhysicsTest, AWidgetOverTheWorldTakesThePressInsteadOfTheTileBehindIt) {
    collider("tile", {0, 0, 0}, {1, 1});
    SceneObject& hud = canvas("hud", 0);
    SceneObject& button = scene().createObject("button", &hud);
    button.transform().setPosition({kCentre.x, kCentre.y, 0});
    // The image has no recorder and no tap handler, yet it must absorb the press, so the journal
    // stays empty.
    auto& image = button.addComponent<platform::Image>();
    tapAt(kCentre);
    EXPECT_THAT(takeTaps(), IsEmpty());
    // The flag takes effect on the next press, with the image still enabled and in place.
    image.raycastTarget = false;  // a picture that lets presses through
    tapAt(kCentre);
    EXPECT_THAT(takeTaps(), ElementsAre("tile.tap"));
}

TEST_F(PhysicsTest, ATapReachesEveryComponentOfTheObjectOnce) {
    BoxCollider2D& c = collider("tile", {0, 0, 0}, {1, 1});
    // Both recorders sit on one object with one collider and write the same line, so two equal
    // entries mean one tap for each component.
    c.sceneObject().addComponent<Recorder>(journal);
    // Pressed by hand instead of through tapAt(), so that the press and the holding step can be
    // checked apart.
    engine.input().pressPointer(kCentre);
    stepOnce();
    EXPECT_THAT(take(), ElementsAre("tile.tap", "tile.tap"));
    stepOnce();  // still held: no new press
    EXPECT_THAT(take(), IsEmpty());
}

}  // namespace
}  // namespace zenvi::testing

// Widgets and pointer events: ray cast order, press and release delivery, button clicks, turned widgets.
#include "platform/widgets.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/canvas.h"
#include "platform/engine.h"
#include "probe.h"

namespace zenvi::testing {
namespace {

using platform::Button;
using platform::Canvas;
using platform::Engine;
using platform::Image;
using platform::PointerEvent;
using platform::PointerRayCaster;
using platform::RaycastResult;
using platform::Ref;
using platform::Scene;
using platform::SceneObject;
using platform::Text;
using platform::Vec2;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr float kFrame = 1.0f / 60.0f;

// Writes "<object>.down" and "<object>.up" and keeps the last event.
class PointerProbe final : public platform::ComponentOf<PointerProbe>,
                           public platform::PointerDownReceiver,
                           public platform::PointerUpReceiver {
  public:
    static constexpr std::string_view kClassName = "PointerProbe";
    // The journal is kept by pointer and shared between probes, so it must outlive them and its
    // lines stand in the order of delivery across objects.
    PointerProbe(SceneObject& owner, Journal& journal) : ComponentOf(owner), journal_(&journal) {}

    void onPointerDown(const PointerEvent& event) override { note("down", event); }
    void onPointerUp(const PointerEvent& event) override { note("up", event); }
    PointerEvent last;

  private:
    // The name is read when the event arrives. The event is copied into last, so a test can still
    // look at it after the frame is over, until the next event overwrites it.
    void note(const char* what, const PointerEvent& event) {
        journal_->push_back(sceneObject().name() + "." + what);
        last = event;
    }
    Journal* journal_;
};

struct WidgetsTest : ::testing::Test {
    // Declared before the engine, so it is destroyed after it: probes in the scene point at this
    // journal.
    Journal journal;
    Engine engine;

    void SetUp() override {
        // Both scenes have empty builders. Tests fill "s" themselves, and "other" is there to be
        // loaded from a click.
        engine.sceneRegistry().add("s", [](Scene&) {});
        engine.sceneRegistry().add("other", [](Scene&) {});
        // A fatal failure here keeps the test body from running, so no test works on a scene that
        // did not load.
        ASSERT_TRUE(engine.loadSceneNow("s"));
    }
    // Asks the engine anew on each call, because a scene load changes what it answers.
    Scene& scene() { return engine.scene(); }

    // Gives the object a canvas and a ray caster together. A test that needs a canvas without a
    // caster has to build it by hand, as the one with "bare" does.
    SceneObject& canvas(const std::string& name, int sortingOrder) {
        SceneObject& object = scene().createObject(name);
        object.addComponent<Canvas>().sortingOrder = sortingOrder;
        object.addComponent<PointerRayCaster>();
        return object;
    }
    // An image of the given size centred on the point.
    SceneObject& widget(const std::string& name, SceneObject& parent, Vec2 at, Vec2 size) {
        SceneObject& object = scene().createObject(name, &parent);
        // The point is a position in the scene, not relative to the parent: a child given {100,
        // 100} under a parent at {100, 100} lies on the same spot.
        object.transform().setPosition({at.x, at.y, 0.0f});
        object.addComponent<Image>().size = size;
        return object;
    }
    // Returns the names in the order of the ray cast, front widget first, so the tests can compare
    // stacking order directly.
    std::vector<std::string> hitNames(Vec2 point) {
        std::vector<RaycastResult> results{RaycastResult{}};  // stale content must be cleared
        engine.events().raycastAll(scene(), point, results);
        std::vector<std::string> names;
        for (const RaycastResult& r : results) names.push_back(r.object->name());
        return names;
    }
    // The input is only queued by the first call; the step that follows delivers it. Code that
    // needs press and release in the same frame must therefore use engine.input() itself.
    void press(Vec2 at) {
        engine.input().pressPointer(at);
        engine.step(kFrame);
    }
    void release(Vec2 at) {
        engine.input().releasePointer(at);
        engine.step(kFrame);
    }
    // Hands over the lines and leaves the journal empty, so each check sees just what happened
    // since the one before.
    Journal take() { return std::exchange(journal, {}); }
};

TEST_F(WidgetsTest, RaycastPutsHigherCanvasesAndLaterDrawnWidgetsFirst) {
    // The popup canvas comes first in the hierarchy but sorts above the page.
    SceneObject& popup = canvas("popup", 5);
    widget("dialog", popup, {100, 100}, {40, 40});
    SceneObject& page = canvas("page", 0);
    widget("background", page, {100, 100}, {400, 400});
    // Both a and b span 50 to 150 on each axis, and b is in front as the later sibling. The badge
    // is a child of b, is drawn after it and spans 90 to 110, so it is hit at 100 but not at 140.
    SceneObject& a = widget("a", page, {100, 100}, {100, 100});
    SceneObject& b = widget("b", page, {100, 100}, {100, 100});
    widget("badge", b, {100, 100}, {20, 20});
    // Nothing of these may be hit.
    widget("passThrough", page, {100, 100}, {100, 100}).getComponent<Image>()->raycastTarget = false;
    widget("hidden", page, {100, 100}, {100, 100}).setActive(false);
    widget("switchedOff", page, {100, 100}, {100, 100}).getComponent<Image>()->setEnabled(false);
    scene().createObject("label", &page).addComponent<Text>("Play").size = {400, 400};
    // Its parent chain has no canvas and no ray caster, so this image is out of reach although it
    // lies under the point.
    widget("worldSprite", scene().createObject("world"), {100, 100}, {100, 100});

    EXPECT_THAT(hitNames({100, 100}), ElementsAre("dialog", "badge", "b", "a", "background"));
    EXPECT_THAT(hitNames({140, 140}), ElementsAre("b", "a", "background"));
    EXPECT_THAT(hitNames({1000, 1000}), IsEmpty());

    // Sibling order decides between equals: moved to the end, a is drawn after b and now comes
    // before it in the results.
    a.setAsLastSibling();
    EXPECT_THAT(hitNames({140, 140}), ElementsAre("a", "b", "background"));
}

TEST_F(WidgetsTest, ADisabledRayCasterHidesItsCanvasFromRaycastsAndPresses) {
    SceneObject& popup = canvas("popup", 5);
    // The probe sits on the canvas object, not on the dialog. A press on the dialog finds no
    // receiver there and climbs to popup, which is why the journal names popup.
    popup.addComponent<PointerProbe>(journal);
    widget("dialog", popup, {100, 100}, {40, 40});
    SceneObject& page = canvas("page", 0);
    widget("button", page, {100, 100}, {40, 40}).addComponent<PointerProbe>(journal);
    SceneObject& bare = scene().createObject("bare");
    bare.addComponent<Canvas>().sortingOrder = 9;  // no ray caster at all
    widget("overlay", bare, {100, 100}, {40, 40});

    // With the caster off, the press passes through the popup to the page below. The overlay has
    // the highest sorting order but does not block it either.
    popup.getComponent<PointerRayCaster>()->setEnabled(false);
    EXPECT_THAT(hitNames({100, 100}), ElementsAre("button"));
    press({100, 100});
    release({100, 100});
    EXPECT_THAT(take(), ElementsAre("button.down", "button.up"));

    // The same press now ends at the popup. The button under it hears nothing, since the front hit
    // alone decides who receives the event.
    popup.getComponent<PointerRayCaster>()->setEnabled(true);
    press({100, 100});
    release({100, 100});
    EXPECT_THAT(take(), ElementsAre("popup.down", "popup.up"));
}

TEST_F(WidgetsTest, ReleaseGoesToTheObjectThatTookThePressWherePointerEnds) {
    SceneObject& page = canvas("page", 0);
    SceneObject& card = widget("card", page, {100, 100}, {100, 100});
    auto& cardProbe = card.addComponent<PointerProbe>(journal);
    SceneObject& face = widget("face", card, {100, 100}, {50, 50});  // no receiver: the press climbs to card
    widget("slot", page, {400, 100}, {100, 100}).addComponent<PointerProbe>(journal);

    press({100, 100});
    EXPECT_THAT(take(), ElementsAre("card.down"));
    // The event tells two objects apart: pressedObject is the one whose receiver took the press,
    // pressHit the front widget the pointer really touched.
    EXPECT_EQ(cardProbe.last.pressedObject.get(), &card);
    EXPECT_EQ(cardProbe.last.pressHit.get(), &face);
    EXPECT_EQ(engine.events().pressedObject(), &card);

    // Moving on to the slot while pressed sends no down or up to either object. The release there
    // still belongs to card, and the slot gets no line.
    engine.input().movePointer({400, 100});
    engine.step(kFrame);
    EXPECT_THAT(take(), IsEmpty());
    release({400, 100});
    EXPECT_THAT(take(), ElementsAre("card.up"));
    // The event carries the place of the release, not that of the press, so a receiver can tell
    // where a drag ended.
    EXPECT_EQ(cardProbe.last.position, (Vec2{400, 100}));
    EXPECT_EQ(engine.events().pressedObject(), nullptr);

    // A tap within one frame is a press followed by its release.
    engine.input().pressPointer({400, 100});
    engine.input().releasePointer({400, 100});
    engine.step(kFrame);
    EXPECT_THAT(take(), ElementsAre("slot.down", "slot.up"));
}

TEST_F(WidgetsTest, APressedObjectDestroyedBeforeTheReleaseIsSkipped) {
    SceneObject& page = canvas("page", 0);
    SceneObject& card = widget("card", page, {100, 100}, {100, 100});
    card.addComponent<PointerProbe>(journal);
    press({100, 100});
    // A frame passes between the destroy and the release, so the release arrives when its receiver
    // is gone. It must neither reach the old probe nor add a line.
    card.destroy();
    engine.step(kFrame);
    release({100, 100});
    EXPECT_THAT(take(), ElementsAre("card.down"));
}

struct ClickCase {
    const char* name;
    Vec2 downAt;
    Vec2 upAt;
    bool interactable;
    // When set, press and release are both queued before a single step; otherwise a frame runs
    // between them.
    bool oneFrame;
    int clicks;
};

TEST_F(WidgetsTest, AButtonClicksOnlyWhenPressedAndReleasedOverItselfWhileInteractable) {
    const Vec2 onButton{100, 100};
    const Vec2 offButton{300, 300};
    const Vec2 onCover{140, 100};  // a later sibling covers the button's right end
    const ClickCase cases[] = {
        {"down and up over it", onButton, onButton, true, false, 1},
        {"tap in one frame", onButton, onButton, true, true, 1},
        {"released elsewhere", onButton, offButton, true, false, 0},
        {"pressed elsewhere", offButton, onButton, true, false, 0},
        {"not interactable", onButton, onButton, false, false, 0},
        {"pressed on the cover", onCover, onButton, true, false, 0},
        {"released on the cover", onButton, onCover, true, false, 0},
    };
    SceneObject& page = canvas("page", 0);
    // The button spans x 50 to 150 and y 75 to 125. The cover spans x 130 to 150 and y 90 to 110
    // and is in front, so the point (140, 100) lies inside the button's bounds and still hits the
    // cover.
    SceneObject& object = widget("button", page, {100, 100}, {100, 50});
    auto& button = object.addComponent<Button>();
    widget("cover", page, {140, 100}, {20, 20});
    widget("elsewhere", page, {300, 300}, {20, 20});
    int clicks = 0;
    button.addListener([&] { ++clicks; });
    // The test never sets targetGraphic: the button takes the image found on its own object, which
    // is why widget() adds the image before the button.
    EXPECT_EQ(button.targetGraphic.get(), object.getComponent<Image>());

    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.name);
        // One button serves all rows, so the count and the interactable flag are set afresh for
        // each. A state left over from one row would show in the next.
        clicks = 0;
        button.interactable = c.interactable;
        engine.input().pressPointer(c.downAt);
        if (!c.oneFrame) {
            engine.step(kFrame);
            // The pressed state is expected only where the press landed on an interactable button;
            // the cover's point differs from onButton and is left out.
            if (c.interactable && c.downAt == onButton) {
                EXPECT_EQ(button.state(), Button::State::Pressed);
            }
        }
        release(c.upAt);
        EXPECT_EQ(clicks, c.clicks);
        // Wherever the release falls, the button must not stay pressed: it ends as Normal, or as
        // Disabled when it is not interactable.
        EXPECT_EQ(button.state(), c.interactable ? Button::State::Normal : Button::State::Disabled);
    }
}

TEST_F(WidgetsTest, ListenersRunInOrderOverACopyOfTheList) {
    SceneObject& page = canvas("page", 0);
    auto& button = widget("button", page, {100, 100}, {100, 100}).addComponent<Button>();
    std::vector<int> calls;
    // Declared ahead of the listeners because the first one captures it by reference, before the
    // second has been added and its id is known.
    Button::ListenerId second = 0;
    button.addListener([&] {
        calls.push_back(1);
        button.removeListener(second);  // still runs in this click, gone from the next
    });
    second = button.addListener([&] { calls.push_back(2); });
    button.addListener([&] { calls.push_back(3); });

    press({100, 100});
    release({100, 100});
    EXPECT_THAT(calls, ElementsAre(1, 2, 3));
    press({100, 100});
    release({100, 100});
    // The second click runs 1 and 3. Listener 1 asks again to remove an id that is already gone,
    // which must leave the others alone.
    EXPECT_THAT(calls, ElementsAre(1, 2, 3, 1, 3));
    button.clearListeners();
    press({100, 100});
    release({100, 100});
    // Five calls from the two earlier clicks; after the clear, a click adds none.
    EXPECT_EQ(calls.size(), 5u);
}

TEST_F(WidgetsTest, AListenerMayDestroyItsButtonAndLoadAnotherScene) {
    SceneObject& page = canvas("page", 0);
    SceneObject& object = widget("button", page, {100, 100}, {100, 100});
    auto& button = object.addComponent<Button>();
    const Ref<SceneObject> ref(object);
    int after = 0;
    // Destroys the object whose click is still being delivered. The two listeners after it must
    // run all the same, so the click cannot depend on the button staying alive.
    button.addListener([&] { object.destroy(); });
    button.addListener([&] { engine.loadScene("other"); });
    button.addListener([&] { ++after; });

    press({100, 100});
    release({100, 100});
    EXPECT_EQ(after, 1);
    // From here on, object and button must not be used, as they refer to something destroyed. The
    // Ref may still be asked, and it answers false.
    EXPECT_FALSE(ref);
    EXPECT_EQ(scene().name(), "other");
    // Another press in the empty new scene, with nothing to hit: pointer handling must get through
    // it without reaching for the old button.
    press({100, 100});
    release({100, 100});
}

TEST_F(WidgetsTest, ACopiedButtonTintsItsOwnGraphicAndKeepsItsListeners) {
    SceneObject& page = canvas("page", 0);
    SceneObject& original = scene().createTemplate("button");
    original.addComponent<Image>().size = {100, 100};
    int clicks = 0;
    original.addComponent<Button>().addListener([&] { ++clicks; });
    SceneObject& copy = scene().instantiate(original, &page);
    copy.transform().setPosition({100, 100, 0});
    // The copy must point at its own image. A reference carried over unchanged would tint the
    // template's image instead.
    EXPECT_EQ(copy.getComponent<Button>()->targetGraphic.get(), copy.getComponent<Image>());
    press({100, 100});
    release({100, 100});
    // One click, counted by the listener that was added to the template before the copy was made;
    // the template does not answer the press as well.
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, HitTestsFollowPivotScaleAndQuarterTurns) {
    struct PointCase {
        Vec2 point;
        bool hit;
    };
    SceneObject& page = canvas("page", 0);
    // A bar 100 wide and 20 high, centred on (200, 200), turned upright: it covers x 190..210, y 150..250.
    SceneObject& holder = scene().createObject("holder", &page);
    holder.transform().setPosition({200, 200, 0});
    holder.transform().setLocalRotation(platform::quarterTurn());
    SceneObject& bar = widget("bar", holder, {200, 200}, {100, 20});
    const auto& image = *bar.getComponent<Image>();
    // The points tell the turned bar from the unturned one: (200, 245) is inside only when it
    // stands upright, (245, 200) only when it lies flat. (215, 200) misses the right edge by 5.
    const PointCase turned[] = {
        {{200, 245}, true}, {{205, 155}, true}, {{245, 200}, false}, {{215, 200}, false}};
    for (const PointCase& c : turned)
        EXPECT_EQ(image.containsScreenPoint(c.point), c.hit) << c.point.x << "," << c.point.y;
    EXPECT_THAT(hitNames({200, 245}), ElementsAre("bar"));

    // Scaled by its parent and anchored at its lower-left corner.
    SceneObject& scaler = scene().createObject("scaler", &page);
    scaler.transform().setLocalScale({2, 2, 1});
    auto& corner = *widget("corner", scaler, {10, 10}, {30, 5}).getComponent<Image>();
    // With the pivot at the corner, the rectangle starts at the position (10, 10), and the
    // parent's scale of 2 makes 30 by 5 into 60 by 10. A centred pivot would put its corner at
    // (-20, 5).
    corner.pivot = {0, 0};
    EXPECT_EQ(corner.screenRect(), (platform::Rect{10, 10, 60, 10}));
}

}  // namespace
}  // namespace zenvi::testing

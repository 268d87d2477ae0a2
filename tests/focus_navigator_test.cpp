// The menus' focus in the engine: where it starts, how keys move and press it, what it skips, and how it
// comes back after a panel.
#include "platform/focus_navigator.h"

#include <gtest/gtest.h>

#include "platform/canvas.h"
#include "platform/engine.h"
#include "platform/focus_scope.h"
#include "platform/widgets.h"

namespace zenvi::platform {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct FocusNavigatorTest : ::testing::Test {
    Engine engine;
    std::vector<std::string> clicks;

    void SetUp() override {
        engine.sceneRegistry().add("s", [](Scene&) {});
        ASSERT_TRUE(engine.loadSceneNow("s"));
    }
    Scene& scene() { return engine.scene(); }

    SceneObject& canvas(const std::string& name, int sortingOrder) {
        SceneObject& object = scene().createObject(name);
        object.addComponent<Canvas>().sortingOrder = sortingOrder;
        object.addComponent<PointerRayCaster>();
        return object;
    }
    // A button of 200 by 100 centred on the point; a click writes its name.
    Button& button(const std::string& name, SceneObject& parent, Vec2 at) {
        SceneObject& object = scene().createObject(name, &parent);
        object.transform().setPosition({at.x, at.y, 0.0f});
        object.addComponent<Image>().size = {200.0f, 100.0f};
        Button& made = object.addComponent<Button>();
        made.addListener([this, name] { clicks.push_back(name); });
        return made;
    }
    void key(KeyName name, bool shift = false) {
        engine.input().pressKey({name, false, shift});
        engine.step(kFrame);
    }
    void padButton(KeyName name) {
        engine.input().pressButton(name);
        engine.input().releaseButton(name);
        engine.step(kFrame);
    }
    std::string focused() const {
        const Button* button = const_cast<Engine&>(engine).focus().focused();
        return button != nullptr ? button->sceneObject().name() : "";
    }
    bool ringShown() const {
        const SceneObject* ring = const_cast<Engine&>(engine).scene().find("FocusRing");
        return ring != nullptr && ring->activeInHierarchy();
    }
};

// A column of three with a fourth to the right of the middle one, a little higher:
//   play   (540, 1200)
//                        side (900, 1060)
//   second (540, 1000)
//   third  (540, 800)
struct FocusMenuTest : FocusNavigatorTest {
    SceneObject* screen = nullptr;
    FocusScope* scope = nullptr;
    void SetUp() override {
        FocusNavigatorTest::SetUp();
        SceneObject& page = canvas("Canvas", 0);
        screen = &scene().createObject("Screen", &page);
        Button& play = button("play", *screen, {540, 1200});
        button("second", *screen, {540, 1000});
        button("side", *screen, {900, 1060});
        button("third", *screen, {540, 800});
        scope = &screen->addComponent<FocusScope>();
        scope->startOn(play);
        engine.step(kFrame);
    }
};

TEST_F(FocusMenuTest, TheFirstKeyShowsTheRingOnTheMainActionThenArrowsMoveIt) {
    EXPECT_FALSE(ringShown());
    key(KeyName::Down);
    EXPECT_EQ(focused(), "play");
    EXPECT_TRUE(ringShown());
    const struct {
        KeyName key;
        bool shift;
        std::string to;
    } steps[] = {
        {KeyName::Down, false, "second"},
        {KeyName::Right, false, "side"},
        {KeyName::Left, false, "second"},
        {KeyName::DpadDown, false, "third"},
        {KeyName::Down, false, "play"},  // the column wraps
        // Reading order: play, side (a row of its own, higher than second), second, third.
        {KeyName::Tab, false, "side"},
        {KeyName::Tab, false, "second"},
        {KeyName::Tab, true, "side"},
        {KeyName::RightShoulder, false, "second"},
        {KeyName::DpadUp, false, "play"},
    };
    for (const auto& step : steps) {
        key(step.key, step.shift);
        EXPECT_EQ(focused(), step.to) << keyWord(step.key);
    }
    EXPECT_TRUE(clicks.empty());
}

TEST_F(FocusMenuTest, EnterSpaceAndAPressTheFocusedControlOnce) {
    key(KeyName::Enter);  // shows the ring and presses at once: the main action is plain to see
    EXPECT_EQ(clicks, (std::vector<std::string>{"play"}));
    key(KeyName::Down);
    key(KeyName::Space);
    padButton(KeyName::ButtonA);
    EXPECT_EQ(clicks, (std::vector<std::string>{"play", "second", "second"}));
    // A held Enter repeating presses nothing more.
    engine.input().pressKey({KeyName::Enter, true, false});
    engine.step(kFrame);
    EXPECT_EQ(clicks.size(), 3u);
}

TEST_F(FocusMenuTest, DisabledHiddenCoveredAndOffScreenControlsAreSkipped) {
    scene().find("second")->getComponent<Button>()->interactable = false;
    key(KeyName::Down);
    key(KeyName::Down);
    EXPECT_EQ(focused(), "third");
    scene().find("third")->setActive(false);
    key(KeyName::Up);
    EXPECT_EQ(focused(), "play");
    key(KeyName::Down);
    EXPECT_EQ(focused(), "play");  // nothing left below it, nor to wrap to
    scene().find("side")->transform().setPosition({1300.0f, 1000.0f, 0.0f});
    key(KeyName::Tab);
    EXPECT_EQ(focused(), "play");
    // A widget over the main action (a guard, a toast) keeps the focus off it, as it keeps the pointer off.
    scene().find("side")->transform().setPosition({900.0f, 1060.0f, 0.0f});
    SceneObject& cover = scene().createObject("cover", scene().find("Canvas"));
    cover.transform().setPosition({540.0f, 1200.0f, 0.0f});
    cover.addComponent<Image>().size = {300.0f, 150.0f};
    key(KeyName::Enter);
    EXPECT_EQ(focused(), "side");
    EXPECT_EQ(clicks, (std::vector<std::string>{"side"}));
}

TEST_F(FocusMenuTest, APanelTakesTheFocusAndGivesItBackWhenItCloses) {
    SceneObject& panels = canvas("Panels", 10);
    SceneObject& panel = scene().createObject("Panel", &panels);
    button("cancel", panel, {300, 600});
    Button& confirm = button("confirm", panel, {780, 600});
    Button& close = button("close", panel, {900, 1700});
    close.addListener([&panel] { panel.setActive(false); });
    FocusScope& panelScope = panel.addComponent<FocusScope>();
    panelScope.startOn(confirm);
    panelScope.back = &close;
    panel.setActive(false);

    key(KeyName::Down);
    key(KeyName::Right);
    EXPECT_EQ(focused(), "side");
    panel.setActive(true);
    engine.step(kFrame);
    EXPECT_TRUE(engine.focus().menuOpen(scene()));
    EXPECT_EQ(focused(), "confirm");
    key(KeyName::Left);
    EXPECT_EQ(focused(), "cancel");  // only the panel's controls: nothing behind it
    key(KeyName::Up);
    EXPECT_EQ(focused(), "close");
    key(KeyName::Escape);
    EXPECT_EQ(clicks, (std::vector<std::string>{"close"}));
    EXPECT_FALSE(panel.activeSelf());
    engine.step(kFrame);
    EXPECT_EQ(focused(), "side");
    // Opened again, the panel comes back to where its focus was.
    panel.setActive(true);
    engine.step(kFrame);
    EXPECT_EQ(focused(), "close");
}

TEST_F(FocusMenuTest, APointerPressHidesTheRingUntilTheNextKey) {
    key(KeyName::Down);
    key(KeyName::Down);
    EXPECT_TRUE(ringShown());
    engine.input().pressPointer({10.0f, 10.0f});
    engine.step(kFrame);
    EXPECT_FALSE(ringShown());
    engine.input().releasePointer({10.0f, 10.0f});
    engine.step(kFrame);
    EXPECT_FALSE(ringShown());
    key(KeyName::Down);  // shows where the focus was, without moving it
    EXPECT_TRUE(ringShown());
    EXPECT_EQ(focused(), "second");
}

TEST_F(FocusMenuTest, BackPressesTheScopesBackControlUnlessSomethingCoversIt) {
    Button& back = button("back", *screen, {100, 1800});
    scope->back = &back;
    padButton(KeyName::ButtonB);
    EXPECT_EQ(clicks, (std::vector<std::string>{"back"}));
    SceneObject& guard = scene().createObject("guard", scene().find("Canvas"));
    guard.transform().setPosition({540.0f, 960.0f, 0.0f});
    guard.addComponent<Image>().size = {1080.0f, 1920.0f};
    key(KeyName::Escape);
    key(KeyName::Enter);
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_FALSE(ringShown());  // nothing to rest on
}

TEST_F(FocusMenuTest, ShortcutsPressTheirControlsInsteadOfMoving) {
    Button& previous = button("previous", *screen, {100, 400});
    Button& resume = button("resume", *screen, {540, 400});
    scope->shortcuts = {{NavigationMove::Left, {}, &previous}, {NavigationMove::None, KeyName::P, &resume}};
    key(KeyName::Down);
    key(KeyName::Left);
    key(KeyName::DpadLeft);
    key(KeyName::P);
    EXPECT_EQ(clicks, (std::vector<std::string>{"previous", "previous", "resume"}));
    EXPECT_EQ(focused(), "play");
}

TEST_F(FocusNavigatorTest, WithoutAScopeInFrontKeysAreLeftToThePuzzle) {
    SceneObject& page = canvas("Canvas", 0);
    button("pause", page, {540, 1800});
    engine.step(kFrame);
    key(KeyName::Enter);
    EXPECT_FALSE(engine.focus().menuOpen(scene()));
    EXPECT_FALSE(engine.focus().keysTakenThisFrame());
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(ringShown());
    // A card with a scope shown over the play takes them.
    SceneObject& card = scene().createObject("Card", &page);
    button("resume", card, {540, 900});
    card.addComponent<FocusScope>();
    engine.input().pressKey({KeyName::Enter, false, false});
    engine.step(kFrame);
    EXPECT_TRUE(engine.focus().keysTakenThisFrame());
    EXPECT_EQ(clicks, (std::vector<std::string>{"resume"}));
}

}  // namespace
}  // namespace zenvi::platform

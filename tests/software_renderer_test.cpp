// The software renderer: what a frame shows (turns, order, hidden objects, button looks, blending) and
// that only changed areas are painted again.
#include "platform/software_renderer.h"

#include <gtest/gtest.h>

#include "platform/canvas.h"
#include "platform/engine.h"
#include "platform/raster.h"
#include "platform/scene_object.h"
#include "platform/sprite_renderer.h"

namespace zenvi::platform {
namespace {

constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Pixel kRed{255, 0, 0, 255};

// 10×10 blue with its bottom-left texel red, so a turn shows where that corner went.
std::shared_ptr<const Texture> markedTile() {
    // Row 0 is the bottom row, so texel (0, 0) is the bottom-left corner the turn test follows.
    Texture t(10, 10);
    for (Pixel& p : t.pixels()) p = kBlue;
    t.set(0, 0, kRed);
    return std::make_shared<const Texture>(std::move(t));
}

std::shared_ptr<const Texture> solid(Pixel color) {
    Texture t(10, 10);
    for (Pixel& p : t.pixels()) p = color;
    return std::make_shared<const Texture>(std::move(t));
}

// A 200×100 screen with 10 pixels per world unit; a 10-texel sprite covers 10 pixels.
struct RendererTest : ::testing::Test {
    // The world origin falls on the screen's centre, pixel (100, 50). A tile placed there covers x
    // 95 to 104 and y 45 to 54, which is where the expected coordinates below come from.
    Engine engine;
    SoftwareRenderer renderer;

    void SetUp() override { engine.screen().setSize(200, 100); }

    void load(std::function<void(Scene&)> build) {
        engine.sceneRegistry().add("s", std::move(build));
        ASSERT_TRUE(engine.loadSceneNow("s"));
    }
    Pixel at(int x, int y) const { return renderer.frame().at(x, y); }
    // Draws straight from the scene as it stands. No test here steps the engine, so a change made
    // to an object has to be seen by the next draw without a frame running in between.
    void draw() { renderer.draw(engine.scene()); }
};

// Returns the renderer so that callers can chain a turn, a sorting order or a switch-off onto the
// new sprite.
SpriteRenderer& addSprite(Scene& s, std::string name, std::shared_ptr<const Texture> texture, Vec3 at) {
    auto& object = s.createObject(std::move(name));
    object.transform().setPosition(at);
    auto& sprite = object.addComponent<SpriteRenderer>();
    sprite.sprite = Sprite::of(std::move(texture), 10.0f);
    return sprite;
}

TEST_F(RendererTest, TurnedSpriteCarriesItsCornerRoundCounterClockwise) {
    struct Case {
        int quarterTurns;
        int markerX, markerY;
    };
    // The red corner starts at the bottom left (95, 45) and goes to bottom right, top right and
    // top left. Turning the wrong way would swap the cases for one and three quarter turns.
    for (const Case c : {Case{0, 95, 45}, Case{1, 104, 45}, Case{2, 104, 54}, Case{3, 95, 54}}) {
        // A fresh engine and renderer per case keep one turn's picture from passing over into the
        // next.
        Engine fresh;
        fresh.screen().setSize(200, 100);
        fresh.sceneRegistry().add("s", [&](Scene& s) {
            addSprite(s, "Tile", markedTile(), {0, 0, 0}).transform().setRotation(Quat::euler(0, 0, 90.0f * c.quarterTurns));
        });
        ASSERT_TRUE(fresh.loadSceneNow("s"));
        SoftwareRenderer r;
        r.draw(fresh.scene());
        EXPECT_EQ(r.frame().at(c.markerX, c.markerY), kRed) << c.quarterTurns << " quarter turns";
        EXPECT_EQ(r.frame().at(100, 50), kBlue);
        EXPECT_EQ(r.frame().at(94, 50), (Pixel{0, 0, 0, 255})) << "nothing outside the tile";
    }
}

// Covers three ways of being hidden: an inactive object, a disabled renderer, and an active child
// under an inactive parent.
TEST_F(RendererTest, HiddenObjectsAndDisabledRenderersDrawNothing) {
    load([](Scene& s) {
        addSprite(s, "Hidden", solid(kRed), {-5, 0, 0}).sceneObject().setActive(false);
        addSprite(s, "Off", solid(kRed), {5, 0, 0}).setEnabled(false);
        auto& parent = s.createObject("Parent");
        parent.setActive(false);
        auto& child = s.createObject("Child", &parent);
        // At 1 texel per world unit this sprite would cover 100 by 100 pixels in the middle of the
        // screen, so drawing it by mistake could not be missed.
        child.addComponent<SpriteRenderer>().sprite = Sprite::of(solid(kRed), 1.0f);
    });
    draw();
    // ASSERT stops at the first wrong pixel; EXPECT could report up to 20,000 of them.
    for (const Pixel p : renderer.frame().pixels()) ASSERT_EQ(p, (Pixel{0, 0, 0, 255}));
}

TEST_F(RendererTest, SortingOrderThenCanvasesAboveTheWorld) {
    load([](Scene& s) {
        addSprite(s, "Top", solid(kRed), {0, 0, 0}).sortingOrder = 5;
        addSprite(s, "Bottom", solid(kBlue), {0, 0, 0}).sortingOrder = -5;  // later in the scene, still below
        auto& canvasObject = s.createObject("Canvas");
        canvasObject.addComponent<Canvas>().sortingOrder = -100;
        auto& widget = s.createObject("Panel", &canvasObject);
        widget.transform().setLocalPosition({20, 20, 0});
        auto& image = widget.addComponent<Image>();
        image.size = {10, 10};
        image.setColor({0, 1, 0, 1});
        // Position (-8, -3) lands on pixel (20, 20), right beneath the panel. The canvas still
        // wins with order -100 against 1000, so the two sorting orders are not compared with each
        // other.
        addSprite(s, "Under", solid(kBlue), {-8, -3, 0}).sortingOrder = 1000;  // world stays under canvases
    });
    draw();
    EXPECT_EQ(at(100, 50), kRed);
    EXPECT_EQ(at(20, 20), (Pixel{0, 255, 0, 255}));
}

TEST_F(RendererTest, ButtonsShowPressedAndDisabledLooks) {
    Button* button = nullptr;
    load([&](Scene& s) {
        auto& canvasObject = s.createObject("Canvas");
        canvasObject.addComponent<Canvas>();
        auto& b = s.createObject("Button", &canvasObject);
        b.transform().setLocalPosition({50, 50, 0});
        b.addComponent<Image>().size = {20, 20};
        button = &b.addComponent<Button>();
        button->disabledTint = {0.5f, 0.5f, 0.5f, 1.0f};
    });
    draw();
    EXPECT_EQ(at(50, 50), (Pixel{255, 255, 255, 255}));
    // Only the flag changes, and nothing asks for a repaint. White times the 0.5 tint is 127.5,
    // which rounds to 128.
    button->interactable = false;
    draw();
    EXPECT_EQ(at(50, 50), (Pixel{128, 128, 128, 255}));
}

TEST_F(RendererTest, HalfTransparentTintBlendsOverWhatIsBelow) {
    load([](Scene& s) {
        addSprite(s, "Below", solid(kBlue), {0, 0, 0}).sortingOrder = 0;
        addSprite(s, "Above", solid(kRed), {0, 0, 0}).sortingOrder = 1;
    });
    // Half of red over half of blue gives about 128 and 127, with one step allowed for rounding.
    // Alpha stays 255 because the sprite below is opaque.
    engine.scene().find("Above")->getComponent<SpriteRenderer>()->setColor({1, 1, 1, 0.5f});
    draw();
    const Pixel p = at(100, 50);
    EXPECT_NEAR(p.r, 128, 1);
    EXPECT_NEAR(p.b, 127, 1);
    EXPECT_EQ(p.a, 255);
}

TEST_F(RendererTest, OnlyTheChangedAreaIsPaintedAgain) {
    load([](Scene& s) {
        addSprite(s, "Still", solid(kBlue), {-5, 0, 0});
        addSprite(s, "Moving", solid(kRed), {5, 0, 0});
    });
    draw();
    // The first draw has no earlier frame to compare with, so the whole screen counts as redrawn.
    EXPECT_EQ(renderer.takeRedrawnArea(), (PixelRect{0, 0, 200, 100}));
    draw();
    EXPECT_EQ(renderer.takeRedrawnArea(), std::nullopt) << "an unchanged frame paints nothing";
    // The centre moves from x 150 to 160, so the repaint has to span both places: 20 wide from x
    // 145, 10 high from y 45.
    engine.scene().find("Moving")->transform().setPosition({6, 0, 0});
    draw();
    // The sprite's old and new places: x 145..155 and 155..165.
    EXPECT_EQ(renderer.takeRedrawnArea(), (PixelRect{145, 45, 20, 10}));
    EXPECT_EQ(at(150, 50), (Pixel{0, 0, 0, 255})) << "the old place is cleared";
    EXPECT_EQ(at(160, 50), kRed);
    EXPECT_EQ(at(50, 50), kBlue);
    // The copy has its own origin: its (0, 0) is frame pixel (158, 48), inside the moved sprite.
    EXPECT_EQ(renderer.readPixels({158, 48, 4, 4}).at(0, 0), kRed);
}

TEST(Raster, QuadsSharingAnEdgeNeitherOverlapNorLeaveAGap) {
    Texture frame(40, 10);
    // The shared edge at 17.5 runs exactly through the centre of pixel 17, so one quad and not
    // both must claim it. Half alpha makes either mistake visible: painted once gives 128, twice
    // about 191, and a gap leaves 0.
    const DrawQuad left{nullptr, 0, {}, {Vec2{0.3f, 0}, Vec2{17.5f, 0}, Vec2{17.5f, 10}, Vec2{0.3f, 10}}, {1, 0, 0, 0.5f}};
    const DrawQuad right{nullptr, 0, {}, {Vec2{17.5f, 0}, Vec2{33.7f, 0}, Vec2{33.7f, 10}, Vec2{17.5f, 10}}, {1, 0, 0, 0.5f}};
    paintQuad(frame, {0, 0, 40, 10}, left);
    paintQuad(frame, {0, 0, 40, 10}, right);
    for (int x = 0; x < 40; ++x) {
        const bool covered = x <= 33;  // pixel centres 0.5 .. 33.5 lie inside
        EXPECT_EQ(frame.at(x, 5).a, covered ? 128 : 0) << "pixel " << x;
    }
}

}  // namespace
}  // namespace zenvi::platform

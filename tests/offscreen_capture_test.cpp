// Drawing a hidden subtree offscreen: the picture holds that subtree alone, at the size asked for, and the
// screen's frame and what the next frame repaints stay as they were.
#include "platform/offscreen_capture.h"

#include <gtest/gtest.h>

#include "platform/canvas.h"
#include "platform/engine.h"
#include "platform/scene_object.h"
#include "platform/software_renderer.h"
#include "platform/widgets.h"

namespace zenvi::platform {
namespace {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Pixel kWhite{255, 255, 255, 255};
constexpr Pixel kGrey{51, 51, 51, 255};  // the camera's background

Image& addImage(Scene& s, const std::string& name, SceneObject& parent, Vec2 at, Vec2 size, Color color) {
    SceneObject& object = s.createObject(name, &parent);
    object.transform().setPosition({at.x, at.y, 0.0f});
    Image& image = object.addComponent<Image>();
    image.size = size;
    image.setColor(color);
    return image;
}

// A 200×100 screen filled red by one canvas; on another, above it, a hidden 40×30 blue card centred at
// (100, 50) with a white 10×10 mark at its centre and a hidden green one beside it.
struct OffscreenCaptureTest : ::testing::Test {
    SoftwareRenderer* renderer = nullptr;
    Engine engine = makeEngine();

    Engine makeEngine() {
        auto software = std::make_unique<SoftwareRenderer>();
        renderer = software.get();
        EngineSetup setup;
        setup.renderer = std::move(software);
        return Engine(std::move(setup));
    }

    void SetUp() override {
        engine.screen().setSize(200, 100);
        engine.sceneRegistry().add("s", [](Scene& s) {
            SceneObject& screen = s.createObject("Screen");
            screen.addComponent<Canvas>();
            addImage(s, "Fill", screen, {100, 50}, {200, 100}, {1, 0, 0, 1});
            SceneObject& layer = s.createObject("Layer");
            layer.addComponent<Canvas>().sortingOrder = 10;
            SceneObject& card = s.createObject("Card", &layer);
            card.transform().setPosition({100, 50, 0});
            addImage(s, "Ground", card, {100, 50}, {40, 30}, {0, 0, 1, 1});
            addImage(s, "Mark", card, {100, 50}, {10, 10}, {1, 1, 1, 1});
            addImage(s, "Hidden", card, {110, 50}, {10, 10}, {0, 1, 0, 1}).sceneObject().setActive(false);
            card.setActive(false);
        });
        ASSERT_TRUE(engine.loadSceneNow("s"));
        engine.camera().backgroundColor = {0.2f, 0.2f, 0.2f, 1.0f};
    }
    SceneObject& card() { return *engine.scene().findIncludingInactive("Card"); }
};

TEST_F(OffscreenCaptureTest, HoldsTheHiddenSubtreeAloneOnTheBackground) {
    engine.step(1.0f / 60.0f);
    // Ten columns left of the card and the card's full height: the red screen below is not drawn.
    const Texture picture = captureSubtree(engine, card(), {70, 35, 50, 30});
    ASSERT_EQ(picture.width(), 50);
    ASSERT_EQ(picture.height(), 30);
    EXPECT_EQ(picture.at(5, 15), kGrey) << "outside the card: the background, not the screen";
    EXPECT_EQ(picture.at(11, 1), kBlue) << "the card's ground";
    EXPECT_EQ(picture.at(49, 28), kBlue);
    EXPECT_EQ(picture.at(30, 15), kWhite) << "the mark at the card's centre";
    EXPECT_EQ(picture.at(41, 15), kBlue) << "a hidden child stays hidden";
    EXPECT_FALSE(card().activeSelf()) << "the card was never shown";
}

TEST_F(OffscreenCaptureTest, LeavesTheScreenAndItsRepaintingAsTheyWere) {
    engine.step(1.0f / 60.0f);
    const Texture before = renderer->captureScreen();
    (void)renderer->takeRedrawnAreas();
    const Texture picture = captureSubtree(engine, card(), {80, 35, 40, 30});
    EXPECT_EQ(picture.at(20, 15), kWhite);
    EXPECT_TRUE(renderer->takeRedrawnAreas().empty()) << "nothing new to present";
    EXPECT_EQ(renderer->captureScreen().pixels(), before.pixels());
    engine.step(1.0f / 60.0f);
    EXPECT_TRUE(renderer->takeRedrawnAreas().empty()) << "the next frame finds nothing changed";
    EXPECT_EQ(renderer->frame().at(100, 50), kRed);
}

TEST(OffscreenFrameTest, ARendererWithoutPixelsAnswersTransparentAtTheSizeAsked) {
    Engine engine;  // the null renderer
    SceneObject& object = engine.scene().createObject("Card");
    const Texture picture = captureSubtree(engine, object, {0, 0, 30, 20});
    ASSERT_EQ(picture.width(), 30);
    ASSERT_EQ(picture.height(), 20);
    EXPECT_EQ(picture.at(10, 10).a, 0);
    EXPECT_TRUE(captureSubtree(engine, object, {0, 0, 0, 20}).empty());
}

}  // namespace
}  // namespace zenvi::platform

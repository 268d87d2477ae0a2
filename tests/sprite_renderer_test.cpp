// Sprite renderer bounds in the world, and what renderers read back from a frame.
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/null_renderer.h"
#include "platform/sprite_renderer.h"

namespace zenvi::testing {
namespace {

using platform::Bounds;
using platform::Engine;
using platform::Pixel;
using platform::PixelRect;
using platform::Quat;
using platform::Scene;
using platform::SceneObject;
using platform::Sprite;
using platform::SpriteRenderer;
using platform::Texture;
using platform::Vec2;
using platform::Vec3;

// The scale applies before the turn, and the pivot is the point that lands on (3, 4). About the
// centre, 2 x 1 units scaled by (2, 3) become 4 x 3, so x runs from 1 to 5 and y from 2.5 to 5.5.
TEST(SpriteRendererTest, BoundsFollowSizePivotPositionTurnAndScale) {
    // A 200 x 100 pixel sprite at 100 pixels per unit is 2 x 1 units.
    const auto texture = std::make_shared<const Texture>(200, 100);
    // A mirrored sprite reaches left from its corner, yet min must stay below max: x from 1 to 3.
    // A quarter turn sends (x, y) to (-y, x), so the 4 x 3 sprite turned about its corner spans 0
    // to 3 and 4 to 8.
    struct Case {
        const char* name;
        Vec2 pivot;
        Vec3 scale;
        Quat rotation;
        Bounds expected;
    };
    const Case cases[] = {
        {"scaled about its centre", {0.5f, 0.5f}, {2, 3, 1}, Quat::identity(), {{1, 2.5f, 0}, {5, 5.5f, 0}}},
        {"scaled from its corner", {0, 0}, {2, 3, 1}, Quat::identity(), {{3, 4, 0}, {7, 7, 0}}},
        {"mirrored", {0, 0}, {-1, 1, 1}, Quat::identity(), {{1, 4, 0}, {3, 5, 0}}},
        {"quarter turn about its centre", {0.5f, 0.5f}, {2, 3, 1}, platform::quarterTurn(), {{1.5f, 2, 0}, {4.5f, 6, 0}}},
        {"quarter turn about its corner", {0, 0}, {2, 3, 1}, platform::quarterTurn(), {{0, 4, 0}, {3, 8, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        SpriteRenderer* renderer = nullptr;
        // The builder sets renderer, so read it after the load below has succeeded and while this
        // engine still exists.
        engine.sceneRegistry().add("s", [&](Scene& s) {
            SceneObject& object = s.createObject("Piece");
            object.transform().setLocalPosition({3, 4, 0});
            object.transform().setLocalScale(c.scale);
            object.transform().setLocalRotation(c.rotation);
            renderer = &object.addComponent<SpriteRenderer>();
            renderer->sprite = Sprite::of(texture, 100.0f, c.pivot);
        });
        ASSERT_TRUE(engine.loadSceneNow("s"));
        EXPECT_EQ(renderer->bounds(), c.expected);
    }
}

TEST(SpriteRendererTest, ParentTurnAndScaleCarryIntoTheBounds) {
    Engine engine;
    SpriteRenderer* renderer = nullptr;
    engine.sceneRegistry().add("s", [&](Scene& s) {
        SceneObject& board = s.createObject("Board");
        board.transform().setLocalScale({2, 2, 1});
        board.transform().setLocalRotation(platform::quarterTurn());
        SceneObject& piece = s.createObject("Piece", &board);
        // The board doubles the local (1, 0) to (2, 0) and turns it to (0, 2), which is the centre
        // of the expected box.
        piece.transform().setLocalPosition({1, 0, 0});
        renderer = &piece.addComponent<SpriteRenderer>();
        // The expected box rests on the defaults of Sprite::of: 100 x 50 pixels make 1 x 0.5 units
        // about the centre, and the board's scale makes that 2 x 1.
        renderer->sprite = Sprite::of(std::make_shared<const Texture>(100, 50));
    });
    ASSERT_TRUE(engine.loadSceneNow("s"));
    // The piece sits 2 units up the turned board; its 2 x 1 size turns upright.
    const Bounds box = renderer->bounds();
    // The tolerance leaves room for float rounding where the turn and scale of two transforms
    // combine.
    EXPECT_NEAR(box.min.x, -0.5f, 1e-6f);
    EXPECT_NEAR(box.max.x, 0.5f, 1e-6f);
    EXPECT_NEAR(box.min.y, 1.0f, 1e-6f);
    EXPECT_NEAR(box.max.y, 3.0f, 1e-6f);
}

TEST(RendererReadBackTest, CopyKeepsPixelsOnScreenAndLeavesTheRestTransparent) {
    Texture frame(4, 3);
    const Pixel red{255, 0, 0, 255};
    frame.set(0, 0, red);
    frame.set(3, 2, red);
    // The rectangle is x, y, width and height. This one covers frame columns and rows -1 and 0, so
    // one of its four pixels is on the frame.
    const Texture corner = platform::copyPixels(frame, {-1, -1, 2, 2});
    ASSERT_EQ(corner.width(), 2);
    ASSERT_EQ(corner.height(), 2);
    EXPECT_EQ(corner.at(1, 1), red);  // frame (0, 0)
    EXPECT_EQ(corner.at(0, 0), Pixel{});
    // It starts at the frame's last pixel, so just its first pixel overlaps the 4 x 3 frame.
    EXPECT_EQ(platform::copyPixels(frame, {3, 2, 5, 5}).at(0, 0), red);
    // A width of zero gives an empty texture even though the height is 3.
    EXPECT_TRUE(platform::copyPixels(frame, {0, 0, 0, 3}).empty());
}

TEST(RendererReadBackTest, DefaultRendererAnswersTransparentPixelsOfTheSizeAsked) {
    Engine engine;
    // This must come before the step, which draws the first frame and gives the capture its size.
    EXPECT_TRUE(engine.renderer().captureScreen().empty());  // nothing drawn yet
    engine.step(1.0f / 60.0f);
    const Texture screen = engine.renderer().captureScreen();
    EXPECT_EQ(screen.width(), engine.screen().width());
    EXPECT_EQ(screen.height(), engine.screen().height());
    // The rectangle starts ten pixels left of the screen, and the answer must still be the full 30
    // x 20, not the part that overlaps.
    const Texture part = engine.renderer().readPixels(PixelRect{-10, 5, 30, 20});
    EXPECT_EQ(part.width(), 30);
    EXPECT_EQ(part.height(), 20);
    // ASSERT stops at the first wrong pixel rather than reporting up to 600 of them.
    for (const Pixel& p : part.pixels()) ASSERT_EQ(p, Pixel{});
}

}  // namespace
}  // namespace zenvi::testing

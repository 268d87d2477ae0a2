// Screen rectangles of objects: widgets (turned or not), sprites and colliders through the camera.
#include "platform/screen_rect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>

#include "platform/box_collider.h"
#include "platform/canvas.h"
#include "platform/engine.h"
#include "platform/sprite_renderer.h"
#include "platform/widgets.h"

namespace zenvi::platform {
namespace {

// The default screen is 1080 x 1920 and the camera shows 10 units of height around (0, 0), so a world
// unit is 192 pixels and the world origin lies at (540, 960).
TEST(ScreenRectTest, CoversWhatTheObjectShowsOrCatches) {
    const auto texture = std::make_shared<const Texture>(200, 100);  // 2 x 1 units at 100 pixels a unit
    struct Case {
        const char* name;
        // Each case builds its object only once its own engine and scene exist, so the table
        // stores a function rather than an object. The canvas is passed along for the cases that
        // hang their object under it.
        std::function<SceneObject&(Scene&, SceneObject& canvas)> make;
        // An empty optional means the object has no rectangle at all, which differs from a
        // rectangle of zero size.
        std::optional<Rect> expected;
        // Zero asks for an exact match; the turned square sets a small margin because its sides
        // come from a square root and a rotation.
        float tolerance = 0.0f;
        Vec3 cameraAt{0.0f, 0.0f, -10.0f};
    };
    // The position places the pivot, not the corner: a 50 x 20 widget with a centred pivot at
    // (100, 200) starts at 100 - 25 = 75 and 200 - 10 = 190. The return type is spelled out
    // because a deduced one would drop the reference.
    const auto widget = [](Scene& s, SceneObject& canvas, Vec2 at, Vec2 size, Vec2 pivot, Quat turn) -> SceneObject& {
        SceneObject& o = s.createObject("Widget", &canvas);
        o.transform().setPosition({at.x, at.y, 0.0f});
        o.transform().setLocalRotation(turn);
        Image& image = o.addComponent<Image>();
        image.size = size;
        image.pivot = pivot;
        return o;
    };
    // The 2 x 1 unit sprite is 384 x 192 pixels. Its centre at x = 1 lands on 540 + 192 = 732, so
    // its left edge is 732 - 192 = 540 and its lower edge 960 - 96 = 864. With the camera also at
    // x = 1 the left edge moves to 348.
    const auto sprite = [&](Scene& s, SceneObject&) -> SceneObject& {
        SceneObject& o = s.createObject("Piece");
        o.transform().setPosition({1.0f, 0.0f, 0.0f});
        o.addComponent<SpriteRenderer>().sprite = Sprite::of(texture);
        return o;
    };
    // A square of side 20 turned by 45 degrees has an upright bounding box as wide as its
    // diagonal, about 28.28.
    const float diagonal = 20.0f * std::sqrt(2.0f);
    const Case cases[] = {
        {"widget", [&](Scene& s, SceneObject& c) -> SceneObject& { return widget(s, c, {100, 200}, {50, 20}, {0.5f, 0.5f}, {}); },
         Rect{75, 190, 50, 20}},
        {"widget turned a quarter about its corner",
         [&](Scene& s, SceneObject& c) -> SceneObject& { return widget(s, c, {100, 200}, {50, 20}, {0, 0}, quarterTurn()); },
         Rect{80, 200, 20, 50}},
        {"widget turned an eighth about its centre",
         [&](Scene& s, SceneObject& c) -> SceneObject& {
             return widget(s, c, {100, 200}, {20, 20}, {0.5f, 0.5f}, Quat::euler(0, 0, 45));
         },
         Rect{100 - diagonal / 2, 200 - diagonal / 2, diagonal, diagonal}, 1e-3f},
        {"hidden widget",
         [&](Scene& s, SceneObject& c) -> SceneObject& {
             SceneObject& o = widget(s, c, {10, 10}, {4, 6}, {0, 0}, {});
             // Being inactive does not take the rectangle away; the result is the same as for a
             // shown widget.
             o.setActive(false);
             return o;
         },
         Rect{10, 10, 4, 6}},
        {"widget with a larger collider shows its graphic",
         [&](Scene& s, SceneObject& c) -> SceneObject& {
             SceneObject& o = widget(s, c, {100, 200}, {50, 20}, {0.5f, 0.5f}, {});
             // If the collider counted, the result would be 500 pixels wide and high instead of
             // the image's 50 x 20.
             o.addComponent<BoxCollider2D>().size = {500, 500};
             return o;
         },
         Rect{75, 190, 50, 20}},
        {"sprite", sprite, Rect{540, 864, 384, 192}},
        {"sprite seen by a moved camera", sprite, Rect{348, 864, 384, 192}, 0.0f, {1.0f, 0.0f, -10.0f}},
        {"world collider",
         [](Scene& s, SceneObject&) -> SceneObject& {
             SceneObject& o = s.createObject("Tile");
             o.transform().setPosition({-1.0f, 1.0f, 0.0f});
             // The centre (-1, 1) maps to (540 - 192, 960 + 192) = (348, 1152); half of 192 x 384
             // taken off gives (252, 960).
             o.addComponent<BoxCollider2D>().size = {1, 2};
             return o;
         },
         Rect{252, 960, 192, 384}},
        {"collider under a canvas is in pixels already",
         [](Scene& s, SceneObject& c) -> SceneObject& {
             SceneObject& o = s.createObject("Slot", &c);
             o.transform().setPosition({300.0f, 400.0f, 0.0f});
             o.addComponent<BoxCollider2D>().size = {60, 40};
             return o;
         },
         Rect{270, 380, 60, 40}},
        {"nothing to show", [](Scene& s, SceneObject&) -> SceneObject& { return s.createObject("Empty"); }, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh engine per case keeps objects and camera positions from leaking into the next
        // one.
        Engine engine;
        engine.sceneRegistry().add("s", [](Scene&) {});
        ASSERT_TRUE(engine.loadSceneNow("s"));
        engine.camera().setPosition(c.cameraAt);
        SceneObject& canvas = engine.scene().createObject("Canvas");
        canvas.addComponent<Canvas>();
        const std::optional<Rect> rect = screenRectOf(c.make(engine.scene(), canvas), engine.camera());
        ASSERT_EQ(rect.has_value(), c.expected.has_value());
        // The assertion above has matched both sides, so an empty result here was expected and
        // there is nothing to compare.
        if (!rect) continue;
        if (c.tolerance == 0.0f) {
            EXPECT_EQ(*rect, *c.expected);
        } else {
            EXPECT_NEAR(rect->x, c.expected->x, c.tolerance);
            EXPECT_NEAR(rect->y, c.expected->y, c.tolerance);
            EXPECT_NEAR(rect->width, c.expected->width, c.tolerance);
            EXPECT_NEAR(rect->height, c.expected->height, c.tolerance);
        }
    }
}

}  // namespace
}  // namespace zenvi::platform

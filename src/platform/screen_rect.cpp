// Screen rectangles of widgets, sprites and colliders.
#include "platform/screen_rect.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "platform/box_collider.h"
#include "platform/box_geometry.h"
#include "platform/scene_object.h"
#include "platform/sprite_renderer.h"
#include "platform/widgets.h"

namespace zenvi::platform {

namespace {

// The smallest rectangle around the points.
Rect enclosing(std::initializer_list<Vec2> points) {
    float minX = points.begin()->x, maxX = minX;
    float minY = points.begin()->y, maxY = minY;
    for (const Vec2 p : points) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// A turn about z alone goes through the snapped direction, so quarter turns give exact boxes, as the
// sprites and colliders do; any other turn is applied as it is and seen from the front.
Vec2 turned(Quat rotation, Vec2 v) {
    if (rotation.x == 0.0f && rotation.y == 0.0f) {
        const Vec2 d = turnDirection(rotation);
        return {d.x * v.x - d.y * v.y, d.y * v.x + d.x * v.y};
    }
    const Vec3 r = rotate(rotation, {v.x, v.y, 0.0f});
    return {r.x, r.y};
}

Rect graphicRect(const Graphic& graphic) {
    const Rect flat = graphic.screenRect();
    const Quat rotation = graphic.transform().rotation();
    if (rotation == Quat::identity()) return flat;
    // The widget turns about its pivot point, which is the object's position.
    const Vec3 pivot = graphic.transform().position();
    const auto corner = [&](float x, float y) {
        const Vec2 t = turned(rotation, {x - pivot.x, y - pivot.y});
        return Vec2{pivot.x + t.x, pivot.y + t.y};
    };
    const float right = flat.x + flat.width, top = flat.y + flat.height;
    return enclosing({corner(flat.x, flat.y), corner(right, flat.y), corner(right, top), corner(flat.x, top)});
}

Vec2 onScreen(const Camera& camera, Vec3 world) {
    const Vec3 s = camera.worldToScreen(world);
    return {s.x, s.y};
}

Rect spriteRect(const SpriteRenderer& sprite, const Camera& camera) {
    const std::array<Vec3, 4> c = sprite.worldCorners();
    return enclosing({onScreen(camera, c[0]), onScreen(camera, c[1]), onScreen(camera, c[2]), onScreen(camera, c[3])});
}

Rect colliderRect(const BoxCollider2D& collider, const Camera& camera) {
    const Aabb box = bounds(collider.worldBox());
    if (collider.inScreenSpace()) return {box.minX, box.minY, box.maxX - box.minX, box.maxY - box.minY};
    return enclosing({onScreen(camera, {box.minX, box.minY, 0.0f}), onScreen(camera, {box.maxX, box.maxY, 0.0f})});
}

}  // namespace

std::optional<Rect> screenRectOf(const SceneObject& object, const Camera& camera) {
    if (const auto* graphic = object.getComponent<Graphic>()) return graphicRect(*graphic);
    if (const auto* sprite = object.getComponent<SpriteRenderer>()) return spriteRect(*sprite, camera);
    if (const auto* collider = object.getComponent<BoxCollider2D>()) return colliderRect(*collider, camera);
    return std::nullopt;
}

}  // namespace zenvi::platform

// Sprite renderer: where its sprite lies in the world.
#include "platform/sprite_renderer.h"

#include <algorithm>
#include <string>

#include "platform/box_geometry.h"
#include "platform/scene_object.h"

namespace zenvi::platform {

namespace {

// A turn about z alone goes through the snapped direction, so quarter turns give exact corners, as
// the colliders' boxes do; any other turn is applied as it is.
Vec3 turned(Quat rotation, Vec3 v) {
    if (rotation.x == 0.0f && rotation.y == 0.0f) {
        const Vec2 d = turnDirection(rotation);
        return {d.x * v.x - d.y * v.y, d.y * v.x + d.x * v.y, v.z};
    }
    return rotate(rotation, v);
}

}  // namespace

std::array<Vec3, 4> SpriteRenderer::worldCorners() const {
    const Transform& t = transform();
    const Vec3 position = t.position();
    if (!sprite.valid()) return {position, position, position, position};
    const Vec2 size = sprite.worldSize();
    const Vec3 scale = t.lossyScale();
    const Quat rotation = t.rotation();
    const float left = -sprite.pivot.x * size.x;
    const float right = (1.0f - sprite.pivot.x) * size.x;
    const float bottom = -sprite.pivot.y * size.y;
    const float top = (1.0f - sprite.pivot.y) * size.y;
    auto place = [&](float x, float y) { return position + turned(rotation, {x * scale.x, y * scale.y, 0.0f}); };
    return {place(left, bottom), place(right, bottom), place(right, top), place(left, top)};
}

Bounds SpriteRenderer::bounds() const {
    const std::array<Vec3, 4> corners = worldCorners();
    Bounds box{corners[0], corners[0]};
    for (const Vec3& c : corners) {
        box.min = {std::min(box.min.x, c.x), std::min(box.min.y, c.y), std::min(box.min.z, c.z)};
        box.max = {std::max(box.max.x, c.x), std::max(box.max.y, c.y), std::max(box.max.z, c.z)};
    }
    return box;
}

void SpriteRenderer::visitFields(FieldVisitor& v) {
    // The sprite is shared art, so the dump sees its name; writing the name back changes nothing.
    std::string spriteName = sprite.name;
    v.field("sprite", spriteName);
    v.field("color", color_);
    v.field("sortingOrder", sortingOrder);
}

}  // namespace zenvi::platform

// Box collider: its box in its space, and its registration with the physics while it is on.
#include "platform/box_collider.h"

#include <array>
#include <cmath>
#include <typeinfo>

#include "platform/canvas.h"
#include "platform/engine.h"
#include "platform/scene_object.h"

namespace zenvi::platform {

namespace {

struct WorldPose {
    Vec3 position;
    Quat rotation;
    Vec3 scale;
};

Vec3 scaled(Vec3 v, Vec3 s) { return {v.x * s.x, v.y * s.y, v.z * s.z}; }

bool isIdentity(Quat q) { return q == Quat::identity(); }

// The world values of Transform, composed in one walk from the root down with the same operations in
// the same order; Transform's own getters walk the chain again for every parent. Turns by the identity
// are skipped, which can change at most the sign of a zero.
WorldPose worldPose(const SceneObject& object) {
    constexpr std::size_t kMaxDepth = 16;
    std::array<const Transform*, kMaxDepth> chain;  // only the first depth entries are ever read
    std::size_t depth = 0;
    for (const SceneObject* o = &object; o != nullptr; o = o->parent()) {
        if (depth == kMaxDepth) {
            const Transform& t = object.transform();
            return {t.position(), t.rotation(), t.lossyScale()};
        }
        chain[depth++] = &o->transform();
    }
    const Transform& root = *chain[depth - 1];
    WorldPose pose{root.localPosition(), root.localRotation(), root.localScale()};
    for (std::size_t i = depth - 1; i-- > 0;) {
        const Transform& t = *chain[i];
        Vec3 offset = scaled(t.localPosition(), pose.scale);
        if (!isIdentity(pose.rotation)) offset = rotate(pose.rotation, offset);
        pose.position = pose.position + offset;
        if (isIdentity(pose.rotation)) {
            pose.rotation = t.localRotation();
        } else if (!isIdentity(t.localRotation())) {
            pose.rotation = pose.rotation * t.localRotation();
        }
        pose.scale = scaled(pose.scale, t.localScale());
    }
    return pose;
}

}  // namespace

OrientedBox BoxCollider2D::worldBox() const {
    const WorldPose pose = worldPose(sceneObject());
    const Vec3 position = pose.position;
    const Vec3 scale = pose.scale;
    const Vec2 direction = turnDirection(pose.rotation);
    const Vec2 scaledOffset{offset.x * scale.x, offset.y * scale.y};
    // The offset turns with the box's own axes, so both agree exactly for quarter turns.
    const Vec2 centre{position.x + (direction.x * scaledOffset.x - direction.y * scaledOffset.y),
                      position.y + (direction.y * scaledOffset.x + direction.x * scaledOffset.y)};
    const Vec2 halfExtents{std::abs(size.x * scale.x) * 0.5f, std::abs(size.y * scale.y) * 0.5f};
    return orientedBox(centre, halfExtents, direction);
}

bool BoxCollider2D::inScreenSpace() const {
    // Canvas::enclosing without a cast per component, since this runs for every collider at every step:
    // the class name picks out the candidates, and the type confirms them (Canvas is final).
    for (const SceneObject* o = &sceneObject(); o != nullptr; o = o->parent())
        for (const auto& c : o->components())
            if (c->className() == Canvas::kClassName && !c->isDestroyed() && typeid(*c) == typeid(Canvas))
                return true;
    return false;
}

void BoxCollider2D::onEnable() { engine().physics().add(*this); }

void BoxCollider2D::onDisable() { engine().physics().remove(*this); }

}  // namespace zenvi::platform

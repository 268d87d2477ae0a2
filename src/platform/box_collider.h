// Box collider: the oriented box of a scene object that triggers, point queries and taps see.
#pragma once

#include <string_view>

#include "platform/box_geometry.h"
#include "platform/component.h"

namespace zenvi::platform {

// The box follows its object: centred at the object's position plus the scaled and turned offset,
// sized by size times the absolute world scale, turned by the object's turn about z. Sizes are in the
// object's local units (world units, or pixels under a canvas). Disabling the component switches it off.
class BoxCollider2D final : public ComponentOf<BoxCollider2D> {
public:
    static constexpr std::string_view kClassName = "BoxCollider2D";
    using ComponentOf::ComponentOf;

    Vec2 size{1.0f, 1.0f};
    Vec2 offset{};
    // A trigger reports the colliders over it at every physics step, and is never tapped.
    bool isTrigger = false;

    // The box where the object is now, in the units of its space.
    OrientedBox worldBox() const;
    // Whether the collider lives under a canvas, in screen pixels, rather than in the world.
    bool inScreenSpace() const;

    void visitFields(FieldVisitor& v) override {
        v.field("size", size);
        v.field("offset", offset);
        v.field("isTrigger", isTrigger);
    }

protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace zenvi::platform

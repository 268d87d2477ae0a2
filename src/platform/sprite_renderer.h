// Sprite renderer: a sprite drawn in the world through the main camera, tinted by a colour.
#pragma once

#include <array>
#include <string_view>

#include "platform/color_target.h"
#include "platform/component.h"
#include "platform/texture.h"

namespace zenvi::platform {

// World-space axis-aligned box.
struct Bounds {
    Vec3 min;
    Vec3 max;
    friend bool operator==(Bounds, Bounds) = default;

    Vec3 centre() const { return {(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f, (min.z + max.z) * 0.5f}; }
    Vec3 size() const { return max - min; }
};

// Draws its sprite at its object's place in the world: sized by the sprite's world size times the
// lossy scale, placed by the pivot, turned with the object. Higher sorting orders draw above lower ones.
class SpriteRenderer final : public ComponentOf<SpriteRenderer>, public ColorTarget {
public:
    static constexpr std::string_view kClassName = "SpriteRenderer";
    using ComponentOf::ComponentOf;

    Sprite sprite;
    int sortingOrder = 0;

    // The tint; its alpha is the sprite's opacity.
    Color color() const override { return color_; }
    void setColor(Color color) override { color_ = color; }

    // The sprite's corners in the world: bottom left, bottom right, top right, top left of the rectangle.
    // An object without a texture has all four at its position.
    std::array<Vec3, 4> worldCorners() const;
    // The smallest world box around the corners.
    Bounds bounds() const;

    void visitFields(FieldVisitor& v) override;

private:
    Color color_ = Color::white();
};

}  // namespace zenvi::platform

// What one frame shows, as a flat list of quads and texts in drawing order; every backend draws from it.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/math.h"
#include "platform/texture.h"
#include "platform/widgets.h"

namespace zenvi::platform {

class Scene;
class Camera;
class SceneObject;

// A textured (or, without a texture, solid) parallelogram in design screen pixels, origin bottom-left.
struct DrawQuad {
    std::shared_ptr<const Texture> texture;
    std::uint64_t textureVersion = 0;
    Rect source;                 // texture pixels, rows from the bottom
    std::array<Vec2, 4> corners; // bottom left, bottom right, top right, top left of the source
    Color tint = Color::white();

    friend bool operator==(const DrawQuad& a, const DrawQuad& b);
};

// A text drawn inside a box; lines are broken at spaces to fit the box width.
struct DrawText {
    std::string text;
    float fontSize = 32.0f;      // pixels before the scale
    Vec2 scale{1.0f, 1.0f};
    Rect box;                    // design pixels, not turned
    Color color = Color::white();
    TextAlignment alignment = TextAlignment::Center;
    bool bold = false;

    friend bool operator==(const DrawText&, const DrawText&) = default;
};

struct DrawItem {
    std::variant<DrawQuad, DrawText> shape;
    // The object that drew it, for tools that ask what lies where; it never makes two items differ.
    const SceneObject* source = nullptr;
    friend bool operator==(const DrawItem& a, const DrawItem& b) { return a.shape == b.shape; }
};

using DrawList = std::vector<DrawItem>;

// The world's sprites through the camera (by sorting order, then farther first, then scene order),
// then each canvas (by sorting order, then scene order) with its widgets in hierarchy order. Hidden
// objects, disabled components, empty texts and fully transparent items are left out.
DrawList buildDrawList(const Scene& scene, const Camera& camera);

// The widgets of one object's subtree, in the order its canvas draws them, as they would show were the
// object itself shown: its own hidden flag is passed over, those below it are kept. Canvases nested
// inside are drawn in their place.
DrawList buildSubtreeDrawList(const SceneObject& root);

// Moves every item of the list by the offset, in pixels.
void translate(DrawList& list, Vec2 offset);

// The smallest rectangle of pixels that covers an item (texts: their box, widened by the font size).
PixelRect pixelBounds(const DrawItem& item, int screenWidth, int screenHeight);

// The pixels that differ between two frames: the items outside the common start and end of the two
// lists may have changed, so their bounds are redrawn; nothing when the lists are equal.
std::optional<PixelRect> changedArea(const DrawList& before, const DrawList& after, int screenWidth, int screenHeight);

// The pixels that differ between two frames, as a few rectangles: the bounds of every item of either list
// that is not among the items both lists share in the same order. Items that only moved in the list (or
// stayed where they were while others came, went or changed) are left out, so a tile carried across a
// board costs its old and new places, not everything drawn between them. Nothing when the lists are equal.
std::vector<PixelRect> changedAreas(const DrawList& before, const DrawList& after, int screenWidth, int screenHeight);
// The same with the pixels each item may paint told by `bounds` (a renderer that knows its texts' lines).
std::vector<PixelRect> changedAreas(const DrawList& before, const DrawList& after,
                                    const std::function<PixelRect(const DrawItem&)>& bounds);

// Adds a rectangle to a set of them, merging it with those it overlaps or touches where the union costs
// little more to paint than the parts; the set never grows past a few dozen.
void addArea(std::vector<PixelRect>& areas, PixelRect area);

// The union of two pixel rectangles (either may be empty).
PixelRect unite(PixelRect a, PixelRect b);

}  // namespace zenvi::platform

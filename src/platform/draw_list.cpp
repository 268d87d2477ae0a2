// Building the draw list of a scene, and finding what changed between two frames.
#include "platform/draw_list.h"

#include <algorithm>
#include <cmath>

#include "platform/camera.h"
#include "platform/canvas.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/sprite_renderer.h"

namespace zenvi::platform {

bool operator==(const DrawQuad& a, const DrawQuad& b) {
    return a.texture == b.texture && a.textureVersion == b.textureVersion && a.source == b.source &&
           a.corners == b.corners && a.tint == b.tint;
}

namespace {

Color multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

struct WorldSprite {
    int sortingOrder;
    float depth;
    std::size_t order;
    DrawQuad quad;
    const SceneObject* source;
};

// One walk of the active hierarchy: world sprites, and the canvases whose subtrees are drawn above them.
struct Collected {
    std::vector<WorldSprite> sprites;
    std::vector<const Canvas*> canvases;
};

void addWorldSprite(const SceneObject& object, const SpriteRenderer& renderer, const Camera& camera, Collected& out) {
    DrawQuad quad{renderer.sprite.texture, renderer.sprite.texture->version(), renderer.sprite.rect, {}, renderer.color()};
    const std::array<Vec3, 4> corners = renderer.worldCorners();
    for (std::size_t i = 0; i < 4; ++i) {
        const Vec3 s = camera.worldToScreen(corners[i]);
        quad.corners[i] = {s.x, s.y};
    }
    out.sprites.push_back({renderer.sortingOrder, object.transform().position().z, out.sprites.size(), std::move(quad), &object});
}

void collect(const SceneObject& object, bool underCanvas, const Camera& camera, Collected& out) {
    if (!object.activeInHierarchy()) return;
    for (const auto& component : object.components()) {
        if (component->isDestroyed()) continue;
        if (const auto* canvas = componentAs<const Canvas>(component.get())) {
            if (canvas->enabled()) out.canvases.push_back(canvas);
            underCanvas = true;
        } else if (const auto* renderer = componentAs<const SpriteRenderer>(component.get()); renderer && !underCanvas) {
            if (renderer->enabled() && renderer->sprite.valid() && renderer->color().a > 0.0f)
                addWorldSprite(object, *renderer, camera, out);
        }
    }
    for (const auto& child : object.children()) collect(*child, underCanvas, camera, out);
}

// The button look: a graphic that a button on its object targets takes the button's state tint.
Color buttonTint(const SceneObject& object, const Graphic& graphic) {
    for (const auto& component : object.components()) {
        const auto* button = componentAs<const Button>(component.get());
        if (button && !button->isDestroyed() && button->targetGraphic.object() == &graphic) return button->stateTint();
    }
    return Color::white();
}

std::array<Vec2, 4> graphicCorners(const Graphic& graphic) {
    const Rect r = graphic.screenRect();
    std::array<Vec2, 4> corners{Vec2{r.x, r.y}, Vec2{r.x + r.width, r.y}, Vec2{r.x + r.width, r.y + r.height},
                                Vec2{r.x, r.y + r.height}};
    const Quat rotation = graphic.transform().rotation();
    if (rotation.x == 0.0f && rotation.y == 0.0f && rotation.z == 0.0f) return corners;
    const Vec3 pivot = graphic.transform().position();
    for (Vec2& c : corners) {
        const Vec3 turned = rotate(rotation, {c.x - pivot.x, c.y - pivot.y, 0.0f});
        c = {pivot.x + turned.x, pivot.y + turned.y};
    }
    return corners;
}

// The point `distance` pixels from a toward b, where the two lie `length` apart. Stepping by the unit
// direction keeps whole-pixel cuts of an upright image exact.
Vec2 along(Vec2 a, Vec2 b, float distance, float length) {
    const Vec2 unit{(b.x - a.x) / length, (b.y - a.y) / length};
    return {a.x + unit.x * distance, a.y + unit.y * distance};
}

// A sliced image as three quads: its left and right texels at the height's scale, the middle stretched.
// An image too narrow for its fixed parts is drawn whole.
void addSlices(DrawQuad whole, const Image& image, Rect rect, DrawList& out) {
    const Rect source = whole.source;
    const float scale = source.height > 0.0f ? rect.height / source.height : 1.0f;
    const float left = image.sliceLeft * scale, right = image.sliceRight * scale;
    const float middleTexels = source.width - image.sliceLeft - image.sliceRight;
    if (!(rect.width > left + right) || !(middleTexels > 0.0f)) {
        out.push_back({std::move(whole), &image.sceneObject()});
        return;
    }
    const float cuts[] = {0.0f, left, rect.width - right, rect.width};
    const float texelCuts[] = {source.x, source.x + image.sliceLeft, source.x + source.width - image.sliceRight,
                               source.x + source.width};
    const auto [bl, br, tr, tl] = whole.corners;
    for (int i = 0; i < 3; ++i) {
        DrawQuad part = whole;
        part.source = {texelCuts[i], source.y, texelCuts[i + 1] - texelCuts[i], source.height};
        part.corners = {along(bl, br, cuts[i], rect.width), along(bl, br, cuts[i + 1], rect.width),
                        along(tl, tr, cuts[i + 1], rect.width), along(tl, tr, cuts[i], rect.width)};
        out.push_back({std::move(part), &image.sceneObject()});
    }
}

void addGraphic(const SceneObject& object, const Graphic& graphic, DrawList& out) {
    const Color color = multiply(graphic.color(), buttonTint(object, graphic));
    if (color.a <= 0.0f) return;
    if (const auto* text = componentAs<const Text>(&graphic)) {
        if (text->text.empty()) return;
        const Vec3 scale = object.transform().lossyScale();
        out.push_back({DrawText{text->text, text->fontSize, {std::fabs(scale.x), std::fabs(scale.y)},
                                graphic.screenRect(), color, text->alignment, text->bold},
                       &object});
        return;
    }
    DrawQuad quad{nullptr, 0, {}, graphicCorners(graphic), color};
    if (const auto* image = componentAs<const Image>(&graphic); image && image->sprite.valid()) {
        quad.texture = image->sprite.texture;
        quad.textureVersion = image->sprite.texture->version();
        quad.source = image->sprite.rect;
        if (image->sliceLeft > 0.0f || image->sliceRight > 0.0f)
            return addSlices(std::move(quad), *image, graphic.screenRect(), out);
    }
    out.push_back({std::move(quad), &object});
}

// A canvas's widgets in hierarchy order; a canvas nested inside is a layer of its own.
void addCanvasTree(const SceneObject& object, bool isLayerRoot, DrawList& out) {
    if (!object.activeInHierarchy()) return;
    if (!isLayerRoot && object.getComponent<Canvas>()) return;
    for (const auto& component : object.components()) {
        const auto* graphic = asGraphic(component.get());
        if (graphic && graphic->enabled() && !graphic->isDestroyed()) addGraphic(object, *graphic, out);
    }
    for (const auto& child : object.children()) addCanvasTree(*child, false, out);
}

// The subtree as if its root were shown: each object below counts by its own flag, since the root's
// hidden flag (or a hidden ancestor's) is what is passed over.
void addSubtree(const SceneObject& object, bool isRoot, DrawList& out) {
    if (!isRoot && (!object.activeSelf() || object.isTemplate())) return;
    for (const auto& component : object.components()) {
        const auto* graphic = asGraphic(component.get());
        if (graphic && graphic->enabled() && !graphic->isDestroyed()) addGraphic(object, *graphic, out);
    }
    for (const auto& child : object.children()) addSubtree(*child, false, out);
}

// The value is held to [0, limit] while still a float: a corner far off screen (a tile dragged to 1e30)
// does not fit an int, and converting it would be undefined.
int floorWithin(float v, int limit) { return static_cast<int>(std::floor(std::clamp(v, 0.0f, static_cast<float>(limit)))); }
int ceilWithin(float v, int limit) { return static_cast<int>(std::ceil(std::clamp(v, 0.0f, static_cast<float>(limit)))); }

PixelRect clipped(float minX, float minY, float maxX, float maxY, int width, int height) {
    if (!(minX <= maxX) || !(minY <= maxY)) return {};  // NaN corners draw nothing
    const int x0 = floorWithin(minX, width);
    const int y0 = floorWithin(minY, height);
    const int x1 = ceilWithin(maxX, width);
    const int y1 = ceilWithin(maxY, height);
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

DrawList buildDrawList(const Scene& scene, const Camera& camera) {
    Collected found;
    for (const auto& root : scene.roots()) collect(*root, false, camera, found);
    std::stable_sort(found.sprites.begin(), found.sprites.end(), [](const WorldSprite& a, const WorldSprite& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.depth > b.depth;  // farther from the camera first
    });
    std::stable_sort(found.canvases.begin(), found.canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    DrawList list;
    list.reserve(found.sprites.size() + 16);
    for (WorldSprite& sprite : found.sprites) list.push_back({std::move(sprite.quad), sprite.source});
    for (const Canvas* canvas : found.canvases) addCanvasTree(canvas->sceneObject(), true, list);
    return list;
}

DrawList buildSubtreeDrawList(const SceneObject& root) {
    DrawList list;
    addSubtree(root, true, list);
    return list;
}

void translate(DrawList& list, Vec2 offset) {
    for (DrawItem& item : list) {
        if (auto* quad = std::get_if<DrawQuad>(&item.shape)) {
            for (Vec2& c : quad->corners) c = {c.x + offset.x, c.y + offset.y};
        } else {
            Rect& box = std::get<DrawText>(item.shape).box;
            box.x += offset.x;
            box.y += offset.y;
        }
    }
}

PixelRect pixelBounds(const DrawItem& item, int screenWidth, int screenHeight) {
    if (const auto* quad = std::get_if<DrawQuad>(&item.shape)) {
        float minX = quad->corners[0].x, maxX = minX, minY = quad->corners[0].y, maxY = minY;
        for (const Vec2& c : quad->corners) {
            minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
            minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
        }
        return clipped(minX, minY, maxX, maxY, screenWidth, screenHeight);
    }
    const auto& text = std::get<DrawText>(item.shape);
    // Lines may run past the box a little (a long word, the descenders); a font size of margin holds them.
    const float margin = text.fontSize * std::max(text.scale.x, text.scale.y);
    return clipped(text.box.x - margin, text.box.y - margin, text.box.x + text.box.width + margin,
                   text.box.y + text.box.height + margin, screenWidth, screenHeight);
}

PixelRect unite(PixelRect a, PixelRect b) {
    if (a.width <= 0 || a.height <= 0) return b;
    if (b.width <= 0 || b.height <= 0) return a;
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

std::optional<PixelRect> changedArea(const DrawList& before, const DrawList& after, int screenWidth,
                                     int screenHeight) {
    std::size_t head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head]) ++head;
    if (head == before.size() && head == after.size()) return std::nullopt;
    std::size_t tail = 0;
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    PixelRect area;
    for (std::size_t i = head; i < before.size() - tail; ++i) area = unite(area, pixelBounds(before[i], screenWidth, screenHeight));
    for (std::size_t i = head; i < after.size() - tail; ++i) area = unite(area, pixelBounds(after[i], screenWidth, screenHeight));
    return area;
}

namespace {

// Past this many rectangles a frame's changes are painted as their union.
constexpr std::size_t kMostAreas = 24;
// How far ahead a changed item's match is looked for; farther ones count as changed.
constexpr std::size_t kLookAhead = 64;

long long areaOf(PixelRect r) { return static_cast<long long>(r.width) * r.height; }

bool worthMerging(PixelRect a, PixelRect b) {
    const PixelRect both = unite(a, b);
    // Touching or overlapping, and a union no more than an eighth bigger than the two apart.
    const bool near = both.width <= a.width + b.width && both.height <= a.height + b.height;
    return near && areaOf(both) * 8 <= (areaOf(a) + areaOf(b)) * 9;
}

std::size_t findFrom(const DrawList& list, std::size_t from, const DrawItem& item) {
    const std::size_t end = std::min(list.size(), from + kLookAhead);
    for (std::size_t k = from; k < end; ++k)
        if (list[k] == item) return k;
    return list.size();
}

}  // namespace

void addArea(std::vector<PixelRect>& areas, PixelRect area) {
    if (area.width <= 0 || area.height <= 0) return;
    // A merged rectangle may now be worth merging with another: keep going until none is.
    for (bool merged = true; merged;) {
        merged = false;
        for (auto it = areas.begin(); it != areas.end(); ++it) {
            if (!worthMerging(*it, area)) continue;
            area = unite(*it, area);
            areas.erase(it);
            merged = true;
            break;
        }
    }
    areas.push_back(area);
    if (areas.size() > kMostAreas) {
        PixelRect all;
        for (const PixelRect& r : areas) all = unite(all, r);
        areas.assign(1, all);
    }
}

std::vector<PixelRect> changedAreas(const DrawList& before, const DrawList& after, int screenWidth, int screenHeight) {
    return changedAreas(before, after, [&](const DrawItem& item) { return pixelBounds(item, screenWidth, screenHeight); });
}

std::vector<PixelRect> changedAreas(const DrawList& before, const DrawList& after,
                                    const std::function<PixelRect(const DrawItem&)>& bounds) {
    std::vector<PixelRect> areas;
    const auto changed = [&](const DrawItem& item) { addArea(areas, bounds(item)); };
    std::size_t i = 0, j = 0;
    while (i < before.size() && j < after.size()) {
        if (before[i] == after[j]) {
            ++i, ++j;
            continue;
        }
        // The nearer of: items gone from before until after[j] shows up, or items new in after until before[i].
        const std::size_t k = findFrom(before, i + 1, after[j]);
        const std::size_t l = findFrom(after, j + 1, before[i]);
        if (k == before.size() && l == after.size()) {
            changed(before[i++]);
            changed(after[j++]);
        } else if (l == after.size() || (k < before.size() && k - i <= l - j)) {
            while (i < k) changed(before[i++]);
        } else {
            while (j < l) changed(after[j++]);
        }
    }
    while (i < before.size()) changed(before[i++]);
    while (j < after.size()) changed(after[j++]);
    return areas;
}

}  // namespace zenvi::platform

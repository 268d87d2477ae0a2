// The draw list turned into the page's command buffer: quads as transforms onto their parallelograms, texts
// as placed lines.
#include "platform/web/canvas_commands.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "platform/raster.h"

namespace zenvi::platform::web {

namespace {

using Corners = std::array<Vec2, 4>;

// Turns the items that reach the repainted area into one flat run of numbers, each command's code
// followed by its values, with text lines kept aside and named by index. The area is first mapped
// from design to canvas pixels and cleared, then mapped back to choose the items. Quads are moved
// to canvas space, snapped if upright, dropped if degenerate, and written as a plain fill or as a
// textured transform. Texts are split into placed lines, each with its own command.
float colorByte(float v) { return std::round(std::clamp(v, 0.0f, 1.0f) * 255.0f); }
float unitAlpha(float v) { return std::clamp(v, 0.0f, 1.0f); }

// The page reads the code from the same float buffer as the values; such small integers are exact
// in a float.
void put(std::vector<float>& out, CanvasOp op) { out.push_back(static_cast<float>(static_cast<int>(op))); }
void put(std::vector<float>& out, std::initializer_list<float> values) { out.insert(out.end(), values); }

bool nearly(float value, float target) { return std::fabs(value - target) < 1e-3f; }

// An edge lands on the first pixel whose centre lies past it, as the desktop's rasteriser decides.
float snappedEdge(float edge) { return std::ceil(edge - 0.5f); }

// Along the canvas's axes (turned by quarter turns or not): its edges go to whole pixels, so quads that
// share an edge neither overlap nor leave a seam. False when nothing is left to draw.
bool snapUpright(Corners& p) {
    const Vec2 u = p[1] - p[0], v = p[3] - p[0];
    const bool upright = (nearly(u.y, 0.0f) && nearly(v.x, 0.0f)) || (nearly(u.x, 0.0f) && nearly(v.y, 0.0f));
    // A slanted quad keeps its fractional corners and still counts as drawable.
    if (!upright) return true;
    // Rebuilt from the other three corners, so that the bounds below describe a true
    // parallelogram.
    p[2] = p[1] + v;
    float minX = p[0].x, maxX = minX, minY = p[0].y, maxY = minY;
    for (const Vec2& c : p) {
        minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
    }
    // Edges at 10.4 and 20.6 go to 10 and 21. Edges at 10.6 and 11.4 both go to 11, which leaves
    // no width, and the quad is dropped.
    const float left = snappedEdge(minX), right = snappedEdge(maxX), top = snappedEdge(minY), bottom = snappedEdge(maxY);
    if (!(right > left) || !(bottom > top)) return false;
    // Each corner moves to the nearer edge and keeps its index, so a mirrored or turned quad stays
    // mirrored or turned.
    for (Vec2& c : p) c = {c.x - minX <= maxX - c.x ? left : right, c.y - minY <= maxY - c.y ? top : bottom};
    return true;
}

bool sourceFits(const DrawQuad& quad) {
    const Texture& t = *quad.texture;
    const Rect& s = quad.source;
    return !t.empty() && s.width >= 1.0f && s.height >= 1.0f && s.x >= 0.0f && s.y >= 0.0f &&
           s.x + s.width <= static_cast<float>(t.width()) && s.y + s.height <= static_cast<float>(t.height());
}

bool isWhole(float v) { return nearly(v, std::round(v)); }

// A texel per pixel, in whole pixels: drawn unsmoothed, the texture is copied exactly.
bool copiesTexels(const std::array<float, 6>& m, const Rect& source) {
    // The absolute values let mirrored quads count as exact copies too.
    const bool straight = nearly(std::fabs(m[0]), 1.0f) && nearly(m[1], 0.0f) && nearly(m[2], 0.0f) && nearly(std::fabs(m[3]), 1.0f);
    const bool turned = nearly(m[0], 0.0f) && nearly(std::fabs(m[1]), 1.0f) && nearly(std::fabs(m[2]), 1.0f) && nearly(m[3], 0.0f);
    return (straight || turned) && isWhole(m[4]) && isWhole(m[5]) && isWhole(source.x) && isWhole(source.y);
}

void addFill(const Corners& p, Color color, std::vector<float>& out) {
    put(out, CanvasOp::Fill);
    put(out, {colorByte(color.r), colorByte(color.g), colorByte(color.b), unitAlpha(color.a)});
    for (const Vec2& c : p) put(out, {c.x, c.y});
}

void addQuad(const DrawQuad& quad, const CanvasView& view, CanvasTextures& textures, std::vector<float>& out) {
    Corners p;
    std::transform(quad.corners.begin(), quad.corners.end(), p.begin(), [&](Vec2 c) { return view.toCanvas(c); });
    if (!snapUpright(p)) return;
    const Vec2 u = p[1] - p[0], v = p[3] - p[0];
    // The cross product is the parallelogram's area. Written as a negated comparison, the test
    // also drops corners that are NaN.
    if (!(std::fabs(u.x * v.y - u.y * v.x) > 1e-6f)) return;
    if (!quad.texture) return addFill(p, quad.tint, out);
    if (!sourceFits(quad)) return;
    const Rect& s = quad.source;
    // Maps the source's width onto edge u and its height onto edge v, starting from p[0]: a source
    // 50 wide on an edge of (100, 0) gives a = 2 and b = 0.
    const std::array<float, 6> m{u.x / s.width, u.y / s.width, v.x / s.height, v.y / s.height, p[0].x, p[0].y};
    // Asked for only after the checks above, so a quad that is dropped requests no texture.
    const int id = textures.idFor(quad.texture, quad.textureVersion, quad.tint);
    put(out, CanvasOp::Image);
    put(out, {static_cast<float>(id), s.x, s.y, s.width, s.height});
    out.insert(out.end(), m.begin(), m.end());
    put(out, {unitAlpha(quad.tint.a), copiesTexels(m, s) ? 0.0f : 1.0f});
}

// The batch being written, with the count of its lines of text.
struct BatchWriter {
    CanvasBatch batch;
    // Index of the next line, equal to the number of lines already ended in batch.texts.
    int lines = 0;

    float addLine(std::string text) {
        // A NUL inside the text would end the line early and shift the index of each line after
        // it.
        std::replace(text.begin(), text.end(), '\0', ' ');
        batch.texts += text;
        batch.texts += '\0';
        return static_cast<float>(lines++);
    }
};

void addText(const DrawText& text, const CanvasView& view, TextMeasure& measure, BatchWriter& out) {
    const int pixelSize = drawnPixelSize(text.fontSize);
    const bool unscaled = text.scale.x == 1.0f && text.scale.y == 1.0f;
    for (const PlacedLine& line : placeLines(text, measure)) {
        Vec2 origin = view.toCanvas(line.origin);
        // Only the text's own scale counts here, not the view's. Scaled text keeps its fractional
        // origin.
        if (unscaled) origin = {std::round(origin.x), std::round(origin.y)};
        const float index = out.addLine(line.text);
        put(out.batch.numbers, CanvasOp::Text);
        put(out.batch.numbers, {index, static_cast<float>(pixelSize), text.bold ? 1.0f : 0.0f, view.scale * text.scale.x,
                                0.0f, 0.0f, view.scale * text.scale.y, origin.x, origin.y, colorByte(text.color.r),
                                colorByte(text.color.g), colorByte(text.color.b), unitAlpha(text.color.a)});
    }
}

// The design pixels that the canvas area covers, so that every item painting into it is drawn again.
PixelRect designCover(PixelRect area, const CanvasView& view) {
    // Inverts toCanvas and rounds outwards. The flip makes the area's bottom edge the lowest
    // design row: with height 100 and scale 1.5, canvas rows 10 to 30 become design rows 80 to 94.
    const float h = static_cast<float>(view.designHeight);
    const auto down = [](float v) { return static_cast<int>(std::floor(v)); };
    const auto up = [](float v) { return static_cast<int>(std::ceil(v)); };
    const int x0 = down(static_cast<float>(area.x) / view.scale), x1 = up(static_cast<float>(area.x + area.width) / view.scale);
    const int y0 = down(h - static_cast<float>(area.y + area.height) / view.scale), y1 = up(h - static_cast<float>(area.y) / view.scale);
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

CanvasView CanvasView::of(const CanvasState& state) {
    // Width alone sets the scale: a canvas 1280 wide for a design of 640 gives 2. The fallback of
    // 1 avoids dividing by zero here and in designCover.
    const float scale = state.designWidth > 0 ? static_cast<float>(state.width) / static_cast<float>(state.designWidth) : 1.0f;
    return {state.width, state.height, state.designWidth, state.designHeight, scale};
}

PixelRect canvasArea(PixelRect designArea, const CanvasView& view) {
    const Vec2 topLeft = view.toCanvas({static_cast<float>(designArea.x), static_cast<float>(designArea.y + designArea.height)});
    const Vec2 bottomRight = view.toCanvas({static_cast<float>(designArea.x + designArea.width), static_cast<float>(designArea.y)});
    // At scale 1.5, design columns 10 to 15 span 15 to 22.5 on the canvas and widen to 14 to 24.
    int x0 = static_cast<int>(std::floor(topLeft.x)) - 1, y0 = static_cast<int>(std::floor(topLeft.y)) - 1;
    int x1 = static_cast<int>(std::ceil(bottomRight.x)) + 1, y1 = static_cast<int>(std::ceil(bottomRight.y)) + 1;
    // The canvas may be a fraction of a design pixel bigger than the design screen scaled.
    if (designArea.x + designArea.width >= view.designWidth) x1 = view.width;
    if (designArea.y <= 0) y1 = view.height;
    // Pulls the extra pixel on each side back inside the canvas.
    return intersect({x0, y0, x1 - x0, y1 - y0}, {0, 0, view.width, view.height});
}

CanvasBatch buildCanvasBatch(const DrawList& list, PixelRect designArea, const CanvasState& state, CanvasTextures& textures,
                             TextMeasure& measure) {
    const CanvasView view = CanvasView::of(state);
    const PixelRect area = canvasArea(designArea, view);
    BatchWriter out;
    if (area.width <= 0 || area.height <= 0) return {};
    // Must be the first command, because its clip holds for the drawing that follows.
    put(out.batch.numbers, CanvasOp::Clear);
    put(out.batch.numbers, {static_cast<float>(area.x), static_cast<float>(area.y), static_cast<float>(area.width),
                        static_cast<float>(area.height), colorByte(state.background.r), colorByte(state.background.g),
                        colorByte(state.background.b)});
    // Taken from the widened canvas area, not from designArea: the Clear also wipes the margin, so
    // items touching only the margin must be painted again.
    const PixelRect cover = designCover(area, view);
    for (const DrawItem& item : list) {
        const PixelRect bounds = intersect(cover, pixelBounds(item, state.designWidth, state.designHeight));
        if (bounds.width <= 0) continue;
        if (const auto* quad = std::get_if<DrawQuad>(&item.shape)) addQuad(*quad, view, textures, out.batch.numbers);
        else addText(std::get<DrawText>(item.shape), view, measure, out);
    }
    // A member of a local variable is not moved implicitly; without the move, both buffers would
    // be copied.
    return std::move(out.batch);
}

}  // namespace zenvi::platform::web

// The frame audit: texts measured against the frame painted without them; rectangles from the objects.
#include "screen_audit_scan.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <set>

#include "platform/box_collider.h"
#include "platform/scene_object.h"
#include "platform/screen_rect.h"
#include "platform/widgets.h"
#include "screen_audit_measure.h"

namespace zenvi::testing::audit {

namespace {

using platform::DrawItem;
using platform::DrawList;
using platform::DrawQuad;
using platform::DrawText;
using platform::Pixel;
using platform::PixelRect;
using platform::Rect;
using platform::SceneObject;

constexpr Pixel kBlack{0, 0, 0, 255};
constexpr float kDimmerAlpha = 0.3f;  // from this a full-screen layer hides what lies behind it
constexpr float kEdgeMargin = 24.0f;  // ink nearer the screen edge than half the layout margin looks cut, or jammed
constexpr float kTextClearance = 20.0f;  // between a text and a control not its own: closer, they crowd
constexpr int kGlyphCore = 250;        // of 255: a glyph pixel's coverage inside its strokes
constexpr int kShowingThrough = 64;    // of 255: a quarter of a glyph pixel's colour reaches the frame
constexpr float kPanelInset = 12.0f;    // between a control and the edge of the panel it lies on

// A pattern may hold up to two placeholders, both for doubles; with only one, the second value is
// ignored. Output longer than 95 characters is cut, not written past the buffer.
std::string format(const char* pattern, double a, double b = 0.0) {
    char out[96];
    std::snprintf(out, sizeof out, pattern, a, b);
    return out;
}

// The alpha is dropped. Clamping comes before rounding because a channel of 1.2 would otherwise
// become 306 and wrap round in a byte.
Pixel opaque(platform::Color c) {
    const auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {byte(c.r), byte(c.g), byte(c.b), 255};
}

// The first item in front of the topmost full-screen layer that hides what is behind it.
std::size_t firstInFront(const DrawList& list, int width, int height) {
    // Items are painted in list order, so a later one lies in front. A hiding layer at index 4
    // makes the result 5, which leaves out the layer itself; an opaque backdrop counts as such a
    // layer too, and without any layer the whole list is in front. Only the alpha of the tint is
    // looked at, not that of the texture.
    std::size_t first = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto* quad = std::get_if<DrawQuad>(&list[i].shape);
        if (quad && quad->tint.a >= kDimmerAlpha &&
            platform::pixelBounds(list[i], width, height) == PixelRect{0, 0, width, height})
            first = i + 1;
    }
    return first;
}

// An object is not its own ancestor, as the walk starts at the parent; related adds the case of
// equal objects.
bool isAncestor(const SceneObject& a, const SceneObject& b) {
    for (const SceneObject* p = b.parent(); p; p = p->parent())
        if (p == &a) return true;
    return false;
}

bool related(const SceneObject& a, const SceneObject& b) { return &a == &b || isAncestor(a, b) || isAncestor(b, a); }

// The control an object is part of (itself, or the nearest object above it with a button), if any.
const SceneObject* owningControl(const SceneObject& object) {
    // The walk starts at the object itself, so a button is its own control, and with nested
    // buttons the innermost wins. Whether the button is enabled plays no part here.
    for (const SceneObject* o = &object; o; o = o->parent())
        if (o->getComponent<platform::Button>()) return o;
    return nullptr;
}

// Parts of one control (a label and the picture on the same button) may lie over each other.
bool partsOfOneControl(const SceneObject& a, const SceneObject& b) {
    // Neither a label nor an icon under the same button is above the other, so the direct relation
    // fails for them. The button found above the first object then has to be the second object or
    // lie above it.
    if (related(a, b)) return true;
    const SceneObject* owner = owningControl(a);
    return owner && (owner == &b || isAncestor(*owner, b));
}

Rect grown(Rect r, float by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }
// A panel narrower or lower than twice the inset gets a negative size here, and no control can
// then be inside it.
Rect shrunk(Rect r, float by) { return grown(r, -by); }

bool inside(Rect inner, Rect outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// A control that covers one of its panel's corners sits there on purpose, as a badge (the panels' ✕);
// what the inset rule is after is a control that drifts against an edge.
bool onCornerOf(Rect control, Rect panel) {
    const platform::Vec2 corners[] = {{panel.x, panel.y},
                                      {panel.x + panel.width, panel.y},
                                      {panel.x, panel.y + panel.height},
                                      {panel.x + panel.width, panel.y + panel.height}};
    for (const platform::Vec2 corner : corners)
        if (control.contains(corner)) return true;
    return false;
}

struct Shown {
    const SceneObject* object;
    Rect rect;
};

// The ink is missing when the text is mostly covered or leaves no ink in its mask; textRules then
// skips the text altogether.
struct ShownText {
    const SceneObject* object;
    std::optional<Rect> ink;  // screen pixels
};

// The controls and tiles among the objects drawn in front, each once, in drawing order.
struct FrontObjects {
    // An object is in one of the two lists at most, while bodies also holds objects that are
    // neither, since panelUnder looks for panels there. The object pointers are borrowed from the
    // scene, so none of this may outlive the frame being audited.
    std::vector<Shown> controls;
    std::vector<Shown> tiles;
    std::map<const SceneObject*, Rect> bodies;
};

// The part of a quad that is painted at least half opaque: a button's body without its soft shadow.
std::optional<Rect> opaquePart(const DrawQuad& quad) {
    float x0 = quad.corners[0].x, y0 = quad.corners[0].y, x1 = x0, y1 = y0;
    // The box around all four corners is taken, so a turned quad is judged by its upright bounding
    // box.
    for (const platform::Vec2& c : quad.corners) x0 = std::min(x0, c.x), y0 = std::min(y0, c.y), x1 = std::max(x1, c.x), y1 = std::max(y1, c.y);
    const Rect whole{x0, y0, x1 - x0, y1 - y0};
    // With no texture, or an empty source area, there are no pixels to search and the whole quad
    // counts.
    if (!quad.texture || quad.source.width <= 0.0f || quad.source.height <= 0.0f) return whole;
    const platform::Texture& t = *quad.texture;
    const int sx = static_cast<int>(quad.source.x), sy = static_cast<int>(quad.source.y);
    const int sw = static_cast<int>(quad.source.width), sh = static_cast<int>(quad.source.height);
    int bx0 = sw, by0 = sh, bx1 = -1, by1 = -1;
    for (int y = 0; y < sh; ++y)
        for (int x = 0; x < sw; ++x)
            if (sx + x < t.width() && sy + y < t.height() && t.at(sx + x, sy + y).a >= 128)
                bx0 = std::min(bx0, x), by0 = std::min(by0, y), bx1 = std::max(bx1, x), by1 = std::max(by1, y);
    // No pixel reaches half opacity, as with a pure glow. The object then gets no body from this
    // quad.
    if (bx1 < 0) return std::nullopt;
    // Scales texture pixels to screen pixels as for an upright, unmirrored quad. A source 100 wide
    // drawn 200 wide has kx = 2, so opaque columns 10 to 89 begin 20 pixels in and span 160.
    const float kx = whole.width / quad.source.width, ky = whole.height / quad.source.height;
    return Rect{whole.x + bx0 * kx, whole.y + by0 * ky, (bx1 - bx0 + 1) * kx, (by1 - by0 + 1) * ky};
}

Rect united(Rect a, Rect b) {
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

// What each object shows of itself: the opaque parts of its quads, united.
std::map<const SceneObject*, Rect> paintedBodies(const DrawList& list, std::size_t first) {
    std::map<const SceneObject*, Rect> out;
    for (std::size_t i = first; i < list.size(); ++i) {
        const auto* quad = std::get_if<DrawQuad>(&list[i].shape);
        if (!quad || !list[i].source) continue;
        const auto part = opaquePart(*quad);
        if (!part) continue;
        // The first part has to be stored as it is. Uniting it with a default, empty rectangle
        // would stretch the body to the screen's origin.
        const auto found = out.find(list[i].source);
        out[list[i].source] = found == out.end() ? *part : united(found->second, *part);
    }
    return out;
}

bool onScreen(Rect r, platform::Vec2 screen) { return overlaps(r, {0.0f, 0.0f, screen.x, screen.y}); }

FrontObjects frontObjects(platform::Engine& engine, const DrawList& list, std::size_t first) {
    const platform::Vec2 screen{static_cast<float>(engine.screen().width()), static_cast<float>(engine.screen().height())};
    FrontObjects out;
    std::set<const SceneObject*> seen;
    out.bodies = paintedBodies(list, first);
    const std::map<const SceneObject*, Rect>& bodies = out.bodies;
    for (std::size_t i = first; i < list.size(); ++i) {
        const SceneObject* object = list[i].source;
        // The insertion comes last on purpose: an object's text or other non-quad item must not
        // mark it as seen before its quad is reached.
        if (!object || !std::holds_alternative<DrawQuad>(list[i].shape) || !seen.insert(object).second) continue;
        const auto rect = platform::screenRectOf(*object, engine.camera());
        if (!rect || !onScreen(*rect, screen)) continue;
        // An enabled button decides first, so a button with a collider is a control and not a tile
        // as well. A disabled button falls through to the collider test.
        const auto* button = object->getComponent<platform::Button>();
        const auto* collider = object->getComponent<platform::BoxCollider2D>();
        if (button && button->enabled()) {
            // A button is judged by the body it shows; the soft shadow around it may run under a neighbour.
            const auto body = bodies.find(object);
            // The body may unite several quads, so it is clipped to the object's own rectangle. A
            // button with no half-opaque pixel is judged by that rectangle alone.
            out.controls.push_back({object, body != bodies.end() ? intersection(*rect, body->second) : *rect});
        } else if (collider && collider->enabled()) {
            out.tiles.push_back({object, *rect});
        }
    }
    return out;
}

// Measures one text at a time by painting its surroundings again in several variants. The rules
// are held by reference and must outlive it, and scrollingCards has to be filled before the first
// measure.
class TextAudit {
public:
    TextAudit(platform::Engine& engine, platform::SoftwareRenderer& renderer, const FrameRules& rules)
        : engine_(engine), renderer_(renderer), rules_(rules),
          screen_{static_cast<float>(engine.screen().width()), static_cast<float>(engine.screen().height())} {}

    // The index must name a text item that has a source object; auditFrame checks both. Findings
    // about this text alone are added here, while the ink returned serves the rules between texts
    // and controls.
    ShownText measure(const DrawList& list, std::size_t index, std::vector<Finding>& out) {
        const DrawText& text = std::get<DrawText>(list[index].shape);
        const SceneObject& object = *list[index].source;
        const PixelRect area = platform::pixelBounds(list[index], engine_.screen().width(), engine_.screen().height());
        // Only this text is removed. Layers over it stay in the list, so the two pictures compared
        // differ by the text and nothing else.
        DrawList without = list;
        without.erase(without.begin() + static_cast<std::ptrdiff_t>(index));
        const Pixel ground = opaque(engine_.camera().backgroundColor);
        const platform::Texture behind = renderer_.paintSeparately(without, area, ground);
        // Painted alone in white on black, the text leaves its glyph coverage in the red channel,
        // whatever its real colour.
        const platform::Texture mask = renderer_.paintSeparately({recoloured(list[index], platform::Color::white())}, area, kBlack);
        const std::optional<platform::Texture> glyphs = shownGlyphs(list, index, area, mask);
        // A covered text ends here with no finding at all, neither for contrast nor for size or
        // edges.
        if (!glyphs) return {&object, std::nullopt};
        const float size = text.fontSize * text.scale.y;
        platform::Texture shown = platform::copyPixels(renderer_.frame(), area);
        platform::Texture seenBehind = behind;
        // Both pictures pass through the same simulated colour vision before they are compared;
        // changing only one would measure the simulation instead of the text.
        if (rules_.seenAs) platform::simulateColourVision(shown, *rules_.seenAs), platform::simulateColourVision(seenBehind, *rules_.seenAs);
        if (const auto ratio = textContrast(shown, seenBehind, *glyphs)) {
            // The bold limit is the lower one, so a bold text counts as large sooner. A ratio of
            // 3.5 passes for large text, which needs 3.0, and fails for any smaller text, which
            // needs 4.5.
            const bool large = size >= (text.bold ? rules_.largeBoldText : rules_.largeText);
            const double least = large ? 3.0 : 4.5;
            if (*ratio < least) out.push_back({rule::contrast, object.path(), "", format("%.2f:1 (needs %.1f:1)", *ratio, least)});
        }
        if (size < rules_.smallestText)
            out.push_back({rule::tinyText, object.path(), "", format("%.0f px (needs %.0f px)", size, rules_.smallestText)});
        // The ink comes from the mask and not from the visible glyphs, so faint edges and parts
        // under another layer count towards the text's extent.
        const auto ink = inkBounds(mask);
        if (!ink) return {&object, std::nullopt};
        // The ink is measured from the corner of the painted area, so the area's own position is
        // added to get screen pixels.
        const Rect inkRect{static_cast<float>(area.x + ink->x), static_cast<float>(area.y + ink->y),
                           static_cast<float>(ink->width), static_cast<float>(ink->height)};
        // Ink that reaches the border of its area suggests that the line goes on beyond it: in an
        // area 300 wide, ink from 12 with a width of 288 ends exactly there. Near the screen's
        // edge the next rule reports the text instead.
        const bool atAreaEdge = ink->x == 0 || ink->y == 0 || ink->x + ink->width == area.width || ink->y + ink->height == area.height;
        if (atAreaEdge && !touchesScreenEdge(inkRect, screen_, kEdgeMargin))
            out.push_back({rule::textCut, object.path(), "", "a line is wider than its box allows"});
        if (touchesScreenEdge(inkRect, screen_, kEdgeMargin) && !onScrollingCard(object))
            out.push_back({rule::textAtEdge, object.path(), "", format("ink from x %.0f to %.0f", inkRect.x, inkRect.x + inkRect.width)});
        return {&object, inkRect};
    }

    std::vector<const SceneObject*> scrollingCards;

private:
    // The card has to be above the text in the hierarchy; a text item drawn by the card object
    // itself is not excused.
    bool onScrollingCard(const SceneObject& text) const {
        return std::any_of(scrollingCards.begin(), scrollingCards.end(), [&](const SceneObject* card) { return isAncestor(*card, text); });
    }

    // The item is taken by value, so the caller's draw list keeps the real colour.
    static DrawItem recoloured(DrawItem item, platform::Color color) {
        std::get<DrawText>(item.shape).color = color;
        return item;
    }

    // The glyph pixels that the frame shows: painting the text white and then black in its place, they
    // differ where nothing opaque lies over it (a translucent layer over it lets it show, dimmed). Nothing
    // when most of the glyphs are covered, for then the player does not see the text.
    std::optional<platform::Texture> shownGlyphs(const DrawList& list, std::size_t index, PixelRect area,
                                                 const platform::Texture& mask) {
        const Pixel ground = opaque(engine_.camera().backgroundColor);
        DrawList probe = list;
        probe[index] = recoloured(list[index], platform::Color::white());
        const platform::Texture light = renderer_.paintSeparately(probe, area, ground);
        probe[index] = recoloured(list[index], platform::Color{0.0f, 0.0f, 0.0f, 1.0f});
        const platform::Texture dark = renderer_.paintSeparately(probe, area, ground);
        // The glyphs' cores: their edges blend with the ground and would understate the text's colour.
        int fullest = 0;
        // Small or thin strokes may never reach full coverage, so the threshold follows the
        // fullest pixel of this text: a peak of 200 gives 200, a peak of 255 gives 250. A peak of
        // 60 gives 128, which no pixel reaches, and the contrast goes unmeasured.
        for (const Pixel& p : mask.pixels()) fullest = std::max(fullest, int{p.r});
        const int core = std::clamp(fullest, kGlyphCoverage, kGlyphCore);
        platform::Texture glyphs(mask.width(), mask.height());
        int inGlyphs = 0, shown = 0;
        for (int y = 0; y < mask.height(); ++y)
            for (int x = 0; x < mask.width(); ++x) {
                if (mask.at(x, y).r < core) continue;
                ++inGlyphs;
                // Under a layer of alpha 0.6 white and black still differ by about 102, so the
                // pixel counts as shown; under alpha 0.8 they differ by about 51 and it does not.
                if (light.at(x, y).g - dark.at(x, y).g < kShowingThrough) continue;
                ++shown;
                glyphs.set(x, y, {255, 255, 255, 255});
            }
        // Exactly half still counts as seen: of 100 core pixels 50 are enough and 49 are not. With
        // no core pixel the blank picture is returned, so the size and edge rules still run.
        if (inGlyphs > 0 && shown * 2 < inGlyphs) return std::nullopt;
        return glyphs;
    }

    platform::Engine& engine_;
    platform::SoftwareRenderer& renderer_;
    const FrameRules& rules_;
    platform::Vec2 screen_;
};

// The nearest object above a control that paints a body of its own short of the whole screen: the panel
// the control lies on.
const SceneObject* panelUnder(const SceneObject& control, const std::map<const SceneObject*, Rect>& bodies, platform::Vec2 screen) {
    for (const SceneObject* o = control.parent(); o; o = o->parent()) {
        const auto body = bodies.find(o);
        // Parents that paint nothing, such as plain grouping objects, and parents that are buttons
        // are passed over on the way up.
        if (body == bodies.end() || o->getComponent<platform::Button>()) continue;
        // A body as large as the screen is a backdrop, and the search ends there instead of going
        // on to objects above it.
        if (body->second.width >= screen.x && body->second.height >= screen.y) return nullptr;
        return o;
    }
    return nullptr;
}

// Applies the rules for each control against the screen, its panel, the later controls, the tiles
// and the boards. The inset example: on a panel from x 100 to 700 a control must keep between 112
// and 688, unless it covers one of the panel's corners.
void controlRules(const FrontObjects& front, const std::optional<Rect>& board, const std::vector<Shown>& boards,
                  platform::Vec2 screen, std::vector<Finding>& out) {
    for (std::size_t i = 0; i < front.controls.size(); ++i) {
        const Shown& c = front.controls[i];
        if (cutByScreen(c.rect, screen)) out.push_back({rule::controlCut, c.object->path(), "", ""});
        if (const SceneObject* panel = panelUnder(*c.object, front.bodies, screen);
            panel && !inside(c.rect, shrunk(front.bodies.at(panel), kPanelInset)) &&
            !onCornerOf(c.rect, front.bodies.at(panel)))
            out.push_back({rule::controlAtPanelEdge, c.object->path(), panel->path(), ""});
        // Starting after i compares each pair once, so an overlap is reported once, under the
        // control drawn first.
        for (std::size_t j = i + 1; j < front.controls.size(); ++j)
            if (!partsOfOneControl(*c.object, *front.controls[j].object) && overlaps(c.rect, front.controls[j].rect))
                out.push_back({rule::controlOverControl, c.object->path(), front.controls[j].object->path(), ""});
        for (const Shown& t : front.tiles)
            if (overlaps(c.rect, t.rect)) out.push_back({rule::controlOverTile, c.object->path(), t.object->path(), ""});
        // This board is the box around all tiles, so a control lying in a gap between them is
        // reported here although it overlaps no single tile.
        if (board && overlaps(c.rect, *board)) out.push_back({rule::controlOverBoard, c.object->path(), "tiles", ""});
        for (const Shown& b : boards)
            if (overlaps(c.rect, b.rect)) out.push_back({rule::controlOverBoard, c.object->path(), b.object->path(), ""});
    }
}

void tileRules(const FrontObjects& front, const FrameRules& rules, platform::Vec2 screen, std::vector<Finding>& out) {
    for (std::size_t i = 0; i < front.tiles.size(); ++i) {
        const Shown& t = front.tiles[i];
        // Tiles that scroll may run off the screen, so the cut rule is left out for them.
        if (!rules.tilesScroll && cutByScreen(t.rect, screen)) out.push_back({rule::tileCut, t.object->path(), "", ""});
        if (!rules.piecesApart) continue;
        for (std::size_t j = i + 1; j < front.tiles.size(); ++j)
            if (overlaps(t.rect, front.tiles[j].rect)) out.push_back({rule::pieceOverPiece, t.object->path(), front.tiles[j].object->path(), ""});
    }
}

std::optional<Rect> unionOf(const std::vector<Shown>& tiles) {
    if (tiles.empty()) return std::nullopt;
    // Starts from the first tile and not from zero, which would pull the box to the screen's
    // origin. With no tiles there is no board, and the rule for it is skipped.
    float x0 = tiles[0].rect.x, y0 = tiles[0].rect.y, x1 = x0 + tiles[0].rect.width, y1 = y0 + tiles[0].rect.height;
    for (const Shown& t : tiles) {
        x0 = std::min(x0, t.rect.x), y0 = std::min(y0, t.rect.y);
        x1 = std::max(x1, t.rect.x + t.rect.width), y1 = std::max(y1, t.rect.y + t.rect.height);
    }
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

void textRules(const std::vector<ShownText>& shown, const FrontObjects& front, std::vector<Finding>& out) {
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j)
            if (shown[i].ink && shown[j].ink && shown[i].object != shown[j].object && overlaps(*shown[i].ink, *shown[j].ink))
                out.push_back({rule::textOverText, shown[i].object->path(), shown[j].object->path(), ""});
    for (const ShownText& t : shown)
        for (const Shown& c : front.controls)
            if (t.ink && !partsOfOneControl(*t.object, *c.object) && overlaps(grown(*t.ink, kTextClearance), c.rect))
                out.push_back({rule::textOverControl, t.object->path(), c.object->path(), ""});
}

// The whole path has to match. A path that is hidden or not in the scene adds no board and raises
// no finding.
std::vector<Shown> boardObjects(platform::Engine& engine, const std::vector<std::string>& paths) {
    std::vector<Shown> boards;
    engine.scene().forEachObject([&](SceneObject& o) {
        if (!o.activeInHierarchy() || std::find(paths.begin(), paths.end(), o.path()) == paths.end()) return;
        if (const auto rect = platform::screenRectOf(o, engine.camera())) boards.push_back({&o, *rect});
    });
    return boards;
}

}  // namespace

std::vector<Finding> auditFrame(platform::Engine& engine, platform::SoftwareRenderer& renderer, const FrameRules& rules) {
    // Frames may be painted only on demand, so the waiting one is painted first; measure copies
    // its pixels from the renderer's frame.
    renderer.paintPending();
    const DrawList& list = renderer.lastDrawList();
    const platform::Vec2 screen{static_cast<float>(engine.screen().width()), static_cast<float>(engine.screen().height())};
    const std::size_t first = firstInFront(list, engine.screen().width(), engine.screen().height());
    const FrontObjects front = frontObjects(engine, list, first);
    std::vector<Finding> out;

    TextAudit texts(engine, renderer, rules);
    // The cards are handed over before any text is measured, because the edge rule asks for them
    // during the measuring.
    if (rules.tilesScroll)
        for (const Shown& t : front.tiles) texts.scrollingCards.push_back(t.object);
    std::vector<ShownText> shown;
    // Texts behind the topmost hiding layer are not measured, but the whole list is passed on so
    // that what lies behind a text is painted too.
    for (std::size_t i = first; i < list.size(); ++i)
        if (std::holds_alternative<DrawText>(list[i].shape) && list[i].source) shown.push_back(texts.measure(list, i, out));
    textRules(shown, front, out);

    controlRules(front, rules.boardFromTiles ? unionOf(front.tiles) : std::nullopt, boardObjects(engine, rules.boardPaths), screen, out);
    tileRules(front, rules, screen, out);
    return out;
}

}  // namespace zenvi::testing::audit

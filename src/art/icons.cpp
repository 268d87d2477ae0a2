// Geometry of every icon on a 24-unit grid (y up), scaled to the texture and painted by coverage.
#include "art/icons.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "art/shapes.h"

namespace zenvi::art {

using platform::Color;
using platform::Rect;
using platform::Texture;
using platform::Vec2;

namespace {

constexpr int kLargestIcon = 4096;
// One stroke weight for every line icon, so they sit together on a bar.
constexpr float kStroke = 2.5f;
constexpr float kHalfStroke = kStroke * 0.5f;

// Design units of the 24-unit grid in texture pixels.
struct Grid {
    float unit;
    Vec2 at(float x, float y) const { return {x * unit, y * unit}; }
    float len(float units) const { return units * unit; }
    Rect box(float x, float y, float width, float height) const {
        return {x * unit, y * unit, width * unit, height * unit};
    }
    std::vector<Vec2> points(std::initializer_list<Vec2> units) const {
        std::vector<Vec2> out;
        for (const Vec2 p : units) out.push_back(at(p.x, p.y));
        return out;
    }
};

Color rgb(int hex) {
    return {static_cast<float>((hex >> 16) & 0xFF) / 255.0f, static_cast<float>((hex >> 8) & 0xFF) / 255.0f,
            static_cast<float>(hex & 0xFF) / 255.0f, 1.0f};
}

Shape speaker(const Grid& g) {
    return polygon(
        g.points({{4.0f, 9.5f}, {7.5f, 9.5f}, {11.5f, 5.5f}, {11.5f, 18.5f}, {7.5f, 14.5f}, {4.0f, 14.5f}}),
        g.len(1.0f));
}

Shape soundOn(const Grid& g) {
    const Shape near = arc(g.at(12.0f, 12.0f), g.len(3.75f), g.len(2.25f), -48.0f, 96.0f);
    const Shape far = arc(g.at(12.0f, 12.0f), g.len(7.5f), g.len(2.25f), -50.0f, 100.0f);
    return unite(speaker(g), unite(near, far));
}

Shape soundOff(const Grid& g) {
    const float r = g.len(1.1f);
    const Shape cross = unite(capsule(g.at(15.0f, 9.0f), g.at(21.0f, 15.0f), r),
                              capsule(g.at(15.0f, 15.0f), g.at(21.0f, 9.0f), r));
    return unite(speaker(g), cross);
}

Shape hint(const Grid& g) {
    const Shape glass = unite(
        disc(g.at(12.0f, 14.0f), g.len(6.25f)),
        polygon(g.points({{8.75f, 10.5f}, {15.25f, 10.5f}, {14.25f, 8.25f}, {9.75f, 8.25f}}), g.len(0.5f)));
    // A curl of light on the glass, cut out so it shows as the background.
    const Shape shine = arc(g.at(12.0f, 14.0f), g.len(3.75f), g.len(1.25f), 105.0f, 60.0f);
    const float r = g.len(0.9f);
    const Shape base = unite(capsule(g.at(9.75f, 5.75f), g.at(14.25f, 5.75f), r),
                             capsule(g.at(10.75f, 3.5f), g.at(13.25f, 3.5f), r));
    return unite(subtract(glass, shine), base);
}

Shape pause(const Grid& g) {
    return unite(roundedRect(g.box(6.5f, 5.0f, 4.0f, 14.0f), g.len(1.5f)),
                 roundedRect(g.box(13.5f, 5.0f, 4.0f, 14.0f), g.len(1.5f)));
}

Shape play(const Grid& g) {
    return polygon(g.points({{9.0f, 6.5f}, {9.0f, 17.5f}, {18.0f, 12.0f}}), g.len(1.75f));
}

// An arrow along the middle line; `facing` is -1 for left and +1 for right, each the mirror of the other.
Shape arrow(const Grid& g, float facing) {
    const auto x = [facing](float leftwardX) { return 12.0f - facing * (leftwardX - 12.0f); };
    const Shape head =
        polyline(g.points({{x(12.5f), 18.5f}, {x(6.0f), 12.0f}, {x(12.5f), 5.5f}}), g.len(kHalfStroke));
    return unite(head, capsule(g.at(x(6.0f), 12.0f), g.at(x(19.0f), 12.0f), g.len(kHalfStroke)));
}

Shape lockBody(const Grid& g, float top) {
    const Shape body = roundedRect(g.box(5.0f, top - 11.0f, 14.0f, 11.0f), g.len(2.25f));
    const float hole = top - 5.5f;
    const Shape keyhole = unite(disc(g.at(12.0f, hole), g.len(1.6f)),
                                capsule(g.at(12.0f, hole), g.at(12.0f, hole - 3.0f), g.len(0.8f)));
    return subtract(body, keyhole);
}

// The shackle: a half ring over two legs that reach down to `legsTo` (the left one to `leftLegTo`).
Shape shackle(const Grid& g, float centreY, float legsTo, float leftLegTo) {
    const float r = g.len(kHalfStroke);
    const Shape bow = arc(g.at(12.0f, centreY), g.len(4.25f), g.len(kStroke), 0.0f, 180.0f);
    const Shape legs = unite(capsule(g.at(7.75f, centreY), g.at(7.75f, leftLegTo), r),
                             capsule(g.at(16.25f, centreY), g.at(16.25f, legsTo), r));
    return unite(bow, legs);
}

Shape lock(const Grid& g) {
    return unite(lockBody(g, 14.5f), shackle(g, 15.0f, 13.0f, 13.0f));
}

// Open: the shackle lifted clear, its left leg out of the body.
Shape unlock(const Grid& g) {
    return unite(lockBody(g, 13.5f), shackle(g, 17.25f, 12.0f, 16.75f));
}

Shape replay(const Grid& g) {
    const Vec2 centre = g.at(12.0f, 11.0f);
    // Anticlockwise from the upper left round to the top, where the head points on into the gap.
    const Shape loop = arc(centre, g.len(6.5f), g.len(kStroke), 150.0f, 300.0f);
    const Shape head = polygon(g.points({{8.25f, 17.5f}, {12.5f, 21.0f}, {12.5f, 14.0f}}), g.len(0.6f));
    return unite(loop, head);
}

Shape menu(const Grid& g) {
    const float r = g.len(kHalfStroke);
    const Shape top = capsule(g.at(5.0f, 17.0f), g.at(19.0f, 17.0f), r);
    const Shape middle = capsule(g.at(5.0f, 12.0f), g.at(19.0f, 12.0f), r);
    return unite(top, unite(middle, capsule(g.at(5.0f, 7.0f), g.at(19.0f, 7.0f), r)));
}

Shape share(const Grid& g) {
    const float r = g.len(2.75f), line = g.len(1.0f);
    const Vec2 from = g.at(6.5f, 12.0f), up = g.at(16.5f, 18.0f), down = g.at(16.5f, 6.0f);
    const Shape nodes = unite(disc(from, r), unite(disc(up, r), disc(down, r)));
    return unite(nodes, unite(capsule(from, up, line), capsule(from, down, line)));
}

Shape closeCross(const Grid& g) {
    const float r = g.len(1.4f);
    return unite(capsule(g.at(6.5f, 6.5f), g.at(17.5f, 17.5f), r),
                 capsule(g.at(6.5f, 17.5f), g.at(17.5f, 6.5f), r));
}

Shape check(const Grid& g) {
    return polyline(g.points({{5.0f, 12.25f}, {9.75f, 7.5f}, {19.0f, 16.75f}}), g.len(1.4f));
}

Shape video(const Grid& g) {
    const Shape body = roundedRect(g.box(3.5f, 6.5f, 12.0f, 11.0f), g.len(2.5f));
    return unite(body, polygon(g.points({{15.0f, 12.0f}, {20.5f, 15.75f}, {20.5f, 8.25f}}), g.len(1.0f)));
}

// Save a picture: an arrow coming down into an open tray.
Shape save(const Grid& g) {
    const float r = g.len(kHalfStroke);
    const Shape shaft = capsule(g.at(12.0f, 20.5f), g.at(12.0f, 10.0f), r);
    const Shape head = polyline(g.points({{7.5f, 14.5f}, {12.0f, 10.0f}, {16.5f, 14.5f}}), r);
    const Shape tray = polyline(g.points({{5.0f, 10.0f}, {5.0f, 5.5f}, {19.0f, 5.5f}, {19.0f, 10.0f}}), r);
    return unite(unite(shaft, head), tray);
}

// The settings: a wheel of eight teeth round a hole.
Shape gear(const Grid& g) {
    const Vec2 centre = g.at(12.0f, 12.0f);
    Shape wheel = disc(centre, g.len(6.75f));
    for (int i = 0; i < 8; ++i) {
        const Vec2 d = direction(22.5f + 45.0f * static_cast<float>(i));
        wheel = unite(std::move(wheel), capsule(centre, g.at(12.0f + d.x * 8.75f, 12.0f + d.y * 8.75f), g.len(1.5f)));
    }
    return subtract(std::move(wheel), disc(centre, g.len(3.0f)));
}

// What lies inside both shapes.
Shape overlap(Shape a, Shape b) {
    const Rect bounds = a.bounds();
    return {[a = std::move(a), b = std::move(b)](Vec2 p) { return std::max(a.distance(p), b.distance(p)); },
            bounds};
}

// One chain link: the outline of a stadium whose straight middle runs from `from` to `to`.
Shape chainLink(const Grid& g, Vec2 from, Vec2 to, float radius, float width) {
    const Vec2 a = g.at(from.x, from.y), b = g.at(to.x, to.y);
    return subtract(capsule(a, b, g.len(radius + width * 0.5f)), capsule(a, b, g.len(radius - width * 0.5f)));
}

// Two links along the rising diagonal, each end hooked through the other. Where they cross, the link
// passing under is cut back around the one on top: the lower link on top at the upper crossing, the upper
// link on top at the lower one, so they read as interlocked rather than merely overlapping.
Shape link(const Grid& g) {
    constexpr float kRadius = 3.5f, kReach = 1.75f, kStraight = 4.0f, kGap = 0.75f;
    constexpr float kAlong = 0.70710678f;  // one unit along the diagonal, in each of x and y
    const auto onAxis = [](float t) { return Vec2{12.0f + t * kAlong, 12.0f + t * kAlong}; };
    const Vec2 lowFrom = onAxis(-kReach - kStraight), lowTo = onAxis(-kReach);
    const Vec2 highFrom = onAxis(kReach), highTo = onAxis(kReach + kStraight);
    const Shape low = chainLink(g, lowFrom, lowTo, kRadius, kStroke);
    const Shape high = chainLink(g, highFrom, highTo, kRadius, kStroke);
    // The round ends cross on the line through the centre across the links, this far either side of it; each
    // cut reaches only round its own crossing.
    const float cross = std::sqrt(kRadius * kRadius - kReach * kReach) * kAlong;
    const Shape nearUpper = disc(g.at(12.0f - cross, 12.0f + cross), g.len(kRadius));
    const Shape nearLower = disc(g.at(12.0f + cross, 12.0f - cross), g.len(kRadius));
    // Each link widened by the gap: what it takes out of the link beneath.
    const Shape lowBand = chainLink(g, lowFrom, lowTo, kRadius, kStroke + 2.0f * kGap);
    const Shape highBand = chainLink(g, highFrom, highTo, kRadius, kStroke + 2.0f * kGap);
    return unite(subtract(low, overlap(highBand, nearLower)), subtract(high, overlap(lowBand, nearUpper)));
}

// A five-pointed star, point up, in grid units: outer radius and the share of it that the inner corners keep.
std::vector<Vec2> starCorners(Vec2 centre, float outer, float innerShare) {
    std::vector<Vec2> corners;
    for (int i = 0; i < 10; ++i) {
        const float radius = i % 2 == 0 ? outer : outer * innerShare;
        const Vec2 d = direction(90.0f + 36.0f * static_cast<float>(i));
        corners.push_back({centre.x + d.x * radius, centre.y + d.y * radius});
    }
    return corners;
}

std::vector<Vec2> starPoints(const Grid& g, Vec2 centre, float outer, float innerShare) {
    std::vector<Vec2> points;
    for (const Vec2 corner : starCorners(centre, outer, innerShare)) points.push_back(g.at(corner.x, corner.y));
    return points;
}

// The same star as the painted one, hollow, so an unearned star reads as empty without its colour.
Shape starOutline(const Grid& g) {
    const Shape outer = polygon(starPoints(g, {12.0f, 11.5f}, 9.25f, 0.5f), g.len(1.75f));
    return subtract(outer, polygon(starPoints(g, {12.0f, 11.3f}, 6.2f, 0.5f), g.len(0.8f)));
}

void paintStar(Texture& texture, const Grid& g) {
    const StarLook look = starLook();
    std::vector<Vec2> points;
    for (const Vec2 corner : look.corners) points.push_back(g.at(corner.x, corner.y));
    fill(texture, polygon(points, g.len(look.rimGrowth)), look.rim);
    fillGradient(texture, polygon(points, g.len(look.faceGrowth)), look.faceBottom, look.faceTop);
}

void paintCoin(Texture& texture, const Grid& g) {
    const Vec2 centre = g.at(12.0f, 12.0f);
    fill(texture, disc(centre, g.len(10.5f)), rgb(0xD98414));
    fillGradient(texture, disc(centre, g.len(8.75f)), rgb(0xFFB424), rgb(0xFFD95A));
    fill(texture, ring(centre, g.len(7.0f), g.len(0.9f)), rgb(0xF2A21C));
    fill(texture, polygon(starPoints(g, {12.0f, 11.6f}, 4.4f, 0.5f), g.len(0.6f)), rgb(0xE08A12));
}

Shape lineIcon(Icon icon, const Grid& g) {
    switch (icon) {
        case Icon::SoundOn:
            return soundOn(g);
        case Icon::SoundOff:
            return soundOff(g);
        case Icon::Hint:
            return hint(g);
        case Icon::Pause:
            return pause(g);
        case Icon::Play:
            return play(g);
        case Icon::Back:
            return arrow(g, -1.0f);
        case Icon::Next:
            return arrow(g, 1.0f);
        case Icon::Lock:
            return lock(g);
        case Icon::Unlock:
            return unlock(g);
        case Icon::Replay:
            return replay(g);
        case Icon::Menu:
            return menu(g);
        case Icon::Share:
            return share(g);
        case Icon::Close:
            return closeCross(g);
        case Icon::Check:
            return check(g);
        case Icon::Video:
            return video(g);
        case Icon::Save:
            return save(g);
        case Icon::Link:
            return link(g);
        case Icon::StarOutline:
            return starOutline(g);
        case Icon::Gear:
            return gear(g);
        case Icon::Coin:
        case Icon::Star:
            break;
    }
    return polygon({});
}

}  // namespace

std::string_view iconName(Icon icon) {
    switch (icon) {
        case Icon::SoundOn:
            return "sound-on";
        case Icon::SoundOff:
            return "sound-off";
        case Icon::Hint:
            return "hint";
        case Icon::Pause:
            return "pause";
        case Icon::Play:
            return "play";
        case Icon::Back:
            return "back";
        case Icon::Lock:
            return "lock";
        case Icon::Unlock:
            return "unlock";
        case Icon::Coin:
            return "coin";
        case Icon::Star:
            return "star";
        case Icon::Replay:
            return "replay";
        case Icon::Next:
            return "next";
        case Icon::Menu:
            return "menu";
        case Icon::Share:
            return "share";
        case Icon::Close:
            return "close";
        case Icon::Check:
            return "check";
        case Icon::Video:
            return "video";
        case Icon::Save:
            return "save";
        case Icon::Link:
            return "link";
        case Icon::StarOutline:
            return "star-outline";
        case Icon::Gear:
            return "gear";
    }
    return "unknown";
}

bool isMonochrome(Icon icon) {
    return icon != Icon::Coin && icon != Icon::Star;
}

StarLook starLook() {
    return {starCorners({12.0f, 11.5f}, 9.25f, 0.5f), 1.75f, rgb(0xE08A12), 0.5f, rgb(0xFFB020), rgb(0xFFDB5C)};
}

Texture paintIcon(Icon icon, int size) {
    if (size < 1 || size > kLargestIcon) return {};
    Texture texture(size, size);
    const Grid grid{static_cast<float>(size) / 24.0f};
    if (icon == Icon::Coin) {
        paintCoin(texture, grid);
    } else if (icon == Icon::Star) {
        paintStar(texture, grid);
    } else {
        fill(texture, lineIcon(icon, grid), Color::white());
    }
    return texture;
}

}  // namespace zenvi::art

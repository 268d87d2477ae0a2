// The nearest control in a direction, the wrap at a row's end, and reading order.
#include "platform/focus_navigation.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numeric>
#include <optional>

namespace zenvi::platform {

namespace {

Vec2 centreOf(const Rect& r) {
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

// A direction as the axis it runs along and its sign.
struct Heading {
    bool horizontal = true;
    float sign = 1.0f;
};

std::optional<Heading> headingOf(NavigationMove move) {
    switch (move) {
        case NavigationMove::Left:
            return Heading{true, -1.0f};
        case NavigationMove::Right:
            return Heading{true, 1.0f};
        case NavigationMove::Up:
            return Heading{false, 1.0f};
        case NavigationMove::Down:
            return Heading{false, -1.0f};
        default:
            return std::nullopt;
    }
}

// The gap between the two rectangles across the heading: 0 when they overlap there.
float sidewaysGap(const Rect& a, const Rect& b, Heading heading) {
    const float aLow = heading.horizontal ? a.y : a.x;
    const float aHigh = aLow + (heading.horizontal ? a.height : a.width);
    const float bLow = heading.horizontal ? b.y : b.x;
    const float bHigh = bLow + (heading.horizontal ? b.height : b.width);
    return std::max({0.0f, bLow - aHigh, aLow - bHigh});
}

// How far b's centre lies ahead of a's along the heading, and to its side.
float ahead(const Rect& a, const Rect& b, Heading heading) {
    const Vec2 ca = centreOf(a), cb = centreOf(b);
    return heading.sign * (heading.horizontal ? cb.x - ca.x : cb.y - ca.y);
}

// The empty space between the two along the heading: 0 when they overlap there.
float gapAhead(const Rect& a, const Rect& b, Heading heading) {
    const float aLow = heading.horizontal ? a.x : a.y;
    const float aHigh = aLow + (heading.horizontal ? a.width : a.height);
    const float bLow = heading.horizontal ? b.x : b.y;
    const float bHigh = bLow + (heading.horizontal ? b.width : b.height);
    return std::max(0.0f, heading.sign > 0.0f ? bLow - aHigh : aLow - bHigh);
}

float aside(const Rect& a, const Rect& b, Heading heading) {
    const Vec2 ca = centreOf(a), cb = centreOf(b);
    return std::fabs(heading.horizontal ? cb.y - ca.y : cb.x - ca.x);
}

// Controls closer than this along the heading count as level with the focused one, not ahead of it.
constexpr float kLevel = 1.0f;

// How far along the heading the far edge of b lies from the near edge of a.
float reachAhead(const Rect& a, const Rect& b, Heading heading) {
    const float aLow = heading.horizontal ? a.x : a.y;
    const float aHigh = aLow + (heading.horizontal ? a.width : a.height);
    const float bLow = heading.horizontal ? b.x : b.y;
    const float bHigh = bLow + (heading.horizontal ? b.width : b.height);
    return heading.sign > 0.0f ? bHigh - aHigh : aLow - bLow;
}

// One control ahead, as the choice between them sees it.
struct Candidate {
    std::size_t index = 0;
    bool inBeam = false;  // overlaps the focused control across the move
    float gap = 0.0f;     // edge to edge along the move
    float reach = 0.0f;   // to its far edge along the move
    float offset = 0.0f;  // between the centres across the move
};

// A control in the focused one's beam wins: always sideways, and up or down unless the other lies wholly
// nearer. Otherwise the nearer wins, distance along the move weighing far more than across it.
bool beats(const Candidate& a, const Candidate& b, Heading heading) {
    if (a.inBeam != b.inBeam) {
        const Candidate& beam = a.inBeam ? a : b;
        const Candidate& other = a.inBeam ? b : a;
        const bool beamWins = heading.horizontal || beam.gap < other.reach;
        if (beamWins) return a.inBeam;
    }
    const float scoreA = 13.0f * a.gap * a.gap + a.offset * a.offset;
    const float scoreB = 13.0f * b.gap * b.gap + b.offset * b.offset;
    return scoreA < scoreB;
}

std::optional<std::size_t> nearestAhead(std::span<const Rect> controls, std::size_t from, Heading heading) {
    std::optional<Candidate> best;
    const Rect& focused = controls[from];
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (i == from) continue;
        const float forward = ahead(focused, controls[i], heading);
        if (forward < kLevel) continue;
        const float sideways = sidewaysGap(focused, controls[i], heading);
        if (sideways > forward) continue;  // more beside than ahead: another direction's control
        const Candidate candidate{i, sideways <= 0.0f, gapAhead(focused, controls[i], heading),
                                  reachAhead(focused, controls[i], heading),
                                  aside(focused, controls[i], heading)};
        if (!best || beats(candidate, *best, heading)) best = candidate;
    }
    if (!best) return std::nullopt;
    return best->index;
}

// The control of the same row (or column) farthest back against the heading.
std::optional<std::size_t> wrapRound(std::span<const Rect> controls, std::size_t from, Heading heading) {
    std::optional<std::size_t> best;
    float farthest = 0.0f;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (i == from || sidewaysGap(controls[from], controls[i], heading) > 0.0f) continue;
        const float back = -ahead(controls[from], controls[i], heading);
        if (back < kLevel) continue;
        if (!best || back > farthest) {
            best = i;
            farthest = back;
        }
    }
    return best;
}

std::size_t stepInReadingOrder(std::span<const Rect> controls, std::size_t from, bool forward) {
    const std::vector<std::size_t> order = readingOrder(controls);
    const auto at = std::find(order.begin(), order.end(), from);
    const std::size_t place = static_cast<std::size_t>(at - order.begin());
    const std::size_t count = order.size();
    return order[forward ? (place + 1) % count : (place + count - 1) % count];
}

}  // namespace

std::vector<std::size_t> readingOrder(std::span<const Rect> controls) {
    std::vector<std::size_t> order(controls.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return centreOf(controls[a]).y > centreOf(controls[b]).y;
    });
    // Rows are cut from the top down, then each is put in order from the left.
    for (std::size_t start = 0; start < order.size();) {
        const Rect& first = controls[order[start]];
        const float rowBottom = centreOf(first).y - first.height * 0.5f;
        std::size_t end = start + 1;
        while (end < order.size() && centreOf(controls[order[end]]).y >= rowBottom) ++end;
        std::stable_sort(order.begin() + static_cast<std::ptrdiff_t>(start),
                         order.begin() + static_cast<std::ptrdiff_t>(end), [&](std::size_t a, std::size_t b) {
                             return centreOf(controls[a]).x < centreOf(controls[b]).x;
                         });
        start = end;
    }
    return order;
}

std::size_t moveFocus(std::span<const Rect> controls, std::size_t from, NavigationMove move) {
    assert(from < controls.size());
    if (move == NavigationMove::Next || move == NavigationMove::Previous)
        return stepInReadingOrder(controls, from, move == NavigationMove::Next);
    const std::optional<Heading> heading = headingOf(move);
    if (!heading) return from;
    if (const auto nearest = nearestAhead(controls, from, *heading)) return *nearest;
    return wrapRound(controls, from, *heading).value_or(from);
}

}  // namespace zenvi::platform

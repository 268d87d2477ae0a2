// Oriented-box geometry for the 2D physics: bounds, the separating-axis test and point tests.
#include "platform/box_geometry.h"

#include <cmath>

namespace zenvi::platform {

namespace {

// Far below any real turn, far above the error of composed quarter turns.
constexpr float kSnap = 1e-6f;

float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// Half the width of the box's shadow on a unit axis.
float projectedRadius(const OrientedBox& box, Vec2 axis) {
    return box.halfExtents.x * std::abs(dot(box.axisX, axis)) + box.halfExtents.y * std::abs(dot(box.axisY, axis));
}

bool hasArea(const OrientedBox& box) { return box.halfExtents.x > 0.0f && box.halfExtents.y > 0.0f; }

// Whether the boxes' shadows on the axis share more than a point.
bool overlapOnAxis(const OrientedBox& a, const OrientedBox& b, Vec2 axis, Vec2 between) {
    return std::abs(dot(between, axis)) < projectedRadius(a, axis) + projectedRadius(b, axis);
}

}  // namespace

Vec2 turnDirection(Quat q) {
    if (q.z == 0.0f) return {1.0f, 0.0f};  // upright, the common case
    // The turn about z is twice the angle of (w, z): cos = (w² - z²) / n, sin = 2wz / n.
    const float norm = q.w * q.w + q.z * q.z;
    if (norm == 0.0f) return {1.0f, 0.0f};
    const float c = (q.w * q.w - q.z * q.z) / norm;
    const float s = (2.0f * q.w * q.z) / norm;
    if (std::abs(s) < kSnap) return {c < 0.0f ? -1.0f : 1.0f, 0.0f};
    if (std::abs(c) < kSnap) return {0.0f, s < 0.0f ? -1.0f : 1.0f};
    return {c, s};
}

OrientedBox orientedBox(Vec2 centre, Vec2 halfExtents, Vec2 direction) {
    return {centre, halfExtents, direction, {-direction.y, direction.x}};
}

Aabb bounds(const OrientedBox& box) {
    if (box.alignedToAxes()) {
        // Upright or quarter-turned: the half extents, swapped when turned.
        const bool turned = box.axisX.x == 0.0f;
        const float hx = turned ? box.halfExtents.y : box.halfExtents.x;
        const float hy = turned ? box.halfExtents.x : box.halfExtents.y;
        return {box.centre.x - hx, box.centre.y - hy, box.centre.x + hx, box.centre.y + hy};
    }
    const float rx = projectedRadius(box, {1.0f, 0.0f});
    const float ry = projectedRadius(box, {0.0f, 1.0f});
    return {box.centre.x - rx, box.centre.y - ry, box.centre.x + rx, box.centre.y + ry};
}

bool overlapWithArea(const OrientedBox& a, const OrientedBox& b) {
    if (!hasArea(a) || !hasArea(b)) return false;
    const Vec2 between{b.centre.x - a.centre.x, b.centre.y - a.centre.y};
    return overlapOnAxis(a, b, a.axisX, between) && overlapOnAxis(a, b, a.axisY, between) &&
           overlapOnAxis(a, b, b.axisX, between) && overlapOnAxis(a, b, b.axisY, between);
}

bool contains(const OrientedBox& box, Vec2 point) {
    const Vec2 fromCentre{point.x - box.centre.x, point.y - box.centre.y};
    return std::abs(dot(fromCentre, box.axisX)) <= box.halfExtents.x &&
           std::abs(dot(fromCentre, box.axisY)) <= box.halfExtents.y;
}

}  // namespace zenvi::platform

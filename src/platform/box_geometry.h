// Pure 2D geometry of oriented boxes: bounds, overlap with positive area, and point containment.
#pragma once

#include "platform/math.h"

namespace zenvi::platform {

// Axis-aligned bounds.
struct Aabb {
    float minX = 0.0f;
    float minY = 0.0f;
    float maxX = 0.0f;
    float maxY = 0.0f;
};

// A box turned about its centre: axisX and axisY are its unit edge directions in the plane.
struct OrientedBox {
    Vec2 centre;
    Vec2 halfExtents;
    Vec2 axisX{1.0f, 0.0f};
    Vec2 axisY{0.0f, 1.0f};

    // Edges parallel to the plane's axes (upright or turned by a quarter turn), so its bounds are exact.
    bool alignedToAxes() const { return axisX.x == 0.0f || axisX.y == 0.0f; }
};

// The direction of the x axis after the turn about z that the quaternion holds (cos, sin of the angle).
// Directions within a rounding error of an axis are snapped onto it, so quarter turns stay exact.
Vec2 turnDirection(Quat rotation);

// A box with the given centre and half extents, its x axis turned to the given unit direction.
OrientedBox orientedBox(Vec2 centre, Vec2 halfExtents, Vec2 direction);

Aabb bounds(const OrientedBox& box);

// Bounds that share more than an edge.
inline bool overlapWithArea(const Aabb& a, const Aabb& b) {
    return a.minX < b.maxX && b.minX < a.maxX && a.minY < b.maxY && b.minY < a.maxY;
}

// Separating-axis test: true only when the boxes share a region of positive area (touching is not enough).
bool overlapWithArea(const OrientedBox& a, const OrientedBox& b);

// Inside or on an edge.
bool contains(const OrientedBox& box, Vec2 point);

}  // namespace zenvi::platform

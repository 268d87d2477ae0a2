// Single-precision vector and quaternion arithmetic, rounded exactly as written.
#include "platform/math.h"

#include <algorithm>
#include <cmath>

namespace zenvi::platform {

Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }

float distance(Vec3 a, Vec3 b) {
    const Vec3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

Vec3 lerp(Vec3 from, Vec3 to, float t) {
    const float f = std::clamp(t, 0.0f, 1.0f);
    return {from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f, from.z + (to.z - from.z) * f};
}

Quat operator*(Quat a, Quat b) {
    // The grouping of each sum is part of the contract: it makes quarter turns cancel exactly.
    Quat r;
    r.x = ((a.y * b.z + (a.w * b.x + a.x * b.w)) - a.z * b.y);
    r.y = ((a.z * b.x + (a.w * b.y + a.y * b.w)) - a.x * b.z);
    r.z = ((a.x * b.y + (a.w * b.z + a.z * b.w)) - a.y * b.x);
    r.w = (((a.w * b.w - a.x * b.x) - a.y * b.y) - a.z * b.z);
    return r;
}

Quat conjugate(Quat q) { return {-q.x, -q.y, -q.z, q.w}; }

Vec3 rotate(Quat q, Vec3 v) {
    const Quat p{v.x, v.y, v.z, 0.0f};
    const Quat r = (q * p) * conjugate(q);
    return {r.x, r.y, r.z};
}

namespace {

constexpr float kDegreesToRadians = 0.0174532924f;

// Sine and cosine of a single-precision angle, evaluated in double and rounded once, so every
// platform (the browser build included) gets the same bits.
struct HalfAngle {
    float s;
    float c;
};

HalfAngle halfAngle(float degrees) {
    const float half = degrees * kDegreesToRadians * 0.5f;
    return {static_cast<float>(std::sin(static_cast<double>(half))),
            static_cast<float>(std::cos(static_cast<double>(half)))};
}

}  // namespace

Quat Quat::euler(float xDegrees, float yDegrees, float zDegrees) {
    const HalfAngle hx = halfAngle(xDegrees);
    const HalfAngle hy = halfAngle(yDegrees);
    const HalfAngle hz = halfAngle(zDegrees);
    const Quat qx{hx.s, 0.0f, 0.0f, hx.c};
    const Quat qy{0.0f, hy.s, 0.0f, hy.c};
    const Quat qz{0.0f, 0.0f, hz.s, hz.c};
    return (qy * qx) * qz;
}

Quat quarterTurn() { return Quat::euler(0.0f, 0.0f, 90.0f); }

}  // namespace zenvi::platform

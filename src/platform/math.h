// Value types of the engine: vectors, quaternions, colours and rectangles in single precision.
#pragma once

#include <cstdint>

namespace zenvi::platform {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;
    friend bool operator==(Vec2, Vec2) = default;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
};

struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    friend bool operator==(Vec3, Vec3) = default;
};

Vec3 operator+(Vec3 a, Vec3 b);
Vec3 operator-(Vec3 a, Vec3 b);
Vec3 operator*(Vec3 a, float s);
float distance(Vec3 a, Vec3 b);
// Linear interpolation with the factor held within 0..1.
Vec3 lerp(Vec3 from, Vec3 to, float t);

// Unit quaternion (x, y, z, w). The identity is (0, 0, 0, 1).
struct Quat {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;
    friend bool operator==(Quat, Quat) = default;

    static Quat identity() { return {}; }
    // The orientation of the angles, in degrees, about x, y and z: turned about z first, then x,
    // then y. Degrees become radians by the single-precision factor 0.0174532924 before halving.
    static Quat euler(float xDegrees, float yDegrees, float zDegrees);
};

// Hamilton product a ⊗ b with every product and sum rounded to single precision in a fixed
// order; four quarter turns about one axis bring that axis's part back to exactly zero.
Quat operator*(Quat a, Quat b);
Quat conjugate(Quat q);
Vec3 rotate(Quat q, Vec3 v);

// The quarter turn about the view axis, (0, 0, 0.70710677, 0.70710677).
Quat quarterTurn();

// Colour with alpha, each 0..1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;
    friend bool operator==(Color, Color) = default;

    static Color white() { return {1, 1, 1, 1}; }
    static Color red() { return {1, 0, 0, 1}; }
    static Color black() { return {0, 0, 0, 1}; }
};

// Axis-aligned rectangle: lower-left corner and size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    friend bool operator==(Rect, Rect) = default;

    bool contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

// Integer rectangle of screen pixels.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(PixelRect, PixelRect) = default;
};

}  // namespace zenvi::platform

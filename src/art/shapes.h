// Anti-aliased shapes painted into textures: signed-distance shapes, and the rounded panels of the interface.
#pragma once

#include <functional>
#include <vector>

#include "platform/math.h"
#include "platform/texture.h"

namespace zenvi::art {

// A region of the texture plane given by its signed distance in pixels: negative inside, positive
// outside. Coordinates count from the texture's bottom-left corner, y up; pixel (x, y) covers
// [x, x + 1) × [y, y + 1) and is sampled at its centre.
class Shape {
  public:
    using DistanceFunction = std::function<float(platform::Vec2)>;

    // `bounds` must hold every point the distance calls inside.
    Shape(DistanceFunction distance, platform::Rect bounds);

    float distance(platform::Vec2 point) const { return distance_(point); }
    platform::Rect bounds() const { return bounds_; }

  private:
    DistanceFunction distance_;
    platform::Rect bounds_;
};

Shape disc(platform::Vec2 centre, float radius);
// A circle's outline stroked `width` wide.
Shape ring(platform::Vec2 centre, float radius, float width);
// A straight stroke with round ends: every point within `radius` of the segment.
Shape capsule(platform::Vec2 from, platform::Vec2 to, float radius);
// Strokes through the points in turn, with round joints and ends.
Shape polyline(std::vector<platform::Vec2> points, float radius);
// The filled outline (any simple polygon), grown by `roundness` on every side so its corners come out round.
Shape polygon(std::vector<platform::Vec2> points, float roundness = 0.0f);
Shape roundedRect(platform::Rect box, float cornerRadius);
// Part of a circle's outline, from `fromDegrees` anticlockwise through `sweepDegrees`, with round ends.
Shape arc(platform::Vec2 centre, float radius, float width, float fromDegrees, float sweepDegrees);

// Everything inside either shape.
Shape unite(Shape a, Shape b);
// What is inside `from` and not inside `cut`.
Shape subtract(Shape from, Shape cut);

// The unit vector at an angle, anticlockwise from +x. A polynomial of our own, so no painted byte
// depends on the maths library.
platform::Vec2 direction(float degrees);

// How much of a pixel a shape covers, from the distance of the pixel centre: a one-pixel ramp at the edge.
float coverage(float distance);

// Paints the shape over what the texture holds (source over, straight alpha).
void fill(platform::Texture& target, const Shape& shape, platform::Color color);
// As fill, in a vertical blend from `bottom` to `top` over the shape's bounds.
void fillGradient(platform::Texture& target, const Shape& shape, platform::Color bottom, platform::Color top);
// A soft shadow of the shape: full strength well inside, fading to nothing `blur` pixels outside the edge.
void softShadow(platform::Texture& target, const Shape& shape, float blur, platform::Color color);

// How a rounded panel or button body is painted.
struct PanelLook {
    platform::Color fill = platform::Color::white();
    float cornerRadius = 24.0f;  // held to half the shorter side
    float gradient = 0.0f;       // 0..1: how much lighter the top is than the bottom, so a body looks raised
    float borderWidth = 0.0f;
    platform::Color border{0.0f, 0.0f, 0.0f, 0.0f};
    float lipHeight = 0.0f;  // a solid edge under the body, as of a key seen from the front
    platform::Color lip{0.0f, 0.0f, 0.0f, 0.0f};
    float shadowBlur = 0.0f;    // 0: no shadow
    float shadowOffset = 0.0f;  // how far below the body the shadow falls
    platform::Color shadow{0.0f, 0.0f, 0.0f, 0.0f};

    friend bool operator==(const PanelLook&, const PanelLook&) = default;
};

// The room around the body that a panel texture keeps for its lip and shadow, in whole pixels.
struct Insets {
    int left = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;
    friend bool operator==(Insets, Insets) = default;
};
Insets panelInsets(const PanelLook& look);

// A body of width × height pixels painted as the look says, on a transparent texture that is larger by
// panelInsets(look). Sizes below one pixel (or absurdly large ones) give an empty texture.
platform::Texture paintPanel(int width, int height, const PanelLook& look);

}  // namespace zenvi::art

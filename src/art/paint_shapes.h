// Anti-aliased shapes of the picture painter: discs, ellipses, boxes, convex polygons and strokes,
// each with a fill that can shade, glow and carry a little texture.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "art/paint_canvas.h"
#include "art/paint_color.h"

namespace zenvi::art::easel {

// A point in world coordinates (see Frame).
struct Point {
    float x = 0.0f;
    float y = 0.0f;
};

// How the inside of a shape is painted.
struct Fill {
    Rgb top;                     // colour at the top of the shape ...
    Rgb bottom;                  // ... blending to this at its bottom
    float alpha = 1.0f;
    float shade = 0.0f;          // light from the upper left: this much brighter there, darker opposite
    bool lightFromRight = false; // the shading light comes from the upper right instead
    float rim = 0.0f;            // this much darker right at the edge, fading inwards over rimWidth
    float rimWidth = 0.01f;
    float grain = 0.0f;          // strength of a soft mottled texture
    float grainScale = 0.01f;    // size of its features, world units
    float foliage = 0.0f;        // when set, the inside breaks into lit clumps of leaves this big
    std::uint32_t foliageSeed = 0;
    float windowWidth = 0.0f;    // when set, a grid of windows this far apart across ...
    float windowHeight = 0.0f;   // ... and up, counted from the shape's lower left corner
    float windowsLit = 0.5f;     // the share of them lit
    Rgb windowLight{1.0f, 0.8f, 0.45f};
    std::uint32_t windowSeed = 0;
    float soft = 0.0f;           // edge blurred over this world distance (haze, glows)
    bool additive = false;       // adds light instead of covering
    bool multiply = false;       // tints what is below by the colour instead of covering (shading)
    float gradientLow = 0.0f;    // when gradientHigh > gradientLow, the blend runs over these world
    float gradientHigh = 0.0f;   // heights instead of the shape's own, so puffs of one cloud match

    static Fill solid(Rgb colour) { return Fill{colour, colour}; }
    static Fill vertical(Rgb top, Rgb bottom) { return Fill{top, bottom}; }
    Fill& withShade(float amount) { shade = amount; return *this; }
    Fill& litFromRight(bool right) { lightFromRight = right; return *this; }
    Fill& withRim(float amount, float width) { rim = amount; rimWidth = width; return *this; }
    Fill& withGrain(float amount, float scale) { grain = amount; grainScale = scale; return *this; }
    Fill& withAlpha(float value) { alpha = value; return *this; }
    Fill& withSoft(float width) { soft = width; return *this; }
    Fill& withFoliage(float clump, std::uint32_t seed) { foliage = clump; foliageSeed = seed; return *this; }
    Fill& withWindows(float across, float up, float lit, Rgb light, std::uint32_t seed) {
        windowWidth = across;
        windowHeight = up;
        windowsLit = lit;
        windowLight = light;
        windowSeed = seed;
        return *this;
    }
    Fill& over(float low, float high) { gradientLow = low; gradientHigh = high; return *this; }
};

enum class Form : std::uint8_t { Disc, Ellipse, Box, Polygon, Capsule, Glow };

// One shape with its fill and the pixels it may touch.
struct Shape {
    Form form = Form::Disc;
    Fill fill;
    std::array<float, 27> p{};  // the form's numbers (centres, radii, edge planes; the window grid's at the end)
    int edges = 0;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;  // the body, world units
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;            // pixels that may change, end excluded
};

// Shapes painted in the order they were added.
class ShapeLayer : public Layer {
public:
    ShapeLayer(Frame frame, std::uint32_t grainSeed) : frame_(frame), seed_(grainSeed) {}

    void disc(Point centre, float radius, const Fill& fill);
    void ellipse(Point centre, float radiusX, float radiusY, const Fill& fill);
    void box(Point low, Point high, float cornerRadius, const Fill& fill);
    // A convex outline of up to 8 corners, in either turning direction.
    void polygon(std::initializer_list<Point> corners, const Fill& fill);
    void polygon(const std::vector<Point>& corners, const Fill& fill);
    // A stroke from `from` to `to`, `fromRadius` thick at its start tapering to `toRadius`.
    void capsule(Point from, Point to, float fromRadius, float toRadius, const Fill& fill);
    // Strokes through the points in turn.
    void stroke(const std::vector<Point>& points, float fromRadius, float toRadius, const Fill& fill);
    // A soft light that fades to nothing at `radius`; added to what is below.
    void glow(Point centre, float radius, Rgb colour, float strength);

    bool empty() const { return shapes_.empty(); }
    std::pair<int, int> rows() const override;
    void paintRow(Image& image, int y) const override;

private:
    void place(Shape shape);
    float distance(const Shape& s, float wx, float wy) const;
    Rgb colourAt(const Shape& s, float wx, float wy, float distance) const;
    Rgb windowAt(const Shape& s, float wx, float wy, Rgb wall) const;

    Frame frame_;
    std::uint32_t seed_;
    std::vector<Shape> shapes_;
    int bottom_ = 0;
    int top_ = 0;
};

}  // namespace zenvi::art::easel

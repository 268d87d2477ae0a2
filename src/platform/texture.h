// Textures (pixels in memory) and sprites (a rectangle of a texture placed with a pivot).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math.h"

namespace zenvi::platform {

// 32-bit colour with alpha: one byte each of red, green, blue and alpha, in that order in memory.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
    friend bool operator==(Pixel, Pixel) = default;
};

// Pixels in rows from the bottom row up, as screen points are counted (origin at the bottom left).
class Texture {
public:
    Texture() = default;
    Texture(int width, int height) : width_(width), height_(height), pixels_(pixelCount(width, height)) {}

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return pixels_.empty(); }
    Pixel at(int x, int y) const { return pixels_[index(x, y)]; }
    void set(int x, int y, Pixel p) { pixels_[index(x, y)] = p; }
    const std::vector<Pixel>& pixels() const { return pixels_; }
    std::vector<Pixel>& pixels() { return pixels_; }
    // Changes bump the version, so a backend knows when to upload again.
    std::uint64_t version() const { return version_; }
    void markChanged() { ++version_; }

private:
    static std::size_t pixelCount(int w, int h) { return w > 0 && h > 0 ? static_cast<std::size_t>(w) * h : 0; }
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
    std::uint64_t version_ = 0;
};

// A rectangle of a shared texture; pixelsPerUnit says how big it is drawn in the world.
struct Sprite {
    std::shared_ptr<const Texture> texture;
    Rect rect;                       // in texture pixels
    Vec2 pivot{0.5f, 0.5f};          // fraction of the rectangle
    float pixelsPerUnit = 100.0f;
    std::string name;

    bool valid() const { return static_cast<bool>(texture); }
    // Size in world units.
    Vec2 worldSize() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }

    // A sprite of the whole texture.
    static Sprite of(std::shared_ptr<const Texture> texture, float pixelsPerUnit = 100.0f, Vec2 pivot = {0.5f, 0.5f}) {
        const Rect whole{0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
        return Sprite{std::move(texture), whole, pivot, pixelsPerUnit, {}};
    }
};

}  // namespace zenvi::platform

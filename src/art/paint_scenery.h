// The big layers of a landscape: the sky, hillsides along a height line, and water that mirrors
// what stands behind it.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "art/paint_canvas.h"
#include "art/paint_field.h"
#include "art/paint_shapes.h"

namespace zenvi::art::easel {

// How a sky is painted, from the horizon up.
struct SkyLook {
    Rgb zenith;                 // at the top of the picture
    Rgb middle;                 // at `middleAt` of the way from the horizon to the top
    Rgb horizon;                // at the horizon and below it
    float horizonY = 0.3f;
    float middleAt = 0.45f;
    Point sun{0.5f, 0.5f};
    float sunRadius = 0.0f;     // 0: no disc (the glow may still show light behind a hill)
    Rgb sunColour{1.0f, 0.95f, 0.8f};
    Rgb glowColour{1.0f, 0.8f, 0.5f};
    float glowRadius = 0.3f;
    float glowStrength = 0.0f;
    Rgb wispColour{1.0f, 1.0f, 1.0f};
    float wispAmount = 0.0f;    // 0: no streaks of high cloud
    float wispLow = 0.5f;       // world heights of the band they drift in
    float wispHigh = 0.9f;
    std::uint32_t seed = 1;
};

class SkyLayer : public Layer {
public:
    SkyLayer(Frame frame, SkyLook look);
    // Pixels below these heights (one a column) are hidden behind the land and not painted.
    void hideBelow(std::vector<float> heights);
    std::pair<int, int> rows() const override { return {floorRow_, frame_.height}; }
    void paintRow(Image& image, int y) const override;

private:
    Rgb gradient(float wy) const;
    float nearSun(float wx, float wy) const;
    Rgb baseColour(float wx, float wy) const;

    Frame frame_;
    SkyLook look_;
    CoarseGrid<Rgb> base_;   // gradient, mottling and the glow round the sun
    CoarseField wisps_;
    CoarseField warmth_;
    std::vector<float> hidden_;
    int floorRow_ = 0;
};

// A pixel of a hillside as its surface colour function sees it.
struct GroundPoint {
    float x = 0.0f;
    float y = 0.0f;
    float depth = 0.0f;   // how far below the ridge line, world units
    float slope = 0.0f;   // rise of the ridge line per unit across (positive: rising to the right)
    float ridge = 0.0f;   // height of the ridge line here
    int column = 0;       // the pixel, for coarse fields
    int row = 0;
};
using Surface = std::function<Rgb(const GroundPoint&)>;

// Everything below a line of heights across the picture, with an anti-aliased top edge.
class TerrainLayer : public Layer {
public:
    TerrainLayer(Frame frame, std::vector<float> heights, Surface surface);
    // The heights of `line` at every column's centre.
    static std::vector<float> sample(const Frame& frame, const std::function<float(float)>& line);

    // Pixels below these heights (one a column) are not painted: something opaque covers them.
    void hideBelow(std::vector<float> heights);
    float lowest() const;
    float heightAt(float wx) const { return heights_[static_cast<std::size_t>(frame_.column(wx))]; }
    const std::vector<float>& heights() const { return heights_; }
    // The height below which this layer surely covers each column fully.
    std::vector<float> solidBelow() const;

    std::pair<int, int> rows() const override { return {floorRow_, topRow_}; }
    void paintRow(Image& image, int y) const override;

private:
    Frame frame_;
    std::vector<float> heights_;
    std::vector<float> slopes_;
    std::vector<float> acrossSlope_;  // cosine of the slope: vertical distance to distance across the line
    std::vector<float> hidden_;
    Surface surface_;
    int floorRow_ = 0;
    int topRow_ = 0;
};

// Each layer (and the sky behind them all) skips the pixels that a layer painted after it surely
// covers, so no pixel is painted many times over. The layers are given back to front; everything
// below `coveredBelow` (water painted later, say) is skipped too.
void stackTerrain(const std::vector<TerrainLayer*>& backToFront, SkyLayer* sky = nullptr, float coveredBelow = -1.0f);

// Still water below `level`: what the earlier passes painted above it, mirrored, rippled and tinted.
struct WaterLook {
    float level = 0.3f;        // world height of the far shore line
    float bottom = 0.0f;       // the water reaches down to here
    Rgb deep{0.05f, 0.15f, 0.25f};   // the colour the reflection fades into towards the viewer
    float fade = 0.6f;         // how much of that colour shows at the bottom
    float darken = 0.85f;      // a reflection is a little darker than what it reflects
    float ripple = 1.0f;       // strength of the ripples that break the mirror
    Rgb sparkle{1.0f, 0.95f, 0.85f};  // glints on the ripples
    float sparkleAmount = 0.15f;
    std::uint32_t seed = 1;
};

class MirrorLayer : public Layer {
public:
    MirrorLayer(Frame frame, WaterLook look) : frame_(frame), look_(look) {}
    std::pair<int, int> rows() const override { return {frame_.row(look_.bottom), frame_.row(look_.level) + 1}; }
    void paintRow(Image& image, int y) const override;

private:
    Frame frame_;
    WaterLook look_;
};

}  // namespace zenvi::art::easel

// Sky gradients with sun glow and high cloud, hillsides under a height line, and mirroring water.
#include "art/paint_scenery.h"

#include <algorithm>
#include <cmath>

#include "art/paint_noise.h"

namespace zenvi::art::easel {

SkyLayer::SkyLayer(Frame frame, SkyLook look)
    : frame_(frame),
      look_(look),
      // The open sky is smooth everywhere but at the sun's rim, so a coarse grid carries all of it.
      base_(frame, 2, 0.0f, 1.0f, [this](float x, float y) { return baseColour(x, y); }),
      wisps_(frame, 2, look.wispLow, look.wispHigh,
             [seed = look.seed](float x, float y) { return fbm2(x * 1.3f, y * 7.0f, seed + 7u, 4); }),
      warmth_(frame, 3, look.wispLow, look.wispHigh, [this](float x, float y) { return nearSun(x, y); }) {}

float SkyLayer::nearSun(float x, float y) const {
    const float dx = x - look_.sun.x;
    const float dy = y - look_.sun.y;
    // Light falls off round the sun as 1 / (1 + r²): no exponentials, so no libm in the bytes.
    return 1.0f / (1.0f + (dx * dx + dy * dy) / (look_.glowRadius * look_.glowRadius));
}

Rgb SkyLayer::baseColour(float x, float y) const {
    const float near = nearSun(x, y);
    const float warmth = near * near;
    // A faint mottling keeps even open sky from being one flat colour, and broad swells of light,
    // each a few tiles of the finest grid across, keep one stretch of open sky from passing for the next.
    const float mottle = noise2(x * 2.5f, y * 4.0f, look_.seed) - 0.5f;
    const float swell = noise2(x * 2.2f + 3.0f, y * 2.6f, look_.seed + 5u) - 0.5f;
    // The horizon's light climbs higher on the sun's side of the sky.
    const float dx = x - look_.sun.x;
    const float climb = 0.16f / (1.0f + dx * dx * 2.5f);
    const Rgb open = gradient(y - climb);
    const Rgb swollen = open * (1.0f + mottle * 0.05f + swell * 0.4f);
    // A swell lightens a pale sky only part of the way to white, so it never burns out to one colour.
    const auto held = [](float before, float after) { return std::min(after, before + (1.0f - before) * 0.6f); };
    const Rgb swelled{held(open.r, swollen.r), held(open.g, swollen.g), held(open.b, swollen.b)};
    return mix(swelled, look_.glowColour, clamp01(warmth * look_.glowStrength)) +
           look_.glowColour * (warmth * warmth * warmth * 0.25f * look_.glowStrength);
}

Rgb SkyLayer::gradient(float wy) const {
    const float t = clamp01((wy - look_.horizonY) / std::max(1.0f - look_.horizonY, 0.05f));
    if (t < look_.middleAt) return mix(look_.horizon, look_.middle, smoothstep(0.0f, look_.middleAt, t));
    return mix(look_.middle, look_.zenith, smoothstep(look_.middleAt, 1.0f, t));
}

namespace {

// The lowest row any column shows.
int lowestRow(const Frame& frame, const std::vector<float>& hidden) {
    return frame.row(*std::min_element(hidden.begin(), hidden.end()));
}

}  // namespace

void SkyLayer::hideBelow(std::vector<float> heights) {
    hidden_ = std::move(heights);
    hidden_.resize(static_cast<std::size_t>(frame_.width), 0.0f);
    floorRow_ = lowestRow(frame_, hidden_);
}

void TerrainLayer::hideBelow(std::vector<float> heights) {
    hidden_ = std::move(heights);
    hidden_.resize(static_cast<std::size_t>(frame_.width), 0.0f);
    floorRow_ = lowestRow(frame_, hidden_);
}

void SkyLayer::paintRow(Image& image, int y) const {
    Rgb* row = image.row(y);
    const float wy = frame_.worldY(y);
    const bool partlyHidden = !hidden_.empty() && y < frame_.row(*std::max_element(hidden_.begin(), hidden_.end())) + 1;
    const float dy = wy - look_.sun.y;
    const bool inWisps = look_.wispAmount > 0.0f && wy > look_.wispLow && wy < look_.wispHigh;
    const float band = inWisps ? smoothstep(look_.wispLow, look_.wispLow + 0.08f, wy) *
                                     smoothstep(look_.wispHigh, look_.wispHigh - 0.08f, wy) * look_.wispAmount
                               : 0.0f;
    const float sunReach = look_.sunRadius + 2.0f * frame_.pixel();
    const bool nearSunRow = look_.sunRadius > 0.0f && dy * dy < sunReach * sunReach;
    for (int x = 0; x < frame_.width; ++x) {
        if (partlyHidden && wy < hidden_[static_cast<std::size_t>(x)]) continue;
        Rgb c = base_.at(x, y);
        if (band > 0.0f) {
            const float wisp = smoothstep(0.52f, 0.78f, wisps_.at(x, y)) * band;
            if (wisp > 0.0f) c = mix(c, mix(look_.wispColour, look_.glowColour + look_.wispColour * 0.3f, warmth_.at(x, y)), wisp);
        }
        if (nearSunRow) {
            const float dx = frame_.worldX(x) - look_.sun.x;
            const float cover = clamp01(0.5f - (std::sqrt(dx * dx + dy * dy) - look_.sunRadius) * static_cast<float>(frame_.height));
            if (cover > 0.0f) c = mix(c, look_.sunColour, cover);
        }
        row[x] = c;
    }
}

TerrainLayer::TerrainLayer(Frame frame, std::vector<float> heights, Surface surface)
    : frame_(frame), heights_(std::move(heights)), surface_(std::move(surface)) {
    heights_.resize(static_cast<std::size_t>(frame_.width), 0.0f);
    slopes_.resize(heights_.size(), 0.0f);
    acrossSlope_.resize(heights_.size(), 1.0f);
    const float twoPixels = 2.0f * frame_.pixel();
    float highest = 0.0f;
    for (std::size_t i = 0; i < heights_.size(); ++i) {
        const std::size_t left = i > 0 ? i - 1 : i;
        const std::size_t right = i + 1 < heights_.size() ? i + 1 : i;
        const float span = static_cast<float>(right - left) * frame_.pixel();
        slopes_[i] = span > 0.0f ? (heights_[right] - heights_[left]) / span : 0.0f;
        acrossSlope_[i] = 1.0f / std::sqrt(1.0f + slopes_[i] * slopes_[i]);
        highest = std::max(highest, heights_[i]);
    }
    topRow_ = std::min(frame_.height, frame_.row(highest + twoPixels) + 1);
}

std::vector<float> TerrainLayer::sample(const Frame& frame, const std::function<float(float)>& line) {
    std::vector<float> heights(static_cast<std::size_t>(frame.width));
    for (int x = 0; x < frame.width; ++x) heights[static_cast<std::size_t>(x)] = line(frame.worldX(x));
    return heights;
}

std::vector<float> TerrainLayer::solidBelow() const {
    std::vector<float> solid(heights_.size());
    // The anti-aliased edge reaches half a pixel across the slope: more than that straight down.
    for (std::size_t x = 0; x < heights_.size(); ++x)
        solid[x] = heights_[x] - frame_.pixel() * (2.0f + std::fabs(slopes_[x]));
    return solid;
}

float TerrainLayer::lowest() const { return *std::min_element(heights_.begin(), heights_.end()); }

void TerrainLayer::paintRow(Image& image, int y) const {
    Rgb* row = image.row(y);
    const float wy = frame_.worldY(y);
    const float perPixel = 1.0f / frame_.pixel();
    for (int x = 0; x < frame_.width; ++x) {
        if (!hidden_.empty() && wy < hidden_[static_cast<std::size_t>(x)]) continue;
        const float ridge = heights_[static_cast<std::size_t>(x)];
        const float slope = slopes_[static_cast<std::size_t>(x)];
        const float above = (ridge - wy) * perPixel;
        // Distance to the line across its slope, so steep flanks are as smooth as flat tops.
        const float cover = clamp01(above * acrossSlope_[static_cast<std::size_t>(x)] + 0.5f);
        if (cover <= 0.0f) continue;
        const GroundPoint point{frame_.worldX(x), wy, ridge - wy, slope, ridge, x, y};
        const Rgb c = surface_(point);
        row[x] = cover >= 1.0f ? c : mix(row[x], c, cover);
    }
}

void stackTerrain(const std::vector<TerrainLayer*>& backToFront, SkyLayer* sky, float coveredBelow) {
    if (backToFront.empty()) return;
    std::vector<float> cover(backToFront.front()->heights().size(), coveredBelow);
    for (auto it = backToFront.rbegin(); it != backToFront.rend(); ++it) {
        if (it != backToFront.rbegin()) (*it)->hideBelow(cover);
        const std::vector<float> solid = (*it)->solidBelow();
        for (std::size_t x = 0; x < cover.size() && x < solid.size(); ++x) cover[x] = std::max(cover[x], solid[x]);
    }
    if (sky != nullptr) sky->hideBelow(cover);
}

void MirrorLayer::paintRow(Image& image, int y) const {
    const Frame& f = frame_;
    const float wy = f.worldY(y);
    const float depth = look_.level - wy;
    if (depth <= 0.0f) return;
    Rgb* row = image.row(y);
    const float reach = std::max(look_.level - look_.bottom, 0.01f);
    const float nearness = clamp01(depth / reach);
    // Ripples crowd together towards the far shore, as they do seen from a low bank.
    const float waveRow = 0.35f / (depth + 0.04f);
    const float wobble = look_.ripple * (0.002f + depth * 0.03f);
    // The mirror reads only rows above its own: a ripple at the shore that reached down into them would
    // read a row another thread may be painting, and the pixels would change from run to run.
    const float lowestSource = static_cast<float>(std::min(f.row(look_.level) + 1, f.height - 1));
    // Nearest the shore the lines would crowd closer than pixels, so they fade in below it.
    const float lineStrength = 0.11f * look_.ripple * smoothstep(0.015f, 0.07f, depth);
    for (int x = 0; x < f.width; ++x) {
        const float wx = f.worldX(x);
        const float n = noise2(wx * 9.0f * waveRow * 0.25f, waveRow * 6.0f, look_.seed);
        const float sourceY = look_.level + depth + (n - 0.5f) * wobble;
        const float sourceX = wx + (n - 0.5f) * wobble * 0.5f;
        const float fy = std::clamp(sourceY / f.pixel() - 0.5f, lowestSource, static_cast<float>(f.height - 1));
        const int y0 = static_cast<int>(fy);
        const int y1 = std::min(y0 + 1, f.height - 1);
        const float t = fy - static_cast<float>(y0);
        const int sx = f.column(sourceX);
        const Rgb seen = mix(image.row(y0)[sx], image.row(y1)[sx], t);
        Rgb c = mix(seen * look_.darken, look_.deep, look_.fade * nearness * (0.6f + 0.4f * n));
        // Wind lines across the water, crowding towards the far shore: turned over, a reflection shows
        // them bunched at the wrong edge and no longer passes for the land it mirrors.
        const float windLine = sinTurns(waveRow * 2.6f + n * 0.7f) * (0.3f + 1.4f * n);
        c = c * (1.0f + windLine * lineStrength) + look_.sparkle * (smoothstep(0.7f, 1.2f, windLine) * lineStrength * 0.5f);
        const float glint = smoothstep(0.72f, 0.9f, n) * look_.sparkleAmount * (1.0f - 0.5f * nearness);
        c = c + look_.sparkle * glint;
        row[x] = c;
    }
}

}  // namespace zenvi::art::easel

// Mountain ranges and hills with light, haze, mist and snow: the backdrop of most themes.
#include "art/theme_kit.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "art/paint_field.h"
#include "art/paint_noise.h"
#include "art/paint_props.h"

namespace zenvi::art::easel {
namespace {

// The slope of the ridge line averaged over a stretch, so light falls on whole faces, not on columns.
std::vector<float> broadSlopes(const Frame& frame, const std::vector<float>& heights, float reach) {
    const int n = static_cast<int>(heights.size());
    // At least one column each way, so a small reach still compares different columns.
    const int half = std::max(1, static_cast<int>(reach / frame.pixel()));
    std::vector<float> slopes(heights.size());
    for (int x = 0; x < n; ++x) {
        const int left = std::max(0, x - half);
        const int right = std::min(n - 1, x + half);
        // Near the picture's sides the stretch is cut short, so the slope is divided by the width
        // really used. The minimum of 1 avoids dividing by zero in a picture one column wide.
        const float span = static_cast<float>(std::max(right - left, 1)) * frame.pixel();
        slopes[static_cast<std::size_t>(x)] = (heights[static_cast<std::size_t>(right)] - heights[static_cast<std::size_t>(left)]) / span;
    }
    return slopes;
}

// Holds what rangeAlong works out once per range. The surface function keeps a copy, and the
// shared pointers make copies share the large tables.
struct RangeShape {
    float foot;
    float crest;
    float fogScale;  // 1 / the height the mist rises to above the foot
    Frame frame;
    std::shared_ptr<const std::vector<float>> slopes;
    std::shared_ptr<const CoarseField> broadTexture;  // rock strata or grass patches
    // Rock asks for positions shifted sideways, which can pass the picture's edge, so this depends
    // on frame.column returning a valid index even then.
    float slopeAt(float wx) const { return (*slopes)[static_cast<std::size_t>(frame.column(wx))]; }
};

// Rock: faces between a peak and the next valley are lit or shaded whole; the divides run down from
// the peaks and valleys, leaning and wandering a little, and the contrast fades down the face.
float rockLight(const RangeLook& look, const RangeShape& shape, const GroundPoint& g, float& texture) {
    // Zero at the ridge and in full from a depth of about 0.17, so the divides start exactly at
    // the peaks and valleys.
    const float wander = (noise1(g.y * 10.0f, look.seed) - 0.5f) * 0.03f * clamp01(g.depth * 6.0f);
    const float slope = shape.slopeAt(g.x + g.depth * 0.35f * look.light + wander);
    // A positive slope rises to the right and so faces left; with light at +1 it is bright. Slopes
    // steeper than about 0.56 are already fully lit or shaded.
    const float facing = std::clamp(slope * look.light * 1.8f, -1.0f, 1.0f);
    const float strata = shape.broadTexture->at(g.column, g.row);
    const float crag = noise2(g.x * 140.0f, g.y * 110.0f, look.seed + 3u) - 0.5f;
    // Handed back to the caller, which also uses it to roughen strata, snow and cap edges.
    texture = strata * 0.7f + crag * 0.6f;
    const float contrast = 1.0f - look.faceFade * smoothstep(0.0f, 0.3f, g.depth);
    // 0.5 is neutral light, and fading contrast pulls both lit and shaded faces towards it.
    return 0.5f + 0.5f * facing * contrast;
}

// Grass: soft light over the broad shape of each hill, mottled with patches and blades.
float grassLight(const RangeLook& look, const RangeShape& shape, const GroundPoint& g, float& texture) {
    // Read straight above the point, without rock's lean; the larger factor makes gentle slopes
    // show, with full effect at 0.4.
    const float facing = std::clamp(shape.slopeAt(g.x) * look.light * 2.5f, -1.0f, 1.0f);
    const float patches = shape.broadTexture->at(g.column, g.row);
    const float blades = noise2(g.x * 300.0f, g.y * 80.0f, look.seed + 9u) - 0.5f;
    texture = patches * 1.4f + blades * 0.6f;
    // Hills are lighter at the top, where the light reaches them first.
    return clamp01(0.55f + 0.35f * facing - smoothstep(0.0f, 0.25f, g.depth) * 0.25f);
}

// Returns a function that owns copies of look and shape, as it runs after rangeAlong has returned.
// The steps build up in order: ground, strata, snow, cap, rim, and haze last so that it veils them
// all.
Surface rangeSurface(const RangeLook& look, const RangeShape& shape) {
    return [look, shape](const GroundPoint& g) {
        float texture = 0.0f;
        const float litness = look.rocky ? rockLight(look, shape, g, texture) : grassLight(look, shape, g, texture);
        Rgb c = mix(look.shaded, look.lit, litness) * (1.0f + look.texture * texture);
        // The test also avoids dividing by strataSpacing for looks without strata. Texture shifts
        // the wave, which makes the bands uneven.
        if (look.strata > 0.0f) c = c * (1.0f + look.strata * sinTurns((g.y + texture * look.strataSpacing * 0.6f) / look.strataSpacing));
        // Skips points too low for snow. Texture moves the edge by at most about 0.06 for noise
        // between 0 and 1, so a margin of 0.08 cuts nothing off.
        if (g.y > look.snowLine - 0.08f) {
            const float edge = look.snowLine + texture * 0.06f;
            const float snow = smoothstep(edge, edge + 0.01f, g.y);
            c = mix(c, mix(look.snow * 0.72f, look.snow, litness), snow);
        }
        // 1.6 is the deepest the edge can reach with texture at 1, so points below it need no cap.
        if (look.capDepth > 0.0f && g.depth < look.capDepth * 1.6f) {
            const float edge = look.capDepth * (1.0f + 0.6f * texture);
            c = mix(c, look.cap * (0.85f + 0.3f * litness + 0.2f * texture), 1.0f - smoothstep(edge * 0.8f, edge, g.depth));
        }
        c = c * (1.0f + look.rimLight * (1.0f - smoothstep(0.0f, 0.012f, g.depth)));
        const float pool = clamp01((g.y - shape.foot) * shape.fogScale);
        // Full mist at the foot, half of it at pool 0.5, none from pool 1 upwards.
        const float fog = look.mist * (1.0f - pool * pool * (3.0f - 2.0f * pool));
        // Uses the stronger of haze and mist, not their sum, so the foot of a distant range does
        // not fade twice.
        return mix(c, look.haze, std::max(look.hazeAmount, fog));
    };
}

}  // namespace

// Each call takes a seed from rng, so adding a layer changes the draws that follow.
ShapeLayer& newShapes(Canvas& canvas, Rng& rng) { return canvas.add<ShapeLayer>(canvas.frame(), rng.seed()); }

TerrainLayer& mountainRange(Canvas& canvas, float base, float amplitude, float peaks, const RangeLook& look) {
    const std::uint32_t seed = look.seed;
    return rangeAlong(
        canvas,
        [=](float x) {
            // Squared on the next line to flatten valleys and sharpen peaks: r = 0.5 rises 0.325
            // of the amplitude, r = 1 rises 1.3.
            const float r = ridged1(x * peaks + 3.1f, seed, 6);
            return base + amplitude * r * r * 1.3f;
        },
        look);
}

TerrainLayer& rollingHills(Canvas& canvas, float base, float amplitude, float waves, const RangeLook& look) {
    const std::uint32_t seed = look.seed;
    RangeLook soft = look;
    // Set on a copy, whatever the caller passed, because this flag selects the grass texture and
    // light in rangeAlong.
    soft.rocky = false;
    return rangeAlong(
        canvas, [=](float x) { return base + amplitude * (fbm1(x * waves + 1.7f, seed, 4) - 0.3f); }, soft);
}

// Samples the line once per picture, then derives slopes, mist and texture from those heights. All
// of that has to happen before the heights are moved into the layer.
TerrainLayer& rangeAlong(Canvas& canvas, std::function<float(float)> line, const RangeLook& look) {
    const Frame& frame = canvas.frame();
    auto heights = TerrainLayer::sample(frame, line);
    // These point into heights, so they may not be used after the move and need at least one
    // column.
    const auto [low, high] = std::minmax_element(heights.begin(), heights.end());
    const std::uint32_t seed = look.seed;
    // Rock noise varies ten times faster upwards than across, giving long flat strata; grass gets
    // rounder patches. Both are centred on zero so that they lighten as well as darken.
    const auto texture = look.rocky ? std::function<float(float, float)>([seed](float x, float y) {
        return noise2(x * 6.0f, y * 60.0f, seed + 5u) - 0.5f;
    })
                                    : std::function<float(float, float)>([seed](float x, float y) {
                                          return fbm2(x * 14.0f, y * 22.0f, seed, 3) - 0.5f;
                                      });
    // Mist ends at 70% of the range's height: for a range 0.2 high the scale is 1 / 0.14, about
    // 7.1. The lower limit of 0.01 prevents a division by zero on a flat line.
    const RangeShape shape{*low, *high, 1.0f / std::max((*high - *low) * 0.7f, 0.01f), frame,
                           std::make_shared<const std::vector<float>>(broadSlopes(frame, heights, look.rocky ? 0.012f : 0.05f)),
                           std::make_shared<const CoarseField>(frame, look.rocky ? 2 : 3, 0.0f, *high, texture)};
    return canvas.add<TerrainLayer>(frame, std::move(heights), rangeSurface(look, shape));
}

void addReflection(Canvas& canvas, const WaterLook& water) {
    // The mirror reads the finished pass below it, so it sits in a pass of its own.
    canvas.finishPass();
    canvas.add<MirrorLayer>(canvas.frame(), water);
    // Closes the mirror's pass, so layers added next are drawn after the reflection and do not
    // appear in it.
    canvas.finishPass();
}

SkyLayer& daySky(Canvas& canvas, Rng& rng, const SkyColours& colours, float horizon, Point sun, float sunRadius,
                 int clouds) {
    SkyLook sky{colours.zenith, colours.middle, colours.horizon};
    sky.horizonY = horizon;
    sky.middleAt = 0.4f;
    sky.sun = sun;
    sky.sunRadius = sunRadius;
    sky.sunColour = colours.sun;
    sky.glowColour = colours.glow;
    sky.glowRadius = 0.3f;
    sky.glowStrength = 0.4f;
    sky.wispColour = colours.cloud;
    sky.wispAmount = rng.range(0.35f, 0.6f);
    sky.wispLow = horizon + 0.12f;
    sky.wispHigh = 1.0f;
    sky.seed = rng.seed();
    SkyLayer& layer = canvas.add<SkyLayer>(canvas.frame(), sky);
    // Clouds get a layer of their own above the sky; the function returns the sky itself, which
    // callers need for stacking the terrain.
    ShapeLayer& air = newShapes(canvas, rng);
    const float width = canvas.frame().aspect();
    // `clouds` is for a square picture: a wide one shows more sky and so more clouds, or its open
    // stretches of sky would pass for each other.
    const int count = perWidth(static_cast<float>(clouds), width);
    for (int i = 0; i < count; ++i) {
        const float y = rng.range(horizon + 0.12f, 0.92f);
        // Clouds higher up are larger, as if nearer: 0.45 above the horizon the base size is about
        // 0.23, against 0.15 at the lowest.
        const float size = (0.12f + 0.25f * (y - horizon)) * rng.range(0.8f, 1.3f);
        puffyCloud(air, rng, {spread(rng, i, count, width), y}, size, colours.cloud, colours.cloudShade);
    }
    return layer;
}

float treeline(float x, float crownWidth, std::uint32_t seed) {
    const float cell = x / crownWidth;
    const std::int32_t index = floorToInt(cell);
    float best = 0.0f;
    // Three crowns are enough. With lattice values from 0 to 1 a centre strays 0.3 at most and a
    // radius is at most 1.05, so a crown two cells away cannot reach this one.
    for (std::int32_t j = index - 1; j <= index + 1; ++j) {
        const float centre = static_cast<float>(j) + 0.5f + (latticeValue(j, 1, seed) - 0.5f) * 0.6f;
        const float radius = 0.55f + latticeValue(j, 2, seed) * 0.5f;
        const float dx = (cell - centre) / radius;
        // The height of a circle above its middle line; the test keeps the root's argument
        // positive. Where no crown reaches, best stays 0.
        if (dx * dx < 1.0f) best = std::max(best, std::sqrt(1.0f - dx * dx) * radius);
    }
    return best * crownWidth;
}

void scatter(Rng& rng, const TerrainLayer& ground, float width, int count, const std::function<void(Point, float)>& place) {
    std::vector<std::pair<float, Point>> spots;
    // A negative count would turn into a huge size here, so it is raised to zero.
    spots.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        const float x = rng.range(0.0f, width);
        const float ridge = ground.heightAt(x);
        const float nearness = rng.unit();
        // Nearness 0 lies at the ridge and 1 at the bottom: under a ridge of 0.3, nearness 0.5
        // gives y = 0.14.
        spots.push_back({nearness, {x, ridge * (1.0f - nearness) - 0.01f}});
    }
    // Far spots come first so that nearer things cover them. This needs all spots gathered
    // beforehand, so any draws made by place come after the draws for positions.
    std::sort(spots.begin(), spots.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [nearness, at] : spots) place(at, nearness);
}

float spread(Rng& rng, int index, int count, float width, float jitter) {
    // The minimum of 1 avoids dividing by zero for an empty row.
    const float slot = width / static_cast<float>(std::max(count, 1));
    // Starts from the middle of the slot and moves by up to jitter slots either way. With width 2
    // and count 4, index 1 is centred on 0.75; a jitter above 0.5 would let neighbours change
    // places.
    return slot * (static_cast<float>(index) + 0.5f + (rng.unit() - 0.5f) * 2.0f * jitter);
}

}  // namespace zenvi::art::easel

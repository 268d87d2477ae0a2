// Pack 11, stained glass: a pointed window of glass pieces held in lead, showing a sunny landscape,
// a flower, a tree or a boat, with light glowing through from above.
#include <array>
#include <algorithm>
#include <cmath>
#include <vector>

#include "art/paint_noise.h"
#include "art/theme_kit.h"
#include "art/themes.h"

namespace zenvi::art::easel {
namespace {

// Paints a window by choosing one colour for each piece of glass and then finding the right piece
// for each pixel. The design is a plain function from a position to a colour, and the layer's
// constructor samples it once per piece, so details smaller than a piece may vanish. Painting a
// row needs only the stored pieces: the arch distance sends a pixel to stone or glass, and glass
// near a boundary turns to lead. The design and the arch measure x from the middle of the window,
// while pieces and pixels measure it from the left.
struct GlassPalette {
    Rgb skyTop, skyLow, sun, hill, hillDark, water, bloom, bloomDark, leaf, trunk, stone;
};

// Matched to the struct by position, so a new colour has to take the same place in all four rows.
constexpr std::array<GlassPalette, 4> kGlass{{
    {hex(0x1f4aa8), hex(0x4a9ad8), hex(0xffc830), hex(0x3a9a4a), hex(0x1e6a3a), hex(0x2a6ac8), hex(0xd8303a), hex(0x8a1a3a),
     hex(0x48a848), hex(0x7a4a2a), hex(0x5a5058)},
    {hex(0x3a2a90), hex(0x7a5ac8), hex(0xffd850), hex(0x6a9a3a), hex(0x3a6a2a), hex(0x3a80c0), hex(0xf07a20), hex(0xa83a1a),
     hex(0x5aa040), hex(0x6a3a2a), hex(0x4a4a58)},
    {hex(0x0a5a8a), hex(0x3ab0c8), hex(0xffe070), hex(0x8aa83a), hex(0x4a7a2a), hex(0x1a70a8), hex(0xc040a0), hex(0x6a1a6a),
     hex(0x3a9a5a), hex(0x6a4a30), hex(0x585048)},
    {hex(0x8a2a4a), hex(0xe07a5a), hex(0xfff0a0), hex(0x4a8a5a), hex(0x2a5a40), hex(0x3a5ab0), hex(0xf0c020), hex(0xb07010),
     hex(0x60a848), hex(0x5a3a2a), hex(0x504850)},
}};

enum class Motif { Landscape, Flower, Tree, Boat };

// The colour the design wants at a point of the window (x across from the middle, y up from 0 to 1).
class Design {
public:
    Design(const GlassPalette& p, Motif motif, float sunX, float sunY, float hillPhase)
        : p_(p), motif_(motif), sunX_(sunX), sunY_(sunY), phase_(hillPhase) {}

    // Later steps paint over earlier ones: sky, rays, sun, hills, then the motif. The clamp
    // matters because margin pieces can lie above or below the window.
    Rgb at(float x, float y) const {
        Rgb c = mix(p_.skyLow, p_.skyTop, clamp01(y));
        const float sx = x - sunX_;
        const float sy = y - sunY_;
        // A squared distance, so the limits below mean radii of about 0.11 for the disc and 0.17
        // for its broken halo.
        const float sun = sx * sx + sy * sy;
        // Broad rays of two blues fan out from the sun over the whole sky.
        if (static_cast<int>((angleTurns(sy, sx) + 1.0f) * 24.0f) % 2 == 0) c = c * 0.76f;
        if (sun < 0.012f) c = p_.sun;
        else if (sun < 0.03f && static_cast<int>((angleTurns(sy, sx) + 1.0f) * 16.0f) % 2 == 0) c = mix(p_.sun, c, 0.45f);
        const float hill = 0.3f + 0.06f * sinTurns(x * 0.9f + phase_);
        // Peaks at 0.21, under the far hill's lowest 0.24, so a band of the far hill shows
        // everywhere before the motif is added.
        const float nearHill = 0.16f + 0.05f * sinTurns(x * 1.3f - phase_);
        if (y < hill) c = p_.hill;
        if (y < nearHill) c = p_.hillDark;
        switch (motif_) {
            case Motif::Landscape: return landscape(x, y, c, hill);
            case Motif::Flower: return flower(x, y, c);
            case Motif::Tree: return tree(x, y, c, hill);
            case Motif::Boat: return boat(x, y, c);
        }
        // Reached only if motif_ holds none of the four named values.
        return c;
    }

private:
    Rgb landscape(float x, float y, Rgb c, float hill) const {
        // Negative inside the river. Its half width is 0.6 of the drop below the hill's edge, so
        // with the hill at 0.3 it is 0.18 at the bottom and closes to nothing at the edge.
        const float river = std::fabs(x - 0.15f * sinTurns(y * 1.5f)) - (hill - y) * 0.6f;
        if (y < hill && river < 0.0f) return p_.water;
        return c;
    }
    Rgb flower(float x, float y, Rgb c) const {
        // The stem runs up to 0.55, well inside the bloom, which is painted last and hides its
        // end.
        if (std::fabs(x + 0.02f * sinTurns(y * 2.0f)) < 0.025f && y < 0.55f) c = p_.leaf;
        const float lx = x - 0.12f;
        const float ly = y - 0.28f;
        // An ellipse 0.1 by 0.05 in half axes; centred at 0.12, its inner tip just touches the
        // stem.
        if (lx * lx * 2.0f + ly * ly * 8.0f < 0.02f) c = p_.leaf;
        const float dx = x;
        const float dy = y - 0.6f;
        const float r = std::sqrt(dx * dx + dy * dy);
        // Taking the absolute value folds three waves into six petals, with a radius from 0.2 to
        // 0.26.
        const float petal = 0.2f + 0.06f * std::fabs(sinTurns(angleTurns(dy, dx) * 3.0f));
        if (r < petal) c = r < 0.08f ? p_.sun : (r < 0.13f ? p_.bloomDark : p_.bloom);
        return c;
    }
    Rgb tree(float x, float y, Rgb c, float hill) const {
        // Half the trunk's width narrows upwards: with the hill at 0.3 it goes from about 0.055 at
        // the foot to 0.028 at the top, where the crown covers it.
        if (std::fabs(x) < 0.04f + 0.05f * (hill + 0.05f - y) && y < hill + 0.3f && y > 0.05f) c = p_.trunk;
        const float dx = x;
        const float dy = (y - 0.62f) * 1.1f;
        // Adding 1 to x keeps the truncated value from folding about the middle, where two columns
        // would merge. One diagonal in three takes the hill colour.
        if (dx * dx + dy * dy < 0.075f) c = (static_cast<int>((x + 1.0f) * 14.0f) + static_cast<int>(y * 14.0f)) % 3 == 0 ? p_.hill : p_.leaf;
        return c;
    }
    Rgb boat(float x, float y, Rgb c) const {
        const float sea = 0.3f + 0.02f * sinTurns(x * 4.0f);
        // Replaces the hills below the waterline; a far hill that rises above it remains as a
        // shore.
        if (y < sea) c = (static_cast<int>(y * 30.0f + sinTurns(x * 3.0f) * 2.0f) % 2 == 0) ? p_.water : p_.water * 0.75f;
        // The hull is 0.22 wide on each side at the top and narrows to about 0.124 at the bottom.
        if (y > sea - 0.02f && y < sea + 0.06f && std::fabs(x) < 0.22f - (sea + 0.06f - y) * 1.2f) c = p_.trunk;
        if (y > sea + 0.07f && y < 0.8f && x > -0.01f && x < 0.2f * (0.8f - y) / 0.73f) c = p_.bloom;
        // Ends at -0.02 while the other sail starts at -0.01, so a thin gap stays between them.
        if (y > sea + 0.09f && y < 0.72f && x < -0.02f && x > -0.14f * (0.72f - y) / 0.6f) c = p_.sun * 0.95f;
        return c;
    }

    GlassPalette p_;
    Motif motif_;
    float sunX_;
    float sunY_;
    float phase_;
};

// One piece of glass: the point it grows round and its colour, worked out once.
struct Piece {
    float x = 0.0f;
    float y = 0.0f;
    Rgb colour;
};

// The window: glass cells round jittered points, each one colour from the design, held in lead,
// inside a pointed stone arch.
class GlassLayer : public Layer {
public:
    GlassLayer(Frame frame, const Design& design, const GlassPalette& p, float cell, std::uint32_t seed)
        : frame_(frame), stone_(p.stone), cell_(cell), perCell_(1.0f / cell), seed_(seed) {
        // The extra columns, like the extra rows, form a margin round the picture, so that pixels
        // at its edge still have neighbours to search.
        columns_ = static_cast<int>(frame.aspect() / cell) + 3;
        rows_ = static_cast<int>(1.0f / cell) + 3;
        pieces_.resize(static_cast<std::size_t>(columns_) * rows_);
        const float centre = frame.aspect() * 0.5f;
        for (int j = 0; j < rows_; ++j) {
            for (int i = 0; i < columns_; ++i) {
                Piece& piece = pieces_[static_cast<std::size_t>(j) * columns_ + i];
                // Positions are in cell units. Index i belongs to cell i - 1, which puts the first
                // column left of the picture. With lattice values from 0 to 1 a point keeps 0.15
                // away from its cell's sides, so points cannot meet.
                piece.x = static_cast<float>(i - 1) + 0.15f + 0.7f * latticeValue(i, j, seed);
                piece.y = static_cast<float>(j - 1) + 0.15f + 0.7f * latticeValue(i, j, seed + 1u);
                // Changes to picture units measured from the middle, as archDistance and the
                // design expect.
                const float wx = piece.x * cell - centre;
                const float wy = piece.y * cell;
                // A border of pieces in two alternating colours runs just inside the stone.
                const bool border = archDistance(wx, wy) > -0.05f;
                const Rgb base = border ? ((i + j) % 2 == 0 ? p.bloom : p.bloom * 0.6f + Rgb{0.3f, 0.25f, 0.05f})
                                        : design.at(wx, wy);
                // Gives each piece a slightly different brightness; seed + 2 is left for the
                // streaks in glassAt.
                piece.colour = base * (0.85f + 0.3f * latticeValue(i, j, seed + 3u));
            }
        }
    }
    // The layer covers the full height, and paintRow writes each pixel of a row.
    std::pair<int, int> rows() const override { return {0, frame_.height}; }
    void paintRow(Image& image, int y) const override {
        Rgb* row = image.row(y);
        const float wy = frame_.worldY(y);
        const float centre = frame_.aspect() * 0.5f;
        for (int x = 0; x < frame_.width; ++x) {
            const float wx = frame_.worldX(x);
            const float outside = archDistance(wx - centre, wy);
            // The sign is turned round so that glassAt receives a positive distance from the
            // stone.
            row[x] = outside > 0.0f ? stoneAt(wx, wy, outside) : glassAt(wx, wy, -outside);
        }
    }

private:
    // Signed distance to the window opening: a pointed arch over straight sides.
    float archDistance(float x, float y) const {
        // Leaves a stone margin of 0.05 at each side; the arch needs this half width to be above
        // zero, as it divides by it.
        const float half = frame_.aspect() * 0.5f - 0.05f;
        const float rise = 0.55f;
        const float spring = 0.97f - rise;
        // Below the springing line the opening is a plain box with its sill at 0.04.
        float d = std::max(std::fabs(x) - half, 0.04f - y);
        if (y > spring) {
            // Each side is an arc through its springing point, the two meeting over the middle.
            const float r = (rise * rise + half * half) / (2.0f * half);
            // Puts the arc's centre so that it passes through both the springing point and the
            // tip. In a square picture half is 0.45, r about 0.561 and the centre 0.111 across the
            // middle, which brings the tip to 0.97.
            const float cx = x < 0.0f ? r - half : half - r;
            const float dx = x - cx;
            const float dy = y - spring;
            d = std::max(std::sqrt(dx * dx + dy * dy) - r, std::fabs(x) - half);
        }
        return d;
    }
    Rgb stoneAt(float x, float y, float outside) const {
        const float course = y * 18.0f;
        const std::int32_t row = floorToInt(course);
        // Odd courses move by half a brick so that upright joints do not line up.
        const float shift = (row % 2 == 0) ? 0.0f : 0.5f;
        const float brick = x * 9.0f + shift;
        const std::int32_t column = floorToInt(brick);
        const float mortar = std::fabs(course - static_cast<float>(row) - 0.5f);
        const float joint = std::fabs(brick - static_cast<float>(column) - 0.5f);
        float light = 0.85f + 0.25f * latticeValue(column, row, seed_) + 0.15f * (noise2(x * 60.0f, y * 60.0f, seed_) - 0.5f);
        // The two limits differ because bricks are twice as wide as high; both give joints about
        // 0.0067 thick.
        if (mortar > 0.44f || joint > 0.47f) light *= 0.7f;
        // The stone next to the glass catches its light.
        light *= 1.0f + 0.4f * (1.0f - smoothstep(0.0f, 0.03f, outside));
        return stone_ * light;
    }
    Rgb glassAt(float x, float y, float inside) const {
        const float u = x * perCell_;
        const float v = y * perCell_;
        // Adds 1 to match the margin offset: u = 5.3 gives column 6, whose point lies in that
        // cell. The clamp keeps the three by three search inside the array.
        const int iu = std::clamp(floorToInt(u) + 1, 1, columns_ - 2);
        const int iv = std::clamp(floorToInt(v) + 1, 1, rows_ - 2);
        float nearest = 1e9f, second = 1e9f;
        const Piece* closest = &pieces_[0];
        for (int j = iv - 1; j <= iv + 1; ++j) {
            const Piece* line = pieces_.data() + static_cast<std::size_t>(j) * columns_;
            for (int i = iu - 1; i <= iu + 1; ++i) {
                const Piece& piece = line[i];
                const float d = (u - piece.x) * (u - piece.x) + (v - piece.y) * (v - piece.y);
                if (d < nearest) {
                    // The old nearest must move down before it is overwritten, or the second
                    // distance would be lost.
                    second = nearest;
                    nearest = d;
                    closest = &piece;
                } else if (d < second) {
                    second = d;
                }
            }
        }
        // Lead runs where two cells meet: the gap between the two nearest distances is small there.
        const float edge = (std::sqrt(second) - std::sqrt(nearest)) * cell_;
        // Taking the smaller distance makes lead run along the stone as well as between pieces.
        const float lead = std::min(edge, inside);
        // Lead is solid up to 0.004, then blends into glass over one and a half pixels, so the
        // edge stays smooth at any picture size.
        const float glass = smoothstep(0.004f, 0.004f + frame_.pixel() * 1.5f, lead);
        const float streak = 0.9f + 0.2f * noise2(x * 40.0f, y * 12.0f, seed_ + 2u);
        // Glass brightens with height, from 0.85 to 1.2, and dims away from the piece's own point.
        const float glow = 0.85f + 0.35f * y - 0.25f * nearest;
        const Rgb lit = closest->colour * (streak * glow);
        const Rgb leadColour = Rgb{0.14f, 0.13f, 0.15f} * (1.0f + 0.24f * (1.0f - smoothstep(0.0f, 0.004f, lead)));
        return mix(leadColour, lit, glass);
    }

    Frame frame_;
    Rgb stone_;
    float cell_;
    // The inverse of cell_, so the two have to change together.
    float perCell_;
    std::uint32_t seed_;
    int columns_ = 0;
    int rows_ = 0;
    // Stored row by row, margin included: piece (i, j) is at j * columns_ + i.
    std::vector<Piece> pieces_;
};

}  // namespace

void paintStainedGlass(Canvas& canvas, Rng& rng, int variant) {
    const GlassPalette& p = pickPalette<GlassPalette>(kGlass, variant);
    const float width = canvas.frame().aspect();
    constexpr std::array<Motif, 4> kMotifs{Motif::Landscape, Motif::Flower, Motif::Tree, Motif::Boat};
    // Variants 0 to 3 take the motifs in order and 4 to 7 start one later, at Flower, so each
    // block of four shifts the pairing. The variant must not be negative, as the result is an
    // index.
    const Motif motif = kMotifs[static_cast<std::size_t>((variant / 4 + variant) % 4)];
    const float sunX = rng.range(-0.3f, 0.3f) * width;
    const float sunY = rng.range(0.72f, 0.82f);
    const float hills = rng.unit();
    const float cell = rng.range(0.032f, 0.042f);
    const std::uint32_t seed = rng.seed();
    // For the flower the sun is pushed outwards, from 0.1 to 0.25 for example, to keep it clear of
    // the bloom in the middle.
    const Design design(p, motif, motif == Motif::Flower ? sunX * 1.5f + (sunX < 0 ? -0.1f : 0.1f) : sunX, sunY, hills);
    canvas.add<GlassLayer>(canvas.frame(), design, p, cell, seed);
}

}  // namespace zenvi::art::easel

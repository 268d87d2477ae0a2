// The rasteriser's short cuts paint exactly what its general paths paint for the same picture.
#include "platform/raster.h"

#include <gtest/gtest.h>

namespace zenvi::platform {
namespace {

// A frame with something different in every pixel to paint over.
Texture busyFrame(int w, int h) {
    // The channels are plain functions of the position, so two calls with the same size give equal
    // frames; tests compare against a fresh one to prove that something was painted. The casts
    // wrap at 256: x * 9 at x = 30 is 270 and is stored as 14.
    Texture frame(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            frame.set(x, y, Pixel{static_cast<std::uint8_t>(x * 9), static_cast<std::uint8_t>(y * 13 + x), static_cast<std::uint8_t>(x * y),
                                  static_cast<std::uint8_t>(x * 3 + y)});
    return frame;
}

// Corners run top left, top right, bottom right, bottom left, in step with the corners of the
// source rectangle. Passing x0 greater than x1 therefore mirrors the picture across.
std::array<Vec2, 4> box(float x0, float y0, float x1, float y1) { return {Vec2{x0, y0}, Vec2{x1, y0}, Vec2{x1, y1}, Vec2{x0, y1}}; }

TEST(RasterPaths, ATranslucentColourBlendsAsAWhiteTextureOfThatTint) {
    // The alphas sit where rounding matters: on a scale of 255 they are about 125, 2.6, 254 and 0.
    // The last has full colour but no coverage.
    for (const Color tint : {Color{0, 0, 0, 0.49f}, Color{1, 0.5f, 0.25f, 0.01f}, Color{0.2f, 0.9f, 1, 0.996f}, Color{1, 1, 1, 0}}) {
        Texture solid = busyFrame(40, 30), textured = solid;
        Texture white(40, 30);
        for (Pixel& p : white.pixels()) p = {255, 255, 255, 255};
        const auto whiteTexture = std::make_shared<const Texture>(std::move(white));
        // Without a texture the source rectangle is empty and the tint alone is the colour. The
        // quad after it reads opaque white, one texel a pixel, so multiplying by the tint must
        // come to the same bytes.
        paintQuad(solid, {0, 0, 40, 30}, DrawQuad{nullptr, 0, {}, box(0, 0, 40, 30), tint});
        paintQuad(textured, {0, 0, 40, 30}, DrawQuad{whiteTexture, 0, {0, 0, 40, 30}, box(0, 0, 40, 30), tint});
        EXPECT_EQ(solid.pixels(), textured.pixels()) << "tint alpha " << tint.a;
    }
}

TEST(RasterPaths, AOneTexelColumnStretchedPaintsAsTwoEqualColumnsStretched) {
    Texture column(1, 12), pair(2, 12);
    for (int y = 0; y < 12; ++y) {
        // Alpha climbs 0, 60, 120 over the first three rows and is 255 from the fourth on, so the
        // vertical blend crosses transparent, translucent and opaque texels. No channel wraps
        // here: y * 20 ends at 220 and 255 - y * 9 at 156.
        const Pixel p{static_cast<std::uint8_t>(y * 20), static_cast<std::uint8_t>(255 - y * 9), 77, static_cast<std::uint8_t>(y < 3 ? 60 * y : 255)};
        column.set(0, y, p);
        pair.set(0, y, p), pair.set(1, y, p);
    }
    const auto one = std::make_shared<const Texture>(column), two = std::make_shared<const Texture>(pair);
    struct Case {
        std::array<Vec2, 4> corners;
        Color tint;
    };
    // In turn: fractional edges, a translucent tint on a box that leaves the 32-row frame above
    // and below, and a box only 1.5 pixels wide whose 12 rows keep their size.
    for (const Case& c : {Case{box(3.3f, 2.0f, 57.0f, 30.7f), Color::white()}, Case{box(0, -4.5f, 60, 33), {1, 0.8f, 0.6f, 0.7f}},
                          Case{box(10, 5, 11.5f, 17), Color::white()}}) {
        Texture stretchedOne = busyFrame(60, 32), stretchedTwo = stretchedOne;
        // Sampling never reaches past the source rectangle, so the second column of the pair changes nothing.
        paintQuad(stretchedOne, {0, 0, 60, 32}, DrawQuad{one, 0, {0, 0, 1, 12}, c.corners, c.tint});
        paintQuad(stretchedTwo, {0, 0, 60, 32}, DrawQuad{two, 0, {0, 0, 2, 12}, c.corners, c.tint});
        EXPECT_EQ(stretchedOne.pixels(), stretchedTwo.pixels());
    }
}

TEST(RasterPaths, AnUprightCopyPaintsAsTheMirroredPictureMirroredBack) {
    const int w = 23, h = 9;
    Texture upright(w, h), mirrored(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Alpha repeats 0, 120, 255, 255 across a row, so opaque runs are two texels long and
            // have other kinds on both sides.
            const std::uint8_t alpha = x % 4 == 0 ? 0 : x % 4 == 1 ? 120 : 255;  // runs of opaque texels between others
            const Pixel p{static_cast<std::uint8_t>(x * 11), static_cast<std::uint8_t>(y * 27), static_cast<std::uint8_t>(x + y), alpha};
            // Column x lands in w - 1 - x, so column 0 goes to 22; drawing this picture with its
            // corners swapped left to right puts it back upright.
            upright.set(x, y, p), mirrored.set(w - 1 - x, y, p);
        }
    const auto plain = std::make_shared<const Texture>(upright), flipped = std::make_shared<const Texture>(mirrored);
    for (const Color tint : {Color::white(), Color{1, 0.5f, 0.25f, 0.7f}, Color{0, 0, 0, 0.3f}})
        for (const PixelRect clip : {PixelRect{0, 0, 40, 20}, PixelRect{9, 3, 11, 4}}) {
            Texture straight = busyFrame(40, 20), back = straight;
            // Whole-numbered corners and a box of the texture's own size give one texel a pixel.
            // The smaller clip spans columns 9 to 19 and rows 3 to 6: it cuts the picture on both
            // sides and begins one row above it.
            paintQuad(straight, clip, DrawQuad{plain, 0, {0, 0, w, h}, box(5, 4, 5 + w, 4 + h), tint});
            // Corners from the right: the general path, a texel a pixel stepping leftwards through the texture.
            paintQuad(back, clip, DrawQuad{flipped, 0, {0, 0, w, h}, box(5 + w, 4, 5, 4 + h), tint});
            // Two frames left untouched would be equal as well, so this rules out a pass where
            // neither quad painted anything.
            EXPECT_NE(straight.pixels(), busyFrame(40, 20).pixels());
            EXPECT_EQ(straight.pixels(), back.pixels()) << "tint alpha " << tint.a << ", clip width " << clip.width;
        }
}

// A texture with every kind of texel run a picture has: transparent ones of differing colour, flat
// opaque runs, edges of coverage and translucent colour.
Texture pictureWithHoles(int w, int h) {
    Texture t(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Integer division makes cells three texels wide and two high, with the bands running
            // diagonally: x = 7, y = 5 gives (2 + 2) % 5 = 4, an opaque texel of varying colour.
            const int band = (x / 3 + y / 2) % 5;
            // The translucent band wraps at 256: x = 30, y = 12 is in band 1 and gives 480 + 210 =
            // 690, stored as 178. Band 0 has alpha 0 but keeps its changing colours, so a path
            // that lets hidden colour through would differ.
            const std::uint8_t alpha = band == 0 ? 0 : band == 1 ? static_cast<std::uint8_t>(40 * y + 7 * x) : 255;
            const bool flat = band == 2;
            t.set(x, y, Pixel{static_cast<std::uint8_t>(flat ? 200 : x * 17 + y), static_cast<std::uint8_t>(flat ? 90 : y * 29),
                              static_cast<std::uint8_t>(flat ? 30 : x * y + 5), alpha});
        }
    return t;
}

// Width and height change places and texel (x, y) moves to (y, x), so a source rectangle for the
// result needs its x and y, and its width and height, swapped too.
Texture transposed(const Texture& t) {
    Texture out(t.height(), t.width());
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) out.set(y, x, t.at(x, y));
    return out;
}

TEST(RasterPaths, AnUprightScaledPicturePaintsAsItsTransposeTurnedAQuarter) {
    const int w = 31, h = 13;
    const auto plain = std::make_shared<const Texture>(pictureWithHoles(w, h));
    const auto turned = std::make_shared<const Texture>(transposed(*plain));
    struct Case {
        const char* name;
        Rect source;
        float x0, y0, x1, y1;
    };
    // Sizes are the source's times a factor: 31 * 2.7 = 83.7 wide from 2.3 ends at 86, inside the
    // 90-column frame. The shared case reads columns 5 to 21 and rows 3 to 10, with other texels
    // around them that must not bleed in.
    const Case cases[] = {
        {"magnified", {0, 0, w, h}, 2.3f, 1.6f, 2.3f + w * 2.7f, 1.6f + h * 2.7f},
        {"a little grown", {0, 0, w, h}, 4.49f, 3.51f, 4.49f + w * 1.0125f, 3.51f + h * 1.0125f},
        {"shrunk", {0, 0, w, h}, 7.25f, 2.75f, 7.25f + w * 0.6f, 2.75f + h * 0.6f},
        {"stretched across only", {0, 0, w, h}, 1.5f, 6.0f, 1.5f + w * 2.2f, 6.0f + h},
        {"part of a shared texture", {5, 3, 17, 8}, 3.3f, 2.2f, 3.3f + 17 * 3.1f, 2.2f + 8 * 1.7f},
        {"hanging off the frame", {0, 0, w, h}, -20.6f, -9.3f, -20.6f + w * 2.45f, -9.3f + h * 2.45f},
    };
    for (const Case& c : cases)
        for (const Color tint : {Color::white(), Color{1, 0.5f, 0.25f, 0.7f}, Color{0.3f, 1, 1, 1}})
            for (const PixelRect clip : {PixelRect{0, 0, 90, 40}, PixelRect{11, 5, 23, 9}}) {
                Texture upright = busyFrame(90, 40), quarter = upright;
                paintQuad(upright, clip, DrawQuad{plain, 0, c.source, box(c.x0, c.y0, c.x1, c.y1), tint});
                // The first edge up the screen, the second along it: the texture's rows run across the screen.
                const Rect across{c.source.y, c.source.x, c.source.height, c.source.width};
                // Compared with box(), the second and fourth corners are exchanged. Together with
                // the transposed texels the two swaps cancel out, so both quads describe one
                // picture while the texture is walked in the other direction.
                paintQuad(quarter, clip, DrawQuad{turned, 0, across, {Vec2{c.x0, c.y0}, Vec2{c.x0, c.y1}, Vec2{c.x1, c.y1}, Vec2{c.x1, c.y0}}, tint});
                EXPECT_NE(upright.pixels(), busyFrame(90, 40).pixels()) << c.name;
                EXPECT_EQ(upright.pixels(), quarter.pixels()) << c.name << ", tint alpha " << tint.a << ", clip width " << clip.width;
            }
}

TEST(RasterPaths, AScaledPicturePaintedInStripsWithinItsReachPaintsAsPaintedWhole) {
    const auto picture = std::make_shared<const Texture>(pictureWithHoles(31, 13));
    struct Case {
        const char* name;
        std::array<Vec2, 4> corners;
    };
    // The last case is a parallelogram: its edges are (38.6, 8.6) and (-4.8, 21.6), so neither
    // follows the pixel grid.
    const Case cases[] = {
        {"a little grown", box(3.37f, 2.61f, 3.37f + 31 * 1.0125f, 2.61f + 13 * 1.0125f)},
        {"magnified", box(-6.2f, 1.3f, -6.2f + 31 * 2.9f, 1.3f + 13 * 2.9f)},
        {"shrunk", box(10.1f, 4.4f, 10.1f + 31 * 0.7f, 4.4f + 13 * 0.7f)},
        {"turned a little", {Vec2{20.3f, 1.1f}, Vec2{58.9f, 9.7f}, Vec2{54.1f, 31.3f}, Vec2{15.5f, 22.7f}}},
    };
    // The full frame serves as the clip of the whole painting and as the reach handed over with
    // each strip, whose own clip is narrower.
    const PixelRect reach{0, 0, 90, 40};
    for (const Case& c : cases) {
        // Alpha 0.9 lets the frame show through, so a column painted twice would blend twice and
        // differ from the whole.
        const DrawQuad quad{picture, 0, {0, 0, 31, 13}, c.corners, Color{1, 0.9f, 0.8f, 0.9f}};
        Texture whole = busyFrame(90, 40), strips = whole;
        // The strips that follow take widths 1, 2, 3, 4 in rotation, ten columns a round, so nine
        // rounds cover the 90 columns without a gap or an overlap.
        paintQuad(whole, reach, quad);
        // Strips of one to four columns, as changed areas and bands cut a frame.
        for (int x = 0, width = 1; x < 90; x += width, width = width % 4 + 1) paintQuad(strips, {x, 0, width, 40}, quad, reach);
        // Exact equality means that where a strip starts must not shift the sampling or its
        // rounding.
        EXPECT_EQ(strips.pixels(), whole.pixels()) << c.name;
    }
}

}  // namespace
}  // namespace zenvi::platform

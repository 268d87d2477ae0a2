// The blurred tile distance on small made-up tiles: what it calls alike, what it calls apart, and how a
// look turns.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "art/tile_distance.h"

namespace zenvi::art {
namespace {

using platform::Pixel;
using platform::Texture;

// A square picture `side` across whose pixel (x, y) has the colour `at` gives.
Texture tileOf(int side, const std::function<Pixel(int, int)>& at) {
    Texture t(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) t.set(x, y, at(x, y));
    return t;
}

Pixel grey(int v) {
    return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v), 255};
}

TileLook lookOfWhole(const Texture& t) {
    return lookOf(t, {0, 0, t.width()});
}

TEST(TileDistanceTest, AlikeTilesAreNearAndDifferentOnesFar) {
    const int side = 90;
    const Texture flat = tileOf(side, [](int, int) { return grey(120); });
    const Texture rampUp = tileOf(side, [&](int, int y) { return grey(y * 255 / (side - 1)); });
    const Texture red = tileOf(side, [](int, int) { return Pixel{255, 0, 0, 255}; });
    const Texture green = tileOf(side, [](int, int) { return Pixel{0, 255, 0, 255}; });
    // Fine speckle is blurred away: a checkerboard of single pixels looks like its mean grey.
    const Texture speckle = tileOf(side, [](int x, int y) { return grey((x + y) % 2 == 0 ? 100 : 140); });
    struct Case {
        const char* what;
        const Texture& a;
        const Texture& b;
        double low, high;
    };
    const Case cases[] = {
        {"a tile and itself", rampUp, rampUp, 0.0, 0.0},
        {"a flat tile and fine speckle of the same mean", flat, speckle, 0.0, 0.6},
        {"a flat tile and a full ramp", flat, rampUp, 55.0, 75.0},
        {"red and green: two channels of three differ fully", red, green, 169.9, 170.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const double d = lookDistance(lookOfWhole(c.a), lookOfWhole(c.b));
        EXPECT_GE(d, c.low);
        EXPECT_LE(d, c.high);
        EXPECT_EQ(d, lookDistance(lookOfWhole(c.b), lookOfWhole(c.a))) << "the distance is symmetric";
    }
}

TEST(TileDistanceTest, TurningShowsWhatHasAWayUp) {
    // Sides that the nine cells divide and sides they do not; a turn must be exact on both.
    for (const int side : {90, 100, 210, 250}) {
        SCOPED_TRACE(side);
        const Texture ramp = tileOf(side, [&](int, int y) { return grey(y * 255 / (side - 1)); });
        const TileLook look = lookOfWhole(ramp);
        // Row means near 255 (i + 0.5) / 9: a half turn differs by 255 |2i - 8| / 9 on average over i, a
        // quarter turn by 255 |i - j| / 9 on average over every pair of a row and a column.
        EXPECT_NEAR(lookDistance(look, turned(look, 2)), 255.0 * 40.0 / 81.0, 3.0);
        EXPECT_NEAR(lookDistance(look, turned(look, 1)), 255.0 * 240.0 / 729.0, 3.0);
        EXPECT_NEAR(lookDistance(look, turned(look, 3)), 255.0 * 240.0 / 729.0, 3.0);

        // Round about the centre (in pixel terms, so any side works): every turn looks the same.
        const Texture disc = tileOf(side, [&](int x, int y) {
            const int dx = 2 * x + 1 - side, dy = 2 * y + 1 - side;
            return grey(dx * dx + dy * dy < side * side / 2 ? 230 : 30);
        });
        const TileLook round = lookOfWhole(disc);
        for (int q = 1; q < 4; ++q)
            EXPECT_EQ(lookDistance(round, turned(round, q)), 0.0) << q << " quarter turns";
        // A bright corner shows every turn.
        const Texture corner =
            tileOf(side, [&](int x, int y) { return grey(x < side / 3 && y < side / 3 ? 250 : 40); });
        const TileLook cornered = lookOfWhole(corner);
        for (int q = 1; q < 4; ++q)
            EXPECT_GT(lookDistance(cornered, turned(cornered, q)), kTilesTellApart) << q;
    }
}

TEST(TileDistanceTest, TurnsComposeAndGoRoundToTheStart) {
    const Texture t = tileOf(99, [](int x, int y) {
        return Pixel{static_cast<std::uint8_t>(x * 2), static_cast<std::uint8_t>(y),
                     static_cast<std::uint8_t>((x * y) % 256), 255};
    });
    const TileLook look = lookOfWhole(t);
    EXPECT_EQ(turned(look, 4), look);
    EXPECT_EQ(turned(look, 0), look);
    EXPECT_EQ(turned(turned(look, 1), 3), look);
    EXPECT_EQ(turned(look, -1), turned(look, 3));
    EXPECT_EQ(turned(turned(look, 1), 1), turned(look, 2));
    EXPECT_NE(turned(look, 1), look);
    // Anticlockwise: the bottom-left cell goes to the bottom right.
    constexpr int last = TileLook::kCells - 1;
    EXPECT_EQ(turned(look, 1).cells[last], look.cells[0]);
}

TEST(TileDistanceTest, ALookReadsOnlyItsOwnSquare) {
    // Two tiles side by side, dark on the left and light on the right, above a red strip.
    Texture picture(200, 120);
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 200; ++x)
            picture.set(x, y, y < 20 ? Pixel{255, 0, 0, 255} : grey(x < 100 ? 10 : 240));
    const TileLook left = lookOf(picture, {0, 20, 100});
    const TileLook right = lookOf(picture, {100, 20, 100});
    EXPECT_EQ(lookDistance(left, lookOfWhole(tileOf(100, [](int, int) { return grey(10); }))), 0.0);
    EXPECT_EQ(lookDistance(right, lookOfWhole(tileOf(100, [](int, int) { return grey(240); }))), 0.0);
    EXPECT_EQ(lookDistance(left, right), 230.0);
}

}  // namespace
}  // namespace zenvi::art

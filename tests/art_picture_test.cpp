// The puzzle pictures: names to shapes and themes, the same pixels on every run, and no flat tiles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "art/picture.h"

namespace zenvi::art {
namespace {

using platform::Pixel;
using platform::Texture;

// Paints puzzle pictures by name and measures the pixels, with no image files to compare against.
// The helpers reduce pictures to numbers: a hash for exact equality, a brightness spread for a
// single tile, and a mean difference for two pictures. The tests use them to show that a name
// fixes shape, theme and pixels, that tiles have structure and that the puzzles of a pack differ.
// The hash takes channels in the fixed order r, g, b, a and pixels in storage order, so changing
// either order changes the pinned values.
std::uint64_t hashPixels(const Texture& t) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (const Pixel p : t.pixels()) {
        for (const std::uint8_t byte : {p.r, p.g, p.b, p.a}) {
            h ^= byte;
            h *= 0x100000001b3ull;
        }
    }
    return h;
}

// One square tile of a picture, `size` pixels across, rows bottom first.
std::vector<Pixel> tile(const Texture& t, int column, int row, int size) {
    std::vector<Pixel> out;
    // The cast comes before the multiplication, so the product is worked out as std::size_t rather
    // than int.
    out.reserve(static_cast<std::size_t>(size) * size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) out.push_back(t.at(column * size + x, row * size + y));
    return out;
}

// Standard deviation of brightness: the root of the mean square less the squared mean. Half the
// pixels at 100 and half at 110 give 11050 - 11025 = 25, so a spread of 5; one even colour gives
// about 0. Needs at least one pixel, since it divides by their number.
float luminanceSpread(const std::vector<Pixel>& pixels) {
    double sum = 0.0, squares = 0.0;
    for (const Pixel p : pixels) {
        // The weights add up to 1, so brightness keeps the 0..255 scale of the channels.
        const double l = 0.3 * p.r + 0.55 * p.g + 0.15 * p.b;
        sum += l;
        squares += l * l;
    }
    const double n = static_cast<double>(pixels.size());
    // For an even tile, rounding can push the difference slightly below zero, and its root would
    // be NaN; max holds it at 0.
    return static_cast<float>(std::sqrt(std::max(squares / n - (sum / n) * (sum / n), 0.0)));
}

TEST(ArtPictureTest, ShapesAndThemesFollowTheName) {
    struct Case {
        const char* name;
        PictureShape shape;
        int theme;  // 0: any theme 1..14
    };
    // In a puzzle key the number before the dash is the theme: "14-8x2" is theme 14. Shape goes by
    // the ending: x6 and x8H are two by one, the other endings here are square.
    const Case cases[] = {
        {"1-1x2", {1, 1}, 1},      {"14-8x2", {1, 1}, 14},    {"7-6x3", {1, 1}, 7},     {"2-1x6", {2, 1}, 2},
        {"13-2x6", {2, 1}, 13},    {"5-8x3H", {1, 1}, 5},     {"9-6x4H", {1, 1}, 9},    {"3-2x8H", {2, 1}, 3},
        {"Jigsaw", {5, 3}, 0},     {"1GameEasy", {1, 1}, 0},  {"6GameHard4x4", {1, 1}, 0},
        // Out of a family's range, or not a key at all: square, some theme.
        {"1-9x2", {1, 1}, 0},      {"2-3x6", {1, 1}, 0},      {"15-1x8H", {1, 1}, 0},   {"0-1x2", {1, 1}, 0},
        {"01-1x2", {1, 1}, 0},     {"1-1x8h", {1, 1}, 0},     {"", {1, 1}, 0},          {"MainMenu", {1, 1}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pictureShapeOf(c.name), c.shape);
        const int theme = themeOf(c.name);
        // A 0 in the table skips the exact check, but the range and the repeat below still apply.
        if (c.theme != 0) {
            EXPECT_EQ(theme, c.theme);
        }
        EXPECT_GE(theme, 1);
        EXPECT_LE(theme, 14);
        EXPECT_EQ(themeOf(c.name), theme) << "a name keeps its theme";
    }
}

TEST(ArtPictureTest, TheSameNameAndSizePaintTheSamePixels) {
    for (const char* name : {"4-2x3H", "11-1x6", "1-1x3", "Jigsaw", "some other scene"}) {
        SCOPED_TRACE(name);
        // Painting twice in one run would catch state left over from the first picture; the pinned
        // hashes below also catch a change between builds.
        const Texture first = paintPicture(name, 96, 80);
        const Texture second = paintPicture(name, 96, 80);
        ASSERT_EQ(first.width(), 96);
        ASSERT_EQ(first.height(), 80);
        EXPECT_EQ(first.pixels(), second.pixels());
        EXPECT_TRUE(std::all_of(first.pixels().begin(), first.pixels().end(), [](Pixel p) { return p.a == 255; }));
    }
    // Pinned, so that any change to the painter is noticed and made on purpose.
    EXPECT_EQ(hashPixels(paintPicture("1-1x2", 64, 64)), 1599488845776222112ull);
    EXPECT_EQ(hashPixels(paintPicture("12-2x8H", 128, 64)), 13361203989147370568ull);
}

// Whether tiles can be told apart and turned by eye is checked for every picture in
// art_tiles_by_eye_test.cpp; here, that no tile of the widest grid is flat.
TEST(ArtPictureTest, EveryTileOfTheWidePicturesHasStructure) {
    constexpr int kTile = 100;
    for (int pack = 1; pack <= 14; ++pack) {
        for (const int ordinal : {1, 2}) {
            const std::string name = std::to_string(pack) + "-" + std::to_string(ordinal) + "x8H";
            SCOPED_TRACE(name);
            // 800 by 400 pixels, so the 8 by 4 grid cuts into square tiles of 100 with nothing
            // left over.
            const Texture picture = paintPicture(name, 8 * kTile, 4 * kTile);
            for (int row = 0; row < 4; ++row) {
                for (int column = 0; column < 8; ++column) {
                    SCOPED_TRACE("tile " + std::to_string(column) + "," + std::to_string(row));
                    EXPECT_GT(luminanceSpread(tile(picture, column, row, kTile)), 3.0f) << "a flat tile gives the eye nothing to place";
                }
            }
        }
    }
}

// Mean difference per channel, 0..255.
double meanDifference(const Texture& a, const Texture& b) {
    // Walks a's pixels and indexes b with the same number, so both must have the same size and at
    // least one pixel. Alpha is left out, hence the division by 3.
    double sum = 0.0;
    for (std::size_t i = 0; i < a.pixels().size(); ++i) {
        const Pixel p = a.pixels()[i];
        const Pixel q = b.pixels()[i];
        // The channels are 8-bit but are widened to int before subtracting, so a darker p gives a
        // negative number for abs, not a wrapped one.
        sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
    }
    return sum / (3.0 * static_cast<double>(a.pixels().size()));
}

TEST(ArtPictureTest, ThePuzzlesOfAPackAreDifferentCompositions) {
    // Each family with its number of puzzles in a pack: 32 pictures, so 496 pairs are compared per
    // pack.
    const std::vector<std::pair<const char*, int>> families = {{"2", 8}, {"3", 6}, {"6", 2}, {"3H", 8}, {"4H", 6}, {"8H", 2}};
    for (int pack = 1; pack <= 14; ++pack) {
        SCOPED_TRACE("pack " + std::to_string(pack));
        std::vector<std::pair<std::string, Texture>> pictures;
        for (const auto& [family, count] : families)
            for (int k = 1; k <= count; ++k) {
                const std::string key = std::to_string(pack) + "-" + std::to_string(k) + "x" + family;
                // All are painted at 48 by 48, even the two-by-one ones, because the comparison
                // goes pixel by pixel.
                pictures.emplace_back(key, paintPicture(key, 48, 48));
            }
        // The inner loop starts after i, so each pair is compared once and no picture with itself.
        for (std::size_t i = 0; i < pictures.size(); ++i)
            for (std::size_t j = i + 1; j < pictures.size(); ++j)
                EXPECT_GT(meanDifference(pictures[i].second, pictures[j].second), 6.0)
                    << pictures[i].first << " and " << pictures[j].first << " look alike";
    }
}

TEST(ArtPictureTest, BadNamesStillPaintAndBadSizesGiveNothing) {
    // Nearly-keys cut short, a number too large for 64 bits, bytes that are not UTF-8 and a very
    // long name: each must still give a picture of the size asked for.
    const std::string names[] = {"", "x", "1-", "-1x2", "1-1x", "99999999999999999999-1x2", "\xff\xfe\x01",
                                 std::string(5000, 'k')};
    for (const std::string& name : names) {
        const Texture t = paintPicture(name, 9, 7);
        EXPECT_EQ(t.width(), 9);
        EXPECT_EQ(t.height(), 7);
        EXPECT_FALSE(t.empty());
    }
    EXPECT_EQ(paintPicture("3-1x2", 1, 1).pixels().size(), 1u);
    // Zero and negative sides, one side far too long, and two long sides that would make a hundred
    // million pixels. Each gives an empty texture.
    const std::pair<int, int> sizes[] = {{0, 10}, {10, 0}, {-4, 8}, {8, -4}, {20000, 4}, {4, 20000}, {10000, 10000}};
    for (const auto& [w, h] : sizes) EXPECT_TRUE(paintPicture("3-1x2", w, h).empty()) << w << "x" << h;
}

}  // namespace
}  // namespace zenvi::art

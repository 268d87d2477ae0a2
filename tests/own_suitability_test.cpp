// The suitability check on synthetic pictures: what a player could not orient or place is marked and said.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "own/suitability.h"
#include "platform/text_catalog.h"
#include "text/language.h"

namespace zenvi::own {
namespace {

// The colour of a pixel from its position in the picture (x, y) and in its tile (dx, dy from the tile's
// centre, in tile widths from -0.5 to 0.5).
using Paint = std::function<std::array<float, 3>(float x, float y, float dx, float dy)>;

// A photo-like picture: colour runs differently across and down, with a soft swell, so that every tile
// shows which way is up and no two tiles are alike.
std::array<float, 3> photo(float x, float y, float, float) {
    return {255.0f * x, 255.0f * y, 128.0f + 90.0f * std::sin(7.0f * x + 3.0f * y)};
}
// The same all round: rings about the tile's centre.
std::array<float, 3> rings(float, float, float dx, float dy) {
    const float v = 128.0f + 110.0f * std::cos(std::sqrt(dx * dx + dy * dy) * 25.0f);
    return {v, v, v};
}
// The same half round only: bands that depend on the distance across.
std::array<float, 3> bands(float, float, float dx, float) {
    const float v = 20.0f + 900.0f * dx * dx;
    return {v, v * 0.5f, 200.0f - v * 0.5f};
}
std::array<float, 3> flat(float, float, float, float) {
    return {90.0f, 140.0f, 200.0f};
}

// The grid's picture painted by `paint`, with the tiles listed in `special` painted by theirs instead.
RgbaPicture pictureFor(OwnGrid grid, const Paint& paint,
                       const std::vector<std::pair<int, Paint>>& special = {}) {
    const OwnGridInfo& info = gridInfo(grid);
    RgbaPicture p = blankPicture(info.pictureWidth, info.pictureHeight);
    const int side = tilePixels(grid);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const int tile = (y / side) * info.columns + x / side;
            const float dx = (static_cast<float>(x % side) + 0.5f) / static_cast<float>(side) - 0.5f;
            const float dy = (static_cast<float>(y % side) + 0.5f) / static_cast<float>(side) - 0.5f;
            const Paint* painter = &paint;
            for (const auto& [index, other] : special)
                if (index == tile) painter = &other;
            const auto c = (*painter)(static_cast<float>(x) / static_cast<float>(p.width),
                                      static_cast<float>(y) / static_cast<float>(p.height), dx, dy);
            std::uint8_t* px = &p.pixels[(static_cast<std::size_t>(y) * p.width + x) * 4];
            for (int i = 0; i < 3; ++i)
                px[i] = static_cast<std::uint8_t>(std::clamp(c[static_cast<std::size_t>(i)], 0.0f, 255.0f));
            px[3] = 255;
        }
    return p;
}

// Copies tile `from` over tile `to`.
void copyTile(RgbaPicture& p, OwnGrid grid, int from, int to) {
    const OwnGridInfo& info = gridInfo(grid);
    const int side = tilePixels(grid);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            for (int c = 0; c < 4; ++c) {
                auto at = [&](int tile) {
                    return ((static_cast<std::size_t>(tile / info.columns * side + y)) * p.width +
                            tile % info.columns * side + x) *
                               4 +
                           c;
                };
                p.pixels[at(to)] = p.pixels[at(from)];
            }
}

std::vector<int> markedOf(const Suitability& s) {
    std::vector<int> out;
    for (std::size_t i = 0; i < s.tiles.size(); ++i)
        if (s.tiles[i].marked) out.push_back(static_cast<int>(i));
    return out;
}

TEST(Suitability, APhotoLikePictureSuitsEveryGrid) {
    for (const OwnGridInfo& info : allGrids()) {
        const Suitability s = checkSuitability(pictureFor(info.grid, photo), info.grid);
        EXPECT_TRUE(s.suitable) << info.id << ": " << s.verdict;
        EXPECT_EQ(s.markedCount, 0) << info.id;
        EXPECT_EQ(s.verdict, "Подходит") << info.id;
        EXPECT_EQ(s.tiles.size(), static_cast<std::size_t>(info.columns * info.rows)) << info.id;
        EXPECT_FALSE(s.suggested) << info.id;
    }
}

TEST(Suitability, SymmetricTilesAreMarkedForTheTurnsTheyLookTheSameIn) {
    const Suitability s = checkSuitability(
        pictureFor(OwnGrid::Rotate3x3, photo, {{0, rings}, {4, rings}, {8, rings}, {2, bands}}),
        OwnGrid::Rotate3x3);
    EXPECT_EQ(markedOf(s), (std::vector<int>{0, 2, 4, 8}));
    EXPECT_EQ(s.tiles[0].looksUprightTurned, (std::array<bool, 4>{true, true, true, true}));
    EXPECT_EQ(s.tiles[2].looksUprightTurned, (std::array<bool, 4>{true, false, true, false}));
    EXPECT_EQ(s.tiles[1].looksUprightTurned, (std::array<bool, 4>{true, false, false, false}));
    EXPECT_FALSE(s.tiles[0].flat);
    EXPECT_FALSE(s.suitable);
    EXPECT_EQ(s.verdict, "4 плитки почти одинаковы при повороте — выберите сетку крупнее или другой кадр");
}

TEST(Suitability, AFlatTileIsMarkedAndSaidToBeFlat) {
    const Suitability s =
        checkSuitability(pictureFor(OwnGrid::Swap4x4, photo, {{5, flat}}), OwnGrid::Swap4x4);
    EXPECT_EQ(markedOf(s), (std::vector<int>{5}));
    EXPECT_TRUE(s.tiles[5].flat);
    EXPECT_EQ(s.tiles[5].looksUprightTurned, (std::array<bool, 4>{true, true, true, true}));
    EXPECT_EQ(s.verdict, "1 плитка почти однотонна — выберите сетку крупнее или другой кадр");
}

TEST(Suitability, EqualTilesAreLookalikesWhereTilesSwapOnly) {
    RgbaPicture picture = pictureFor(OwnGrid::Swap3x3, photo);
    copyTile(picture, OwnGrid::Swap3x3, 0, 5);
    const Suitability swapped = checkSuitability(picture, OwnGrid::Swap3x3);
    EXPECT_EQ(markedOf(swapped), (std::vector<int>{0, 5}));
    EXPECT_EQ(swapped.tiles[0].lookalikes, std::vector<int>{5});
    EXPECT_EQ(swapped.tiles[5].lookalikes, std::vector<int>{0});
    EXPECT_EQ(swapped.verdict, "2 плитки не отличить от других — выберите сетку крупнее или другой кадр");

    // On a rotate grid each tile stays in its place, so a twin is no trouble.
    const Suitability turned = checkSuitability(picture, OwnGrid::Rotate3x3);
    EXPECT_TRUE(turned.suitable) << turned.verdict;
    EXPECT_TRUE(turned.tiles[0].lookalikes.empty());
}

TEST(Suitability, ASoftPictureTooFineForItsGridIsSuggestedACoarserOne) {
    // A gentle slope: across a tile of 3×3 it changes too little to show which way is up, across one of
    // 2×2 enough.
    const Paint soft = [](float x, float y, float, float) {
        const float v = 60.0f + 40.0f * x + 25.0f * y;
        return std::array<float, 3>{v, v, v};
    };
    const Suitability fine = checkSuitability(pictureFor(OwnGrid::Rotate3x3, soft), OwnGrid::Rotate3x3);
    EXPECT_FALSE(fine.suitable);
    ASSERT_TRUE(fine.suggested) << fine.verdict;
    EXPECT_EQ(*fine.suggested, OwnGrid::Rotate2x2);
    EXPECT_TRUE(checkSuitability(pictureFor(OwnGrid::Rotate2x2, soft), OwnGrid::Rotate2x2).suitable);
}

TEST(Suitability, APictureOfTheWrongSizeIsNeverSuitable) {
    const Suitability s = checkSuitability(pictureFor(OwnGrid::Rotate2x2, photo), OwnGrid::Jigsaw5x3);
    EXPECT_FALSE(s.suitable);
    EXPECT_TRUE(s.tiles.empty());
    EXPECT_FALSE(s.verdict.empty());
}

TEST(Suitability, TheToleranceKeepsEveryTurnAndJoinsChainsOfLookalikes) {
    Suitability s;
    s.tiles.resize(5);
    for (TileCheck& t : s.tiles) t.looksUprightTurned = {true, false, false, false};
    s.tiles[1].looksUprightTurned = {true, false, true, false};
    s.tiles[0].lookalikes = {2};
    s.tiles[2].lookalikes = {0, 4};
    s.tiles[4].lookalikes = {2};
    const WinTolerance tolerance = toleranceFrom(s);
    EXPECT_EQ(tolerance.lookalikeClass, (std::vector<int>{0, 1, 0, 3, 0}));
    ASSERT_EQ(tolerance.uprightTurns.size(), 5u);
    EXPECT_EQ(tolerance.uprightTurns[1], (std::array<bool, 4>{true, false, true, false}));
    EXPECT_EQ(tolerance.uprightTurns[3], (std::array<bool, 4>{true, false, false, false}));
}

TEST(Suitability, TheJigsawsToleranceListsPiecesFromTheBottomLeftAsItsPuzzleDoes) {
    // The top-left tile is the one that looks the same all round; the jigsaw counts it as piece 10.
    const RgbaPicture picture = pictureFor(OwnGrid::Jigsaw5x3, photo, {{0, rings}});
    const Suitability s = checkSuitability(picture, OwnGrid::Jigsaw5x3);
    EXPECT_EQ(markedOf(s), std::vector<int>{0});
    const WinTolerance tolerance = toleranceOf(picture, OwnGrid::Jigsaw5x3);
    ASSERT_EQ(tolerance.uprightTurns.size(), 15u);
    for (std::size_t piece = 0; piece < 15; ++piece)
        EXPECT_EQ(tolerance.uprightTurns[piece][2], piece == 10) << piece;
    EXPECT_EQ(toleranceFrom(s).uprightTurns, tolerance.uprightTurns);
}

// The player's language names the count with its own plural forms, one tile and many, several problems at once.
TEST(Suitability, TheVerdictIsSaidInThePlayersLanguage) {
    platform::TextCatalog english;
    text::speak(english, text::Language::English);
    const struct {
        RgbaPicture picture;
        OwnGrid grid;
        const char* verdict;
    } cases[] = {
        {pictureFor(OwnGrid::Swap4x4, photo, {{5, flat}}), OwnGrid::Swap4x4,
         "1 tile is nearly one colour — pick a bigger grid or another frame"},
        {pictureFor(OwnGrid::Rotate3x3, photo, {{0, flat}, {4, rings}, {8, rings}, {2, flat}}), OwnGrid::Rotate3x3,
         "2 tiles are nearly one colour, 2 tiles look the same turned — pick a bigger grid or another frame"},
        {pictureFor(OwnGrid::Rotate3x3, photo), OwnGrid::Rotate3x3, "Good fit"},
        {RgbaPicture{}, OwnGrid::Rotate3x3, "The picture isn't ready for this grid"},
    };
    for (const auto& c : cases) EXPECT_EQ(checkSuitability(c.picture, c.grid, english).verdict, c.verdict);
}

}  // namespace
}  // namespace zenvi::own

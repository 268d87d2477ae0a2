// Spatial navigation by geometry: the nearest control each way, the wrap at a row's end, reading order.
#include "platform/focus_navigation.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace zenvi::platform {
namespace {

using M = NavigationMove;

// A rectangle of the given size centred on (x, y).
constexpr Rect at(float x, float y, float w = 100.0f, float h = 80.0f) {
    return {x - w * 0.5f, y - h * 0.5f, w, h};
}

// A small menu, y up:
//
//   back(100,1800)                         coins are no control
//
//            play (540,1000, wide)
//   left(200,800)  mid(540,800)  right(880,800)
//            wide (540,600, very wide)
//   low(150,300)
enum Control : std::size_t { Back, Play, Left, Mid, Right, Wide, Low, kCount };
const std::array<Rect, kCount> kMenu = {at(100, 1800), at(540, 1000, 600, 150), at(200, 800), at(540, 800),
                                        at(880, 800),  at(540, 600, 900, 100),  at(150, 300)};
const char* const kNames[] = {"back", "play", "left", "mid", "right", "wide", "low"};

TEST(FocusNavigationTest, ArrowsGoToTheNearestControlThatWay) {
    const struct {
        Control from;
        M move;
        Control to;
    } cases[] = {
        {Play, M::Down, Mid},  // the one straight below, not the nearer-cornered ones beside it
        {Mid, M::Up, Play},
        {Left, M::Up, Play},
        {Right, M::Up, Play},
        {Mid, M::Left, Left},
        {Mid, M::Right, Right},
        {Left, M::Right, Mid},
        {Mid, M::Down, Wide},
        {Left, M::Down, Wide},
        {Wide, M::Up, Mid},
        {Wide, M::Down, Low},
        {Low, M::Up, Wide},
        {Play, M::Up, Back},
        // Ahead and no farther to the side than ahead counts, below or above the row.
        {Play, M::Left, Left},
        {Wide, M::Right, Right},
        // A wide control near by wins over one in line far below.
        {Back, M::Down, Play},
    };
    for (const auto& c : cases)
        EXPECT_EQ(moveFocus(kMenu, c.from, c.move), c.to)
            << kNames[c.from] << " " << static_cast<int>(c.move);
}

TEST(FocusNavigationTest, WithNothingThatWayTheFocusWrapsWithinItsRowOrColumnOrStays) {
    const struct {
        Control from;
        M move;
        Control to;
    } cases[] = {
        {Right, M::Right, Left},                        // to the far end of the row
        {Left, M::Left, Right},  {Low, M::Down, Back},  // the column's top: back overlaps low across the move
        {Back, M::Up, Low},      {Back, M::Left, Back},  // alone in its row, with nothing that way: stays
        {Back, M::Right, Back},  // play lies right of it, but far more below than right
        {Low, M::Left, Low},
    };
    for (const auto& c : cases)
        EXPECT_EQ(moveFocus(kMenu, c.from, c.move), c.to)
            << kNames[c.from] << " " << static_cast<int>(c.move);
}

TEST(FocusNavigationTest, TabStepsThroughReadingOrderAndWraps) {
    const std::vector<std::size_t> order = readingOrder(kMenu);
    EXPECT_EQ(order, (std::vector<std::size_t>{Back, Play, Left, Mid, Right, Wide, Low}));
    EXPECT_EQ(moveFocus(kMenu, Mid, M::Next), Right);
    EXPECT_EQ(moveFocus(kMenu, Low, M::Next), Back);
    EXPECT_EQ(moveFocus(kMenu, Back, M::Previous), Low);
    EXPECT_EQ(moveFocus(kMenu, Left, M::Previous), Play);
}

TEST(FocusNavigationTest, ARowOfUnevenControlsReadsLeftToRight) {
    // A taller control whose centre sits a little higher still shares the row.
    const std::array<Rect, 3> row = {at(800, 505), at(200, 500), at(500, 520, 100, 160)};
    EXPECT_EQ(readingOrder(row), (std::vector<std::size_t>{1, 2, 0}));
}

TEST(FocusNavigationTest, ACardBesideWinsOverAWideSwitchAboveTheCorner) {
    // The pack selection's first row under its difficulty switches: right goes along the row.
    const std::array<Rect, 5> packs = {Rect{26, 1213, 348, 303}, Rect{366, 1213, 348, 303},
                                       Rect{111, 1565, 428, 158}, Rect{555, 1595, 400, 120},
                                       Rect{706, 1213, 348, 303}};
    EXPECT_EQ(moveFocus(packs, 0, M::Right), 1u);
    EXPECT_EQ(moveFocus(packs, 1, M::Right), 4u);
    EXPECT_EQ(moveFocus(packs, 0, M::Up), 2u);
    EXPECT_EQ(moveFocus(packs, 4, M::Up), 3u);
    EXPECT_EQ(moveFocus(packs, 2, M::Down), 0u);
    EXPECT_EQ(moveFocus(packs, 3, M::Down), 4u);
}

TEST(FocusNavigationTest, OtherMovesAndALoneControlLeaveTheFocus) {
    EXPECT_EQ(moveFocus(kMenu, Mid, M::Activate), Mid);
    EXPECT_EQ(moveFocus(kMenu, Mid, M::Back), Mid);
    EXPECT_EQ(moveFocus(kMenu, Mid, M::None), Mid);
    const std::array<Rect, 1> lone = {at(10, 10)};
    for (const M move : {M::Left, M::Right, M::Up, M::Down, M::Next, M::Previous})
        EXPECT_EQ(moveFocus(lone, 0, move), 0u);
}

TEST(FocusNavigationTest, AGridMovesByCellsAndWrapsByRowAndColumn) {
    // 3 by 2, as a level list: row 0 at the top.
    std::array<Rect, 6> grid{};
    for (std::size_t i = 0; i < grid.size(); ++i)
        grid[i] = at(200.0f + 250.0f * static_cast<float>(i % 3),
                     1000.0f - 250.0f * static_cast<float>(i / 3), 230, 230);
    const struct {
        std::size_t from;
        M move;
        std::size_t to;
    } cases[] = {
        {0, M::Right, 1}, {1, M::Right, 2}, {2, M::Right, 0}, {0, M::Down, 3}, {4, M::Up, 1},
        {3, M::Down, 0},  {5, M::Left, 4},  {3, M::Left, 5},  {2, M::Next, 3}, {5, M::Next, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(moveFocus(grid, c.from, c.move), c.to) << c.from << " " << static_cast<int>(c.move);
}

}  // namespace
}  // namespace zenvi::platform

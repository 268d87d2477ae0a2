// The table of own-picture grids.
#include "own/own_grid.h"

#include <array>
#include <cassert>

namespace zenvi::own {
namespace {

// Sizes as the scene builders paint their pictures: rotate tiles of 480, 320 and 250 pixels, swap tiles
// of 320, 240 and 192, the jigsaw's 900 × 540 tray.
constexpr std::array<OwnGridInfo, 7> kGrids{{
    {OwnGrid::Rotate2x2, 2, 2, false, false, 960, 960, "2×2", "r2x2"},
    {OwnGrid::Rotate3x3, 3, 3, false, false, 960, 960, "3×3", "r3x3"},
    {OwnGrid::Rotate6x3, 6, 3, false, false, 1500, 750, "6×3", "r6x3"},
    {OwnGrid::Swap3x3, 3, 3, true, false, 960, 960, "3×3", "s3x3"},
    {OwnGrid::Swap4x4, 4, 4, true, false, 960, 960, "4×4", "s4x4"},
    {OwnGrid::Swap8x4, 8, 4, true, false, 1536, 768, "8×4", "s8x4"},
    {OwnGrid::Jigsaw5x3, 5, 3, false, true, 900, 540, "5×3", "j5x3"},
}};

}  // namespace

// Indexes the table by the enum's value, so the rows of kGrids must stand in the enum's order; the
// assert catches a mismatch only where asserts are compiled in. The reference points into a
// constant table and stays valid.
const OwnGridInfo& gridInfo(OwnGrid grid) {
    const auto index = static_cast<std::size_t>(grid);
    assert(index < kGrids.size() && kGrids[index].grid == grid);
    return kGrids[index];
}

std::span<const OwnGridInfo> allGrids() {
    return kGrids;
}

// Compares ids and not labels, since "3×3" labels both a rotate and a swap grid.
std::optional<OwnGrid> gridFromId(std::string_view id) {
    for (const OwnGridInfo& info : kGrids)
        if (info.id == id) return info.grid;
    return std::nullopt;
}

// The code is the enum position plus one: Rotate2x2 gives 1, Jigsaw5x3 gives 7. A new grid has to
// go at the end of the enum, or the codes in existing saves would shift.
int gridCode(OwnGrid grid) {
    return static_cast<int>(grid) + 1;
}

std::optional<OwnGrid> gridFromCode(int code) {
    // The range is checked before the cast, so 0 and 8 give nothing instead of an enum value
    // without a row.
    if (code < 1 || code > static_cast<int>(kGrids.size())) return std::nullopt;
    return static_cast<OwnGrid>(code - 1);
}

int tilePixels(OwnGrid grid) {
    const OwnGridInfo& info = gridInfo(grid);
    // The width alone is enough for square tiles: 1500 / 6 is 250 for Rotate6x3, the same as 750 /
    // 3.
    return info.pictureWidth / info.columns;
}

}  // namespace zenvi::own

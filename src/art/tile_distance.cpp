// The blurred difference between tiles.
#include "art/tile_distance.h"

#include <cassert>
#include <cstdint>
#include <cstdlib>

namespace zenvi::art {
namespace {

constexpr int kCells = TileLook::kCells;

// The cell a pixel's centre falls in. With an odd cell count no centre lies on a cell border, so
// pixel `side - 1 - i` always falls in cell `kCells - 1 - cellOf(i)`.
int cellOf(int pixel, int side) {
    return (2 * pixel + 1) * kCells / (2 * side);
}

std::size_t at(int column, int row) {
    return static_cast<std::size_t>(row) * kCells + column;
}

}  // namespace

TileLook lookOf(const platform::Texture& picture, TileSquare square) {
    assert(square.side >= kCells && square.left >= 0 && square.bottom >= 0);
    assert(square.left + square.side <= picture.width() && square.bottom + square.side <= picture.height());
    std::array<std::int64_t, kCells * kCells * 3> sums{};
    std::array<std::int64_t, kCells * kCells> counts{};
    for (int y = 0; y < square.side; ++y) {
        const int row = cellOf(y, square.side);
        for (int x = 0; x < square.side; ++x) {
            const std::size_t cell = at(cellOf(x, square.side), row);
            const platform::Pixel p = picture.at(square.left + x, square.bottom + y);
            sums[cell * 3] += p.r;
            sums[cell * 3 + 1] += p.g;
            sums[cell * 3 + 2] += p.b;
            ++counts[cell];
        }
    }
    TileLook look;
    for (std::size_t cell = 0; cell < look.cells.size(); ++cell) {
        const std::int64_t n = counts[cell];
        look.cells[cell] = {static_cast<int>((sums[cell * 3] + n / 2) / n),
                            static_cast<int>((sums[cell * 3 + 1] + n / 2) / n),
                            static_cast<int>((sums[cell * 3 + 2] + n / 2) / n)};
    }
    return look;
}

TileLook turned(const TileLook& look, int quarterTurns) {
    TileLook out = look;
    for (int turn = 0; turn < ((quarterTurns % 4) + 4) % 4; ++turn) {
        const TileLook before = out;
        // Anticlockwise: the cell at (x, y) moves to (kCells - 1 - y, x).
        for (int y = 0; y < kCells; ++y)
            for (int x = 0; x < kCells; ++x) out.cells[at(kCells - 1 - y, x)] = before.cells[at(x, y)];
    }
    return out;
}

double lookDistance(const TileLook& a, const TileLook& b) {
    long sum = 0;
    for (std::size_t i = 0; i < a.cells.size(); ++i)
        sum += std::abs(a.cells[i].r - b.cells[i].r) + std::abs(a.cells[i].g - b.cells[i].g) +
               std::abs(a.cells[i].b - b.cells[i].b);
    return static_cast<double>(sum) / (3.0 * static_cast<double>(a.cells.size()));
}

}  // namespace zenvi::art

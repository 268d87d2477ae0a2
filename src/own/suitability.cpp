// The suitability check: turns, flatness and lookalikes of every tile, the verdict and a grid to suggest.
#include "own/suitability.h"

#include <cmath>
#include <numeric>

#include "art/tile_distance.h"
#include "own/crop_frame.h"
#include "text/default_words.h"
#include "text/text_ids.h"

namespace zenvi::own {
namespace {

// How far a look's cells lie from their mean colour: 0 for one colour all over.
double spreadOf(const art::TileLook& look) {
    double mean[3] = {0, 0, 0};
    for (const art::TileLook::Cell& cell : look.cells) {
        mean[0] += cell.r;
        mean[1] += cell.g;
        mean[2] += cell.b;
    }
    // The look must have at least one cell, or the means divide by zero.
    const auto count = static_cast<double>(look.cells.size());
    for (double& m : mean) m /= count;
    double spread = 0.0;
    for (const art::TileLook::Cell& cell : look.cells)
        spread += std::fabs(cell.r - mean[0]) + std::fabs(cell.g - mean[1]) + std::fabs(cell.b - mean[2]);
    // The mean absolute deviation per channel: cells half at 100 and half at 110 in all channels
    // have mean 105 and spread 5, above kFlatSpread, so the tile is not flat.
    return spread / (3.0 * count);
}

std::vector<art::TileLook> looksOf(const RgbaPicture& picture, const OwnGridInfo& info) {
    const platform::Texture texture = toTexture(picture);
    // Tiles are square, so the width alone gives their side.
    const int side = picture.width / info.columns;
    std::vector<art::TileLook> looks;
    // Looks are listed in reading order, while the texture counts from the bottom: the top row of
    // tiles starts at (rows - 1) * side. The tile indexes in this file rest on this order.
    for (int row = 0; row < info.rows; ++row)
        for (int column = 0; column < info.columns; ++column)
            looks.push_back(art::lookOf(texture, {column * side, (info.rows - 1 - row) * side, side}));
    return looks;
}

// Fills in what a tile shows by itself; lookalikes and the mark need the other tiles and are added
// by measure.
TileCheck checkTile(const art::TileLook& look) {
    TileCheck check;
    check.flat = spreadOf(look) < kFlatSpread;
    check.looksUprightTurned[0] = true;
    // A flat tile passes as upright at every turn without being compared. Otherwise a turn counts
    // when the turned look is closer to the upright one than kTilesTellApart.
    for (int k = 1; k < 4; ++k)
        check.looksUprightTurned[static_cast<std::size_t>(k)] =
            check.flat || art::lookDistance(look, art::turned(look, k)) < art::kTilesTellApart;
    return check;
}

// What is wrong with how many tiles, and what to do, in the catalogue's language.
std::string verdictOf(const platform::TextCatalog& words, const Suitability& checked) {
    if (checked.tiles.empty() && !checked.suitable) return std::string(words.text(text::OwnFitNotReady));
    // A tile is counted once, under the first problem that fits, so a flat tile with lookalikes
    // adds only to flat. The three tests together match the condition for marked in measure, so
    // their sum is zero exactly when no tile is marked.
    int flat = 0, turns = 0, alike = 0;
    for (const TileCheck& tile : checked.tiles) {
        if (tile.flat)
            ++flat;
        else if (tile.looksUprightTurned[1] || tile.looksUprightTurned[2] || tile.looksUprightTurned[3])
            ++turns;
        else if (!tile.lookalikes.empty())
            ++alike;
    }
    if (flat + turns + alike == 0) return std::string(words.text(text::OwnFitGood));
    std::string problems;
    // Problems with no tiles are left out, and a comma goes only between those that are named.
    const auto add = [&](std::string_view id, int n) {
        if (n > 0) problems += (problems.empty() ? "" : ", ") + words.count(id, n);
    };
    add(text::OwnFitFlat, flat);
    add(text::OwnFitTurns, turns);
    add(text::OwnFitAlike, alike);
    return words.format(text::OwnFitAdvice, {{"problems", problems}});
}

// The measuring alone, with verdict and suggestion left unset. checkSuitability, suggestionFor and
// toleranceOf all build on it, and it must not call suggestionFor, which measures other grids
// through it.
Suitability measure(const RgbaPicture& gridPicture, OwnGrid grid) {
    const OwnGridInfo& info = gridInfo(grid);
    Suitability result;
    result.grid = grid;
    if (gridPicture.width != info.pictureWidth || gridPicture.height != info.pictureHeight ||
        !gridPicture.valid()) {
        result.suitable = false;  // and no tiles: the verdict says the picture is not ready
        return result;
    }
    const std::vector<art::TileLook> looks = looksOf(gridPicture, info);
    for (const art::TileLook& look : looks) result.tiles.push_back(checkTile(look));
    // Lookalikes matter only where tiles change places. Each pair is compared once and noted on
    // both tiles, so 9 tiles take 36 comparisons and the relation is symmetric.
    if (info.swaps) {
        for (std::size_t a = 0; a < looks.size(); ++a)
            for (std::size_t b = a + 1; b < looks.size(); ++b)
                if (art::lookDistance(looks[a], looks[b]) < art::kTilesTellApart) {
                    result.tiles[a].lookalikes.push_back(static_cast<int>(b));
                    result.tiles[b].lookalikes.push_back(static_cast<int>(a));
                }
    }
    // Marking waits until here because lookalikes of a tile may be added while any earlier tile is
    // compared.
    for (TileCheck& tile : result.tiles) {
        tile.marked = tile.flat || tile.looksUprightTurned[1] || tile.looksUprightTurned[2] ||
                      tile.looksUprightTurned[3] || !tile.lookalikes.empty();
        if (tile.marked) ++result.markedCount;
    }
    result.suitable = result.markedCount == 0;
    return result;
}

// Cross-multiplying compares the aspect ratios exactly, without rounding from a division.
bool sameShape(const OwnGridInfo& a, const OwnGridInfo& b) {
    return a.pictureWidth * b.pictureHeight == b.pictureWidth * a.pictureHeight;
}

// Of the other grids of the picture's shape that it suits: one of the same mode before another mode, then
// fewer tiles (bigger tiles suit more pictures) before more, and of those the most tiles, the fairest game.
std::optional<OwnGrid> suggestionFor(const RgbaPicture& gridPicture, OwnGrid grid) {
    const OwnGridInfo& current = gridInfo(grid);
    const int tiles = current.columns * current.rows;
    std::optional<OwnGrid> best;
    // A lower rank is better. From a grid of 9 tiles, the same mode with 4 tiles ranks -0.004, the
    // same mode with 16 ranks 0.984, and another mode with 4 ranks 1.996. The tile count only
    // breaks ties as long as grids have fewer than 1000 tiles.
    auto rank = [&](const OwnGridInfo& info) {
        const int count = info.columns * info.rows;
        const bool sameMode = info.swaps == current.swaps && info.jigsaw == current.jigsaw;
        return (sameMode ? 0 : 2) + (count < tiles ? 0 : 1) - static_cast<double>(count) / 1000.0;
    };
    const CropFrame whole{0.0f, 0.0f, static_cast<float>(gridPicture.width),
                          static_cast<float>(gridPicture.height)};
    for (const OwnGridInfo& info : allGrids()) {
        if (info.grid == grid || !sameShape(info, current)) continue;
        // Checked before measuring, so grids that could not beat the best one cost nothing; on
        // equal rank the earlier grid stays.
        if (best && rank(info) >= rank(gridInfo(*best))) continue;
        // Grids of one picture size (the square ones) are checked on the same pixels, with no scaling.
        const bool sameSize =
            info.pictureWidth == gridPicture.width && info.pictureHeight == gridPicture.height;
        const bool suits = sameSize
                               ? measure(gridPicture, info.grid).suitable
                               : measure(cropAndScale(gridPicture, whole, info.grid), info.grid).suitable;
        if (suits) best = info.grid;
    }
    return best;
}

}  // namespace

Suitability checkSuitability(const RgbaPicture& gridPicture, OwnGrid grid, const platform::TextCatalog& words) {
    Suitability result = measure(gridPicture, grid);
    // A picture of the wrong size has no tiles and gets no suggestion; a suitable one is spared
    // the measuring of other grids.
    if (!result.suitable && !result.tiles.empty()) result.suggested = suggestionFor(gridPicture, grid);
    result.verdict = verdictOf(words, result);
    return result;
}

Suitability checkSuitability(const RgbaPicture& gridPicture, OwnGrid grid) {
    return checkSuitability(gridPicture, grid, text::defaultWords());
}

namespace {

// Reading order from the top left, as the check lists tiles, to the puzzle's own order.
std::vector<std::size_t> puzzleOrder(const Suitability& suitability) {
    const OwnGridInfo& info = gridInfo(suitability.grid);
    std::vector<std::size_t> order(suitability.tiles.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Only a jigsaw is reordered, and only when the tiles fill the grid; otherwise the order is
    // unchanged. With 3 columns and 2 rows the first piece is tile 3, the bottom left one.
    if (!info.jigsaw || order.size() != static_cast<std::size_t>(info.columns * info.rows)) return order;
    for (int row = 0; row < info.rows; ++row)  // piece rows count from the bottom
        for (int column = 0; column < info.columns; ++column)
            order[static_cast<std::size_t>(row * info.columns + column)] =
                static_cast<std::size_t>((info.rows - 1 - row) * info.columns + column);
    return order;
}

}  // namespace

// A picture that is not of the grid's size yields no tiles, and so a tolerance with empty lists.
WinTolerance toleranceOf(const RgbaPicture& gridPicture, OwnGrid grid) {
    return toleranceFrom(measure(gridPicture, grid));
}

// Merges lookalikes into classes in reading order first, because the lookalike indexes refer to
// that order, and only then lists the result in the puzzle's order.
WinTolerance toleranceFrom(const Suitability& suitability) {
    WinTolerance reading;
    const std::size_t count = suitability.tiles.size();
    std::vector<int> parent(count);
    std::iota(parent.begin(), parent.end(), 0);
    auto root = [&parent](int i) {
        while (parent[static_cast<std::size_t>(i)] != i) i = parent[static_cast<std::size_t>(i)];
        return i;
    };
    for (std::size_t i = 0; i < count; ++i) {
        reading.uprightTurns.push_back(suitability.tiles[i].looksUprightTurned);
        // A TileCheck not filled by checkTile has false here by default, but an unturned tile must
        // count as upright.
        reading.uprightTurns.back()[0] = true;
        for (const int other : suitability.tiles[i].lookalikes) {
            if (other < 0 || static_cast<std::size_t>(other) >= count) continue;
            const int a = root(static_cast<int>(i));
            const int b = root(other);
            // The smaller root becomes the parent, so links lead to lower indexes, the search in
            // root ends, and a class is named by its first tile. If 0 resembles 2 and 2 resembles
            // 5, all three get class 0.
            parent[static_cast<std::size_t>(std::max(a, b))] = std::min(a, b);
        }
    }
    // Roots are read after all the merges, since a later pair can still join two classes.
    for (std::size_t i = 0; i < count; ++i) reading.lookalikeClass.push_back(root(static_cast<int>(i)));
    const std::vector<std::size_t> order = puzzleOrder(suitability);
    WinTolerance tolerance;
    for (const std::size_t tile : order) {
        tolerance.uprightTurns.push_back(reading.uprightTurns[tile]);
        // Only the places in the list change; the class number stays the reading-order index of
        // its first tile and is not a position in the puzzle's list.
        tolerance.lookalikeClass.push_back(reading.lookalikeClass[tile]);
    }
    return tolerance;
}

}  // namespace zenvi::own

// Par by counting: turns summed, swaps from the cycles of the permutation, pieces away from home.
#include "puzzle/par.h"

#include <cmath>
#include <numeric>
#include <vector>

#include "puzzle/quarter_turn.h"

namespace zenvi::puzzle {

// Tries 0 to 3 turns with the same quarter turn the tiles use, so the smallest count that passes
// isUpright wins.
std::int32_t turnsToUpright(platform::Quat orientation) {
    for (std::int32_t turns = 0; turns < 4; ++turns)
        if (isUpright(quarterTurnedTimes(orientation, turns))) return turns;
    // Reached when no quarter turn gives an upright tile: the angle about z is rounded to the
    // nearest quarter. At 100 degrees that is 1 quarter done, so 3 are left.
    const float quarters = 2.0f * std::atan2(orientation.z, orientation.w) / (0.5f * 3.14159265f);
    const auto done = static_cast<std::int32_t>(std::lround(quarters));
    return ((4 - done) % 4 + 4) % 4;
}

std::int32_t rotatePar(std::span<const std::int32_t> turnsNeeded) {
    return std::accumulate(turnsNeeded.begin(), turnsNeeded.end(), std::int32_t{0});
}

// Gives -1 unless each tile has a slot of its own within range; the cycle walk below relies on
// that to stay in bounds and come back to its start.
std::int32_t fewestSwaps(std::span<const std::int32_t> slotOfTile) {
    const auto n = static_cast<std::int32_t>(slotOfTile.size());
    std::vector<bool> taken(slotOfTile.size(), false);
    for (const std::int32_t slot : slotOfTile) {
        if (slot < 0 || slot >= n || taken[static_cast<std::size_t>(slot)]) return -1;
        taken[static_cast<std::size_t>(slot)] = true;
    }
    std::vector<bool> seen(slotOfTile.size(), false);
    std::int32_t cycles = 0;
    for (std::size_t start = 0; start < slotOfTile.size(); ++start) {
        if (seen[start]) continue;
        ++cycles;
        for (std::size_t at = start; !seen[at]; at = static_cast<std::size_t>(slotOfTile[at])) seen[at] = true;
    }
    // A cycle of k tiles takes k - 1 swaps. For slots {1, 2, 0, 3} there are two cycles, so 4 - 2
    // = 2 swaps.
    return n - cycles;
}

std::int32_t swapPar(std::span<const std::int32_t> slotOfTile, std::span<const std::int32_t> turnsNeeded) {
    if (slotOfTile.size() != turnsNeeded.size()) return -1;
    const std::int32_t swaps = fewestSwaps(slotOfTile);
    return swaps < 0 ? -1 : swaps + rotatePar(turnsNeeded);
}

std::int32_t jigsawPar(std::int32_t piecesAway, std::span<const std::int32_t> turnsNeeded) {
    return piecesAway + rotatePar(turnsNeeded);
}

// At par 17, up to 17 moves earn three stars, 18 to 25 two (50 ≤ 51), and 26 or more one.
std::int32_t starsFor(std::int32_t moves, std::int32_t par) {
    if (moves <= par) return 3;
    // Half as many again, in integers: moves ≤ 1.5 × par.
    if (2 * static_cast<std::int64_t>(moves) <= 3 * static_cast<std::int64_t>(par)) return 2;
    return 1;
}

}  // namespace zenvi::puzzle

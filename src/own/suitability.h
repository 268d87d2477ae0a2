// Whether a picture makes a fair puzzle on a grid: for every tile, whether a player can tell which way is up
// and, where tiles change places, tell it from the others, measured by eye as the game's own art is.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "own/own_grid.h"
#include "own/rgba_picture.h"
#include "platform/text_catalog.h"
#include "puzzle/win_tolerance.h"

namespace zenvi::own {

// What the check found for one tile (reading order, from the top left).
struct TileCheck {
    bool flat = false;                         // nearly one colour all over
    std::array<bool, 4> looksUprightTurned{};  // [k]: turned k quarter turns it looks as upright; [0] true
    std::vector<int> lookalikes;               // swap grids: the other tiles that look the same
    bool marked = false;                       // the player could not orient or place it by eye
};

struct Suitability {
    OwnGrid grid = OwnGrid::Rotate3x3;  // the grid checked
    std::vector<TileCheck> tiles;       // reading order, from the top left
    int markedCount = 0;
    bool suitable = true;
    std::string verdict;  // "Подходит", or what is wrong and what to do
    // A grid of the same shape that the picture suits, when it does not suit this one.
    std::optional<OwnGrid> suggested;
};

// How far a tile's colours may stray from their mean, per channel at a glance, for it to count as flat.
inline constexpr double kFlatSpread = 3.0;

// Checks the picture cut for the grid (as cropAndScale makes it: the grid's picture size). The verdict is said
// in the catalogue's language; without one, in the game's default language.
Suitability checkSuitability(const RgbaPicture& gridPicture, OwnGrid grid, const platform::TextCatalog& words);
Suitability checkSuitability(const RgbaPicture& gridPicture, OwnGrid grid);

using WinTolerance = puzzle::WinTolerance;
// The tolerance the puzzle of a checked picture plays with, so that no tile the check found ambiguous can
// keep the player from finishing. Lookalikes form classes through any chain of likeness. The tiles are in
// the order the grid's puzzle lists them: the boards' from the top left, the jigsaw's pieces from the bottom
// left.
WinTolerance toleranceFrom(const Suitability& suitability);
// The same for a picture about to be played, measured without looking for a better grid.
WinTolerance toleranceOf(const RgbaPicture& gridPicture, OwnGrid grid);

}  // namespace zenvi::own

// The grids a player's own picture can be played on: their shape, mode and the picture size they cut.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace zenvi::own {

enum class OwnGrid { Rotate2x2, Rotate3x3, Rotate6x3, Swap3x3, Swap4x4, Swap8x4, Jigsaw5x3 };

// One grid's facts. The picture size is the one the game's own puzzles of that grid are painted at, so an
// own picture fills the same board.
struct OwnGridInfo {
    OwnGrid grid;
    int columns;
    int rows;
    bool swaps;   // tiles change places as well as turn
    bool jigsaw;  // cut into jigsaw pieces
    int pictureWidth;
    int pictureHeight;
    std::string_view label;  // for the player: "3×3"
    std::string_view id;     // stable, for saving: "r2x2" "r3x3" "r6x3" "s3x3" "s4x4" "s8x4" "j5x3"
};

const OwnGridInfo& gridInfo(OwnGrid grid);
// Every grid, in the order the crop screen offers them.
std::span<const OwnGridInfo> allGrids();
// The grid saved under that id; nothing for any other text.
std::optional<OwnGrid> gridFromId(std::string_view id);
// The grid's number in the saved state, 1 to 7; never changes, whatever order the grids are offered in.
int gridCode(OwnGrid grid);
std::optional<OwnGrid> gridFromCode(int code);
// The pixels of one (square) tile of the grid's picture.
int tilePixels(OwnGrid grid);

}  // namespace zenvi::own

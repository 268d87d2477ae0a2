// The jigsaw's win test and glide, on plain values so that tests need no scene.
#include "puzzle/jigsaw_win.h"

#include <algorithm>

namespace zenvi::puzzle {

// With a distance of 0.5, a piece 0.49 away counts and one exactly 0.5 away does not; a distance
// of 0 counts none.
std::int32_t piecesHome(std::span<const JigsawPieceState> pieces, float distance) {
    return static_cast<std::int32_t>(std::count_if(
        pieces.begin(), pieces.end(),
        [&](const JigsawPieceState& p) { return platform::distance(p.position, p.home) < distance; }));
}

bool jigsawWhole(std::span<const JigsawPieceState> pieces, float targetDistance, bool picturesUpright) {
    const bool piecesSet =
        std::all_of(pieces.begin(), pieces.end(), [](const JigsawPieceState& p) { return p.upright; });
    // With no pieces both piece tests hold (0 == 0), so the pictures alone decide.
    return picturesUpright && piecesSet &&
           piecesHome(pieces, targetDistance) == static_cast<std::int32_t>(pieces.size());
}

// Each step covers a share of what is left: at smooth 5 and 0.02 s that is a tenth, so 1 unit
// becomes 0.9, then 0.81.
platform::Vec3 glideStep(platform::Vec3 position, platform::Vec3 home, float smooth, float frameSeconds) {
    return platform::lerp(position, home, smooth * frameSeconds);
}

}  // namespace zenvi::puzzle

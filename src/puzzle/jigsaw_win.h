// The jigsaw's win: the test after a release, and the glide of the pieces home once it is won.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/math.h"

namespace zenvi::puzzle {

// The transforms of the scene that must stand upright, besides the pieces, for the picture to be whole.
inline constexpr std::size_t kJigsawUprightPictures = 4;
// Once won, every piece within this distance of home means the glide is over.
inline constexpr float kJigsawHomeSnap = 0.1f;

// What the win test needs of one piece.
struct JigsawPieceState {
    platform::Vec3 position;  // in the world
    platform::Vec3 home;
    bool upright = false;
};

// The pieces lying strictly nearer than `distance` to their homes.
std::int32_t piecesHome(std::span<const JigsawPieceState> pieces, float distance);

// Won when every piece is home and upright and the pictures the scene names stand upright too; a piece
// lying home but turned leaves the picture broken.
bool jigsawWhole(std::span<const JigsawPieceState> pieces, float targetDistance, bool picturesUpright);

// One frame of the glide: the remaining way shrinks by smooth × frameSeconds, the factor capped at 1.
platform::Vec3 glideStep(platform::Vec3 position, platform::Vec3 home, float smooth, float frameSeconds);

}  // namespace zenvi::puzzle

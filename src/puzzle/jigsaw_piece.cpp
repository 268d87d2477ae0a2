// A jigsaw piece's tap turn (the same rounding as every tile's) and the carry position.
#include "puzzle/jigsaw_piece.h"

#include "platform/scene_object.h"
#include "puzzle/jigsaw_generator.h"
#include "puzzle/quarter_turn.h"

namespace zenvi::puzzle {

void HardTouchrot::onTap() {
    // Once won, the pieces glide home as they lie; a turn now would spoil the whole picture.
    if (PuzzleHard::isWinner) return;
    platform::Transform& piece = transform();
    piece.setLocalRotation(quarterTurned(piece.localRotation()));
}

platform::Vec3 carriedPosition(platform::Vec3 pointerWorld, platform::Vec3 offset, float depth) {
    return {pointerWorld.x + offset.x, pointerWorld.y + offset.y, depth};
}

}  // namespace zenvi::puzzle

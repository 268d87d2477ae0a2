// A jigsaw piece's turn (the same rounding as every tile's), the tap's slop and the carry position.
#include "puzzle/jigsaw_piece.h"

#include <cmath>

#include "platform/scene_object.h"
#include "puzzle/jigsaw_generator.h"
#include "puzzle/move_counter.h"
#include "puzzle/quarter_turn.h"

namespace zenvi::puzzle {

void HardTouchrot::Turn() {
    // Once won, the pieces glide home as they lie; a turn now would spoil the whole picture.
    if (PuzzleHard::isWinner) return;
    platform::Transform& piece = transform();
    piece.setLocalRotation(quarterTurned(piece.localRotation()));
    countMove(sceneObject().scene());
}

bool staysATap(platform::Vec2 pressedAt, platform::Vec2 pointer) {
    return std::hypot(pointer.x - pressedAt.x, pointer.y - pressedAt.y) <= kJigsawTapSlop;
}

platform::Vec3 carriedPosition(platform::Vec3 pointerWorld, platform::Vec3 offset, float depth) {
    return {pointerWorld.x + offset.x, pointerWorld.y + offset.y, depth};
}

}  // namespace zenvi::puzzle

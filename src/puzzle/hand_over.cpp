// The scramble's state read from the tiles' spin-ups, and the one turn that undoes a whole picture.
#include "puzzle/hand_over.h"

#include "puzzle/quarter_turn.h"
#include "puzzle/random_rot.h"

namespace zenvi::puzzle {

bool scrambleRunning(std::span<const platform::Ref<platform::SceneObject>> tiles) {
    for (const platform::Ref<platform::SceneObject>& tile : tiles)
        if (const platform::SceneObject* const object = tile.get())
            if (const RandomRot* const spin = object->getComponent<RandomRot>(); spin != nullptr && spin->spinning())
                return true;
    return false;
}

void turnFirstTileAway(std::span<const platform::Ref<platform::SceneObject>> tiles) {
    if (tiles.empty()) return;
    if (platform::SceneObject* const tile = tiles.front().get())
        tile->transform().setLocalRotation(quarterTurned(tile->transform().localRotation()));
}

}  // namespace zenvi::puzzle

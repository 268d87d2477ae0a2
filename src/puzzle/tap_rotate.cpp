// Tap components: the turn always comes first, so a missing sound never stops a tile from turning.
#include "puzzle/tap_rotate.h"

#include "platform/scene_object.h"
#include "puzzle/move_counter.h"
#include "puzzle/quarter_turn.h"
#include "puzzle/spoken_moves.h"
#include "text/language.h"

namespace zenvi::puzzle {

void QuarterTurnTap::onTap() {
    platform::Transform& tile = transform();
    tile.setLocalRotation(quarterTurned(tile.localRotation()));
    countMove(sceneObject().scene());
    announce(sceneObject(), spokenTurn(text::texts(engine()), sceneObject()));
    afterTurn();
}

void TouchRotate::onStart() {
    sn = sound::findSoundManage(sceneObject().scene());
}

void TouchRotate::afterTurn() {
    if (sound::SoundManage* const player = sn.get()) player->PlaySound(sound::kTapSound);
}

}  // namespace zenvi::puzzle

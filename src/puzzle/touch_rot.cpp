// TouchRot's tap: refused once GameControlPos has seen the win.
#include "puzzle/touch_rot.h"

#include "platform/scene_object.h"
#include "puzzle/game_control_pos.h"
#include "puzzle/tilt_turn.h"

namespace zenvi::puzzle {

void TouchRot::onTap() {
    if (GameControlPos::youWin) return;
    platform::Transform& tile = transform();
    tile.setLocalRotation(tilted(tile.localRotation()));
}

}  // namespace zenvi::puzzle

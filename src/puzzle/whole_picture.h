// The win test the controllers share: every tile there, upright, and (where tiles move) at home.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/object.h"
#include "platform/scene_object.h"
#include "puzzle/quarter_turn.h"
#include "puzzle/win_tolerance.h"

namespace zenvi::puzzle {

// A tile missing from the list, or gone from the scene, keeps the picture from counting as whole. Without a
// tolerance (the game's own pictures) upright means exactly upright.
template <class AtHome>
bool pictureIsWhole(const std::vector<platform::Ref<platform::SceneObject>>& pictures, std::size_t tiles,
                    AtHome atHome, const WinTolerance* tolerance = nullptr) {
    if (pictures.size() < tiles) return false;
    for (std::size_t i = 0; i < tiles; ++i) {
        const platform::SceneObject* const tile = pictures[i].get();
        if (tile == nullptr || !countsUpright(tolerance, i, tile->transform().rotation()) || !atHome(i)) return false;
    }
    return true;
}

}  // namespace zenvi::puzzle

// What turns a puzzle scene builder's board into an own picture's puzzle: the stored picture instead of a
// generated one, the lenient win test, the picture's own record and the ways back to the collection.
#pragma once

#include <memory>
#include <string>

#include "puzzle/win_tolerance.h"
#include "platform/texture.h"

namespace zenvi::scenes {

struct OwnPlay {
    int id = 0;
    std::shared_ptr<const platform::Texture> picture;  // at the grid's picture size
    std::shared_ptr<const puzzle::WinTolerance> tolerance;
};

}  // namespace zenvi::scenes

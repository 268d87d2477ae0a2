// What became of the player's save file when the store opened it, so that the game can tell the player.
#pragma once

#include <filesystem>

namespace zenvi::platform {

struct SaveOutcome {
    enum class Kind {
        Opened,    // the file is used (or was made new)
        SetAside,  // the file (or a stray log beside it) could not be used and is kept under a new name
        ReadOnly,  // the file or its folder cannot be written: its values are read, nothing is saved
        Busy,      // another copy of the game held the file past the wait: nothing is saved
        NoFile,    // no save file could be opened or made at all: nothing is saved
    };
    Kind kind = Kind::Opened;
    std::filesystem::path kept;  // for SetAside: where the old file (or the stray log) is now
};

}  // namespace zenvi::platform

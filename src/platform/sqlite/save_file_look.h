// A first look at a save file and its side files, from their bytes alone and before SQLite opens them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace zenvi::platform::sqlite {

// What stands at the save's path.
enum class SaveFileState {
    Missing,      // nothing: a new save is made
    Empty,        // an empty regular file: a new save is made in it
    Database,     // a file that starts like a SQLite database this game can write
    Unusable,     // anything else: it is set aside whole
};

struct SaveFileLook {
    SaveFileState state = SaveFileState::Missing;
    std::string reason;     // for Unusable: why, in a few words
    bool strayLog = false;      // a write-ahead log beside it that cannot be its own
    bool strayJournal = false;  // a rollback journal beside a file in WAL mode
    bool readOnly = false;  // the file or its folder cannot be written by this process
    bool folderWritable = true;  // names in its folder can be changed, so it can be set aside
};

// Looks at the file without writing anything. Never fails: what cannot be looked at is Unusable.
SaveFileLook lookAtSaveFile(const std::filesystem::path& file);

}  // namespace zenvi::platform::sqlite

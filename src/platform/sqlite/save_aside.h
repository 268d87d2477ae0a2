// Setting a save file that cannot be used aside under a new name, exactly as it was found.
#pragma once

#include <filesystem>
#include <string>

namespace zenvi::platform::sqlite {

struct SetAside {
    std::filesystem::path kept;  // the new name of the file (or of the log, when only the log moved)
    std::string error;           // empty when everything was moved
};

// Renames the file and its side files (-wal, -shm, -journal) to "<file>.corrupt-YYYYMMDD-HHMMSS" and the
// same with each side file's suffix ("-2", "-3"… appended when a name is taken). Nothing is opened or
// written. A path that is a folder or a FIFO moves like a file.
SetAside setSaveAside(const std::filesystem::path& file);

// Renames only the write-ahead log and its index beside the file, in the same way, for a log that is not
// the file's own; kept names the moved log.
SetAside setLogAside(const std::filesystem::path& file);

// Renames only the rollback journal beside the file, for a journal beside a save in WAL mode, which SQLite
// would otherwise play back into it or delete; kept names the moved journal.
SetAside setJournalAside(const std::filesystem::path& file);

}  // namespace zenvi::platform::sqlite

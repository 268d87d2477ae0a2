// Named byte files kept in the page's IndexedDB, which holds far more than localStorage. The page reads them
// all before the game starts (shell.html), so reads are immediate; writes and removals change that copy at
// once and reach IndexedDB in the background.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zenvi::platform::web {

class IndexedDbFiles {
  public:
    // The file's bytes, or none when there is no such file.
    std::optional<std::vector<std::uint8_t>> read(const std::string& name) const;
    // False when the page keeps no files (IndexedDB refused to open); the bytes are then kept for this visit.
    bool write(const std::string& name, std::span<const std::uint8_t> bytes);
    void remove(const std::string& name);
    std::vector<std::string> names() const;
};

}  // namespace zenvi::platform::web

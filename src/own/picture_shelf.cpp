// Shelf names and the shelf in memory.
#include "own/picture_shelf.h"

namespace zenvi::own {

// Checks shelf names and keeps the files in a map from name to bytes. Only write() checks the
// name, so an invalid one never gets in and read() finds nothing under it. Bytes are copied both
// ways, so callers never share the stored buffer.
bool validShelfName(std::string_view name) {
    if (name.empty() || name.size() > 64 || name.front() == '.') return false;
    for (const char c : name) {
        // Capitals fail too: "12.png" passes, "A.png" does not.
        const bool ok = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

std::optional<std::vector<std::uint8_t>> MemoryShelf::read(std::string_view name) const {
    const auto it = files_.find(name);
    if (it == files_.end()) return std::nullopt;
    return it->second;
}

bool MemoryShelf::write(std::string_view name, std::span<const std::uint8_t> bytes, std::string* reason) {
    if (!validShelfName(name)) {
        if (reason != nullptr) *reason = "not a plain file name";
        return false;
    }
    files_.insert_or_assign(std::string(name), std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    return true;
}

bool MemoryShelf::remove(std::string_view name) {
    if (const auto it = files_.find(name); it != files_.end()) files_.erase(it);
    return true;
}

std::vector<std::string> MemoryShelf::names() const {
    std::vector<std::string> out;
    // The map's key order sorts the list as text, so "10.name" comes before "2.name".
    for (const auto& [name, bytes] : files_) out.push_back(name);
    return out;
}

}  // namespace zenvi::own

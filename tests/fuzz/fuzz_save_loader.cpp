// Fuzz target: any bytes as a save file (and, after a marker line, as its write-ahead log) are opened by
// the store, which must judge them, set them aside or load them, and never crash or hang.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/log.h"
#include "platform/sqlite/sqlite_store.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kLogMarker = "\n--wal--\n";

void writeBytes(const fs::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

const fs::path& folder() {
    static const fs::path dir = fs::temp_directory_path() / ("zenvi-fuzz-save-" + std::to_string(::getpid()));
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::error_code ignored;
    fs::remove_all(folder(), ignored);
    fs::create_directories(folder());
    const fs::path file = folder() / "save.db";
    const std::size_t marker = input.find(kLogMarker);
    writeBytes(file, input.substr(0, marker));
    if (marker != std::string_view::npos) writeBytes(fs::path(file) += "-wal", input.substr(marker + kLogMarker.size()));

    zenvi::platform::Log log;
    {
        const auto store = zenvi::platform::SqliteStore::open(file, log);
        for (const auto& entry : store->entries()) (void)store->hasKey(entry.key);
        store->setInt("coins", 1);
        store->setFloat("volume", 0.5f);
    }
    // Whatever was found, the save is sound now and keeps what was written.
    const auto again = zenvi::platform::SqliteStore::open(file, log);
    if (again->isPersistent() && again->getInt("coins") != 1) __builtin_trap();
    return 0;
}

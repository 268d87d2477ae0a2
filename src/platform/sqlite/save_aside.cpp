// Free names beside the save, and renames that move a file with its side files.
#include "platform/sqlite/save_aside.h"

#include <array>
#include <ctime>
#include <optional>
#include <span>
#include <string_view>
#include <system_error>

#include "platform/log_text.h"

namespace zenvi::platform::sqlite {
namespace {

namespace fs = std::filesystem;

// Side files that belong to the file's state and travel with it.
constexpr std::array<std::string_view, 3> kSideSuffixes = {"-wal", "-shm", "-journal"};
constexpr std::array<std::string_view, 2> kLogSuffixes = {"-wal", "-shm"};
constexpr std::array<std::string_view, 1> kJournalSuffixes = {"-journal"};

fs::path withSuffix(fs::path path, std::string_view suffix) {
    path += suffix;
    return path;
}

bool pathTaken(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

std::string timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y%m%d-%H%M%S", &local);
    return text.data();
}

// "<file>.corrupt-YYYYMMDD-HHMMSS", with "-2", "-3"… appended when that name or a side file's is taken.
std::optional<fs::path> unusedAsideName(const fs::path& file) {
    const fs::path base = withSuffix(file, ".corrupt-" + timestamp());
    for (int attempt = 1; attempt <= 1000; ++attempt) {
        const fs::path candidate = attempt == 1 ? base : withSuffix(base, "-" + std::to_string(attempt));
        bool taken = pathTaken(candidate);
        for (const std::string_view suffix : kSideSuffixes) taken = taken || pathTaken(withSuffix(candidate, suffix));
        if (!taken) return candidate;
    }
    return std::nullopt;
}

std::string moveSideFiles(const fs::path& file, const fs::path& target, std::span<const std::string_view> suffixes) {
    for (const std::string_view suffix : suffixes) {
        const fs::path side = withSuffix(file, suffix);
        if (!pathTaken(side)) continue;
        std::error_code error;
        fs::rename(side, withSuffix(target, suffix), error);
        if (error) return "cannot move " + quotedForLog(side.string()) + ": " + error.message();
    }
    return {};
}

// The named side files alone, under the names they would have beside a kept file; kept names the first.
SetAside setSideFilesAside(const fs::path& file, std::span<const std::string_view> suffixes) {
    const auto target = unusedAsideName(file);
    if (!target) return {{}, "no free name beside it"};
    const std::string error = moveSideFiles(file, *target, suffixes);
    return {error.empty() ? withSuffix(*target, suffixes.front()) : fs::path(), error};
}

}  // namespace

SetAside setSaveAside(const fs::path& file) {
    const auto target = unusedAsideName(file);
    if (!target) return {{}, "no free name beside it"};
    std::error_code error;
    fs::rename(file, *target, error);
    if (error) return {{}, error.message()};
    return {*target, moveSideFiles(file, *target, kSideSuffixes)};
}

SetAside setLogAside(const fs::path& file) { return setSideFilesAside(file, kLogSuffixes); }

SetAside setJournalAside(const fs::path& file) { return setSideFilesAside(file, kJournalSuffixes); }

}  // namespace zenvi::platform::sqlite

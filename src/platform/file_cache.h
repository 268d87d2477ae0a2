// A folder of named blobs that outlive the run: checked on every load, bounded in size, least recently
// used evicted first. Safe to use from several threads and several processes at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/kept_store.h"

namespace zenvi::platform {

class FileCache final : public KeptStore {
public:
    // Keeps at most about `maxBytes` of files in `folder`, which is made on the first store.
    FileCache(std::filesystem::path folder, std::uint64_t maxBytes);

    // The blob stored under the key, or nothing. A file that is damaged, cut short or of another format
    // is deleted and counts as missing; a hit marks the file as recently used.
    std::optional<std::vector<std::uint8_t>> load(std::string_view key) const override;
    // Writes the blob whole or not at all (a half-written file is never seen), then evicts the least
    // recently used files while the folder is over its bound. False when it could not be written.
    bool store(std::string_view key, std::span<const std::uint8_t> blob) override;
    bool holds(std::string_view key) const override;

    // The file that holds a key; for tests that damage one.
    std::filesystem::path fileOf(std::string_view key) const;
    const std::filesystem::path& folder() const { return folder_; }

private:
    void evictOver(std::uint64_t bound);

    std::filesystem::path folder_;
    std::uint64_t maxBytes_;
    mutable std::mutex mutex_;
    std::optional<std::uint64_t> knownBytes_;  // the folder's size, once counted
    std::uint64_t nextTemporary_ = 0;
};

}  // namespace zenvi::platform

// The file cache: one file an entry, in the kept format (platform/kept_format.h), under a name hashed from
// its key.
#include "platform/file_cache.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <system_error>

#include "platform/kept_format.h"

namespace zenvi::platform {
namespace {

// Keeps blobs on disk within a byte limit, dropping the least recently used when a store goes over
// it. The key picks the file name by hash, and the head in the file tells load whether the entry
// belongs to that key, so two keys with one hash cost a miss and not a wrong blob. load removes an
// entry that fails its checks and renews the write time of one that passes. store writes a
// temporary file, renames it into place and updates the running total, and evictOver trims by
// those write times.
constexpr const char* kSuffix = ".zc";
// Eviction frees a little more than needed, so that a full cache is not trimmed on every store.
constexpr double kTrimTo = 0.9;

// FNV-1a: a stable file name for any key, whatever characters it holds.
std::string fileNameOf(std::string_view key) {
    std::uint64_t hash = 14695981039346656037ull;
    // Without the cast, a byte of 0x80 or above would be sign-extended where char is signed, and
    // the same key would get another name there.
    for (const char c : key) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    char name[32];
    // Zero-padded to 16 digits, so names have one length: with the suffix and the terminator they
    // take 20 of the 32 bytes.
    std::snprintf(name, sizeof name, "%016llx%s", static_cast<unsigned long long>(hash), kSuffix);
    return name;
}

bool isCacheFile(const std::filesystem::directory_entry& entry) {
    std::error_code error;
    // Only the last extension counts, so a temporary file ending in ".tmp" is neither added to the
    // total nor evicted.
    return entry.is_regular_file(error) && entry.path().extension() == kSuffix;
}

std::uint64_t folderBytes(const std::filesystem::path& folder) {
    std::uint64_t total = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (isCacheFile(entry)) total += entry.file_size(error);
    }
    return total;
}

void forget(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::remove(file, error);
}

}  // namespace

FileCache::FileCache(std::filesystem::path folder, std::uint64_t maxBytes)
    : folder_(std::move(folder)), maxBytes_(maxBytes) {}

std::filesystem::path FileCache::fileOf(std::string_view key) const { return folder_ / fileNameOf(key); }

std::optional<std::vector<std::uint8_t>> FileCache::load(std::string_view key) const {
    const std::filesystem::path file = fileOf(key);
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    // Just the header and key are read first, so an entry that does not match is turned down
    // without loading its body.
    std::vector<std::uint8_t> entry(kKeptHeaderBytes + key.size());
    std::error_code error;
    const std::uint64_t size = std::filesystem::file_size(file, error);
    std::optional<std::uint64_t> length;
    if (!error && in.read(reinterpret_cast<char*>(entry.data()), static_cast<std::streamsize>(entry.size())))
        length = keptLength(key, entry);
    // Foreign, another key's, cut short or longer than its header says: made again and stored over it.
    if (!length || *length != size) {
        forget(file);
        return std::nullopt;
    }
    const std::size_t head = entry.size();
    // The body is read in behind the head, and keptBlob then gets the whole entry in one buffer.
    entry.resize(static_cast<std::size_t>(size));
    std::optional<std::vector<std::uint8_t>> blob;
    if (in.read(reinterpret_cast<char*>(entry.data() + head), static_cast<std::streamsize>(size - head)))
        blob = keptBlob(key, std::move(entry));
    if (!blob) {
        forget(file);
        return std::nullopt;
    }
    // The write time serves as the time of last use for evictOver. If it cannot be set, the blob
    // is returned all the same.
    std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now(), error);
    return blob;
}

bool FileCache::holds(std::string_view key) const {
    std::error_code error;
    // Looks only for the file, so load may still turn the entry down; the time of last use is not
    // renewed.
    return std::filesystem::exists(fileOf(key), error);
}

bool FileCache::store(std::string_view key, std::span<const std::uint8_t> blob) {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    std::filesystem::path temporary;
    {
        std::lock_guard lock(mutex_);
        // The process id keeps processes sharing the folder apart, and the counter does so for
        // stores within this cache, as in "<hash>.zc.41.0.tmp".
        temporary = folder_ / (fileNameOf(key) + "." + std::to_string(::getpid()) + "." +
                               std::to_string(nextTemporary_++) + ".tmp");
    }
    const std::vector<std::uint8_t> head = keptHead(key, blob);
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(head.data()), static_cast<std::streamsize>(head.size()));
        out.write(reinterpret_cast<const char*>(blob.data()), static_cast<std::streamsize>(blob.size()));
        // A failed open or write leaves the stream in its failed state, so this one test covers
        // them too.
        if (!out.flush()) {
            out.close();
            forget(temporary);
            return false;
        }
    }
    const std::filesystem::path file = fileOf(key);
    // Measured before the rename, which puts the new file in place of the old one.
    const std::uint64_t replaced = std::filesystem::exists(file, error) ? std::filesystem::file_size(file, error) : 0;
    std::filesystem::rename(temporary, file, error);
    if (error) {
        forget(temporary);
        return false;
    }
    std::lock_guard lock(mutex_);
    // The first store scans the folder after the rename, so its own file is already counted. Later
    // ones adjust the total: 1000 known bytes with 100 replaced by 150 become 1050. The min keeps
    // the total from wrapping below zero.
    if (!knownBytes_) knownBytes_ = folderBytes(folder_);
    else *knownBytes_ += head.size() + blob.size() - std::min<std::uint64_t>(replaced, *knownBytes_);
    if (*knownBytes_ > maxBytes_) evictOver(static_cast<std::uint64_t>(static_cast<double>(maxBytes_) * kTrimTo));
    return true;
}

// Called with mutex_ held, since it sets knownBytes_. The total is summed afresh from the folder,
// which also takes in changes made by other processes.
void FileCache::evictOver(std::uint64_t bound) {
    struct Entry {
        std::filesystem::file_time_type used;
        std::uint64_t bytes;
        std::filesystem::path path;
    };
    std::vector<Entry> entries;
    std::error_code error;
    std::uint64_t total = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
        if (!isCacheFile(entry)) continue;
        entries.push_back({entry.last_write_time(error), entry.file_size(error), entry.path()});
        total += entries.back().bytes;
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.used < b.used; });
    // Oldest first: with a bound of 900 and files of 300, 400 and 400 bytes, removing the first
    // brings 1100 down to 800 and the loop stops.
    for (const Entry& entry : entries) {
        if (total <= bound) break;
        forget(entry.path);
        total -= entry.bytes;
    }
    knownBytes_ = total;
}

}  // namespace zenvi::platform

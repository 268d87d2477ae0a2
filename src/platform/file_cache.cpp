// The file cache's format: a fixed header (magic, format, key and blob lengths, CRC-32 of both), the key,
// then the blob. The key is kept whole in the file, so a file name shared by two keys is a miss, not a
// wrong answer.
#include "platform/file_cache.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>

#ifndef __EMSCRIPTEN__
#include <zlib.h>
#endif

namespace zenvi::platform {
namespace {

constexpr std::array<char, 8> kMagic{'Z', 'E', 'N', 'V', 'I', 'C', 'A', 'C'};
constexpr std::uint32_t kFormat = 1;
constexpr const char* kSuffix = ".zc";
// Eviction frees a little more than needed, so that a full cache is not trimmed on every store.
constexpr double kTrimTo = 0.9;

struct Header {
    std::array<char, 8> magic;
    std::uint32_t format;
    std::uint32_t keyBytes;
    std::uint64_t blobBytes;
    std::uint32_t crc;
    std::uint32_t reserved;
};
static_assert(sizeof(Header) == 32);

std::uint32_t crcOf(std::string_view key, std::span<const std::uint8_t> blob) {
#ifndef __EMSCRIPTEN__
    uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(key.data()), static_cast<uInt>(key.size()));
    for (std::size_t at = 0; at < blob.size();) {
        const std::size_t part = std::min<std::size_t>(blob.size() - at, 1u << 30);
        crc = crc32(crc, blob.data() + at, static_cast<uInt>(part));
        at += part;
    }
    return static_cast<std::uint32_t>(crc);
#else
    // No zlib in the browser build, which keeps no files; a plain sum keeps the format whole there.
    std::uint32_t sum = 0;
    for (const char c : key) sum = sum * 31u + static_cast<unsigned char>(c);
    for (const std::uint8_t b : blob) sum = sum * 31u + b;
    return sum;
#endif
}

// FNV-1a: a stable file name for any key, whatever characters it holds.
std::string fileNameOf(std::string_view key) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : key) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    char name[32];
    std::snprintf(name, sizeof name, "%016llx%s", static_cast<unsigned long long>(hash), kSuffix);
    return name;
}

bool isCacheFile(const std::filesystem::directory_entry& entry) {
    std::error_code error;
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
    Header header{};
    std::string storedKey;
    std::vector<std::uint8_t> blob;
    const bool readable = in.read(reinterpret_cast<char*>(&header), sizeof header) && header.magic == kMagic &&
                          header.format == kFormat && header.keyBytes == key.size();
    if (readable) {
        storedKey.resize(header.keyBytes);
        in.read(storedKey.data(), static_cast<std::streamsize>(storedKey.size()));
    }
    if (!readable || !in || storedKey != key) {
        forget(file);  // foreign, damaged, or another key's: made again and stored over it
        return std::nullopt;
    }
    std::error_code error;
    const std::uint64_t expected = sizeof header + header.keyBytes + header.blobBytes;
    if (std::filesystem::file_size(file, error) != expected || error) {
        forget(file);
        return std::nullopt;
    }
    blob.resize(header.blobBytes);
    if (!in.read(reinterpret_cast<char*>(blob.data()), static_cast<std::streamsize>(blob.size())) ||
        crcOf(key, blob) != header.crc) {
        forget(file);
        return std::nullopt;
    }
    std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now(), error);
    return blob;
}

bool FileCache::store(std::string_view key, std::span<const std::uint8_t> blob) {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    std::filesystem::path temporary;
    {
        std::lock_guard lock(mutex_);
        temporary = folder_ / (fileNameOf(key) + "." + std::to_string(::getpid()) + "." +
                               std::to_string(nextTemporary_++) + ".tmp");
    }
    const Header header{kMagic, kFormat, static_cast<std::uint32_t>(key.size()), blob.size(), crcOf(key, blob), 0};
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        out.write(key.data(), static_cast<std::streamsize>(key.size()));
        out.write(reinterpret_cast<const char*>(blob.data()), static_cast<std::streamsize>(blob.size()));
        if (!out.flush()) {
            out.close();
            forget(temporary);
            return false;
        }
    }
    const std::filesystem::path file = fileOf(key);
    const std::uint64_t replaced = std::filesystem::exists(file, error) ? std::filesystem::file_size(file, error) : 0;
    std::filesystem::rename(temporary, file, error);
    if (error) {
        forget(temporary);
        return false;
    }
    std::lock_guard lock(mutex_);
    if (!knownBytes_) knownBytes_ = folderBytes(folder_);
    else *knownBytes_ += sizeof header + key.size() + blob.size() - std::min<std::uint64_t>(replaced, *knownBytes_);
    if (*knownBytes_ > maxBytes_) evictOver(static_cast<std::uint64_t>(static_cast<double>(maxBytes_) * kTrimTo));
    return true;
}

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
    for (const Entry& entry : entries) {
        if (total <= bound) break;
        forget(entry.path);
        total -= entry.bytes;
    }
    knownBytes_ = total;
}

}  // namespace zenvi::platform

// The file cache: what is stored comes back whole; a damaged or foreign file is a miss and goes; the
// least recently used files go first once the folder is over its bound.
#include "platform/file_cache.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "temp_dir.h"

namespace zenvi::platform {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Byte i is (seed + 7 * i) mod 256, so seed 3 gives 3, 10, 17 and so on. The pattern repeats only
// after 256 bytes, and two seeds differ at every position, so a shifted, cut or mixed-up blob does
// not compare equal.
Bytes blobOf(std::size_t size, std::uint8_t seed) {
    Bytes blob(size);
    for (std::size_t i = 0; i < size; ++i) blob[i] = static_cast<std::uint8_t>(seed + i * 7);
    return blob;
}

// Binary mode keeps the bytes as they are on disk, with no line-end translation. A file that
// cannot be opened reads as an empty string.
std::string contentsOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The text with one bit of the byte at `at` turned over (counted from the end when negative).
std::string flipped(const std::string& s, long at) {
    std::vector<char> bytes(s.begin(), s.end());
    // For 4100 bytes, -100 gives index 4000. Were the text shorter than 100 bytes, the unsigned
    // subtraction would wrap to a huge index, which the next check rejects, leaving the text
    // unchanged.
    const std::size_t index = at < 0 ? bytes.size() - static_cast<std::size_t>(-at) : static_cast<std::size_t>(at);
    if (index < bytes.size()) bytes[index] = static_cast<char>(bytes[index] ^ 0x01);
    return {bytes.begin(), bytes.end()};
}

// The stream is a temporary, closed at the end of the statement, so the new contents are written
// out before the caller goes on. A missing file is created.
void overwrite(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

TEST(FileCache, WhatIsStoredComesBackWhole) {
    testing::TempDir dir("zenvi-cache");
    // The test does not make this subfolder; the cache has to.
    FileCache cache(dir.path() / "made", 1 << 20);
    EXPECT_FALSE(cache.load("picture/a")) << "nothing stored yet";
    ASSERT_TRUE(cache.store("picture/a", blobOf(5000, 1)));
    // An empty blob is still a stored value and must load as one, not as a miss.
    ASSERT_TRUE(cache.store("picture/b", Bytes{}));
    EXPECT_EQ(cache.load("picture/a"), blobOf(5000, 1));
    EXPECT_EQ(cache.load("picture/b"), Bytes{});
    // Far shorter than the 5000 bytes it replaces, so a leftover tail would show.
    ASSERT_TRUE(cache.store("picture/a", blobOf(10, 9)));
    EXPECT_EQ(cache.load("picture/a"), blobOf(10, 9)) << "a store replaces the older blob";
}

TEST(FileCache, ADamagedOrForeignFileIsAMissAndIsRemoved) {
    const struct {
        const char* what;
        std::function<std::string(std::string)> damage;
    } cases[] = {
        {"empty", [](std::string) { return std::string(); }},
        {"cut inside the header", [](std::string s) { return s.substr(0, 20); }},
        {"cut inside the blob", [](std::string s) { return s.substr(0, s.size() - 1); }},
        {"longer than its header says", [](std::string s) { return s + "x"; }},
        {"another program's file", [](std::string s) { return "GIF89a" + s.substr(6); }},
        {"another format of this cache", [](std::string s) { return flipped(s, 8); }},
        {"a flipped bit in the blob", [](std::string s) { return flipped(s, -100); }},
        {"a flipped bit in the key", [](std::string s) { return flipped(s, 33); }},
        {"text", [](std::string s) { return std::string(s.size(), 'a'); }},
    };
    testing::TempDir dir("zenvi-cache");
    FileCache cache(dir.path(), 1 << 20);
    for (const auto& c : cases) {
        ASSERT_TRUE(cache.store("sound/tap", blobOf(4000, 3)));
        const std::filesystem::path file = cache.fileOf("sound/tap");
        // The file is read in full before overwrite truncates it, as arguments are evaluated
        // before the call.
        overwrite(file, c.damage(contentsOf(file)));
        EXPECT_FALSE(cache.load("sound/tap")) << c.what;
        // Checked after the load, since it is the failed load that removes the file.
        EXPECT_FALSE(std::filesystem::exists(file)) << c.what;
        ASSERT_TRUE(cache.store("sound/tap", blobOf(4000, 3))) << c.what;
        EXPECT_EQ(cache.load("sound/tap"), blobOf(4000, 3)) << "made again after: " << c.what;
    }
}

TEST(FileCache, AnotherKeysFileUnderTheSameNameIsAMiss) {
    testing::TempDir dir("zenvi-cache");
    FileCache cache(dir.path(), 1 << 20);
    ASSERT_TRUE(cache.store("picture/one", blobOf(100, 1)));
    // The copy is intact and differs from a proper file only in whose key it belongs to, so
    // undamaged contents alone must not make a hit.
    std::filesystem::copy_file(cache.fileOf("picture/one"), cache.fileOf("picture/two"));
    EXPECT_FALSE(cache.load("picture/two"));
    EXPECT_EQ(cache.load("picture/one"), blobOf(100, 1));
}

TEST(FileCache, TheLeastRecentlyUsedGoFirstOnceOverTheBound) {
    testing::TempDir dir("zenvi-cache");
    // Three blobs of 1000 bytes fit with room for their headers; a fourth brings at least 4000 and
    // forces one out.
    FileCache cache(dir.path(), 3500);
    // Sets the file's write time back, which gives a clear order of use without waiting between
    // stores.
    const auto aged = [&](const std::string& key, int secondsAgo) {
        std::filesystem::last_write_time(cache.fileOf(key),
                                         std::filesystem::file_time_type::clock::now() - std::chrono::seconds(secondsAgo));
    };
    ASSERT_TRUE(cache.store("a", blobOf(1000, 1)));
    // Must follow the store, which writes the file with a fresh time.
    aged("a", 300);
    ASSERT_TRUE(cache.store("b", blobOf(1000, 2)));
    aged("b", 200);
    ASSERT_TRUE(cache.store("c", blobOf(1000, 3)));
    aged("c", 100);
    ASSERT_TRUE(cache.load("a")) << "a is used again, so b is now the oldest";
    // By now the order from oldest is b (200 s), c (100 s), a (just loaded), so making room for d
    // costs b alone.
    ASSERT_TRUE(cache.store("d", blobOf(1000, 4)));
    EXPECT_FALSE(cache.load("b"));
    EXPECT_TRUE(cache.load("a"));
    EXPECT_TRUE(cache.load("c"));
    EXPECT_TRUE(cache.load("d"));
}

TEST(FileCache, AFolderThatCannotBeMadeStoresNothingAndFails) {
    testing::TempDir dir("zenvi-cache");
    // A regular file stands where a parent folder is needed, so creating the cache folder fails
    // whatever the user's permissions.
    overwrite(dir.path() / "file", "not a folder");
    FileCache cache(dir.path() / "file" / "cache", 1 << 20);
    EXPECT_FALSE(cache.store("a", blobOf(10, 1)));
    EXPECT_FALSE(cache.load("a"));
}

}  // namespace
}  // namespace zenvi::platform

// The kept entries' checksum: the browser's own CRC-32 gives zlib's numbers, so an entry checks the same in
// either build.
#include "platform/kept_format.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string_view>

namespace zenvi::platform {
namespace {

// The same bytes on each run, from a linear congruential generator that wraps at 32 bits. The top
// byte is taken because the low bits of such a generator repeat after short cycles.
std::vector<std::uint8_t> bytesOf(std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    std::uint32_t state = 12345;
    for (auto& b : bytes) b = static_cast<std::uint8_t>((state = state * 1103515245u + 12345u) >> 24);
    return bytes;
}

TEST(KeptFormat, TheBrowsersChecksumIsZlibsCrc32) {
    const std::string_view check = "123456789";
    // The well-known CRC-32 check value for these nine digits, a fixed point that doesn't depend
    // on zlib.
    EXPECT_EQ(crc32Portable(std::span(reinterpret_cast<const std::uint8_t*>(check.data()), check.size())), 0xCBF43926u);
    // Covers empty input and lengths on either side of 8 and 16.
    for (const std::size_t size : {0u, 1u, 7u, 8u, 9u, 15u, 16u, 17u, 1000u, 4099u}) {
        const auto bytes = bytesOf(size);
        const auto zlib = crc32(0L, bytes.data(), static_cast<uInt>(bytes.size()));
        EXPECT_EQ(crc32Portable(bytes), zlib) << size << " bytes";
        const std::size_t half = size / 2;
        // The first half's checksum is the starting value for the second. Size 7 splits into 3 and
        // 4 bytes, size 1 into 0 and 1.
        EXPECT_EQ(crc32Portable(std::span(bytes).subspan(half), crc32Portable(std::span(bytes).first(half))), zlib)
            << "carried on over " << size << " bytes";
    }
}

TEST(KeptFormat, AnEntryGivesBackItsBlobOnlyWholeAndUnderItsKey) {
    const auto blob = bytesOf(300);
    std::vector<std::uint8_t> entry = keptHead("sound/tap", blob);
    // The head alone is enough to tell the length of the whole entry, blob included.
    EXPECT_EQ(keptLength("sound/tap", entry), entry.size() + blob.size());
    // The wrong key has the same length as the right one, so only its letters can give it away.
    EXPECT_FALSE(keptLength("sound/tip", entry));
    entry.insert(entry.end(), blob.begin(), blob.end());
    EXPECT_EQ(keptBlob("sound/tap", entry), blob);
    EXPECT_FALSE(keptBlob("sound/tip", entry));
    auto flipped = entry;
    // The length stays right, so the damage shows only in the blob's contents.
    flipped[flipped.size() - 5] ^= 0x10;
    EXPECT_FALSE(keptBlob("sound/tap", flipped));
    EXPECT_FALSE(keptBlob("sound/tap", std::vector(entry.begin(), entry.end() - 1)));
    EXPECT_FALSE(keptBlob("sound/tap", std::vector<std::uint8_t>(entry.begin(), entry.begin() + 20)));
}

}  // namespace
}  // namespace zenvi::platform

// The kept entries' format, shared by the file cache and the browser's store.
#include "platform/kept_format.h"

#include <algorithm>
#include <array>
#include <cstring>

#ifndef __EMSCRIPTEN__
#include <zlib.h>
#endif

namespace zenvi::platform {
namespace {

// Builds and checks the bytes of a kept entry. When writing, keptHead lays the header and the key
// in one buffer, and the blob belongs straight after it. When reading, headerOf tests the head
// against the wanted key, keptLength adds up the size it promises, and keptBlob also checks length
// and CRC before it strips the head. Both directions take the checksum from crcOf, so they agree
// on what it covers.
constexpr std::array<char, 8> kMagic{'Z', 'E', 'N', 'V', 'I', 'C', 'A', 'C'};
constexpr std::uint32_t kFormat = 1;

// Copied to and from bytes with memcpy, so field order, sizes and the machine's byte order are the
// stored format. 8+4+4+8+4+4 makes 32, and `reserved` fills what would otherwise be padding.
struct Header {
    std::array<char, 8> magic;
    std::uint32_t format;
    std::uint32_t keyBytes;
    std::uint64_t blobBytes;
    std::uint32_t crc;
    std::uint32_t reserved;
};
static_assert(sizeof(Header) == kKeptHeaderBytes);

using Tables = std::array<std::array<std::uint32_t, 256>, 8>;

// Worked out once at run time: 8 KiB the download need not carry.
Tables crcTables() {
    Tables t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[0][n] = c;
    }
    // t[k][n] is the effect of byte n with k zero bytes after it, so each table is built from the
    // one before.
    for (std::size_t n = 0; n < 256; ++n)
        for (std::size_t k = 1; k < 8; ++k) t[k][n] = (t[k - 1][n] >> 8) ^ t[0][t[k - 1][n] & 0xFFu];
    return t;
}

std::uint32_t crcOf(std::string_view key, std::span<const std::uint8_t> blob) {
    const auto keyBytes = std::span(reinterpret_cast<const std::uint8_t*>(key.data()), key.size());
    return crc32Of(blob, crc32Of(keyBytes));
}

std::optional<Header> headerOf(std::string_view key, std::span<const std::uint8_t> head) {
    Header header{};
    // Must come first: it keeps both the memcpy and the key comparison inside `head`.
    if (head.size() < sizeof header + key.size()) return std::nullopt;
    std::memcpy(&header, head.data(), sizeof header);
    if (header.magic != kMagic || header.format != kFormat || header.keyBytes != key.size()) return std::nullopt;
    if (!std::equal(key.begin(), key.end(), head.begin() + sizeof header,
                    [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; }))
        return std::nullopt;
    return header;
}

}  // namespace

std::uint32_t crc32Portable(std::span<const std::uint8_t> bytes, std::uint32_t crc) {
    static const Tables tables = crcTables();
    // Inverted here and again on return, so a former result passed as `crc` carries on where it
    // stopped.
    std::uint32_t c = ~crc;
    const std::uint8_t* at = bytes.data();
    std::size_t left = bytes.size();
    for (; left >= 8; left -= 8, at += 8) {
        // Put together by shifts, so the result does not hang on the machine's byte order. at[0]
        // has seven bytes after it and uses tables[7]; at[7] has none and uses tables[0].
        const std::uint32_t low = c ^ (std::uint32_t{at[0]} | std::uint32_t{at[1]} << 8 | std::uint32_t{at[2]} << 16 |
                                       std::uint32_t{at[3]} << 24);
        c = tables[7][low & 0xFFu] ^ tables[6][(low >> 8) & 0xFFu] ^ tables[5][(low >> 16) & 0xFFu] ^
            tables[4][low >> 24] ^ tables[3][at[4]] ^ tables[2][at[5]] ^ tables[1][at[6]] ^ tables[0][at[7]];
    }
    for (; left > 0; --left, ++at) c = tables[0][(c ^ *at) & 0xFFu] ^ (c >> 8);
    return ~c;
}

std::uint32_t crc32Of(std::span<const std::uint8_t> bytes, std::uint32_t crc) {
#ifndef __EMSCRIPTEN__
    uLong sum = crc;
    for (std::size_t at = 0; at < bytes.size();) {
        // zlib takes a 32-bit length, so 2.5 GiB goes as 1, 1 and 0.5 GiB. Empty input skips the
        // loop and returns `crc` unchanged.
        const std::size_t part = std::min<std::size_t>(bytes.size() - at, 1u << 30);
        sum = crc32(sum, bytes.data() + at, static_cast<uInt>(part));
        at += part;
    }
    return static_cast<std::uint32_t>(sum);
#else
    return crc32Portable(bytes, crc);
#endif
}

std::vector<std::uint8_t> keptHead(std::string_view key, std::span<const std::uint8_t> blob) {
    const Header header{kMagic, kFormat, static_cast<std::uint32_t>(key.size()), blob.size(), crcOf(key, blob), 0};
    std::vector<std::uint8_t> head(sizeof header + key.size());
    std::memcpy(head.data(), &header, sizeof header);
    std::memcpy(head.data() + sizeof header, key.data(), key.size());
    return head;
}

std::optional<std::uint64_t> keptLength(std::string_view key, std::span<const std::uint8_t> head) {
    const auto header = headerOf(key, head);
    if (!header) return std::nullopt;
    return sizeof(Header) + header->keyBytes + header->blobBytes;
}

std::optional<std::vector<std::uint8_t>> keptBlob(std::string_view key, std::vector<std::uint8_t> entry) {
    const auto header = headerOf(key, entry);
    const std::size_t start = sizeof(Header) + key.size();
    // The header is tested first: only then is the entry known to be at least `start` long, and
    // the unsigned subtraction cannot wrap.
    if (!header || entry.size() - start != header->blobBytes) return std::nullopt;
    if (crcOf(key, std::span(entry).subspan(start)) != header->crc) return std::nullopt;
    entry.erase(entry.begin(), entry.begin() + static_cast<std::ptrdiff_t>(start));
    return entry;
}

}  // namespace zenvi::platform

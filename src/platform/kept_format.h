// The one format of a kept entry, in a file or in the browser's store: a 32-byte header (magic, format, key
// and blob lengths, CRC-32 of both), the key, then the blob. The key is kept whole, so an entry found under
// another key's name is a miss, not a wrong answer.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace zenvi::platform {

inline constexpr std::size_t kKeptHeaderBytes = 32;

// CRC-32 (the zip and PNG one) of the bytes, carried on from `crc`; the same numbers as zlib's crc32.
std::uint32_t crc32Of(std::span<const std::uint8_t> bytes, std::uint32_t crc = 0);
// The same computed here, eight bytes a step: the browser build has no zlib.
std::uint32_t crc32Portable(std::span<const std::uint8_t> bytes, std::uint32_t crc = 0);

// What goes before the blob: the header and the key.
std::vector<std::uint8_t> keptHead(std::string_view key, std::span<const std::uint8_t> blob);
// The whole entry's length its head promises, or nothing when the head is not this format's or not that key's.
std::optional<std::uint64_t> keptLength(std::string_view key, std::span<const std::uint8_t> head);
// The blob of a whole entry, the entry's own bytes reused; nothing when any of it does not hold.
std::optional<std::vector<std::uint8_t>> keptBlob(std::string_view key, std::vector<std::uint8_t> entry);

}  // namespace zenvi::platform

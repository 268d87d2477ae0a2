// The text form of saved values in the browser's storage: "i:<decimal>" or "f:<the float's bits in hex>".
// Header-only and free of the browser, so that the native tests reach it.
#pragma once

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/store.h"

namespace zenvi::platform::web {

// "i:-12" for an integer; "f:3f800000" for a float, its 32 bits as 8 lowercase hex digits, so that every
// float comes back exactly, -0.0 and each NaN included.
inline std::string encodeStoredValue(const StoredValue& value) {
    if (const auto* number = std::get_if<std::int32_t>(&value)) return "i:" + std::to_string(*number);
    const float real = std::get<float>(value);
    std::uint32_t bits = 0;
    std::memcpy(&bits, &real, sizeof bits);
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(bits));
    return std::string("f:") + hex;
}

namespace detail {

// The whole text as a number of that base, or nothing when any of it is not part of the number.
template <typename Number>
std::optional<Number> wholeNumber(std::string_view text, int base) {
    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number, base);
    if (text.empty() || error != std::errc{} || stop != end) return std::nullopt;
    return number;
}

}  // namespace detail

// The value a text stands for, or nothing when it is not one this game writes: an integer outside 32
// bits, a sign or space anywhere but a leading '-' of an integer, or a float with other than 8 hex digits.
inline std::optional<StoredValue> decodeStoredValue(std::string_view text) {
    const std::string_view digits = text.size() >= 2 ? text.substr(2) : std::string_view{};
    if (text.starts_with("i:")) {
        if (const auto number = detail::wholeNumber<std::int32_t>(digits, 10)) return StoredValue{*number};
        return std::nullopt;
    }
    if (!text.starts_with("f:") || digits.size() != 8) return std::nullopt;
    const auto bits = detail::wholeNumber<std::uint32_t>(digits, 16);
    if (!bits) return std::nullopt;
    float real = 0.0f;
    std::memcpy(&real, &*bits, sizeof real);
    return StoredValue{real};
}

}  // namespace zenvi::platform::web

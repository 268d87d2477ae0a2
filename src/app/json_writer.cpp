// JSON text: structure, shortest float forms, and string escapes.
#include "app/json_writer.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdint>

namespace zenvi::app {

namespace {

// The length of the well-formed UTF-8 sequence at the start of the text, or 0 if it is not one
// (overlong forms, surrogates and values past U+10FFFF are not).
std::size_t utf8SequenceLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    return length;
}

void appendEscape(std::string& out, unsigned char c) {
    switch (c) {
        case '"': out += "\\\""; return;
        case '\\': out += "\\\\"; return;
        case '\n': out += "\\n"; return;
        case '\r': out += "\\r"; return;
        case '\t': out += "\\t"; return;
        case '\b': out += "\\b"; return;
        case '\f': out += "\\f"; return;
        default: break;
    }
    constexpr char kHex[] = "0123456789abcdef";
    out += "\\u00";
    out += kHex[c >> 4];
    out += kHex[c & 0xF];
}

}  // namespace

void appendJsonString(std::string& out, std::string_view text) {
    out += '"';
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            if (c < 0x20 || c == '"' || c == '\\') {
                appendEscape(out, c);
            } else {
                out += static_cast<char>(c);
            }
            ++i;
        } else if (const std::size_t length = utf8SequenceLength(text.substr(i)); length > 0) {
            out.append(text.substr(i, length));
            i += length;
        } else {
            out += "\\ufffd";
            ++i;
        }
    }
    out += '"';
}

void JsonWriter::beforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (open_.empty()) return;
    Open& container = open_.back();
    if (!container.empty) out_ += ',';
    if (container.layout == Layout::ItemPerLine) out_ += '\n';
    container.empty = false;
}

void JsonWriter::open(char bracket, Layout layout) {
    beforeValue();
    out_ += bracket;
    open_.push_back({layout});
}

void JsonWriter::close(char bracket) {
    if (open_.empty()) return;
    if (open_.back().layout == Layout::ItemPerLine && !open_.back().empty) out_ += '\n';
    open_.pop_back();
    out_ += bracket;
}

void JsonWriter::key(std::string_view name) {
    beforeValue();
    appendJsonString(out_, name);
    out_ += ':';
    afterKey_ = true;
}

void JsonWriter::string(std::string_view text) {
    beforeValue();
    appendJsonString(out_, text);
}

void JsonWriter::boolean(bool value) {
    beforeValue();
    out_ += value ? "true" : "false";
}

namespace {

#if !defined(__cpp_lib_to_chars)
// The float that "%g" text of at most 8 digits reads back as. strtof would bring the C library's whole number
// scanning, long double arithmetic included, into the page for this one check. The digits are exact in a double
// and so is a power of ten up to 1e22, so one product or quotient rounds them, in a double, before the float.
float readBack(std::string_view text) {
    constexpr std::array<double, 23> kPowersOfTen{1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                                  1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    std::uint64_t digits = 0;
    int exponent = 0;
    bool fraction = false;
    std::size_t at = 0;
    for (; at < text.size() && text[at] != 'e'; ++at) {
        if (text[at] == '.') {
            fraction = true;
            continue;
        }
        digits = digits * 10 + static_cast<std::uint64_t>(text[at] - '0');
        if (fraction) --exponent;
    }
    if (at + 2 < text.size()) {
        int written = 0;
        for (std::size_t i = at + 2; i < text.size(); ++i) written = written * 10 + (text[i] - '0');
        exponent += text[at + 1] == '-' ? -written : written;
    }
    double read = static_cast<double>(digits);
    // The smallest floats' texts need two steps; each rounds far below a float's precision.
    for (; exponent < -22; exponent += 22) read /= kPowersOfTen[22];
    for (; exponent > 22; exponent -= 22) read *= kPowersOfTen[22];
    const double power = kPowersOfTen[static_cast<std::size_t>(exponent < 0 ? -exponent : exponent)];
    read = exponent < 0 ? read / power : read * power;
    return static_cast<float>(negative ? -read : read);
}
#endif

// The shortest text that reads back as exactly this float.
std::string shortestText(float value) {
    std::array<char, 32> buffer{};
#if defined(__cpp_lib_to_chars)
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
#else
    // A library without floating-point to_chars (the browser build's): the fewest digits that round-trip.
    for (int digits = 1; digits < 9; ++digits) {
        std::snprintf(buffer.data(), buffer.size(), "%.*g", digits, static_cast<double>(value));
        if (readBack(buffer.data()) == value) return buffer.data();
    }
    std::snprintf(buffer.data(), buffer.size(), "%.9g", static_cast<double>(value));
    return buffer.data();
#endif
}

}  // namespace

void JsonWriter::number(float value) {
    if (!std::isfinite(value)) return null();
    beforeValue();
    out_ += shortestText(value);
}

void JsonWriter::integer(std::int64_t value) {
    beforeValue();
    out_ += std::to_string(value);
}

void JsonWriter::null() {
    beforeValue();
    out_ += "null";
}

}  // namespace zenvi::app

// Reading UTF-8 one code point at a time, for checks and escapes of outside text.
#pragma once

#include <cstddef>
#include <string_view>

namespace zenvi::platform {

// One step through a text: the code point at a position and how many bytes it takes. A byte that does
// not start a well-formed sequence (overlong, surrogate, beyond U+10FFFF, cut short) is one invalid step.
struct Utf8Step {
    char32_t codePoint = 0;
    std::size_t length = 1;
    bool valid = false;
};

// The step at `at`, which must lie inside the text.
Utf8Step decodeUtf8(std::string_view text, std::size_t at);

// C0 and C1 controls and DEL: characters that can hide or rewrite what a line shows.
bool isControl(char32_t codePoint);

// Marks that reorder how text is shown (left-to-right, embeddings, overrides, isolates).
bool isBidiFormat(char32_t codePoint);

// Spaces of any kind, ASCII or Unicode (no-break, ideographic, line and paragraph separators...).
bool isWhitespace(char32_t codePoint);

}  // namespace zenvi::platform

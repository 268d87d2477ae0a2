// Line breaking for texts drawn in a box.
#include "platform/text_rasterizer.h"

namespace zenvi::platform {

namespace {

// Fills lines greedily, adding words while the joined line still fits. With a width of 10 and one
// unit per character, "hello big world" becomes "hello big" and "world".
void breakParagraph(std::string_view paragraph, float maxWidth, const std::function<int(std::string_view)>& measure,
                    std::vector<std::string>& lines) {
    // A width of zero or less turns wrapping off. A paragraph that fits is kept whole, with its
    // spaces untouched.
    if (maxWidth <= 0.0f || static_cast<float>(measure(paragraph)) <= maxWidth) {
        lines.emplace_back(paragraph);
        return;
    }
    std::string line;
    std::size_t at = 0;
    while (at <= paragraph.size()) {
        const std::size_t space = paragraph.find(' ', at);
        const std::size_t end = space == std::string_view::npos ? paragraph.size() : space;
        const std::string_view word = paragraph.substr(at, end - at);
        const std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
        // The empty check lets a word wider than the limit have its own line instead of pushing an
        // empty line before it.
        if (!line.empty() && static_cast<float>(measure(candidate)) > maxWidth) {
            lines.push_back(line);
            line = std::string(word);
        } else {
            line = candidate;
        }
        at = end + 1;
    }
    // The line can be empty here when the paragraph ends in spaces that did not fit.
    if (!line.empty()) lines.push_back(line);
}

}  // namespace

std::vector<std::string> breakLines(std::string_view text, float maxWidth,
                                    const std::function<int(std::string_view)>& measure) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (true) {
        const std::size_t newline = text.find('\n', at);
        const std::size_t end = newline == std::string_view::npos ? text.size() : newline;
        breakParagraph(text.substr(at, end - at), maxWidth, measure, lines);
        // Leaves only after the last piece is handled, so a text ending in a newline also passes
        // its empty last paragraph on, which normally adds an empty line.
        if (newline == std::string_view::npos) break;
        at = newline + 1;
    }
    return lines;
}

}  // namespace zenvi::platform

// Line breaks for messages with file paths in them.
#include "platform/path_wrap.h"

#include <vector>

#include "platform/utf8.h"

namespace zenvi::platform {
namespace {

using Measure = std::function<int(std::string_view)>;

constexpr std::size_t kLongestExtension = 6;  // the dot included: ".png", ".jpeg", ".jsonl"

bool fits(std::string_view text, float maxWidth, const Measure& measure) {
    return static_cast<float>(measure(text)) <= maxWidth;
}

// A piece of a line; a space goes before it when it starts a word. A name too long for any line starts
// one of its own, so that it reads in as few parts as it can.
struct Piece {
    std::string text;
    bool startsWord = false;
    bool startsLine = false;
};

// A piece with no "/" that is too wide, character by character for the lines to take as many as fit; a
// short extension at its end (".png") stays in one piece, so it is never split from itself.
void splitByCharacters(std::string_view text, std::vector<Piece>& out) {
    const std::size_t dot = text.rfind('.');
    const bool extension = dot != std::string_view::npos && dot > 0 && text.size() - dot <= kLongestExtension;
    const std::size_t end = extension ? dot : text.size();
    const std::size_t first = out.size();
    for (std::size_t at = 0; at < end;) {
        const std::size_t length = decodeUtf8(text, at).length;
        out.push_back({std::string(text.substr(at, length)), false});
        at += length;
    }
    if (extension) out.push_back({std::string(text.substr(dot)), false});
    if (out.size() > first) out[first].startsLine = true;
}

// One word as pieces: whole when it fits, else cut after each "/", the still too wide parts by characters.
void splitWord(std::string_view word, float maxWidth, const Measure& measure, std::vector<Piece>& out) {
    const std::size_t first = out.size();
    if (fits(word, maxWidth, measure)) {
        out.push_back({std::string(word), false});
    } else {
        std::size_t at = 0;
        while (at < word.size()) {
            const std::size_t slash = word.find('/', at);
            const std::size_t end = slash == std::string_view::npos ? word.size() : slash + 1;
            const std::string_view part = word.substr(at, end - at);
            if (fits(part, maxWidth, measure)) {
                out.push_back({std::string(part), false});
            } else {
                splitByCharacters(part, out);
            }
            at = end;
        }
    }
    if (out.size() > first) out[first].startsWord = true;
}

void wrapParagraph(std::string_view paragraph, float maxWidth, const Measure& measure, std::string& out) {
    std::vector<Piece> pieces;
    std::size_t at = 0;
    while (at <= paragraph.size()) {
        const std::size_t space = paragraph.find(' ', at);
        const std::size_t end = space == std::string_view::npos ? paragraph.size() : space;
        splitWord(paragraph.substr(at, end - at), maxWidth, measure, pieces);
        if (end == paragraph.size()) break;
        at = end + 1;
    }
    std::string line;
    bool lineStarted = false;
    for (const Piece& piece : pieces) {
        const std::string joined = line + (lineStarted && piece.startsWord ? " " : "") + piece.text;
        if (lineStarted && (piece.startsLine || !fits(joined, maxWidth, measure))) {
            out += line + "\n";
            line = piece.text;
        } else {
            line = joined;
        }
        lineStarted = true;
    }
    out += line;
}

}  // namespace

std::string wrapKeepingPaths(std::string_view text, float maxWidth, const Measure& measure) {
    std::string out;
    std::size_t at = 0;
    while (true) {
        const std::size_t newline = text.find('\n', at);
        const std::size_t end = newline == std::string_view::npos ? text.size() : newline;
        wrapParagraph(text.substr(at, end - at), maxWidth, measure, out);
        if (newline == std::string_view::npos) break;
        out += "\n";
        at = newline + 1;
    }
    return out;
}

}  // namespace zenvi::platform

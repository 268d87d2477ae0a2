// Messages with file paths in them are wrapped so that every line fits and no path loses a character.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/path_wrap.h"
#include "platform/utf8.h"

namespace zenvi::platform {
namespace {

// Ten pixels a character, whatever it is.
int tenPerCharacter(std::string_view text) {
    // Bytes and characters differ here: a Cyrillic letter takes two bytes in UTF-8 but is stepped
    // over whole, so "/home/игрок/" measures 120, not 170. Empty text measures 0. The loop relies
    // on a decoded length of at least one.
    int characters = 0;
    for (std::size_t at = 0; at < text.size(); at += decodeUtf8(text, at).length) ++characters;
    return characters * 10;
}

// Splits at each newline and keeps empty pieces, so empty text gives one empty line and the result
// has a last element for lines.back().
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (true) {
        const std::size_t newline = text.find('\n', at);
        lines.push_back(text.substr(at, newline == std::string::npos ? std::string::npos : newline - at));
        if (newline == std::string::npos) return lines;
        at = newline + 1;
    }
}

// The text with the breaks the wrap put in taken out again: a break stands where a space was, or nowhere.
std::string withoutBreaks(const std::string& wrapped, const std::string& original) {
    std::string out;
    std::size_t from = 0;
    // The index into the original moves only with characters it accounts for. In "one two\nthree
    // four" the break meets the space at index 7, which is put back; in "/tmp/\nabc" it meets 'a'
    // and is dropped.
    for (const char c : wrapped) {
        if (c == '\n' && original[from] != '\n') {
            if (original[from] == ' ') ++from, out += ' ';
            continue;
        }
        // Copied from the wrapped text, not the original, so a character lost in wrapping shows up
        // as a difference.
        out += c;
        ++from;
    }
    return out;
}

TEST(PathWrap, LongPathsBreakAfterSlashesAndKeepEveryCharacter) {
    const std::string saved = "A new screenshot was saved at /home/player/Pictures/Zenvi Puzzles/"
                              "Zenvi_Puzzles-20261225-181530.png";
    struct Case {
        const char* name;
        std::string text;
        float width;
        std::vector<std::string> lines;
    };
    // The width is inclusive: "three four" is exactly 100 wide and fits. At 300 the file name's
    // first piece ends after 29 characters although 30 fit, because the thirtieth would tear the
    // dot from "png".
    const std::vector<Case> cases = {
        {"a short text stays one line", "Сохранено в /tmp/a.png", 400.0f, {"Сохранено в /tmp/a.png"}},
        {"words wrap at spaces", "one two three four", 100.0f, {"one two", "three four"}},
        {"the saved alert at the width of a phone's dialog", saved, 300.0f,
         {"A new screenshot was saved at", "/home/player/Pictures/Zenvi", "Puzzles/",
          "Zenvi_Puzzles-20261225-181530", ".png"}},
        {"a path alone breaks after its folders", "/home/player/Pictures/Zenvi_Puzzles/shot.png", 240.0f,
         {"/home/player/Pictures/", "Zenvi_Puzzles/shot.png"}},
        {"a file name too long for a line breaks between characters", "/tmp/abcdefghijklmnop.png", 100.0f,
         {"/tmp/", "abcdefghij", "klmnop.png"}},
        {"its extension stays whole", "/tmp/abcdefghijklm.png", 100.0f, {"/tmp/", "abcdefghij", "klm.png"}},
        {"a dot inside a name is only a character", "/tmp/a.bcdefghijklmnopq", 100.0f,
         {"/tmp/", "a.bcdefghi", "jklmnopq"}},
        {"Cyrillic folders are whole characters", "/home/игрок/Изображения/Пазлы/снимок.png", 130.0f,
         {"/home/игрок/", "Изображения/", "Пазлы/", "снимок.png"}},
        {"given line breaks stay", "Картинка сохранена в файле /a/b.png.\nСообщение скопировано.", 400.0f,
         {"Картинка сохранена в файле /a/b.png.", "Сообщение скопировано."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string wrapped = wrapKeepingPaths(c.text, c.width, tenPerCharacter);
        EXPECT_EQ(linesOf(wrapped), c.lines);
        // Measured with the function the wrap was given, so both count width alike.
        for (const std::string& line : linesOf(wrapped)) EXPECT_LE(tenPerCharacter(line), c.width) << line;
        EXPECT_EQ(withoutBreaks(wrapped, c.text), c.text) << "nothing is cut";
    }
}

TEST(PathWrap, TheFileNameAndItsExtensionAreNeverSplitWhenTheyFit) {
    // The file name has 33 characters, 330 wide, so it fits even the narrowest width. The whole
    // path has 86, so each width still forces a wrap.
    const std::string path = "/home/a-rather-long-user-name/Pictures/Zenvi Puzzles/Zenvi_Puzzles-20261225-181530.png";
    for (const float width : {360.0f, 420.0f, 600.0f}) {
        SCOPED_TRACE(width);
        const std::vector<std::string> lines = linesOf(wrapKeepingPaths(path, width, tenPerCharacter));
        // Only the end is compared, since folders may share the last line when there is room.
        EXPECT_TRUE(lines.back().ends_with("Zenvi_Puzzles-20261225-181530.png")) << lines.back();
    }
}

}  // namespace
}  // namespace zenvi::platform

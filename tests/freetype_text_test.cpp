// The desktop's text rasteriser: every layout depends on its widths and heights, so they are pinned to the
// integers lines have always measured; lines come out white with coverage in alpha, bottom row first; bad
// input and odd sizes never crash.
#include "platform/freetype/freetype_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

namespace zenvi::platform::freetype {
namespace {

std::unique_ptr<FreeTypeTextRasterizer> dejaVu() {
    std::string error;
    auto fonts = FreeTypeTextRasterizer::open(FreeTypeTextRasterizer::defaultFont(false),
                                              FreeTypeTextRasterizer::defaultFont(true), &error);
    EXPECT_TRUE(fonts) << error;
    return fonts;
}

struct Measured {
    std::string text;
    int size;
    bool bold;
    int width;
};

TEST(FreeTypeText, LinesMeasureAsTheyAlwaysHave) {
    const Measured cases[] = {
        {"Hello, world", 20, false, 118},
        {"Играть", 36, true, 142},
        {"Уровень 5×4 — готово…", 48, false, 619},
        {"AV", 57, false, 78},  // no pair kerning: the advances of A and V, 39 each
        {"iiii", 12, false, 13},
        {"WWWW", 12, true, 52},
        {"Ёж", 512, true, 859},
        {"Ёж", 1, true, 1},
    };
    auto fonts = dejaVu();
    ASSERT_TRUE(fonts);
    for (const Measured& c : cases) {
        SCOPED_TRACE(c.text + " at " + std::to_string(c.size));
        EXPECT_EQ(fonts->lineWidth(c.text, c.size, c.bold), c.width);
    }
    // Sizes alternate so each measure follows a change of size.
    for (const auto& [size, height] : {std::pair{12, 14}, {20, 24}, {36, 42}, {48, 56}, {57, 67}, {512, 596}})
        EXPECT_EQ(fonts->lineHeight(size), height) << size;
}

TEST(FreeTypeText, SizesOutsideTheRangeAreClamped) {
    auto fonts = dejaVu();
    ASSERT_TRUE(fonts);
    EXPECT_EQ(fonts->lineWidth("Ж", 100000, false), 551);
    EXPECT_EQ(fonts->lineHeight(100000), 596);
    for (const int tiny : {0, -7}) {
        EXPECT_EQ(fonts->lineHeight(tiny), 2) << tiny;
        EXPECT_EQ(fonts->lineWidth("Ж", tiny, false), 2) << tiny;
        EXPECT_TRUE(fonts->renderLine("Ж", tiny, false).empty()) << tiny;
    }
    const Texture huge = fonts->renderLine("Ж", 100000, false);
    EXPECT_EQ(huge.width(), 551);
    EXPECT_EQ(huge.height(), 596);
}

TEST(FreeTypeText, EachBadByteShowsTheReplacementCharacter) {
    auto fonts = dejaVu();
    ASSERT_TRUE(fonts);
    const std::string replacement = "\xEF\xBF\xBD";
    EXPECT_EQ(fonts->lineWidth("a" + replacement + "b", 30, false), 68);
    const std::pair<std::string, int> cases[] = {
        {"a\xFF" "b", 1},          // no sequence starts so
        {"a\xC3" "b", 1},          // cut short
        {"a\xE2\x82" "b", 2},      // cut short: the lead, then a lone continuation byte
        {"a\xC0\xAF" "b", 2},      // overlong
        {"a\xED\xA0\x80" "b", 3},  // a surrogate
    };
    for (const auto& [bad, replaced] : cases) {
        std::string shown = "a";
        for (int i = 0; i < replaced; ++i) shown += replacement;
        EXPECT_EQ(fonts->lineWidth(bad, 30, false), fonts->lineWidth(shown + "b", 30, false)) << bad;
        EXPECT_EQ(fonts->renderLine(bad, 30, false).width(), fonts->lineWidth(bad, 30, false)) << bad;
    }
    EXPECT_EQ(fonts->lineWidth(std::string("a\0b", 3), 30, false), fonts->lineWidth("a b", 30, false));
    EXPECT_EQ(fonts->lineWidth("x\xE2\x80\x8By", 30, false), fonts->lineWidth("xy", 30, false));  // zero width space
    EXPECT_EQ(fonts->lineWidth("", 30, false), 0);
    EXPECT_TRUE(fonts->renderLine("", 30, false).empty());
}

TEST(FreeTypeText, ALineIsWhiteWithCoverageInAlphaBottomRowFirst) {
    auto fonts = dejaVu();
    ASSERT_TRUE(fonts);
    const Texture line = fonts->renderLine("Играть", 36, true);
    ASSERT_EQ(line.width(), 142);
    ASSERT_EQ(line.height(), 42);
    int opaque = 0, partial = 0;
    for (const Pixel p : line.pixels()) {
        ASSERT_EQ(p.r, 255);
        ASSERT_EQ(p.g, 255);
        ASSERT_EQ(p.b, 255);
        opaque += p.a == 255;
        partial += p.a > 0 && p.a < 255;
    }
    EXPECT_GT(opaque, 500);
    EXPECT_GT(partial, 50);  // anti-aliased edges
    // An underscore lies below the baseline, an apostrophe high above it: rows run from the bottom up.
    const auto inkedRows = [&](const std::string& text) {
        const Texture t = fonts->renderLine(text, 40, false);
        std::pair<int, int> rows{t.height(), -1};
        for (int y = 0; y < t.height(); ++y)
            for (int x = 0; x < t.width(); ++x)
                if (t.at(x, y).a > 0) rows = {std::min(rows.first, y), std::max(rows.second, y)};
        return std::pair{rows, t.height()};
    };
    const auto [underscore, height] = inkedRows("_");
    EXPECT_LT(underscore.second, height / 4);
    const auto [apostrophe, apostropheHeight] = inkedRows("'");
    EXPECT_GT(apostrophe.first, apostropheHeight / 2);
}

TEST(FreeTypeText, AMissingOrBrokenFontFileIsAReasonNotACrash) {
    const std::filesystem::path junk = std::filesystem::temp_directory_path() / "zenvi_not_a_font.ttf";
    std::ofstream(junk) << "not a font at all";
    for (const std::filesystem::path& bad : {std::filesystem::path("/nonexistent/font.ttf"), junk}) {
        std::string error;
        EXPECT_FALSE(FreeTypeTextRasterizer::open(FreeTypeTextRasterizer::defaultFont(false), bad, &error));
        EXPECT_NE(error.find(bad.string()), std::string::npos) << error;
    }
    std::filesystem::remove(junk);
}

}  // namespace
}  // namespace zenvi::platform::freetype

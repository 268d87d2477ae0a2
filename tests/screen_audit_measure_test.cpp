// The screen audit's own measures on small fixtures: known contrast pairs, glyph pixels against what lies
// behind them, and rectangles that overlap, touch, lie apart or run off the screen.
#include <gtest/gtest.h>

#include "screen_audit_displays.h"
#include "screen_audit_measure.h"

namespace zenvi::testing::audit {
namespace {

using platform::Pixel;
using platform::Rect;
using platform::Texture;

constexpr Pixel kWhite{255, 255, 255, 255};
constexpr Pixel kBlack{0, 0, 0, 255};

Texture filled(int w, int h, Pixel p) {
    Texture t(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) t.set(x, y, p);
    return t;
}

TEST(ScreenAuditMeasure, ContrastRatiosOfKnownPairs) {
    const struct {
        Pixel a, b;
        double ratio;
    } cases[] = {
        {kBlack, kWhite, 21.0},
        {kWhite, kWhite, 1.0},
        {{0x76, 0x76, 0x76, 255}, kWhite, 4.54},  // the lightest grey that passes on white
        {{0x77, 0x77, 0x77, 255}, kWhite, 4.48},  // one step lighter fails
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(contrastRatio(c.a, c.b), c.ratio, 0.05);
        EXPECT_NEAR(contrastRatio(c.b, c.a), c.ratio, 0.05) << "either way round";
    }
}

TEST(ScreenAuditMeasure, TextContrastComparesOnlyGlyphPixelsWithWhatLiesBehindThem) {
    // Without the text: black on the left half, white on the right; the glyphs cover the right half.
    Texture without = filled(10, 4, kBlack), glyphs = filled(10, 4, kBlack);
    for (int y = 0; y < 4; ++y)
        for (int x = 5; x < 10; ++x) without.set(x, y, kWhite), glyphs.set(x, y, kWhite);
    const auto shownWith = [&](Pixel ink) {
        Texture shown = without;
        for (int y = 0; y < 4; ++y)
            for (int x = 5; x < 10; ++x) shown.set(x, y, ink);
        return shown;
    };
    EXPECT_NEAR(*textContrast(shownWith(kWhite), without, glyphs), 1.0, 1e-9) << "white glyphs on white";
    EXPECT_NEAR(*textContrast(shownWith(kBlack), without, glyphs), 21.0, 1e-9) << "black glyphs on white";
    EXPECT_NEAR(*textContrast(shownWith({128, 128, 128, 255}), without, glyphs), 3.95, 0.05) << "grey on white";
    EXPECT_FALSE(textContrast(shownWith(kBlack), without, filled(10, 4, kBlack))) << "no glyph pixel, no measure";
}

TEST(ScreenAuditMeasure, TextContrastIsWhatNineInTenGlyphPixelsReach) {
    // Twenty glyph pixels of black text, three of them over black: there it cannot be read, elsewhere 21:1.
    Texture without = filled(20, 1, kWhite), shown = filled(20, 1, kBlack), glyphs = filled(20, 1, kWhite);
    for (int x = 0; x < 3; ++x) without.set(x, 0, kBlack);
    EXPECT_NEAR(*textContrast(shown, without, glyphs), 1.0, 1e-9) << "15 % of the glyphs unreadable";
    without.set(2, 0, kWhite);
    EXPECT_NEAR(*textContrast(shown, without, glyphs), 21.0, 1e-9) << "10 % is allowed for";
}

TEST(ScreenAuditMeasure, InkBoundsHoldEveryInkedPixel) {
    Texture mask = filled(8, 6, kBlack);
    EXPECT_FALSE(inkBounds(mask));
    mask.set(2, 1, {40, 40, 40, 255});
    mask.set(5, 4, kWhite);
    EXPECT_EQ(*inkBounds(mask), (platform::PixelRect{2, 1, 4, 4}));
}

TEST(ScreenAuditMeasure, RectanglesOverlapOnlyWithAnAreaOfTheirOwn) {
    const Rect a{0, 0, 100, 50};
    const struct {
        Rect b;
        bool overlap;
        const char* what;
    } cases[] = {
        {{50, 25, 100, 50}, true, "corners over each other"},
        {{10, 10, 20, 20}, true, "one inside the other"},
        {{100, 0, 50, 50}, false, "sides touching"},
        {{0, 50, 100, 50}, false, "one on top of the other"},
        {{200, 200, 10, 10}, false, "apart"},
        {{99.5f, 0, 50, 50}, false, "less than a pixel in common"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(overlaps(a, c.b), c.overlap) << c.what;
        EXPECT_EQ(overlaps(c.b, a), c.overlap) << c.what;
    }
}

TEST(ScreenAuditMeasure, TheScreenEdgeCutsWhatRunsPastIt) {
    const platform::Vec2 screen{1080, 1920};
    EXPECT_FALSE(cutByScreen({0, 0, 1080, 1920}, screen)) << "the whole screen";
    EXPECT_TRUE(cutByScreen({-4, 100, 200, 100}, screen)) << "past the left";
    EXPECT_TRUE(cutByScreen({1000, 1850, 136, 136}, screen)) << "past the top right";
    EXPECT_FALSE(touchesScreenEdge({10, 10, 100, 100}, screen, 2.0f));
    EXPECT_TRUE(touchesScreenEdge({1, 10, 100, 100}, screen, 2.0f)) << "ink at the left edge";
    EXPECT_TRUE(touchesScreenEdge({500, 10, 579, 100}, screen, 2.0f)) << "ink at the right edge";
}

TEST(ScreenAuditMeasure, TextSizesAreJudgedOnThePhoneEitherWayRound) {
    // 390 CSS pixels across the short side of the phone show 1080 design pixels, upright or turned.
    EXPECT_NEAR(smallestScale(1080, 1920), 390.0f / 1080.0f, 1e-4f);
    EXPECT_NEAR(smallestScale(1920, 1080), 390.0f / 1080.0f, 1e-4f);
    EXPECT_NEAR(largeTextDesignPixels(1080, 1920, false), 66.5f, 0.1f);  // 24 CSS pixels
    EXPECT_NEAR(largeTextDesignPixels(1080, 1920, true), 51.7f, 0.1f);   // 18.66 CSS pixels, bold
    EXPECT_NEAR(smallestTextDesignPixels(1920, 1080), 33.2f, 0.1f);      // 12 CSS pixels
}

}  // namespace
}  // namespace zenvi::testing::audit

// Icons: repeatable bytes, white or gold as designed, centred, told apart, and facing the right way.
#include "art/icons.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace zenvi::art {
namespace {

using platform::Pixel;
using platform::Texture;

std::string nameOf(const ::testing::TestParamInfo<Icon>& info) {
    // GoogleTest takes only letters, digits and underscores in a parameter's name, and the names
    // must be unique, so two icon names must not differ by dashes alone.
    std::string name(iconName(info.param));
    std::erase(name, '-');
    return name;
}

Texture mirrored(const Texture& t) {
    Texture out(t.width(), t.height());
    // Column x moves to width - 1 - x, so at width 24 column 0 lands on 23. Rows stay where they
    // are.
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) out.set(t.width() - 1 - x, y, t.at(x, y));
    return out;
}

// Pixels whose opacity differs by more than half between two textures of one size.
int clearlyDifferent(const Texture& a, const Texture& b) {
    // Both textures must have the same size: the index runs over the pixels of the first and is
    // used for the second unchecked.
    int count = 0;
    for (std::size_t i = 0; i < a.pixels().size(); ++i)
        if (std::abs(a.pixels()[i].a - b.pixels()[i].a) > 128) ++count;
    return count;
}

class EveryIcon : public ::testing::TestWithParam<Icon> {};

TEST_P(EveryIcon, IsAnAntiAliasedSymbolOnATransparentSquare) {
    for (const int size : {24, 48, 97}) {
        SCOPED_TRACE(size);
        const Texture icon = paintIcon(GetParam(), size);
        ASSERT_EQ(icon.width(), size);
        ASSERT_EQ(icon.height(), size);
        EXPECT_EQ(paintIcon(GetParam(), size).pixels(), icon.pixels()) << "painting again gives other bytes";

        float opacity = 0.0f, sumX = 0.0f, sumY = 0.0f;
        int partial = 0, unwhite = 0, warm = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const Pixel p = icon.at(x, y);
                const float a = static_cast<float>(p.a) / 255.0f;
                // Sums for a centre of mass weighted by opacity. The added half takes each pixel
                // at its middle: a full row of 24 averages 11.5 + 0.5 = 12, exactly half the
                // width, where bare indices would lean to the left and top.
                opacity += a, sumX += a * (static_cast<float>(x) + 0.5f),
                    sumY += a * (static_cast<float>(y) + 0.5f);
                if (p.a > 0 && p.a < 255) ++partial;
                if (p.a > 0 && !(p.r == 255 && p.g == 255 && p.b == 255)) ++unwhite;
                // Red must lead blue by more than 80, so white and grey pixels never count as
                // gold.
                if (p.a > 0 && p.r > p.b + 80) ++warm;
            }
        }
        const float area = static_cast<float>(size * size);
        // Opacity adds up to the covered area in pixels. At size 48 the area is 2304, so the sum
        // must lie between about 184 and 1613.
        EXPECT_GT(opacity, 0.08f * area) << "too little drawn";
        EXPECT_LT(opacity, 0.70f * area) << "the square is nearly filled";
        EXPECT_GE(partial, 8) << "edges are not anti-aliased";
        for (const auto& [x, y] : {std::pair{0, 0}, {size - 1, 0}, {0, size - 1}, {size - 1, size - 1}})
            EXPECT_EQ(icon.at(x, y).a, 0) << "corner " << x << "," << y;
        // The tolerance is a share of the side: 0.08 allows just under 2 pixels at size 24. A
        // blank icon would divide zero by zero here, and the resulting NaN fails the check too.
        EXPECT_NEAR(sumX / opacity / static_cast<float>(size), 0.5f, 0.08f) << "off centre across";
        EXPECT_NEAR(sumY / opacity / static_cast<float>(size), 0.5f, 0.08f) << "off centre up and down";
        if (isMonochrome(GetParam())) {
            EXPECT_EQ(unwhite, 0) << "a tinted icon must be pure white";
        } else {
            // Warm pixels are counted whole however faint they are, while opacity adds fractions,
            // so the two are compared loosely: at least about half the drawn area has to be gold.
            EXPECT_GT(warm, static_cast<int>(0.5f * opacity)) << "the gold is missing";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Icons, EveryIcon, ::testing::ValuesIn(kAllIcons), nameOf);

TEST(Icons, EveryTwoIconsLookClearlyDifferent) {
    constexpr int kSize = 48;
    for (std::size_t i = 0; i < kAllIcons.size(); ++i) {
        const Texture a = paintIcon(kAllIcons[i], kSize);
        // Starting at i + 1 compares each pair once and no icon with itself. The limit is
        // whole-number division, 2304 / 50 = 46, so at least 47 pixels must differ clearly.
        for (std::size_t j = i + 1; j < kAllIcons.size(); ++j)
            EXPECT_GT(clearlyDifferent(a, paintIcon(kAllIcons[j], kSize)), kSize * kSize / 50)
                << iconName(kAllIcons[i]) << " and " << iconName(kAllIcons[j]);
    }
}

TEST(Icons, IconsThatPointSomewhereAreNotTheirOwnMirrorImage) {
    constexpr int kSize = 48;
    for (const Icon icon : {Icon::Back, Icon::Next, Icon::Play, Icon::Replay, Icon::Share, Icon::Check,
                            Icon::SoundOn, Icon::Video}) {
        const Texture t = paintIcon(icon, kSize);
        EXPECT_GT(clearlyDifferent(t, mirrored(t)), kSize * kSize / 50) << iconName(icon);
    }
}

TEST(Icons, NextIsBackFacingTheOtherWay) {
    for (const int size : {24, 61}) {
        const Texture next = paintIcon(Icon::Next, size);
        const Texture back = mirrored(paintIcon(Icon::Back, size));
        // Opacity may differ by 2 steps of 255, which leaves room for rounding at the edges when
        // the shape is painted the other way round.
        for (std::size_t i = 0; i < next.pixels().size(); ++i)
            ASSERT_LE(std::abs(next.pixels()[i].a - back.pixels()[i].a), 2)
                << "size " << size << " pixel " << i;
        // Back points left: the upper arm of its head rises from the left end, and nothing mirrors it.
        const Texture original = paintIcon(Icon::Back, size);
        // Takes a point on a 24-unit grid to a pixel at whatever size is painted. At size 61, grid
        // 9 becomes 22.875 and so pixel 22, and grid 15 becomes pixel 38.
        const auto at = [&](float gridX, float gridY) {
            return original.at(static_cast<int>(gridX / 24.0f * static_cast<float>(size)),
                               static_cast<int>(gridY / 24.0f * static_cast<float>(size)));
        };
        // The two points mirror each other about the grid's middle, 12. Ink at one and none at the
        // other fixes the direction, which the comparison with Next cannot do: it would also pass
        // if both icons were the wrong way round.
        EXPECT_GT(at(9.0f, 15.0f).a, 200);
        EXPECT_EQ(at(15.0f, 15.0f).a, 0);
    }
}

TEST(Icons, SizesOutsideTheSensibleRangeGiveAnEmptyTexture) {
    for (const int size : {0, -3, 5000}) EXPECT_TRUE(paintIcon(Icon::Star, size).empty()) << size;
    // The smallest size still paints, so the refusal above starts at zero.
    EXPECT_EQ(paintIcon(Icon::Star, 1).width(), 1);
}

}  // namespace
}  // namespace zenvi::art

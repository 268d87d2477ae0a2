// The cache of rendered text lines: a clock's ever-new texts never pile up, and what a frame shows stays.
#include "platform/line_cache.h"

#include <gtest/gtest.h>

#include <string>

namespace zenvi::platform {
namespace {

// Counts the lines it renders.
class CountingText final : public TextRasterizer {
public:
    int rendered = 0;
    int lineWidth(std::string_view s, int size, bool) override { return static_cast<int>(s.size()) * size; }
    int lineHeight(int size) override { return size; }
    Texture renderLine(std::string_view s, int size, bool) override {
        ++rendered;
        return Texture(static_cast<int>(s.size()) * size, size);
    }
};

std::string clockText(int seconds) { return std::to_string(seconds / 60) + ":" + std::to_string(seconds % 60); }

TEST(LineCache, AClockRunningForHoursKeepsOnlyTheLastFewSecondsBesideTheFrame) {
    CountingText text;
    LineCache cache;
    for (int second = 0; second < 4000; ++second) {
        cache.line(text, "Pause", 40, false);
        cache.line(text, clockText(second), 64, true);
        cache.endFrame();
        ASSERT_LE(cache.size(), 2 + LineCache::kKeptUnused) << "after " << second << " s";
    }
    EXPECT_EQ(text.rendered, 4001) << "the still text is rendered once, every clock text once";
}

TEST(LineCache, EveryLineOfABusyFrameStaysHoweverMany) {
    CountingText text;
    LineCache cache;
    for (int frame = 0; frame < 3; ++frame) {
        for (int i = 0; i < 100; ++i) cache.line(text, "Level " + std::to_string(i), 30, false);
        cache.endFrame();
    }
    EXPECT_EQ(text.rendered, 100) << "a frame's 100 lines are rendered once, not again in the next frames";
}

TEST(LineCache, TheLeastRecentlyUsedLinesGoFirst) {
    CountingText text;
    LineCache cache;
    for (int i = 0; i < static_cast<int>(LineCache::kKeptUnused) + 10; ++i) {
        cache.line(text, "old " + std::to_string(i), 30, false);
        cache.endFrame();
    }
    const int before = text.rendered;
    cache.line(text, "old " + std::to_string(LineCache::kKeptUnused + 9), 30, false);  // the newest: kept
    EXPECT_EQ(text.rendered, before);
    cache.line(text, "old 0", 30, false);  // the oldest: gone, rendered again
    EXPECT_EQ(text.rendered, before + 1);
}

// A large clock's seconds weigh a lot each: only a few of them stay, by their bytes.
TEST(LineCache, LargeUnusedLinesAreKeptOnlyToTheirBudgetOfBytes) {
    CountingText text;
    LineCache cache;
    for (int second = 0; second < 200; ++second) {
        const std::size_t shown = cache.line(text, clockText(second), 64, true)->pixels().size() * sizeof(Pixel);
        cache.endFrame();
        ASSERT_LE(cache.bytes(), shown + LineCache::kKeptUnusedBytes) << "after " << second << " s";
    }
    EXPECT_GT(cache.size(), 1u) << "the last seconds that fit are kept";
    cache.clear();
    EXPECT_EQ(cache.bytes(), 0u);
}

}  // namespace
}  // namespace zenvi::platform

// The random source: the upper bound is excluded, and a seed repeats the same numbers.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/random.h"

namespace zenvi::platform {
namespace {

TEST(RandomTest, RangeExcludesItsUpperBoundAndReachesEveryOtherValue) {
    Random random(7);
    std::set<int> seen;
    // 2000 draws over five values leave practically no chance that one is missed, and the fixed
    // seed makes the outcome repeatable.
    for (int i = 0; i < 2000; ++i) {
        const int value = random.range(5, 10);
        ASSERT_GE(value, 5);
        ASSERT_LT(value, 10);
        seen.insert(value);
    }
    EXPECT_EQ(seen, (std::set<int>{5, 6, 7, 8, 9}));
    EXPECT_EQ(random.range(3, 3), 3) << "an empty range gives its lower bound";
    // The only whole number from -2 up to but not including -1 is -2, so this result holds for any
    // seed.
    EXPECT_EQ(random.range(-2, -1), -2);
}

TEST(RandomTest, TheSameSeedGivesTheSameSequence) {
    auto draw = [](std::uint64_t seed) {
        Random random(seed);
        std::vector<int> values;
        for (int i = 0; i < 16; ++i) values.push_back(random.range(100, 999));
        return values;
    };
    // Each call builds its own generator, so no state carries over.
    EXPECT_EQ(draw(42), draw(42));
    EXPECT_NE(draw(42), draw(43));
}

}  // namespace
}  // namespace zenvi::platform

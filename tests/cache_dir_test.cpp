// The cache folder: the override, then an absolute XDG_CACHE_HOME, then the home folder, else none.
#include "platform/cache_dir.h"

#include <gtest/gtest.h>

namespace zenvi::platform {
namespace {

// An empty string counts the same as an unset value at each of the three levels, so the search
// moves on to the next one.
TEST(CacheDir, ChosenByTheFirstUsableSetting) {
    using O = std::optional<std::string>;
    // The override is returned as it stands, while the other two get the game's own folder added:
    // "/x" becomes "/x/zenvi-puzzles".
    const struct {
        CacheDirInputs in;
        std::optional<std::filesystem::path> expected;
    } cases[] = {
        {{O("/tmp/t"), O("/x"), O("/home/p")}, "/tmp/t"},
        {{O(""), O("/x"), O("/home/p")}, "/x/zenvi-puzzles"},
        {{std::nullopt, O("/x"), O("/home/p")}, "/x/zenvi-puzzles"},
        {{std::nullopt, O("relative"), O("/home/p")}, "/home/p/.cache/zenvi-puzzles"},
        {{std::nullopt, O(""), O("/home/p")}, "/home/p/.cache/zenvi-puzzles"},
        {{std::nullopt, std::nullopt, O("/home/p")}, "/home/p/.cache/zenvi-puzzles"},
        {{std::nullopt, std::nullopt, O("")}, std::nullopt},
        {{std::nullopt, std::nullopt, std::nullopt}, std::nullopt},
    };
    // The fallback word only labels the cases that expect no folder.
    for (const auto& c : cases) EXPECT_EQ(resolveCacheDir(c.in), c.expected) << c.expected.value_or("none");
}

}  // namespace
}  // namespace zenvi::platform

// The picture cache: shared while in use, the last two kept, the rest let go.
#include "scenes/game_assets.h"

#include <gtest/gtest.h>

namespace zenvi::scenes {
namespace {

TEST(GameAssets, APictureInUseIsPaintedOnceAndShared) {
    GameAssets assets;
    const auto first = assets.picture("1-1x2", 8, 8);
    assets.picture("1-2x2", 8, 8);
    assets.picture("1-3x2", 8, 8);
    assets.picture("1-4x2", 8, 8);
    EXPECT_EQ(assets.picture("1-1x2", 8, 8), first);
    EXPECT_NE(assets.picture("1-1x2", 16, 16), first) << "another size is another picture";
}

TEST(GameAssets, APictureNoSceneUsesIsLetGoOnceTwoOthersFollow) {
    GameAssets assets;
    std::weak_ptr<const platform::Texture> watch = assets.picture("2-1x2", 8, 8);
    assets.picture("2-2x2", 8, 8);
    EXPECT_FALSE(watch.expired());
    assets.picture("2-3x2", 8, 8);
    EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace zenvi::scenes

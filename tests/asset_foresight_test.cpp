// What a scene's name foretells: which note it shares, how its own picture is noted, what follows it.
#include "scenes/asset_foresight.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zenvi::scenes {
namespace {

// The last row, "3-9x2", has the shape of a puzzle name, but the x2 family has only eight puzzles
// in a pack, so it must keep its own name like a menu scene.
TEST(AssetForesight, PuzzlesOfAFamilyShareANoteAndOtherScenesKeepTheirOwn) {
    const struct {
        const char* scene;
        const char* kind;
    } cases[] = {{"3-5x2", "puzzlex2"}, {"14-2x2", "puzzlex2"}, {"11-1x8H", "puzzlex8H"}, {"2-4x3H", "puzzlex3H"},
                 {"Levels3", "Levels3"},  {"StartGame", "StartGame"}, {"1GameEasy", "1GameEasy"}, {"3-9x2", "3-9x2"}};
    for (const auto& c : cases) EXPECT_EQ(kindOf(c.scene), c.kind) << c.scene;
}

TEST(AssetForesight, AScenesOwnPictureIsNotedForEveryOtherOfItsKind) {
    // In the second row the scene "11-1x2" merely ends in the key's "1-1x2". The key is not that
    // scene's own picture, so it is noted unchanged and asked for unchanged in "4-7x2".
    const struct {
        const char* key;
        const char* scene;
        const char* noted;
        const char* other;
        const char* asked;
    } cases[] = {
        {"picture/960x960/1-1x2", "1-1x2", "picture/960x960/{scene}", "4-7x2", "picture/960x960/4-7x2"},
        {"picture/960x960/1-1x2", "11-1x2", "picture/960x960/1-1x2", "4-7x2", "picture/960x960/1-1x2"},
        {"sound/tap", "1-1x2", "sound/tap", "4-7x2", "sound/tap"},
        {"picture/210x210/1-1x2", "Levels1", "picture/210x210/1-1x2", "Levels1", "picture/210x210/1-1x2"},
    };
    for (const auto& c : cases) {
        const std::string noted = generalised(c.key, c.scene);
        EXPECT_EQ(noted, c.noted) << c.key << " in " << c.scene;
        EXPECT_EQ(specialised(noted, c.other), c.asked) << c.key << " for " << c.other;
    }
}

TEST(AssetForesight, WhatFollowsAScene) {
    // Tests membership only, so the order of the followers is free. The list is held in `names` so
    // that both iterators come from the same container.
    const auto follows = [](const char* scene, const char* next) {
        const auto names = followersOf(scene);
        return std::find(names.begin(), names.end(), next) != names.end();
    };
    EXPECT_TRUE(follows("1-1x2", "1-2x2"));
    EXPECT_TRUE(follows("1-1x2", "Levels1"));
    // The x4H family has six puzzles in a pack, so after the sixth comes the first of the next
    // family.
    EXPECT_TRUE(follows("5-6x4H", "5-1x8H"));
    // The six families add up to 32. The exact size also fails if a menu scene joins the list.
    EXPECT_EQ(followersOf("Levels4").size(), 8u + 6u + 2u + 8u + 6u + 2u) << "every puzzle of the pack";
    EXPECT_TRUE(follows("Levels4", "4-2x8H"));
    EXPECT_TRUE(follows("StartGame", "Levels14"));
    EXPECT_TRUE(follows("StartGame", "Jigsaw"));
    EXPECT_TRUE(follows("StartGame", "Showcase"));
    // Opening foretells nothing through followersOf, yet has a sure follower: the two answers are
    // separate.
    EXPECT_TRUE(followersOf("Opening").empty());
    EXPECT_EQ(sureFollowerOf("Opening"), "LogoGame");
    EXPECT_EQ(sureFollowerOf("LogoGame"), "StartGame");
    EXPECT_EQ(sureFollowerOf("StartGame"), std::nullopt);
}

TEST(AssetForesight, AScenesNameBringsItsMusic) {
    const struct {
        const char* scene;
        const char* music;
    } cases[] = {{"2-2x6", "sound/puzzle_music"}, {"Jigsaw", "sound/puzzle_music"}, {"4GameHard4x4", "sound/showcase_music"},
                 {"StartGame", "sound/menu_music"}, {"Levels9", "sound/menu_music"}, {"LogoGame", "sound/menu_music"}};
    // Other sounds may be listed beside the music, so the key is searched for and not compared
    // with the whole list.
    for (const auto& c : cases) {
        const auto keys = soundsOf(c.scene);
        EXPECT_NE(std::find(keys.begin(), keys.end(), c.music), keys.end()) << c.scene;
    }
    EXPECT_TRUE(soundsOf("Opening").empty());
}

}  // namespace
}  // namespace zenvi::scenes

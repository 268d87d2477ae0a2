// What a scene's name foretells of its assets before any run noted them: a rehearsal of each kind of scene asks
// for what its real build asks for, and a first visit after prepare() makes nothing on the main thread.
#include "scenes/scene_rehearsal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "art/art_version.h"
#include "platform/engine.h"
#include "platform/headless/headless_driver.h"
#include "scenes/asset_foresight.h"
#include "scenes/game_assets.h"
#include "scenes/scene_catalog.h"
#include "temp_dir.h"

namespace zenvi::scenes {
namespace {

// One of each kind: the menu, level lists, puzzles of turning and swapping families, the showcases, the jigsaw,
// and the player's own pictures (an own puzzle whose picture is missing builds its notice).
constexpr const char* kSceneKinds[] = {"StartGame", "LogoGame",     "Levels1",   "Levels7",   "1-2x2",
                                       "3-5x3H",    "5-1x8H",       "14-6x4H",   "2-4x3",     "Showcase",
                                       "1GameEasy", "6GameEasy4x4", "4GameHard4x4", "Jigsaw", "Statistics",
                                       "OwnPictures", "OwnCrop", "Own1"};

// A first run of the game's scenes on a headless engine with an empty cache.
struct FreshRun {
    explicit FreshRun(const testing::TempDir& cache) : assets(keptInFolder(cache.path(), 64ull << 20, 2)), driver{engine} {
        registerScenes(engine.sceneRegistry(), assets);
    }
    GameAssets assets;
    platform::Engine engine;
    platform::HeadlessDriver driver;
};

// What the real build of the scene asked for, as the note of its kind keeps it.
std::vector<std::string> askedByBuild(std::string_view scene) {
    testing::TempDir cache("zenvi-rehearsal");
    FreshRun run(cache);
    EXPECT_TRUE(run.driver.load(scene)) << scene;
    run.driver.runFor(0.5f);
    std::vector<std::string> keys;
    std::istringstream lines(run.assets.shelf().loadNote("note/" + kindOf(scene)).value_or(""));
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) keys.push_back(specialised(line, scene));
    return keys;
}

TEST(SceneRehearsal, EachKindOfSceneIsForetoldWhatItsBuildAsksFor) {
    for (const char* scene : kSceneKinds) {
        const std::vector<std::string> foretold = rehearsedKeys(scene);
        const std::vector<std::string> asked = askedByBuild(scene);
        EXPECT_FALSE(asked.empty()) << scene;
        for (const std::string& key : asked)
            EXPECT_NE(std::find(foretold.begin(), foretold.end(), key), foretold.end()) << scene << " asks for " << key;
    }
}

TEST(SceneRehearsal, AFirstVisitAfterPrepareMakesNothingInItsLoad) {
    for (const char* scene : {"StartGame", "Levels3", "3-5x2", "9-2x4H", "2GameHard", "1GameEasy", "Showcase", "Jigsaw"}) {
        testing::TempDir cache("zenvi-rehearsal");
        FreshRun run(cache);
        run.assets.prepare(scene);
        run.assets.shelf().waitIdle();
        ASSERT_TRUE(run.driver.load(scene)) << scene;
        run.driver.runFor(0.5f);
        EXPECT_EQ(run.assets.shelf().madeOnMainThread(), 0u) << scene;
    }
}

TEST(SceneRehearsal, APuzzleIsPreparedFromTheRehearsalOfAnotherOfItsFamily) {
    testing::TempDir cache("zenvi-rehearsal");
    FreshRun run(cache);
    // Within a run, a family is rehearsed once: its other puzzles take that rehearsal with their own picture.
    for (const char* scene : {"1-2x2", "7-3x2", "2-1x4H", "12-5x4H"}) {
        run.assets.prepare(scene);
        run.assets.shelf().waitIdle();
        const std::size_t before = run.assets.shelf().madeOnMainThread();
        ASSERT_TRUE(run.driver.load(scene)) << scene;
        run.driver.runFor(0.5f);
        EXPECT_EQ(run.assets.shelf().madeOnMainThread(), before) << scene;
    }
}

TEST(SceneRehearsal, TheShowcaseUnderThePickersTriggerIsMadeBeforeItsPlayButtonLoadsIt) {
    testing::TempDir cache("zenvi-rehearsal");
    FreshRun run(cache);
    run.engine.setScenePreparer([&run](std::string_view name) { run.assets.prepare(name); });
    ASSERT_TRUE(run.driver.load("Showcase"));
    run.driver.runFor(1.0f);
    run.assets.shelf().waitIdle();
    const std::size_t before = run.assets.shelf().madeOnMainThread();
    ASSERT_TRUE(run.driver.load("1GameEasy"));  // as the play button does, at once
    run.driver.runFor(0.5f);
    EXPECT_EQ(run.assets.shelf().madeOnMainThread(), before);
}

TEST(SceneRehearsal, ANameThatIsNoSceneForetellsNothing) {
    for (const char* name : {"", "NoSuchScene", "99-1x2", "Levels0"}) EXPECT_TRUE(rehearsedKeys(name).empty()) << name;
}

TEST(SceneRehearsal, ABlankAssetHasTheShapeOfWhatTheKeyMakes) {
    const BlankOfSize blank = [](int w, int h) { return std::make_shared<const platform::Texture>(w, h); };
    const auto blankAsset = [&](std::string_view key) { return scenes::blankAsset(key, blank); };
    art::PanelLook look;
    look.shadowBlur = 6.0f;
    look.lipHeight = 4.0f;
    for (const std::string& key : {pictureKey("3-2x3", 96, 64), iconKey(art::Icon::Coin, 30), panelKey(40, 30, look)}) {
        const auto made = makeAsset(key), shape = blankAsset(key);
        ASSERT_TRUE(made && shape && shape->texture) << key;
        EXPECT_EQ(shape->texture->width(), made->texture->width()) << key;
        EXPECT_EQ(shape->texture->height(), made->texture->height()) << key;
    }
    const auto clip = blankAsset(soundKey(art::SoundId::Coin));
    ASSERT_TRUE(clip && clip->clip);
    EXPECT_EQ(clip->clip->name, art::synthesize(art::SoundId::Coin)->name);
    EXPECT_FALSE(blankAsset("picture/axb/1-1x2"));
    EXPECT_FALSE(blankAsset("sound/NoSuchSound"));
}

}  // namespace
}  // namespace zenvi::scenes

// Assets made ahead: a scene change that was foreseen makes nothing on the main thread; what the cache
// keeps is the same as what the art code makes; a damaged or foreign cached asset is made again.
#include "scenes/game_assets.h"

#include <gtest/gtest.h>

#include <fstream>

#include "art/picture.h"
#include "art/art_version.h"
#include "platform/engine.h"
#include "platform/file_cache.h"
#include "platform/headless/headless_driver.h"
#include "scenes/scene_catalog.h"
#include "temp_dir.h"

namespace zenvi::scenes {
namespace {

ShelfSetup withCacheIn(const testing::TempDir& dir) { return keptInFolder(dir.path(), 64ull << 20, 2); }

// One run of the game's scenes on a headless engine, as far as the loads go.
struct GameRun {
    explicit GameRun(const testing::TempDir& cache) : assets(withCacheIn(cache)), driver{engine} {
        registerScenes(engine.sceneRegistry(), assets);
        engine.setScenePreparer([this](std::string_view name) { assets.prepare(name); });
    }
    GameAssets assets;
    platform::Engine engine;
    platform::HeadlessDriver driver;
};

TEST(AssetPreparation, AForeseenSceneChangeMakesNothingOnTheMainThread) {
    for (const char* scene : {"StartGame", "Levels3", "2-4x3", "5-1x8H", "Showcase", "Jigsaw"}) {
        testing::TempDir cache("zenvi-assets");
        {
            GameRun first(cache);  // a first visit notes what the scene asks for
            ASSERT_TRUE(first.driver.load(scene)) << scene;
            first.driver.runFor(0.5f);
        }
        GameRun later(cache);
        later.engine.prepareScene(scene);
        later.assets.shelf().waitIdle();
        const std::size_t before = later.assets.shelf().madeOnMainThread();
        ASSERT_TRUE(later.driver.load(scene)) << scene;
        later.driver.runFor(0.5f);
        EXPECT_EQ(later.assets.shelf().madeOnMainThread(), before) << scene;
    }
}

TEST(AssetPreparation, WithoutAWarningTheMainThreadMakesWhatItNeeds) {
    testing::TempDir cache("zenvi-assets");
    GameRun run(cache);
    ASSERT_TRUE(run.driver.load("Levels3"));
    EXPECT_GT(run.assets.shelf().madeOnMainThread(), 0u) << "the counter sees the main thread's making";
}

TEST(AssetPreparation, AKeptPictureSoundOrPanelIsTheOneTheArtCodeMakes) {
    testing::TempDir cache("zenvi-assets");
    art::PanelLook look;
    look.shadowBlur = 6.0f;
    look.lipHeight = 4.0f;
    const std::string panel = panelKey(40, 30, look);
    {
        AssetShelf shelf(withCacheIn(cache));
        shelf.obtain(pictureKey("3-2x3", 96, 64));
        shelf.obtain(soundKey(art::SoundId::Coin));
        shelf.obtain(panel);
        shelf.waitIdle();  // stores are written by the workers
    }
    AssetShelf shelf(withCacheIn(cache));
    const auto picture = shelf.obtain(pictureKey("3-2x3", 96, 64)).texture;
    const auto coin = shelf.obtain(soundKey(art::SoundId::Coin)).clip;
    const auto body = shelf.obtain(panel).texture;
    EXPECT_EQ(shelf.madeOnMainThread(), 0u) << "all read back";
    ASSERT_TRUE(body);
    const platform::Texture painted = art::paintPanel(40, 30, look);
    EXPECT_EQ(body->width(), painted.width());
    EXPECT_EQ(body->pixels(), painted.pixels());
    ASSERT_TRUE(picture && coin);
    EXPECT_EQ(picture->pixels(), art::paintPicture("3-2x3", 96, 64).pixels());
    const auto made = art::synthesize(art::SoundId::Coin);
    EXPECT_EQ(coin->samples, made->samples);
    EXPECT_EQ(coin->sampleRate, made->sampleRate);
    EXPECT_EQ(coin->name, made->name);
}

TEST(AssetPreparation, ADamagedOrForeignCachedAssetIsMadeAgain) {
    const std::string key = pictureKey("7-1x2", 40, 40);
    const std::string fileKey = "art" + std::to_string(art::kArtVersion) + "/" + key;
    const struct {
        const char* what;
        std::string contents;
    } cases[] = {{"random bytes", std::string(3000, '\x5a')}, {"empty", ""}, {"a text file", "hello\n"}};
    for (const auto& c : cases) {
        testing::TempDir cache("zenvi-assets");
        platform::FileCache files(cache.path(), 1 << 20);
        std::filesystem::create_directories(cache.path());
        std::ofstream(files.fileOf(fileKey), std::ios::binary) << c.contents;
        {
            AssetShelf shelf(withCacheIn(cache));
            const auto picture = shelf.obtain(key).texture;
            ASSERT_TRUE(picture) << c.what;
            EXPECT_EQ(picture->pixels(), art::paintPicture("7-1x2", 40, 40).pixels()) << c.what;
            EXPECT_EQ(shelf.madeOnMainThread(), 1u) << c.what;
            shelf.waitIdle();
        }
        AssetShelf again(withCacheIn(cache));
        again.obtain(key);
        EXPECT_EQ(again.madeOnMainThread(), 0u) << "stored afresh over " << c.what;
    }
}

// A sound as builds before 16-bit clips kept it: tag 2, then its samples as floats.
std::vector<std::uint8_t> floatEntryOf(const platform::AudioClip& clip) {
    std::vector<std::uint8_t> out;
    const auto put = [&out](const auto& value) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(&value);
        out.insert(out.end(), bytes, bytes + sizeof value);
    };
    put(std::uint32_t{2});
    put(std::int32_t{clip.sampleRate});
    put(static_cast<std::uint32_t>(clip.name.size()));
    out.insert(out.end(), clip.name.begin(), clip.name.end());
    put(static_cast<std::uint64_t>(clip.samples.size()));
    for (const platform::ClipSample sample : clip.samples) put(platform::fromClipSample(sample));
    return out;
}

TEST(AssetPreparation, ASoundKeptAsFloatsIsNeverReadAsSixteenBit) {
    const std::string key = soundKey(art::SoundId::Coin);
    const auto made = art::synthesize(art::SoundId::Coin);
    const std::vector<std::uint8_t> old = floatEntryOf(*made);
    EXPECT_FALSE(decodeAsset(key, old));
    // Under the key an older build used, and under today's (a store that lost its versions): made afresh both times.
    for (const std::string& fileKey : {"art1/" + key, "art" + std::to_string(art::kArtVersion) + "/" + key}) {
        testing::TempDir cache("zenvi-assets");
        platform::FileCache(cache.path(), 64ull << 20).store(fileKey, old);
        AssetShelf shelf(withCacheIn(cache));
        const auto clip = shelf.obtain(key).clip;
        ASSERT_TRUE(clip) << fileKey;
        EXPECT_EQ(shelf.madeOnMainThread(), 1u) << fileKey;
        EXPECT_EQ(clip->samples, made->samples) << fileKey;
    }
}

TEST(AssetPreparation, AKeyOfTheWrongShapeReadsNothingBack) {
    // A picture's bytes under an icon's key (a foreign file that passed its checksum) are not taken.
    const MadeAsset picture{std::make_shared<const platform::Texture>(art::paintPicture("1-1x2", 8, 8)), {}};
    const auto bytes = encodeAsset(picture);
    EXPECT_TRUE(decodeAsset(pictureKey("1-1x2", 8, 8), bytes));
    EXPECT_FALSE(decodeAsset(pictureKey("1-1x2", 8, 9), bytes));
    EXPECT_FALSE(decodeAsset(soundKey(art::SoundId::Tap), bytes));
    EXPECT_FALSE(decodeAsset(iconKey(art::Icon::Coin, 9), bytes));
    EXPECT_FALSE(decodeAsset(pictureKey("1-1x2", 8, 8), std::span(bytes).first(bytes.size() - 1)));
}

TEST(AssetPreparation, APanelKeyNamesItsLookExactly) {
    art::PanelLook look;
    look.fill = {0.1f, 0.2f, 0.3f, 1.0f};
    look.cornerRadius = 17.5f;
    look.shadowBlur = 3.25f;
    const auto made = makeAsset(panelKey(30, 20, look));
    ASSERT_TRUE(made && made->texture);
    EXPECT_EQ(made->texture->pixels(), art::paintPanel(30, 20, look).pixels());
    EXPECT_FALSE(makeAsset("panel/30x20/3f800000"));
    EXPECT_FALSE(makeAsset("nothing/at/all"));
}

}  // namespace
}  // namespace zenvi::scenes

namespace zenvi::scenes {
namespace {

// The game's scenes, headless, with a preparer that only notes the names it is told.
struct ToldScenes {
    GameAssets assets{ShelfSetup{.workers = 0}};
    platform::Engine engine;
    platform::HeadlessDriver driver{engine};
    std::vector<std::string> told;
    ToldScenes() {
        registerScenes(engine.sceneRegistry(), assets);
        engine.setScenePreparer([this](std::string_view name) { told.emplace_back(name); });
    }
};

// The end menu's buttons load at once, so its showing is the warning: the next puzzle of the family, or
// after a family's last one the first of the next family, and the menu after the very last; a showcase's
// is its picker.
TEST(AssetPreparation, AnEndMenuThatShowsNamesTheNextPuzzle) {
    const struct {
        const char* puzzle;
        const char* next;
    } cases[] = {{"1-1x2", "1-2x2"}, {"3-8x2", "3-1x3"}, {"2-6x4H", "2-1x8H"}, {"4-2x8H", "StartGame"},
                 {"1GameEasy", "Showcase"}};
    for (const auto& c : cases) {
        ToldScenes run;
        ASSERT_TRUE(run.driver.load(c.puzzle)) << c.puzzle;
        run.driver.step(2);
        EXPECT_TRUE(run.told.empty()) << c.puzzle << ": nothing is foreseen before the finish";
        platform::SceneObject* const menu = run.engine.scene().findIncludingInactive("MenuEnd");
        ASSERT_NE(menu, nullptr) << c.puzzle;
        menu->setActive(true);
        run.driver.step();
        EXPECT_EQ(run.told, std::vector<std::string>{c.next}) << c.puzzle;
    }
}

// A button that loads at once gives no warning, so the request itself starts the assets, before the frame
// ends and the scene is built; a name that is no scene starts nothing.
TEST(AssetPreparation, ALoadAskedForAtOnceIsToldBeforeItHappens) {
    ToldScenes run;
    ASSERT_TRUE(run.driver.load("1GameEasy"));
    run.told.clear();
    EXPECT_FALSE(run.engine.loadScene("NoSuchScene"));
    EXPECT_TRUE(run.told.empty());
    ASSERT_TRUE(run.engine.loadScene("Showcase"));
    EXPECT_EQ(run.told, std::vector<std::string>{"Showcase"});
    EXPECT_EQ(run.engine.scene().name(), "1GameEasy") << "told before the load, not after";
}

}  // namespace
}  // namespace zenvi::scenes

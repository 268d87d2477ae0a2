// Stand-ins, as the page builds its menu with them: the first frame shows exactly what a menu made whole shows,
// having made only what it shows; the rest is made afterwards or as a frame first shows it, in place, and kept.
#include <gtest/gtest.h>

#include <set>

#include "platform/draw_list.h"
#include "platform/engine.h"
#include "platform/headless/headless_driver.h"
#include "platform/kept_store.h"
#include "scenes/game_assets.h"
#include "scenes/scene_catalog.h"

namespace zenvi::scenes {
namespace {

// Notes the keys stored; holds nothing to read back (a first visit).
class NotingStore final : public platform::KeptStore {
public:
    // The set is borrowed, so it has to outlive the store; the test that passes one declares it
    // before its shelf.
    explicit NotingStore(std::set<std::string>& stored) : stored_(stored) {}
    std::optional<std::vector<std::uint8_t>> load(std::string_view) const override { return std::nullopt; }
    // True just for a key not noted before. The bytes are dropped, so load and holds go on denying
    // a key after it was stored.
    bool store(std::string_view key, std::span<const std::uint8_t>) override { return stored_.emplace(key).second; }
    bool holds(std::string_view) const override { return false; }

private:
    std::set<std::string>& stored_;
};

// The tests compare exact counts from madeOnMainThread, so no workers are set up to take a share
// of the making.
ShelfSetup pageShelf(bool standIns, std::set<std::string>* stored = nullptr) {
    ShelfSetup setup;
    setup.workers = 0;
    setup.standIns = standIns;
    if (stored != nullptr) setup.store = std::make_shared<NotingStore>(*stored);
    return setup;
}

struct MenuRun {
    // Members are built in declaration order, so the engine exists before the driver that refers
    // to it, and the shelf outlives both. The preparer captures this, so a MenuRun must stay where
    // it was built.
    explicit MenuRun(bool standIns) : assets(pageShelf(standIns)), driver{engine} {
        registerScenes(engine.sceneRegistry(), assets);
        engine.setDrawPreparer([this](platform::Scene& scene) {
            assets.shelf().makeShown(platform::buildDrawList(scene, engine.camera()));
        });
    }
    platform::DrawList shown() { return platform::buildDrawList(engine.scene(), engine.camera()); }
    // Both menus must exist in the loaded scene. The step after the switch matters: it gives the
    // preparer a frame with the newly active objects before shown() is read.
    void showPacks() {
        engine.scene().findIncludingInactive("MainMenu")->setActive(false);
        engine.scene().findIncludingInactive("SelectMenu")->setActive(true);
        driver.step();
    }
    GameAssets assets;
    platform::Engine engine;
    platform::HeadlessDriver driver;
};

// Item by item the same shapes, and every texture the same pixels.
void expectSameFrame(const platform::DrawList& made, const platform::DrawList& stoodIn, const std::string& what) {
    // A failed ASSERT leaves just this helper, not the calling test; here it keeps the loop from
    // indexing past the shorter list.
    ASSERT_EQ(made.size(), stoodIn.size()) << what;
    for (std::size_t i = 0; i < made.size(); ++i) {
        const auto* a = std::get_if<platform::DrawQuad>(&made[i].shape);
        const auto* b = std::get_if<platform::DrawQuad>(&stoodIn[i].shape);
        // Both items must be quads or neither: past this point b is dereferenced whenever a is not
        // null.
        ASSERT_EQ(a == nullptr, b == nullptr) << what << ", item " << i;
        if (a == nullptr) {
            EXPECT_EQ(made[i].shape, stoodIn[i].shape) << what << ", item " << i;
            continue;
        }
        EXPECT_EQ(a->corners, b->corners) << what << ", item " << i;
        ASSERT_EQ(a->texture == nullptr, b->texture == nullptr) << what << ", item " << i;
        if (a->texture) {
            // Each run has its own shelf and so its own textures; comparing pointers would fail
            // even for equal pictures.
            EXPECT_EQ(a->texture->pixels(), b->texture->pixels()) << what << ", item " << i;
        }
    }
}

TEST(StandIns, TheMenusFirstFrameShowsAllItWouldMadeWholeHavingMadeOnlyThat) {
    MenuRun whole(false), page(true);
    for (MenuRun* run : {&whole, &page}) {
        ASSERT_TRUE(run->driver.load("StartGame"));
        run->driver.step();
    }
    expectSameFrame(whole.shown(), page.shown(), "the first frame");
    const std::size_t madeWhole = whole.assets.shelf().madeOnMainThread();
    const std::size_t madeFirst = page.assets.shelf().madeOnMainThread();
    EXPECT_LT(madeFirst * 2, madeWhole) << "the hidden screen, the panels and the music wait";
    // An asset is either made or still waiting, so the two counts must add up: were 30 made whole
    // and 12 for the first frame, 18 would have to wait.
    EXPECT_EQ(madeFirst + page.assets.shelf().standIns(), madeWhole);
}

TEST(StandIns, WhatTheFirstFrameHidIsMadeAfterItOrWhenAFrameShowsIt) {
    // Both runs are built anew in each round, so what idle time made in the first cannot help the
    // second, where the step in showPacks has to do the making.
    for (const bool idleFirst : {true, false}) {
        const std::string what = idleFirst ? "made in idle time" : "shown before it was made";
        MenuRun whole(false), page(true);
        for (MenuRun* run : {&whole, &page}) {
            ASSERT_TRUE(run->driver.load("StartGame"));
            run->driver.step();
        }
        if (idleFirst) {
            // makeOneStandIn returns false once nothing is left to make, which ends the loop.
            while (page.assets.shelf().makeOneStandIn()) {}
            EXPECT_EQ(page.assets.shelf().standIns(), 0u) << what;
            EXPECT_EQ(page.assets.shelf().madeOnMainThread(), whole.assets.shelf().madeOnMainThread()) << what;
        }
        whole.showPacks();
        page.showPacks();
        expectSameFrame(whole.shown(), page.shown(), what + ": the packs' screen");
    }
}

TEST(StandIns, MusicWaitsAndIsMadeFirstWhileEffectsAndTheUnknownAreMadeAtOnce) {
    AssetShelf shelf(pageShelf(true));
    const std::string picture = pictureKey("3-1x6", 58, 32), music = soundKey(art::SoundId::MenuMusic);
    MadeAsset held[4];
    shelf.standInWhile([&] {
        // The picture is asked for before the music, so the music being made first below cannot
        // come from the order of asking.
        held[0] = shelf.obtain(picture);
        held[1] = shelf.obtain(soundKey(art::SoundId::Tap));
        held[2] = shelf.obtain(music);
        held[3] = shelf.obtain("picture/0x/nothing");
    });
    EXPECT_EQ(shelf.madeOnMainThread(), 2u) << "the effect, and the key that names nothing tried at once";
    ASSERT_TRUE(held[1].clip);
    EXPECT_FALSE(held[1].clip->samples.empty());
    ASSERT_TRUE(held[0].texture && held[2].clip);
    EXPECT_EQ(held[0].texture->width(), 58);
    EXPECT_EQ(held[0].texture->height(), 32);
    EXPECT_TRUE(held[2].clip->samples.empty());
    EXPECT_FALSE(held[3].texture || held[3].clip);
    EXPECT_TRUE(shelf.musicStandsIn());
    // Read while the texture is still blank; the pixels are later written into the same object, so
    // the version is what tells the change.
    const std::uint64_t blankVersion = held[0].texture->version();

    EXPECT_TRUE(shelf.makeOneStandIn());
    EXPECT_FALSE(shelf.musicStandsIn()) << "the music goes first";
    // makeAsset builds a separate copy to compare with, outside the shelf, so it does not add to
    // the shelf's count.
    EXPECT_EQ(held[2].clip->samples, makeAsset(music)->clip->samples) << "made in the clip the scene holds";
    EXPECT_TRUE(shelf.makeOneStandIn());
    EXPECT_EQ(held[0].texture->pixels(), makeAsset(picture)->texture->pixels());
    EXPECT_NE(held[0].texture->version(), blankVersion) << "a renderer sees the change";
    EXPECT_FALSE(shelf.makeOneStandIn());
    EXPECT_EQ(shelf.obtain(picture).texture, held[0].texture) << "asked for again, it is the one made";
    // Two at once, then the music and the picture; asking for the picture again added none.
    EXPECT_EQ(shelf.madeOnMainThread(), 4u);
}

TEST(StandIns, ALaterAskTakesItMadeAndKeptAndOneNothingHoldsIsNeverMade) {
    std::set<std::string> stored;
    AssetShelf shelf(pageShelf(true, &stored));
    const std::string kept = pictureKey("2-1x6", 40, 24), dropped = pictureKey("5-1x6", 40, 24);
    std::shared_ptr<const platform::Texture> held;
    shelf.standInWhile([&] {
        held = shelf.obtain(kept).texture;
        shelf.obtain(dropped);
        EXPECT_EQ(shelf.obtain(kept).texture, held) << "asked twice while building: one stand-in";
    });
    EXPECT_EQ(shelf.madeOnMainThread(), 0u);
    // Outside standInWhile, asking for a waiting asset makes it on the spot, in the texture
    // already handed out.
    EXPECT_EQ(shelf.obtain(kept).texture, held);
    EXPECT_EQ(held->pixels(), makeAsset(kept)->texture->pixels()) << "a later scene takes it made";
    EXPECT_FALSE(shelf.makeOneStandIn());
    EXPECT_EQ(shelf.madeOnMainThread(), 1u) << "the stand-in nothing held is let go unmade";
    // Runs until keepOne returns 0, so that the set is read after the keeping has finished.
    while (shelf.keepOne() > 0) {}
    EXPECT_EQ(stored.size(), 1u);
    // The stored key carries a prefix before the asset's own key; just the ending is checked here.
    EXPECT_TRUE(stored.begin()->ends_with("/" + kept)) << *stored.begin();
}

TEST(StandIns, AShelfNotSetUpForThemMakesEverythingAtOnce) {
    AssetShelf shelf(pageShelf(false));
    const std::string key = pictureKey("4-1x6", 40, 24);
    std::shared_ptr<const platform::Texture> held;
    shelf.standInWhile([&] { held = shelf.obtain(key).texture; });
    EXPECT_EQ(shelf.standIns(), 0u);
    EXPECT_EQ(held->pixels(), makeAsset(key)->texture->pixels());
}

}  // namespace
}  // namespace zenvi::scenes

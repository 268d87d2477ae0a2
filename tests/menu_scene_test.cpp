// The menu scenes as a player meets them: the offers' table, a closed pack bought from its card, a pack
// opened by the big puzzles of the one before, the difficulty switch, a level bought and started; what a
// purchase or an opening changes showing at once; the look of the offers, the sound switch and the showcase
// picker; and the contrast of the texts these screens lay over panels and pictures.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "contrast.h"
#include "platform/engine.h"
#include "platform/headless/headless_driver.h"
#include "platform/scene_object.h"
#include "platform/widgets.h"
#include "progress/pay_pack.h"
#include "scenes/card_strip.h"
#include "scenes/game_assets.h"
#include "scenes/pack_offers.h"
#include "scenes/scene_catalog.h"
#include "scenes/style.h"

namespace zenvi::testing {
namespace {

using platform::Vec2;
using platform::Color;
using progress::PriceType;

// The first tests check the offer tables and naming rules directly; the rest play the menu scenes
// through a headless driver, tapping objects found by path and reading back what is shown and
// saved. MenuTest supplies the engine, the registered scenes and the two packs open from the
// start. A test usually sets the store first, loads a scene, lets two frames pass and then
// presses, since a scene takes its state from the store. Saved keys such as "Pack3", "01L2" and
// "coins" link the tables to the screens.
TEST(PackOffersTest, PricesFollowTheLevelsOfEitherList) {
    const struct {
        int level;
        PriceType type;
        int value;
    } cases[] = {{1, PriceType::Coins, 0},   {2, PriceType::Coins, 30},  {8, PriceType::Coins, 30},
                 {9, PriceType::Coins, 60},  {11, PriceType::Ads, 1},    {13, PriceType::Coins, 60},
                 {14, PriceType::Ads, 1},    {15, PriceType::Coins, 300}, {16, PriceType::Coins, 300}};
    // The easy and hard lists must agree in price and size at every level; what differs is the H
    // at the end of the hard ids and keys.
    for (const bool hard : {false, true}) {
        const std::vector<scenes::LevelOffer> offers = scenes::levelOffers(3, hard);
        ASSERT_EQ(offers.size(), 16u);
        for (const auto& c : cases) {
            // Levels count from 1 and the vector from 0, so level 9 is at index 8.
            const scenes::LevelOffer& offer = offers[c.level - 1];
            EXPECT_EQ(offer.price.type, c.type) << c.level;
            EXPECT_EQ(offer.price.value, c.value) << c.level;
            EXPECT_EQ(offer.big, c.level > 14) << c.level;
            // The pack number is padded to two digits and the level is not: level 9 of pack 3
            // gives "03L9", and "03L9H" in the hard list.
            EXPECT_EQ(offer.unlockId, "03L" + std::to_string(c.level) + (hard ? "H" : ""));
        }
    }
    EXPECT_EQ(scenes::levelOffers(3, false)[8].key.text(), "3-1x3");
    EXPECT_EQ(scenes::levelOffers(3, true)[15].key.text(), "3-2x8H");
}

TEST(PackOffersTest, PacksOpenByThePreviousPacksBigPuzzlesAndLevelScenesAreNamedByPack) {
    // Pack 3 looks at levels 15 and 16 of pack 2 in both difficulties, which makes four keys. Pack
    // 10 looks at pack 9, written "09".
    EXPECT_EQ(scenes::packProgressKeys(3), (std::vector<std::string>{"02L15", "02L16", "02L15H", "02L16H"}));
    EXPECT_EQ(scenes::packProgressKeys(10), (std::vector<std::string>{"09L15", "09L16", "09L15H", "09L16H"}));
    // Pack 2 has no such keys; the fixture saves it as open from the start.
    EXPECT_TRUE(scenes::packProgressKeys(2).empty());
    EXPECT_TRUE(scenes::packProgressKeys(scenes::kJigsawPack).empty());  // the jigsaw earns it
    // Only "Levels" followed by a number from 1 to 14 counts. A leading zero, a missing number, a
    // number out of range or a small first letter gives no pack.
    const struct {
        const char* name;
        std::optional<int> pack;
    } cases[] = {{"Levels1", 1}, {"Levels14", 14}, {"Levels15", std::nullopt}, {"Levels0", std::nullopt},
                 {"Levels01", std::nullopt}, {"Levels", std::nullopt}, {"levels3", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(scenes::packOfLevelScene(c.name), c.pack) << c.name;
}

// Members are destroyed in reverse order: the driver goes before the engine it drives, and the
// engine before the assets its scenes were registered with. Keep this order when adding members.
struct MenuTest : ::testing::Test {
    scenes::GameAssets assets;
    platform::Engine engine;
    platform::HeadlessDriver driver{engine};

    void SetUp() override {
        scenes::registerScenes(engine.sceneRegistry(), assets);
        engine.store().setInt("Pack1", 1);  // as every start-up leaves them
        engine.store().setInt("Pack2", 1);
    }
    platform::SceneObject& object(const std::string& path) {
        platform::SceneObject* const found = driver.object(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    // Taps the object's position at the engine's current time, then runs three frames so that the
    // tap and its immediate effects are over before the test looks.
    void press(const std::string& path) {
        const platform::Vec3 at = object(path).transform().position();
        driver.tapAt(engine.clock().time(), Vec2{at.x, at.y});
        driver.step(3);
    }
    // An object counts as shown only if its parents are active too. The path lookup also finds
    // hidden objects, so a false result means hidden, not absent.
    bool shown(const std::string& path) { return object(path).activeInHierarchy(); }
    // Reads the text even when it is hidden or switched off; use drawn() to ask whether a player
    // sees it.
    std::string text(const std::string& path) { return object(path).getComponent<platform::Text>()->text; }
    // Shown, and its text not switched off.
    bool drawn(const std::string& path) {
        return shown(path) && object(path).getComponent<platform::Text>()->enabled();
    }
};

TEST_F(MenuTest, AClosedPackIsBoughtFromItsCardAndThenOpensItsLevels) {
    // The pack costs 500, so 600 coins leave the 100 checked below.
    engine.store().setInt("coins", 600);
    ASSERT_TRUE(driver.load("StartGame"));
    driver.step(2);
    EXPECT_TRUE(shown("Canvas/MainMenu"));
    press("Canvas/MainMenu/Play");
    EXPECT_TRUE(shown("Canvas/SelectMenu"));
    EXPECT_TRUE(shown("Canvas/SelectMenu/Packs/Pack3/Lock"));
    press("Canvas/SelectMenu/Packs/Pack3");
    ASSERT_TRUE(shown("Panels/PayPack"));
    EXPECT_EQ(object("Panels/PayPack").getComponent<progress::PayPack>()->KeyPack, "Pack3");
    press("Panels/PayPack/Panel/Lock/Buy");
    EXPECT_EQ(driver.savedInt("Pack3"), 1);
    EXPECT_EQ(driver.savedInt("coins"), 100);
    EXPECT_FALSE(shown("Panels/PayPack"));
    EXPECT_FALSE(shown("Canvas/SelectMenu/Packs/Pack3/Lock")) << "the bought pack's card opens at once";
    // The same card does something else now: with the pack closed it opened the offer, with the
    // pack open it leads to the levels.
    press("Canvas/SelectMenu/Packs/Pack3");
    driver.runFor(1.2f);  // the fade
    EXPECT_EQ(engine.scene().name(), "Levels3");
}

TEST_F(MenuTest, ABigPuzzleOfThePackBeforeOpensTheNextPackForGood) {
    // One of pack 3's four progress keys is saved, the last of them, so any single big puzzle has
    // to be enough.
    engine.store().setInt("02L16H", 1);
    ASSERT_TRUE(driver.load("StartGame"));
    driver.step(2);
    press("Canvas/MainMenu/Play");  // the cards start with the selection screen
    EXPECT_FALSE(shown("Canvas/SelectMenu/Packs/Pack3/Lock"));
    // The opening doesn't run on: pack 4 depends on pack 3's big puzzles, and none of those is
    // saved.
    EXPECT_TRUE(shown("Canvas/SelectMenu/Packs/Pack4/Lock"));
    // The opening is written to the store as well as shown, under the same key a purchase uses.
    EXPECT_EQ(driver.savedInt("Pack3"), 1);
}

TEST_F(MenuTest, TheDifficultySwitchShowsItsListAtOnceAndTheSceneKeepsIt) {
    ASSERT_TRUE(driver.load("Levels1"));
    driver.step(2);
    EXPECT_TRUE(shown("Canvas/LevelSelectEasy"));
    EXPECT_FALSE(shown("Canvas/LevelSelectHard"));
    press("Canvas/Difficulty/HardOff");
    EXPECT_TRUE(shown("Canvas/LevelSelectHard"));
    EXPECT_FALSE(shown("Canvas/LevelSelectEasy"));
    EXPECT_TRUE(shown("Canvas/Difficulty/HardOn"));
    EXPECT_EQ(driver.savedInt("Difficulty"), 1);
    // Loading the scene again builds its lists afresh, so the hard one has to come up without
    // another press.
    ASSERT_TRUE(driver.load("Levels1"));
    driver.step(2);
    EXPECT_TRUE(shown("Canvas/LevelSelectHard"));
}

TEST_F(MenuTest, ALockedLevelIsBoughtAndItsPuzzleStarts) {
    // Exactly the price of level 2: a balance equal to the price is enough, and it ends at 0.
    engine.store().setInt("coins", 30);
    ASSERT_TRUE(driver.load("Levels1"));
    driver.step(2);
    EXPECT_TRUE(shown("Canvas/LevelSelectEasy/Level2/Lock"));
    EXPECT_FALSE(object("Canvas/LevelSelectEasy/Level2/Picture").getComponent<platform::Button>()->interactable)
        << "a closed level's picture is dimmed";
    press("Canvas/LevelSelectEasy/Level2");
    ASSERT_TRUE(shown("Panels/LVLUnlock"));
    EXPECT_EQ(object("Panels/LVLUnlock/Panel/BaseUnlock/Price").getComponent<platform::Text>()->text, "30");
    press("Panels/LVLUnlock/Panel/BaseUnlock/Unlock");
    EXPECT_EQ(driver.savedInt("01L2"), 1);
    EXPECT_EQ(driver.savedInt("coins"), 0);
    // The purchase also sets off the change to the puzzle's scene, which needs this time to
    // finish.
    driver.runFor(1.2f);
    EXPECT_EQ(engine.scene().name(), "1-2x2");
}

TEST_F(MenuTest, WhatAPurchaseChangesShowsAtOnce) {
    // A path and whether its object must be active once the last press is done.
    struct Seen {
        std::string path;
        bool shown;
    };
    // Each case saves its coins and extra keys, loads the scene, taps the presses in order, then
    // checks the balance label and the listed objects. The balances follow from the prices: 600 -
    // 500 = 100 for a pack, 400 - 300 = 100 for a big puzzle, 45 - 30 = 15 for a small one. With
    // 499 coins a pack is one coin out of reach, so nothing may change.
    const struct {
        const char* what;
        const char* scene;
        int coins;
        std::vector<std::pair<std::string, int>> saved;
        std::vector<std::string> presses;
        std::string balancePath;
        std::string balance;
        std::vector<Seen> seen;
    } cases[] = {
        {"a pack bought from its card", "StartGame", 600, {},
         {"Canvas/MainMenu/Play", "Canvas/SelectMenu/Packs/Pack3", "Panels/PayPack/Panel/Lock/Buy"},
         "Canvas/SelectMenu/TopBar/Coins/CoinsT", "100",
         {{"Canvas/SelectMenu/Packs/Pack3/Lock", false}, {"Canvas/SelectMenu/Packs/Pack3/Open", true},
          {"Canvas/SelectMenu/Packs/Pack4/Lock", true}, {"Canvas/SelectMenu/Packs/Pack4/Open", false}}},
        {"a pack too dear for the balance", "StartGame", 499, {},
         {"Canvas/MainMenu/Play", "Canvas/SelectMenu/Packs/Pack3", "Panels/PayPack/Panel/Lock/Buy"},
         "Canvas/SelectMenu/TopBar/Coins/CoinsT", "499",
         {{"Canvas/SelectMenu/Packs/Pack3/Lock", true}, {"Canvas/SelectMenu/Packs/Pack3/Open", false}}},
        {"a pack opened by the big puzzle of the pack before", "StartGame", 0, {{"02L16H", 1}},
         {"Canvas/MainMenu/Play"}, "Canvas/SelectMenu/TopBar/Coins/CoinsT", "0",
         {{"Canvas/SelectMenu/Packs/Pack3/Lock", false}, {"Canvas/SelectMenu/Packs/Pack3/Open", true}}},
        {"the jigsaw's pack, opened before the menu", "StartGame", 0, {{"Pack8", 1}},
         {"Canvas/MainMenu/Play"}, "Canvas/SelectMenu/TopBar/Coins/CoinsT", "0",
         {{"Canvas/SelectMenu/Packs/Pack8/Lock", false}, {"Canvas/SelectMenu/Packs/Pack8/Open", true}}},
        {"a big puzzle bought with coins opens the second as well", "Levels1", 400, {},
         {"Canvas/LevelSelectEasy/Level15", "Panels/LVLUnlock/Panel/BaseUnlock/Unlock"},
         "Canvas/TopBar/Coins/CoinsT", "100",
         {{"Canvas/LevelSelectEasy/Level15/Lock", false}, {"Canvas/LevelSelectEasy/Level16/Lock", false},
          {"Canvas/LevelSelectEasy/Level2/Lock", true}, {"Panels/LVLUnlock", false}}},
        {"a level bought with coins, before its puzzle loads", "Levels1", 45, {},
         {"Canvas/LevelSelectEasy/Level2", "Panels/LVLUnlock/Panel/BaseUnlock/Unlock"},
         "Canvas/TopBar/Coins/CoinsT", "15", {{"Canvas/LevelSelectEasy/Level2/Lock", false}}},
        {"a pack bought from a level of its closed pack", "Levels3", 700, {},
         {"Canvas/LevelSelectEasy/Level1", "Panels/PayPack/Panel/Lock/Buy"}, "Canvas/TopBar/Coins/CoinsT", "200",
         {{"Panels/PayPack", false}}},
    };
    for (const auto& c : cases) {
        // Every case gets its own engine and so its own store; coins or opened packs from one case
        // cannot leak into the next. Only the assets are shared.
        platform::Engine run;
        scenes::registerScenes(run.sceneRegistry(), assets);
        platform::HeadlessDriver play{run};
        // SetUp saved these in the fixture's engine, not in this one, so they are needed again
        // here.
        run.store().setInt("Pack1", 1);
        run.store().setInt("Pack2", 1);
        run.store().setInt("coins", c.coins);
        // The extra keys go in before the load, so the scene starts with them already in place.
        for (const auto& [key, value] : c.saved) run.store().setInt(key, value);
        ASSERT_TRUE(play.load(c.scene)) << c.what;
        play.step(2);
        for (const std::string& path : c.presses) {
            platform::SceneObject* const target = play.object(path);
            ASSERT_NE(target, nullptr) << c.what << ": " << path;
            const platform::Vec3 at = target->transform().position();
            // The same tap as press() makes, which works only on the fixture's own driver.
            play.tapAt(run.clock().time(), Vec2{at.x, at.y});
            play.step(3);
        }
        // The scene must not have changed yet. Buying a level also starts its puzzle, but three
        // frames are far less than the 1.2 s other tests allow for that, so the level list can
        // still be inspected.
        ASSERT_EQ(run.scene().name(), c.scene) << c.what;
        const platform::SceneObject* const balance = play.object(c.balancePath);
        ASSERT_NE(balance, nullptr) << c.what;
        EXPECT_EQ(balance->getComponent<platform::Text>()->text, c.balance) << c.what;
        // The label and the store are both held against the same number, so neither can be updated
        // without the other.
        EXPECT_EQ(std::to_string(play.savedInt("coins")), c.balance) << c.what << ": shown is saved";
        for (const Seen& s : c.seen) {
            const platform::SceneObject* const seen = play.object(s.path);
            ASSERT_NE(seen, nullptr) << c.what << ": " << s.path;
            EXPECT_EQ(seen->activeInHierarchy(), s.shown) << c.what << ": " << s.path;
        }
    }
}

TEST_F(MenuTest, TheOfferShowsABigPuzzlesPictureAsWideAsItIs) {
    ASSERT_TRUE(driver.load("Levels1"));
    driver.step(2);
    // The size is read anew at each call, because the same panel serves every level and changes
    // with the level pressed.
    const auto pictureSize = [this] { return object("Panels/LVLUnlock/Panel/PuzzleImage").getComponent<platform::Image>()->size; };
    // A small level stands between two big ones, so a width left over from the previous offer
    // would be caught in either direction.
    for (const auto& [level, wide] : {std::pair{"Level15", true}, std::pair{"Level2", false}, std::pair{"Level16", true}}) {
        press(std::string("Canvas/LevelSelectEasy/") + level);
        ASSERT_TRUE(shown("Panels/LVLUnlock")) << level;
        // Levels 15 and 16 are big: their picture is twice as wide as high, and level 2's is
        // square.
        EXPECT_FLOAT_EQ(pictureSize().x, pictureSize().y * (wide ? 2.0f : 1.0f)) << level;
        press("Panels/LVLUnlock/Panel/Close");
    }
}

TEST_F(MenuTest, AVideoPricedLevelOffersTheVideoNotACoinAndOne) {
    engine.store().setInt("coins", 100);
    ASSERT_TRUE(driver.load("Levels1"));
    driver.step(2);
    const std::string offer = "Panels/LVLUnlock/Panel/BaseUnlock/";
    // Level 11 costs one video and level 9 costs 60 coins. Going there and back on the same panel
    // shows that each kind of price undoes what the other has hidden.
    for (const bool video : {true, false, true}) {
        press(video ? "Canvas/LevelSelectEasy/Level11" : "Canvas/LevelSelectEasy/Level9");
        ASSERT_TRUE(shown("Panels/LVLUnlock"));
        EXPECT_EQ(text(offer + "Price"), video ? "1" : "60") << "the panel still writes its price";
        // The price text and its caption are switched off for a video, although the text itself
        // still holds "1"; otherwise it would read as a price of one coin.
        EXPECT_EQ(drawn(offer + "Price"), !video);
        EXPECT_EQ(drawn(offer + "PriceCaption"), !video);
        EXPECT_EQ(shown(offer + "VideoPrice"), video);
        EXPECT_EQ(shown(offer + "WatchAds"), video);
        EXPECT_EQ(shown(offer + "Unlock"), !video);
        // The player's balance stays visible for both kinds of price.
        EXPECT_TRUE(drawn("Panels/LVLUnlock/Panel/Coins/CoinsT"));
        press("Panels/LVLUnlock/Panel/Close");
    }
}

TEST_F(MenuTest, TheSoundSwitchShowsOneStateWhateverIsSaved) {
    // Only a saved 1 means off. Every other value here, negative or large, counts as on, so the
    // two states never show together.
    const struct {
        int saved;
        bool off;
    } cases[] = {{0, false}, {1, true}, {2, false}, {-1, false}, {99, false}};
    for (const auto& c : cases) {
        engine.store().setInt("Sound", c.saved);
        ASSERT_TRUE(driver.load("StartGame"));
        driver.step(2);
        // The icons carry an Image and the captions a Text, so the lambda takes whichever is
        // there. The object must also be active, since either switch could hide it.
        const auto enabled = [this](const std::string& path) {
            const platform::SceneObject& o = object(path);
            const platform::Component* const image = o.getComponent<platform::Image>();
            const platform::Component* const label = o.getComponent<platform::Text>();
            return (image ? image->enabled() : label->enabled()) && o.activeInHierarchy();
        };
        EXPECT_EQ(enabled("Canvas/MainMenu/Sound/Icon"), !c.off) << c.saved;
        EXPECT_EQ(enabled("Canvas/MainMenu/Sound/SoundOffIcon"), c.off) << c.saved;
        EXPECT_EQ(enabled("Canvas/MainMenu/SoundOnText"), !c.off) << c.saved;
        EXPECT_EQ(enabled("Canvas/MainMenu/SoundOffText"), c.off) << c.saved;
        // Showing the menu must not rewrite an odd value such as 99 to 0 or 1.
        EXPECT_EQ(driver.savedInt("Sound"), c.saved) << "the value stays as it was";
    }
}

TEST_F(MenuTest, TheShowcasePickerReopensOnItsLastCard) {
    ASSERT_TRUE(driver.load("Showcase"));
    driver.step(2);
    // Looked up anew at each call, because loading a scene replaces the strip and a kept pointer
    // would dangle.
    const auto strip = [this] { return object("Canvas/DragArea").getComponent<scenes::CardStrip>(); };
    EXPECT_EQ(strip()->currentCard(), 0) << "a first visit starts at the first card";
    press("Canvas/Next");
    driver.runFor(1.0f);
    press("Canvas/Next");
    driver.runFor(1.0f);
    press("Canvas/Next");
    driver.runFor(1.0f);
    press("Canvas/Previous");
    driver.runFor(1.0f);
    // Cards count from 0 here: three presses of Next and one of Previous give 0 + 3 - 1 = 2.
    ASSERT_EQ(strip()->currentCard(), 2);
    // Visiting another scene destroys the picker, so the position has to be remembered outside it.
    ASSERT_TRUE(driver.load("StartGame"));
    driver.step(2);
    ASSERT_TRUE(driver.load("Showcase"));
    driver.step(3);
    EXPECT_EQ(strip()->currentCard(), 2);
    press("Canvas/Play");
    driver.step(2);
    // Index 2 is the third card, so Play has to lead to the third showcase and not to the first.
    EXPECT_EQ(engine.scene().name(), "3GameEasy") << "the picker under the remembered card";
}

TEST_F(MenuTest, OnlyTheShowcasesThatKeepARecordShowATimeOnTheirCards) {
    ASSERT_TRUE(driver.load("Showcase"));
    driver.step(2);
    for (int card = 1; card <= 12; ++card) {
        const std::string best = "Canvas/Strip/Card" + std::to_string(card) + "/Best";
        // The object names count cards from 1. Card 6 must have no Best object at all: a merely
        // hidden one would still be found by the driver and fail the check.
        EXPECT_EQ(driver.object(best) != nullptr, card != 6) << best;
    }
}

TEST_F(MenuTest, TheTextsLaidOverPanelsAndPicturesStandOut) {
        // Tags lie over pictures of any brightness, so their fill is blended over white, the
        // lightest ground a picture can give.
        const Color lightestPicture = Color::white();
    // Each row names a text, the colour it lies on and the least contrast it must reach. A new
    // text over a panel or picture needs a row with its real ground.
    const struct {
        const char* scene;
        const char* path;
        Color ground;
        double least;
    } cases[] = {
        {"StartGame", "Panels/RatePanel/Panel/Never/Label", scenes::palette::panel, 4.5},
        {"StartGame", "Canvas/SelectMenu/Packs/Pack1/Open/Total", over(scenes::tagLook().fill, lightestPicture), 4.5},
        {"StartGame", "Canvas/SelectMenu/Packs/Pack1/Open/Name", scenes::palette::panel, 4.5},
        {"StartGame", "Canvas/SelectMenu/Packs/Pack3/Lock/Name", scenes::palette::panel, 4.5},
        {"Levels1", "Canvas/LevelSelectEasy/Level2/Number", over(scenes::tagLook().fill, lightestPicture), 4.5},
        {"Levels1", "Panels/LVLUnlock/Panel/BaseUnlock/PriceCaption", scenes::palette::panel, 4.5},
        {"Levels1", "Panels/LVLUnlock/Panel/Coins/CoinsTCaption", scenes::palette::panel, 4.5},
        {"Opening", "Canvas/SkipHint", scenes::palette::panel, 4.5},
        {"Opening", "Canvas/Maker/Name", scenes::palette::panel, 4.5},
        {"LogoGame", "Canvas/SkipHint", scenes::palette::backgroundDeep, 4.5},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(driver.load(c.scene));
        const platform::SceneObject* const found = driver.object(c.path);
        ASSERT_NE(found, nullptr) << c.path;
        // The colour is read from the label in the loaded scene, so a change of style is measured
        // here without touching the table.
        const platform::Text* const label = found->getComponent<platform::Text>();
        ASSERT_NE(label, nullptr) << c.path;
        // A text colour may be partly transparent, so it is first blended over its ground; the
        // contrast is then that of the colour actually seen.
        EXPECT_GE(contrast(over(label->color(), c.ground), c.ground), c.least) << c.path;
    }
}

}  // namespace
}  // namespace zenvi::testing

// The menu scenes as a player meets them: the offers' table, a closed pack bought from its card, a pack
// opened by the big puzzles of the one before, the difficulty switch, and a level bought and started.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine.h"
#include "platform/headless/headless_driver.h"
#include "platform/scene_object.h"
#include "platform/widgets.h"
#include "progress/pay_pack.h"
#include "scenes/game_assets.h"
#include "scenes/pack_offers.h"
#include "scenes/scene_catalog.h"

namespace zenvi::testing {
namespace {

using platform::Vec2;
using progress::PriceType;

TEST(PackOffersTest, PricesFollowTheLevelsOfEitherList) {
    const struct {
        int level;
        PriceType type;
        int value;
    } cases[] = {{1, PriceType::Coins, 0},   {2, PriceType::Coins, 30},  {8, PriceType::Coins, 30},
                 {9, PriceType::Coins, 60},  {11, PriceType::Ads, 1},    {13, PriceType::Coins, 60},
                 {14, PriceType::Ads, 1},    {15, PriceType::Coins, 300}, {16, PriceType::Coins, 300}};
    for (const bool hard : {false, true}) {
        const std::vector<scenes::LevelOffer> offers = scenes::levelOffers(3, hard);
        ASSERT_EQ(offers.size(), 16u);
        for (const auto& c : cases) {
            const scenes::LevelOffer& offer = offers[c.level - 1];
            EXPECT_EQ(offer.price.type, c.type) << c.level;
            EXPECT_EQ(offer.price.value, c.value) << c.level;
            EXPECT_EQ(offer.big, c.level > 14) << c.level;
            EXPECT_EQ(offer.unlockId, "03L" + std::to_string(c.level) + (hard ? "H" : ""));
        }
    }
    EXPECT_EQ(scenes::levelOffers(3, false)[8].key.text(), "3-1x3");
    EXPECT_EQ(scenes::levelOffers(3, true)[15].key.text(), "3-2x8H");
}

TEST(PackOffersTest, PacksOpenByThePreviousPacksBigPuzzlesAndLevelScenesAreNamedByPack) {
    EXPECT_EQ(scenes::packProgressKeys(3), (std::vector<std::string>{"02L15", "02L16", "02L15H", "02L16H"}));
    EXPECT_EQ(scenes::packProgressKeys(10), (std::vector<std::string>{"09L15", "09L16", "09L15H", "09L16H"}));
    EXPECT_TRUE(scenes::packProgressKeys(2).empty());
    EXPECT_TRUE(scenes::packProgressKeys(scenes::kJigsawPack).empty());  // the jigsaw earns it
    const struct {
        const char* name;
        std::optional<int> pack;
    } cases[] = {{"Levels1", 1}, {"Levels14", 14}, {"Levels15", std::nullopt}, {"Levels0", std::nullopt},
                 {"Levels01", std::nullopt}, {"Levels", std::nullopt}, {"levels3", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(scenes::packOfLevelScene(c.name), c.pack) << c.name;
}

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
    void press(const std::string& path) {
        const platform::Vec3 at = object(path).transform().position();
        driver.tapAt(engine.clock().time(), Vec2{at.x, at.y});
        driver.step(3);
    }
    bool shown(const std::string& path) { return object(path).activeInHierarchy(); }
};

TEST_F(MenuTest, AClosedPackIsBoughtFromItsCardAndThenOpensItsLevels) {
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
    press("Canvas/SelectMenu/Packs/Pack3");
    driver.runFor(1.2f);  // the fade
    EXPECT_EQ(engine.scene().name(), "Levels3");
}

TEST_F(MenuTest, ABigPuzzleOfThePackBeforeOpensTheNextPackForGood) {
    engine.store().setInt("02L16H", 1);
    ASSERT_TRUE(driver.load("StartGame"));
    driver.step(2);
    press("Canvas/MainMenu/Play");  // the cards start with the selection screen
    EXPECT_FALSE(shown("Canvas/SelectMenu/Packs/Pack3/Lock"));
    EXPECT_TRUE(shown("Canvas/SelectMenu/Packs/Pack4/Lock"));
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
    ASSERT_TRUE(driver.load("Levels1"));
    driver.step(2);
    EXPECT_TRUE(shown("Canvas/LevelSelectHard"));
}

TEST_F(MenuTest, ALockedLevelIsBoughtAndItsPuzzleStarts) {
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
    driver.runFor(1.2f);
    EXPECT_EQ(engine.scene().name(), "1-2x2");
}

}  // namespace
}  // namespace zenvi::testing

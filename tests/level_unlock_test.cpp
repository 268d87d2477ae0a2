// Level unlock: the pack gate and the lock on a level button's press, paying with coins or a rewarded video,
// the announcement to the buttons, the big-puzzle rule, and the lock display.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ping_load.h"
#include "platform/audio_source.h"
#include "platform/engine.h"
#include "platform/fake_services.h"
#include "platform/memory_store.h"
#include "platform/widgets.h"
#include "progress/check_collection.h"
#include "progress/lvl_unlock.h"
#include "progress/pack_catalogue.h"
#include "progress/pay_pack.h"
#include "progress/unlock_lvl.h"
#include "progress/unlock_lvl_big.h"
#include "puzzle/puzzle_key.h"

namespace zenvi::testing {
namespace {

using platform::Button;
using platform::Engine;
using platform::Image;
using platform::Scene;
using platform::SceneObject;
using platform::Text;
using progress::LVLUnlock;
using progress::Price;
using progress::PriceType;
using progress::UnlockLVL;

// Builds a small menu with the unlock panel, the pack panel and level buttons, then drives it by
// clicks, store keys and a fake rewarded video. The main path is to write the store keys, load the
// menu, click a level button and pay on the panel. Results are read from the store, the active
// flags of objects, the log and the name of the current scene. Keys that decide a lock are written
// before the load, whose single frame starts the buttons. One engine serves a whole test, so the
// case loops clear the store and load the menu afresh.
constexpr float kFrame = 0.125f;  // exact in binary
constexpr std::string_view kMenu = "StartGame";
// The value 1 under this key opens the pack; an absent key and the value 2 both leave it closed.
constexpr std::string_view kPackKey = "Pack3";
constexpr std::string_view kSkipLine = "Rewarded ad was skipped. The user should NOT be rewarded.";

// The store of the game, noting the keys in the order they were written.
class RecordingStore final : public platform::SavedState {
  public:
    // setInt and setFloat add the key before passing the value on, while removeKey and deleteAll
    // leave no entry. A test clears the list to drop its own setup writes.
    std::vector<std::string> writes;

    std::int32_t getInt(std::string_view key, std::int32_t d) const override { return store_.getInt(key, d); }
    float getFloat(std::string_view key, float d) const override { return store_.getFloat(key, d); }
    void setInt(std::string_view key, std::int32_t value) override {
        writes.emplace_back(key);
        store_.setInt(key, value);
    }
    void setFloat(std::string_view key, float value) override {
        writes.emplace_back(key);
        store_.setFloat(key, value);
    }
    bool hasKey(std::string_view key) const override { return store_.hasKey(key); }
    void removeKey(std::string_view key) override { store_.removeKey(key); }
    void deleteAll() override { store_.deleteAll(); }
    std::vector<platform::StoreEntry> entries() const override { return store_.entries(); }

  private:
    platform::MemoryStore store_;
};

// Both arguments are taken by value and moved on, so the engine's setup ends up owning the
// services and the store.
platform::EngineSetup setupWith(platform::Services services, std::unique_ptr<platform::SavedState> store) {
    platform::EngineSetup setup;
    setup.services = std::move(services);
    setup.store = std::move(store);
    return setup;
}

// One level button as the scene sets it.
struct LevelSetup {
    // The unlock id and the puzzle name are separate store keys: 03L5 holds the lock as an
    // integer, while 3-5x2 names the scene to load and also holds the float that marks the puzzle
    // as finished.
    std::string keyName = "03L5";
    std::string loadName = "3-5x2";
    Price price{PriceType::Coins, 50};
    bool big = false;
    bool pictureInteractable = true;
};

// What the test reaches of one level button.
struct Level {
    // These point into the menu built last; another load replaces them, so a test must not keep a
    // copy across loads.
    SceneObject* object = nullptr;
    UnlockLVL* unlock = nullptr;
    Button* button = nullptr;
    Button* picture = nullptr;
    Image* image = nullptr;
    Button* image1 = nullptr;
    SceneObject* lock = nullptr;
};

SceneObject& hiddenChild(Scene& s, std::string name, SceneObject& parent) {
    SceneObject& object = s.createObject(std::move(name), &parent);
    object.setActive(false);
    return object;
}

struct LevelUnlockTest : ::testing::Test {
    // The order of these members matters, as they are initialised from top to bottom: the raw
    // pointers video and store are taken before the engine's line moves their owners away.
    // Swapping the lines would leave store null or hand the engine nothing.
    platform::FakeServices fakes;
    platform::FakeRewardedVideo* video = fakes.rewardedVideo;
    std::unique_ptr<RecordingStore> ownedStore = std::make_unique<RecordingStore>();
    RecordingStore* store = ownedStore.get();
    // From here on fakes.services and ownedStore are moved from, so tests go through video, store
    // and engine.store() instead.
    Engine engine{setupWith(std::move(fakes.services), std::move(ownedStore))};

    SceneObject* panelObject = nullptr;
    LVLUnlock* panel = nullptr;
    progress::PayPack* payPack = nullptr;
    SceneObject* baseUnlock = nullptr;
    SceneObject* noCoins = nullptr;
    SceneObject* iconBig = nullptr;
    SceneObject* iconQuad = nullptr;
    Text* coinsText = nullptr;
    Text* priceText = nullptr;
    std::vector<Level> levels;

    LevelUnlockTest() {
        // Every puzzle key is a scene of the build; loading one leaves the menu.
        engine.sceneRegistry().addFamily([](std::string_view name) -> platform::SceneRegistry::Builder {
            // A name that does not parse as a puzzle key gets an empty builder, meaning that this
            // family has no such scene; a valid one gets an empty scene, enough to see its name
            // come to the front.
            if (!puzzle::PuzzleKey::parse(name)) return {};
            return [](Scene&) {};
        });
    }

    // Must run before buildLevel in a scene builder, because the level buttons are given the panel
    // pointer that is set here.
    void buildPanel(Scene& s) {
        panelObject = &s.createObject("LVLUnlock");
        panel = &panelObject->addComponent<LVLUnlock>();
        panel->KeyPack = std::string(kPackKey);
        SceneObject& payObject = s.createObject("PayPack");
        payPack = &payObject.addComponent<progress::PayPack>();
        // Starts hidden, so that a press on a closed pack can be seen to show it.
        payObject.setActive(false);
        baseUnlock = &s.createObject("BaseUnlock", panelObject);
        noCoins = &hiddenChild(s, "NoCoins", *panelObject);
        iconBig = &s.createObject("IconBig", panelObject);
        iconQuad = &s.createObject("IconQuad", panelObject);
        coinsText = &s.createObject("CoinsText", panelObject).addComponent<Text>();
        // The price text starts hidden as well; the offer has to switch it on, and a test checks
        // that it did.
        priceText = &hiddenChild(s, "PriceText", *panelObject).addComponent<Text>();
        // A template is not itself counted among the scene's objects by soundCopies, so a count of
        // 1 means that one copy was made for an unlock.
        SceneObject& sound = s.createTemplate("UnlockSound");
        sound.addComponent<platform::AudioSource>();
        panel->PayPack = payPack;
        panel->PuzzleImage = s.createObject("PuzzleImage", panelObject).addComponent<Image>();
        panel->IconBig = iconBig;
        panel->TextBig = s.createObject("TextBig", panelObject);
        panel->IconQuad = iconQuad;
        panel->TextQuad = s.createObject("TextQuad", panelObject);
        panel->BaseUnlock = baseUnlock;
        panel->NoCoins = noCoins;
        panel->coinsText = coinsText;
        panel->PriceText = priceText;
        panel->unlock = s.createObject("Unlock", panelObject).addComponent<Button>();
        panel->watchAds = s.createObject("WatchAds", panelObject).addComponent<Button>();
        // The loader stands beside the panel and not under it, so hiding the panel after a
        // purchase leaves the loader active.
        panel->PL = s.createObject("Loader").addComponent<core::PingLoad>();
        panel->AudioSource = sound;
        // The panel waits hidden until a button offers a level on it.
        panelObject->setActive(false);
    }

    // The index only makes the object's name distinct; the level's identity comes from the setup.
    Level buildLevel(Scene& s, const LevelSetup& setup, std::size_t index) {
        Level level;
        level.object = &s.createObject("Level" + std::to_string(index));
        // Nothing below hands this button to the UnlockLVL, yet a later test expects its Activated
        // field to point here, so both have to sit on the same object.
        level.button = &level.object->addComponent<Button>();
        level.unlock = &level.object->addComponent<UnlockLVL>();
        SceneObject& picture = s.createObject("Picture", level.object);
        level.image = &picture.addComponent<Image>();
        // The sprite name carries the puzzle name, so the picture on the panel can be traced to
        // the level that was pressed, as in "picture 3-5x2".
        level.image->sprite.name = "picture " + setup.loadName;
        level.picture = &picture.addComponent<Button>();
        level.picture->interactable = setup.pictureInteractable;
        level.image1 = &s.createObject("Image1", level.object).addComponent<Button>();
        // Starts off, against what the lock display should leave, so a test can tell that the
        // display switched it on. The lock sign below starts hidden for the same reason.
        level.image1->interactable = false;
        level.lock = &hiddenChild(s, "Lock", *level.object);
        UnlockLVL& u = *level.unlock;
        u.keyName = setup.keyName;
        u.LoadName = setup.loadName;
        u.price = setup.price;
        u.isBigPuzzle = setup.big;
        u.ImagePuzzle = level.image;
        u.LVLUnlockButton = panel;
        u.image1 = level.image1;
        u.LockIcon = level.lock;
        return level;
    }

    void load(std::vector<LevelSetup> setups) {
        // The setups are captured by value because the registry keeps the builder after this call
        // returns. Case loops call load again under the same name and depend on the newest builder
        // taking the place of the earlier one.
        engine.sceneRegistry().add(std::string(kMenu), [this, setups](Scene& s) {
            buildPanel(s);
            levels.clear();
            for (std::size_t i = 0; i < setups.size(); ++i) levels.push_back(buildLevel(s, setups[i], i));
        });
        // ASSERT needs a function returning void and leaves only this function on failure, not the
        // test that called it.
        ASSERT_TRUE(engine.loadSceneNow(kMenu));
        engine.step(kFrame);  // the buttons start
    }
    void load(const LevelSetup& setup = {}) { load(std::vector<LevelSetup>{setup}); }

    void stepFor(float seconds) {
        // Adding 0.125 in binary floating point is exact, so the number of frames is exact too:
        // 0.875 gives 7 frames, 0.25 gives 2 and 1.5 gives 12.
        for (float t = 0.0f; t < seconds; t += kFrame) engine.step(kFrame);
    }
    // A puzzle is loaded through the fade: still the menu just before one second, the puzzle just after.
    void expectPuzzleLoads(std::string_view puzzle, const char* what) {
        stepFor(0.875f);
        EXPECT_EQ(engine.scene().name(), kMenu) << what;
        stepFor(0.25f);
        EXPECT_EQ(engine.scene().name(), puzzle) << what;
    }
    void expectStaysInMenu(const char* what) {
        // Twelve frames run past the 1.125 seconds in which expectPuzzleLoads sees a load finish,
        // so a load begun by mistake would show here.
        stepFor(1.5f);
        EXPECT_EQ(engine.scene().name(), kMenu) << what;
    }
    std::size_t soundCopies() {
        std::size_t copies = 0;
        // The comparison adds 0 or 1 for each object in the scene.
        engine.scene().forEachObject([&](SceneObject& o) { copies += o.name() == "UnlockSound"; });
        return copies;
    }
    void setInt(std::string_view key, std::optional<std::int32_t> value) {
        // An empty optional leaves the key absent, which the cases keep apart from a stored 0.
        if (value) engine.store().setInt(key, *value);
    }
};

// ---- The press ------------------------------------------------------------------------------------

TEST_F(LevelUnlockTest, ClosedPackShowsThePackPanelWhateverTheLevel) {
    struct Case {
        const char* what;
        std::optional<std::int32_t> pack;
        std::optional<std::int32_t> level;
        std::int32_t price;
    };
    // The pack is tested before the level, so neither an open level nor a price of zero gets past
    // a closed pack.
    const std::vector<Case> cases = {
        {"no pack key, locked priced level", std::nullopt, std::nullopt, 50},
        {"no pack key, open level", std::nullopt, 1, 50},
        {"no pack key, free level", std::nullopt, std::nullopt, 0},
        {"pack key 2 is not open", 2, 1, 0},
    };
    for (const Case& c : cases) {
        engine.store().deleteAll();
        setInt(kPackKey, c.pack);
        setInt("03L5", c.level);
        load(LevelSetup{.price = {PriceType::Coins, c.price}});
        levels[0].button->click();
        EXPECT_TRUE(payPack->sceneObject().activeSelf()) << c.what;
        EXPECT_EQ(payPack->KeyPack, kPackKey) << c.what;
        // The panel keeps the stored number as it is: 2 stays 2 although it counts as closed, and
        // an absent key reads as 0.
        EXPECT_EQ(panel->isPackSold, c.pack.value_or(0)) << c.what;
        EXPECT_FALSE(panelObject->activeSelf()) << c.what;
        expectStaysInMenu(c.what);
    }
}

TEST_F(LevelUnlockTest, OpenPackPressLoadsOrOffersByLockAndPrice) {
    struct Case {
        const char* what;
        std::optional<std::int32_t> level;
        Price price;
        bool big;
        bool offered;
        bool lockShown;
    };
    // A price of zero or less loads whatever the lock says. Above zero the unlock id decides: 1
    // loads, while an absent key or 2 brings the offer. The lock sign looks at the id alone, so a
    // free level without an id shows the sign and still loads.
    const std::vector<Case> cases = {
        {"free level with no unlock id loads", std::nullopt, {PriceType::Coins, 0}, false, false, true},
        {"negative price loads though locked", 0, {PriceType::Ads, -5}, false, false, true},
        {"open priced level loads", 1, {PriceType::Coins, 50}, false, false, false},
        {"locked priced level is offered", std::nullopt, {PriceType::Coins, 50}, false, true, true},
        {"unlock id 2 counts as locked", 2, {PriceType::Ads, 1}, false, true, true},
        {"locked big puzzle is offered as big", std::nullopt, {PriceType::Coins, 90}, true, true, true},
    };
    for (const Case& c : cases) {
        engine.store().deleteAll();
        engine.store().setInt(kPackKey, 1);
        setInt("03L5", c.level);
        load(LevelSetup{.price = c.price, .big = c.big});
        EXPECT_EQ(levels[0].lock->activeSelf(), c.lockShown) << c.what;
        levels[0].button->click();
        EXPECT_FALSE(payPack->sceneObject().activeSelf()) << c.what;
        EXPECT_EQ(panelObject->activeSelf(), c.offered) << c.what;
        if (!c.offered) {
            expectPuzzleLoads("3-5x2", c.what);
            // Nothing was offered, so the panel's fields have no values of this case to check.
            continue;
        }
        EXPECT_EQ(panel->Item, "03L5") << c.what;
        EXPECT_EQ(panel->Price, c.price) << c.what;
        EXPECT_EQ(panel->BigPuzzle, c.big) << c.what;
        EXPECT_EQ(panel->PuzzleImage->sprite.name, "picture 3-5x2") << c.what;
        // Exactly one of the two icons is shown, chosen by the big flag.
        EXPECT_EQ(iconBig->activeSelf(), c.big) << c.what;
        EXPECT_EQ(iconQuad->activeSelf(), !c.big) << c.what;
        EXPECT_TRUE(priceText->sceneObject().activeSelf()) << c.what;
        EXPECT_EQ(priceText->text, std::to_string(c.price.value)) << c.what;
        // The price type picks the single button for paying; a price of 1 in Ads shows the video
        // button and hides the coins button.
        EXPECT_EQ(panel->unlock->sceneObject().activeSelf(), c.price.type == PriceType::Coins) << c.what;
        EXPECT_EQ(panel->watchAds->sceneObject().activeSelf(), c.price.type == PriceType::Ads) << c.what;
        expectStaysInMenu(c.what);
    }
}

TEST_F(LevelUnlockTest, UpdateButtonsOffersTheOneWayToPayAndLogsIt) {
    struct Case {
        PriceType type;
        bool coinsButton;
        bool adsButton;
        std::vector<std::string> log;
    };
    const std::vector<Case> cases = {
        {PriceType::Coins, true, false, {"Coins"}},
        {PriceType::Ads, false, true, {"ADS"}},
        {static_cast<PriceType>(7), false, false, {}},
    };
    load();
    // SetPrice is called directly here, so the panel is shown by hand instead of by a level's
    // press.
    panelObject->setActive(true);
    for (const Case& c : cases) {
        // Created anew in each round, so the texts compared below belong to this case only.
        const platform::LogCapture log(engine.log());
        panel->SetPrice("03L5", {c.type, 40}, nullptr, false);
        const auto what = std::to_string(static_cast<int>(c.type));
        EXPECT_EQ(panel->unlock->sceneObject().activeSelf(), c.coinsButton) << what;
        EXPECT_EQ(panel->watchAds->sceneObject().activeSelf(), c.adsButton) << what;
        EXPECT_EQ(priceText->text, "40") << what;
        EXPECT_EQ(log.texts(), c.log) << what;
    }
}

// ---- Paying with coins ----------------------------------------------------------------------------

TEST_F(LevelUnlockTest, CoinsOpenTheLevelOnlyWhenTheSavedBalanceSuffices) {
    struct Case {
        const char* what;
        std::int32_t coinsWhenOffered;
        std::int32_t coinsAtPress;  // the balance may change elsewhere while the panel is shown
        bool opens;
    };
    // The balance is read again at the press, so the amount seen when the offer opened decides
    // nothing: 10 then 50 buys, 50 then 49 does not.
    const std::vector<Case> cases = {
        {"one coin short", 49, 49, false},
        {"exactly the price", 50, 50, true},
        {"earned enough while the offer was shown", 10, 50, true},
        {"spent elsewhere while the offer was shown", 50, 49, false},
    };
    for (const Case& c : cases) {
        engine.store().deleteAll();
        engine.store().setInt(kPackKey, 1);
        engine.store().setInt("coins", c.coinsWhenOffered);
        load();
        levels[0].button->click();
        EXPECT_EQ(coinsText->text, std::to_string(c.coinsWhenOffered)) << c.what;
        // Written after the offer and straight into the store, so the panel gets no notice of the
        // change.
        engine.store().setInt("coins", c.coinsAtPress);
        panel->unlock->click();
        const std::int32_t balance = c.opens ? c.coinsAtPress - 50 : c.coinsAtPress;
        EXPECT_EQ(engine.store().getInt("coins"), balance) << c.what;
        // A refused purchase must not create the key at all, not even with the value 0.
        EXPECT_EQ(engine.store().hasKey("03L5"), c.opens) << c.what;
        EXPECT_EQ(panelObject->activeSelf(), !c.opens) << c.what;
        // A refusal keeps the panel open and swaps its normal content for the no-coins part; a
        // purchase closes the panel and leaves that content as it was.
        EXPECT_EQ(noCoins->activeSelf(), !c.opens) << c.what;
        EXPECT_EQ(baseUnlock->activeSelf(), c.opens) << c.what;
        EXPECT_EQ(levels[0].lock->activeSelf(), !c.opens) << c.what;
        EXPECT_EQ(soundCopies(), c.opens ? 1u : 0u) << c.what;
        if (c.opens) {
            EXPECT_EQ(coinsText->text, std::to_string(balance)) << c.what;
            expectPuzzleLoads("3-5x2", c.what);
        } else {
            expectStaysInMenu(c.what);
        }
    }
}

TEST_F(LevelUnlockTest, ButtonsHearTheUnlockBeforeTheBalanceThenTheIdIsSaved) {
    engine.store().setInt(kPackKey, 1);
    engine.store().setInt("coins", 80);
    // The second level is there to show that an announcement for 03L5 leaves the button of 03L6
    // locked.
    load(std::vector<LevelSetup>{{.keyName = "03L5"}, {.keyName = "03L6", .loadName = "3-6x2"}});
    levels[0].button->click();
    struct Heard {
        std::string key;
        std::int32_t coins;
        bool idSaved;
        bool buttonLockShown;
    };
    std::vector<Heard> heard;
    // Added after the load, so it runs behind the level buttons' own handlers and records the
    // state at the moment of the announcement.
    panel->UnlockComplete.add([&](const std::string& key) {
        heard.push_back({key, engine.store().getInt("coins"), engine.store().hasKey(key), levels[0].lock->activeSelf()});
    });
    // Drops the pack and coins keys written during setup, leaving just the writes that the
    // purchase makes.
    store->writes.clear();
    panel->unlock->click();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].key, "03L5");
    // Still the full 80: the price comes off after the announcement, leaving 30, and the id is
    // written last. The order matters to a handler that reads the store, since it finds neither
    // change there yet.
    EXPECT_EQ(heard[0].coins, 80);
    EXPECT_FALSE(heard[0].idSaved);
    EXPECT_FALSE(heard[0].buttonLockShown) << "the level button, added first, has already been told";
    EXPECT_TRUE(levels[1].lock->activeSelf()) << "another level's button ignores the announcement";
    EXPECT_EQ(store->writes, (std::vector<std::string>{"coins", "03L5"}));
}

TEST_F(LevelUnlockTest, BigPuzzleBoughtWithCoinsOpensItsSecondIdAndDoesNotLoad) {
    engine.store().setInt(kPackKey, 1);
    engine.store().setInt("coins", 100);
    // The id has two digits after the letter, so the second id can be formed from it: 03L15 gives
    // 03L16. The price is the default 50, well within the 100 coins.
    load(LevelSetup{.keyName = "03L15", .loadName = "3-1x6", .big = true});
    levels[0].button->click();
    panel->unlock->click();
    EXPECT_EQ(engine.store().getInt("03L15"), 1);
    EXPECT_EQ(engine.store().getInt("03L16"), 1);
    EXPECT_FALSE(levels[0].lock->activeSelf());
    expectStaysInMenu("a big puzzle only loses its lock sign");
}

TEST(SecondUnlockIdTest, ReplacesTheSecondDigitOfTheLevelNumberWithSix) {
    struct Case {
        std::string_view item;
        std::optional<std::string> second;
    };
    // Digits ahead of the letters and letters behind the number are left alone: in 03L29H the 9
    // becomes 6 and both 03 and H remain. In AB123 only the 2 changes, giving AB163. With fewer
    // than two digits in the level number, as in 03L1, or with none, there is no second id.
    const std::vector<Case> cases = {
        {"03L15", "03L16"},   {"03L15H", "03L16H"}, {"LVL15", "LVL16"}, {"03L29H", "03L26H"},
        {"3L15", "3L16"},     {"AB123", "AB163"},   {"03L1", std::nullopt}, {"LVL", std::nullopt},
        {"abc", std::nullopt}, {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(progress::secondUnlockId(c.item), c.second) << c.item;
}

// ---- The announcement -----------------------------------------------------------------------------

TEST(UnlockNoticeTest, CallsHandlersInOrderAndSkipsOnesRemovedDuringTheRaise) {
    progress::UnlockNotice notice;
    EXPECT_EQ(notice.count(), 1u) << "starts with its do-nothing handler";
    std::vector<std::string> calls;
    // Declared ahead of the handlers because the second one captures it by reference; it gets its
    // value when the third handler is added, before the first raise.
    platform::SubscriptionToken third;
    notice.add([&](const std::string& t) { calls.push_back("first " + t); });
    notice.add([&](const std::string& t) {
        calls.push_back("second " + t);
        // The removal counts at once, within the same raise, so the third handler is not called
        // even for L1.
        notice.remove(third);
    });
    third = notice.add([&](const std::string& t) { calls.push_back("third " + t); });
    notice.raise("L1");
    notice.raise("L2");
    EXPECT_EQ(calls, (std::vector<std::string>{"first L1", "second L1", "first L2", "second L2"}));
    // The token was used up during the first raise, and removing it again reports false without
    // touching the others.
    EXPECT_FALSE(notice.remove(third));
    // The do-nothing handler plus the first and second.
    EXPECT_EQ(notice.count(), 3u);
    EXPECT_EQ(progress::UnlockNotice(notice).count(), 1u) << "a copy keeps none of the handlers";
}

TEST_F(LevelUnlockTest, DisabledButtonIsDeafAndHearsAgainOnceEnabled) {
    engine.store().setInt(kPackKey, 1);
    engine.store().setInt("coins", 200);
    load();
    // The do-nothing handler and the one of the single level button.
    EXPECT_EQ(panel->UnlockComplete.count(), 2u);
    levels[0].object->setActive(false);
    EXPECT_EQ(panel->UnlockComplete.count(), 1u);
    // Raised with the button's own id, so the lock could only stay because the button is no longer
    // listening.
    panel->UnlockComplete.raise("03L5");
    EXPECT_TRUE(levels[0].lock->activeSelf()) << "a deaf button leaves its lock sign alone";
    levels[0].object->setActive(true);
    EXPECT_EQ(panel->UnlockComplete.count(), 2u) << "added once again, not twice";
    // The purchase after re-enabling proves that the handler works again, beyond the count being
    // right.
    levels[0].button->click();
    panel->unlock->click();
    EXPECT_FALSE(levels[0].lock->activeSelf());
    expectPuzzleLoads("3-5x2", "the re-enabled button starts its level");
}

// ---- Paying with a rewarded video -----------------------------------------------------------------

TEST_F(LevelUnlockTest, RewardedVideoOpensTheLevelOnlyWhenWatchedToTheEndAfterAPress) {
    enum class Ending { None, Completed, Skipped };
    struct Case {
        const char* what;
        bool big;
        std::vector<bool> pressesWhileReady;  // one watchAds press per entry, with the video ready or not
        Ending ending;
        bool opens;
        int shows;
    };
    // A press while the video is not ready shows nothing but leaves the flag set, and a second
    // press when it is ready shows it once. A completion without a press is ignored, since the
    // level opens only for a video that was asked for.
    const std::vector<Case> cases = {
        {"not ready: nothing, the flag stays", false, {false}, Ending::None, false, 0},
        {"ready: shown, opens", false, {true}, Ending::Completed, true, 1},
        {"not ready, then ready", false, {false, true}, Ending::Completed, true, 1},
        {"skipped: only the log line", false, {true}, Ending::Skipped, false, 1},
        {"completion never asked for", false, {}, Ending::Completed, false, 0},
        {"big puzzle: no second id", true, {true}, Ending::Completed, true, 1},
    };
    for (const Case& c : cases) {
        engine.store().deleteAll();
        engine.store().setInt(kPackKey, 1);
        engine.store().setInt("coins", 500);
        // The fake video lives as long as the fixture and its counter runs on through the cases,
        // so each case compares with the count at its start.
        const int showsBefore = video->showCalls();
        load(LevelSetup{.keyName = "03L15", .loadName = "3-1x6", .price = {PriceType::Ads, 1}, .big = c.big});
        levels[0].button->click();
        // The offer subscribes the panel. A count of 1 in later rounds also shows that the panels
        // of earlier menus are no longer subscribed.
        EXPECT_EQ(video->subscriberCount(platform::RewardedVideoEvent::Completed), 1u) << c.what;
        int announcements = 0;
        panel->UnlockComplete.add([&](const std::string&) { ++announcements; });
        for (const bool ready : c.pressesWhileReady) {
            video->setReady(ready);
            panel->watchAds->click();
        }
        const bool asked = !c.pressesWhileReady.empty();
        // Opened after the presses, so it holds only what the ending of the video logs.
        const platform::LogCapture log(engine.log());
        if (c.ending == Ending::Completed) {
            video->completeShown();
            video->completeShown();  // a late second notice changes nothing
        } else if (c.ending == Ending::Skipped) {
            video->skipShown();
        }
        EXPECT_EQ(video->showCalls() - showsBefore, c.shows) << c.what;
        EXPECT_EQ(announcements, c.opens ? 1 : 0) << c.what;
        EXPECT_EQ(engine.store().getInt("03L15"), c.opens ? 1 : 0) << c.what;
        // Paying by video saves the one id even for a big puzzle, unlike paying with coins, which
        // also opens 03L16.
        EXPECT_FALSE(engine.store().hasKey("03L16")) << c.what;
        EXPECT_EQ(engine.store().getInt("coins"), 500) << c.what;
        // The flag is cleared by an unlock only: it remains set after a press that found no video
        // and after a skipped one.
        EXPECT_EQ(panel->isWatchAdsClicked, asked && !c.opens) << c.what;
        EXPECT_EQ(panelObject->activeSelf(), !c.opens) << c.what;
        EXPECT_EQ(soundCopies(), c.opens ? 1u : 0u) << c.what;
        EXPECT_EQ(log.contains(kSkipLine), c.ending == Ending::Skipped) << c.what;
        if (c.opens) {
            // Once the level is open the panel has let go of the completion event.
            EXPECT_EQ(video->subscriberCount(platform::RewardedVideoEvent::Completed), 0u) << c.what;
        }
        // A big puzzle loses its lock but does not start, whichever way it was paid for.
        if (c.opens && !c.big) {
            expectPuzzleLoads("3-1x6", c.what);
        } else {
            expectStaysInMenu(c.what);
        }
    }
}

TEST_F(LevelUnlockTest, PanelStartsTheVideoRuntimeOnlyWhenItIsNotRunning) {
    for (const bool running : {false, true}) {
        // Set before the load, because the panel looks at this state when it is first shown.
        video->setInitialised(running);
        const int callsBefore = video->initialiseCalls();
        load();
        // The calls are counted from before the load, which separates building the hidden panel
        // from showing it.
        EXPECT_EQ(video->initialiseCalls() - callsBefore, 0) << "the panel is not created while hidden";
        panelObject->setActive(true);
        EXPECT_EQ(video->initialiseCalls() - callsBefore, running ? 0 : 1) << running;
        EXPECT_TRUE(video->isInitialised());
    }
}

// ---- The big-puzzle rule --------------------------------------------------------------------------

struct BigPuzzleRuleTest : LevelUnlockTest {
    // The big puzzle's rule sits on a parent of its level button.
    void loadBigPuzzle(progress::ModeGame mode) {
        // Registered under the same menu name as the plain load, so this builder takes its place
        // for the test.
        engine.sceneRegistry().add(std::string(kMenu), [this, mode](Scene& s) {
            buildPanel(s);
            auto& check = s.createObject("Collection").addComponent<progress::CheckCollection>();
            check.Collection = progress::PackType::Pack3;
            SceneObject& holder = s.createObject("BigPuzzle");
            auto& rule = holder.addComponent<progress::UnlockLVLBig>();
            rule.checkCollection = check;
            rule.GameMode = mode;
            levels = {buildLevel(s, {.keyName = "03L15", .loadName = "3-1x6", .big = true}, 0)};
            // buildLevel makes the level a root object, so it is moved under the holder
            // afterwards; the rule then sits above the button it governs.
            levels[0].object->setParent(&holder);
        });
        ASSERT_TRUE(engine.loadSceneNow(kMenu));
        engine.step(kFrame);
    }
};

TEST_F(BigPuzzleRuleTest, FourteenFinishedPuzzlesOfTheListOpenTheBigPuzzle) {
    using progress::ModeGame;
    struct Case {
        const char* what;
        ModeGame mode;
        std::size_t easyFinished;
        std::size_t hardFinished;
        std::optional<std::int32_t> before;
        std::int32_t after;
        std::vector<std::string> log;
    };
    // Only finished puzzles of the list matching the mode are counted, and the log shows that
    // count: 13 leaves the id at 0, 14 writes 1. A stored 2 is not open, so it is counted and
    // replaced by 1. A stored 1 ends the matter before counting, hence the empty log.
    const std::vector<Case> cases = {
        {"13 of 14 easy stay locked", ModeGame::EasyGame, 13, 0, std::nullopt, 0, {"13"}},
        {"all 14 easy open it", ModeGame::EasyGame, 14, 0, std::nullopt, 1, {"14"}},
        {"hard puzzles do not count for the easy list", ModeGame::EasyGame, 0, 14, 0, 0, {"0"}},
        {"all 14 hard open the hard one", ModeGame::HardMode, 0, 14, 2, 1, {"14"}},
        {"already open: nothing counted", ModeGame::EasyGame, 14, 0, 1, 1, {}},
    };
    // Pack 3 here has to match the Pack3 collection that loadBigPuzzle sets, or the finished
    // puzzles would belong to another list.
    const progress::PackCatalogue& pack = progress::packCatalogue(3);
    for (const Case& c : cases) {
        engine.store().deleteAll();
        // A time of 0.0 still counts as finished, so it is the presence of the key that matters
        // and not its value.
        for (std::size_t i = 0; i < c.easyFinished; ++i) engine.store().setFloat(pack.EasyMode[i], 0.0f);
        for (std::size_t i = 0; i < c.hardFinished; ++i) engine.store().setFloat(pack.HardMode[i], 12.5f);
        setInt("03L15", c.before);
        // Capturing begins before the load because the rule runs and logs while the menu starts.
        const platform::LogCapture log(engine.log());
        loadBigPuzzle(c.mode);
        EXPECT_EQ(engine.store().getInt("03L15"), c.after) << c.what;
        EXPECT_EQ(log.texts(), c.log) << c.what;
        // The level's lock sign already reflects the new id after the one starting frame, so the
        // rule has to write it before the level button reads it.
        EXPECT_EQ(levels[0].lock->activeSelf(), c.after != 1) << c.what << ": the lock display sees the rule";
    }
}

// ---- The lock display -----------------------------------------------------------------------------

TEST_F(LevelUnlockTest, PictureButtonFollowsTheLockAndTheFinishedPuzzle) {
    struct Case {
        const char* what;
        std::optional<std::int32_t> level;
        bool finished;
        bool sceneInteractable;
        bool interactable;
    };
    // The lock wins over everything: without the id at 1 the picture is off even if the puzzle is
    // finished. An open and finished level switches it on, and an open but unfinished one keeps
    // what the scene had set, which is why that case appears with both settings.
    const std::vector<Case> cases = {
        {"locked though finished", std::nullopt, true, true, false},
        {"unlock id 2 is locked", 2, false, true, false},
        {"open and finished", 1, true, false, true},
        {"open, not finished: left as set (off)", 1, false, false, false},
        {"open, not finished: left as set (on)", 1, false, true, true},
    };
    for (const Case& c : cases) {
        engine.store().deleteAll();
        // No pack key is written in this test, so the display has to work from the level's id and
        // the finished mark alone.
        setInt("03L5", c.level);
        if (c.finished) engine.store().setFloat("3-5x2", 0.0f);
        load(LevelSetup{.pictureInteractable = c.sceneInteractable});
        EXPECT_EQ(levels[0].picture->interactable, c.interactable) << c.what;
        EXPECT_EQ(levels[0].lock->activeSelf(), c.level != 1) << c.what;
        EXPECT_TRUE(levels[0].image1->interactable) << c.what;
        // The field keeps the stored number, so 2 is kept as 2 although it displays as locked; an
        // absent id reads as 0.
        EXPECT_EQ(levels[0].unlock->LockLVL, c.level.value_or(0)) << c.what;
        EXPECT_EQ(levels[0].unlock->Activated.get(), levels[0].button) << c.what;
    }
}

}  // namespace
}  // namespace zenvi::testing

// The pack locks: the pack lock panel's payment, and the displays and rules that open or show a pack.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio_source.h"
#include "platform/engine.h"
#include "platform/memory_store.h"
#include "platform/widgets.h"
#include "progress/pack_checks.h"
#include "progress/pay_pack.h"

namespace zenvi::testing {
namespace {

using platform::Engine;
using platform::Scene;
using platform::SceneObject;
using platform::Text;
using progress::PayPack;

// The tests build small menu scenes around the pack components and check what ends up in the saved
// store, in which order it was written, and which objects are left active. The engine owns the
// store; the fixture keeps a list that the store fills with the key of each write. startMenu
// clears that list, then loads the scene and steps one frame, so values saved before it do not
// count as the components' writes. The payment tests save a balance after the menu has started,
// show the hidden panel with a pack key, and clear the list themselves before pressing pay.
constexpr float kFrame = 0.125f;

// A memory store that notes the key of every write, in order.
class RecordingStore final : public platform::SavedState {
  public:
    // The list is borrowed, not owned, so it has to outlive the store.
    explicit RecordingStore(std::vector<std::string>& writes) : writes_(writes) {}

    std::int32_t getInt(std::string_view key, std::int32_t d) const override { return values_.getInt(key, d); }
    float getFloat(std::string_view key, float d) const override { return values_.getFloat(key, d); }
    void setInt(std::string_view key, std::int32_t value) override {
        // The key is noted even if the value stays the same, so a needless rewrite shows up in the
        // list.
        writes_.emplace_back(key);
        values_.setInt(key, value);
    }
    void setFloat(std::string_view key, float value) override {
        writes_.emplace_back(key);
        values_.setFloat(key, value);
    }
    bool hasKey(std::string_view key) const override { return values_.hasKey(key); }
    // Removals are not noted: a table row can wipe the store without adding to the list, and an
    // empty list does not rule out a removed key.
    void removeKey(std::string_view key) override { values_.removeKey(key); }
    void deleteAll() override { values_.deleteAll(); }
    std::vector<platform::StoreEntry> entries() const override { return values_.entries(); }

  private:
    std::vector<std::string>& writes_;
    platform::MemoryStore values_;
};

// The store is handed over to the engine, so afterwards the caller can follow its writes through
// the list alone.
platform::EngineSetup recordingSetup(std::vector<std::string>& writes) {
    platform::EngineSetup setup;
    setup.store = std::make_unique<RecordingStore>(writes);
    return setup;
}

// A menu scene built by the given function, on an engine whose store records its writes.
struct PackLocksTest : ::testing::Test {
    // Declared before the engine, because members are built in order and destroyed in reverse: the
    // engine's store refers to this list for its whole life.
    std::vector<std::string> writes;
    Engine engine{recordingSetup(writes)};

    // This is the recording store itself, so values a test saves through it land in the list too.
    platform::SavedState& store() { return engine.store(); }
    // Loads the menu and runs its first frame; only the menu's own writes are recorded.
    void startMenu(std::function<void(Scene&)> build) {
        // Table tests come here once per row with the same name, so the newest builder must be the
        // one that runs. Builders capture their row's locals by reference, and those are gone in
        // the next row.
        engine.sceneRegistry().add("StartGame", std::move(build));
        writes.clear();
        ASSERT_TRUE(engine.loadSceneNow("StartGame"));
        engine.step(kFrame);
    }
};

// ---- The pack lock panel ---------------------------------------------------------------------------

struct PayPackTest : PackLocksTest {
    // These point into the loaded scene. The builder sets them anew on each load, so pointers
    // copied before a reload must not be used after it.
    SceneObject* panel = nullptr;
    PayPack* pay = nullptr;
    SceneObject* lock = nullptr;
    SceneObject* noMoney = nullptr;

    // The payment table calls this again for each row to get a fresh panel; the first row
    // therefore builds the menu a second time.
    void SetUp() override {
        startMenu([this](Scene& s) {
            // The sound is a template, which soundCopies does not find among the roots; a payment
            // has to add a copy of it to the scene.
            SceneObject& sound = s.createTemplate("SoundBuy");
            sound.addComponent<platform::AudioSource>().clip = platform::AudioClip::silent("buy", 1.0f);
            panel = &s.createObject("PayPack");
            pay = &panel->addComponent<PayPack>();
            lock = &s.createObject("Lock", panel);
            noMoney = &s.createObject("NoMoney", panel);
            pay->Price = 300;
            // The placeholder text differs from any expected number, so a label the component
            // failed to fill cannot pass.
            pay->PriceText = &s.createObject("PriceText", panel).addComponent<Text>("placed");
            pay->coinsT = &s.createObject("coinsT", panel).addComponent<Text>("placed");
            pay->Lock = lock;
            pay->NoMoney = noMoney;
            pay->SoundBuy = &sound;
            // Hidden before the first frame, so that the panel takes up the balance saved when a
            // test shows it, not the one at loading.
            panel->setActive(false);
        });
    }
    // The balance must be saved before this call. The key is sent once the panel is active, and
    // the frame then runs with both in place.
    void showPanel(std::string_view packKey) {
        panel->setActive(true);
        pay->SendKey(packKey);
        engine.step(kFrame);
    }
    int soundCopies() {
        // Only root objects are searched, and a copy counts only if it kept the template's exact
        // name and has an audio source.
        int copies = 0;
        for (const auto& root : engine.scene().roots())
            if (root->name() == "SoundBuy" && root->getComponent<platform::AudioSource>()) ++copies;
        return copies;
    }
};

// The payment must go by the balance saved at the moment of the press, not the one on display.
// Shown at 100 and pressed at 350, a price of 300 leaves 50; shown at 500 and pressed at 120, it
// fails although the panel still says 500.
TEST_F(PayPackTest, PaysFromTheSavedBalanceAndOpensThePackBeforeTakingTheCoins) {
    struct Case {
        const char* what;
        std::int32_t whenShown, whenPressed;  // the saved balance at each moment
        std::optional<std::int32_t> balanceAfter;  // none: the payment fails
    };
    const std::vector<Case> cases = {
        {"one coin short", 299, 299, std::nullopt},
        {"exactly the price", 300, 300, 0},
        {"plenty", 1000, 1000, 700},
        {"an award since the panel was shown", 100, 350, 50},
        {"a level bought since the panel was shown", 500, 120, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without the wipe, the Pack5 key bought in one row would still be there in the next row
        // that expects no purchase.
        store().deleteAll();
        SetUp();
        store().setInt("coins", c.whenShown);
        showPanel("Pack5");
        EXPECT_EQ(pay->coins, c.whenShown);
        EXPECT_EQ(pay->coinsT->text, std::to_string(c.whenShown));
        EXPECT_EQ(pay->PriceText->text, "300");
        // The store changes while the panel is open, so the component's own coins still hold the
        // earlier figure.
        store().setInt("coins", c.whenPressed);
        // Drops the test's own writes of the balance, leaving the payment's.
        writes.clear();

        pay->PackPay();
        engine.step(kFrame);
        // A refused payment writes nothing, keeps the panel open and swaps the lock for the
        // no-money notice.
        if (!c.balanceAfter) {
            EXPECT_TRUE(writes.empty());
            EXPECT_EQ(store().getInt("coins"), c.whenPressed);
            EXPECT_FALSE(store().hasKey("Pack5"));
            EXPECT_FALSE(lock->activeSelf());
            EXPECT_TRUE(noMoney->activeSelf());
            EXPECT_TRUE(panel->activeSelf());
            EXPECT_EQ(soundCopies(), 0);
            continue;
        }
        // The order matters: if only the first write took effect, the player would have a pack
        // without paying, rather than have paid without getting it.
        EXPECT_EQ(writes, (std::vector<std::string>{"Pack5", "coins"}));
        EXPECT_EQ(store().getInt("Pack5"), 1);
        EXPECT_EQ(store().getInt("coins"), *c.balanceAfter);
        EXPECT_EQ(pay->coins, *c.balanceAfter);
        EXPECT_EQ(pay->coinsT->text, std::to_string(*c.balanceAfter));
        EXPECT_FALSE(panel->activeSelf());
        EXPECT_EQ(soundCopies(), 1);
    }
}

// With 10 coins against a price of 300 the payment fails and swaps the two objects. Hiding and
// showing must undo that swap and also read the balance afresh, here 42.
TEST_F(PayPackTest, ShowingThePanelAgainAfterAFailedPaymentShowsTheOffer) {
    store().setInt("coins", 10);
    showPanel("Pack9");
    pay->PackPay();
    ASSERT_TRUE(noMoney->activeSelf());

    panel->setActive(false);
    store().setInt("coins", 42);
    showPanel("Pack9");
    EXPECT_TRUE(lock->activeSelf());
    EXPECT_FALSE(noMoney->activeSelf());
    EXPECT_EQ(pay->coinsT->text, "42");
}

// The panel is shown without SendKey. The 1000 coins would cover the price of 300, so nothing but
// the missing key can be the reason for the refusal.
TEST_F(PayPackTest, WithoutAPackKeyNothingIsBought) {
    store().setInt("coins", 1000);
    panel->setActive(true);
    engine.step(kFrame);
    writes.clear();
    pay->PackPay();
    EXPECT_TRUE(writes.empty());
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(store().getInt("coins"), 1000);
}

// ---- The pack displays -----------------------------------------------------------------------------

TEST_F(PackLocksTest, PackDisplaysShowOpenOnlyForExactlyOne) {
    for (const std::optional<std::int32_t> stored : {std::optional<std::int32_t>{}, {0}, {1}, {2}}) {
        SCOPED_TRACE(stored ? std::to_string(*stored) : "absent");
        store().deleteAll();
        // An absent key is left unwritten, which keeps it apart from a stored 0.
        if (stored) store().setInt("Pack4", *stored);
        // An empty optional compares unequal to 1, so the absent key counts as closed.
        const bool open = stored == 1;
        SceneObject* content = nullptr;
        SceneObject* lock = nullptr;
        progress::CheckPack* check = nullptr;
        progress::CheckPayPack* checkPay = nullptr;
        startMenu([&](Scene& s) {
            content = &s.createObject("PackContent");
            // CheckPack switches the object it sits on, while CheckPayPack switches another
            // object, its Lock, the other way round.
            check = &content->addComponent<progress::CheckPack>();
            check->PackKey = "Pack4";
            lock = &s.createObject("Lock");
            lock->setActive(open);  // the opposite of what the check must leave
            checkPay = &s.createObject("PackLock").addComponent<progress::CheckPayPack>();
            checkPay->PackKey = "Pack4";
            checkPay->Lock = lock;
        });
        EXPECT_EQ(content->activeSelf(), open);
        EXPECT_EQ(lock->activeSelf(), !open);
        EXPECT_EQ(check->NumberKey, stored.value_or(0));
        EXPECT_EQ(checkPay->NumberKey, stored.value_or(0));
        // Both checks may read the key but must not write it, not even to fill in an absent one.
        EXPECT_TRUE(writes.empty());
    }
}

// A key counts only if it holds exactly 1. The second row sets both K0 and K9 and still expects
// one write of Pack11, so a second match must not write again.
TEST_F(PackLocksTest, AnyOneOfTheTenKeysOpensThePackForGood) {
    struct Case {
        const char* what;
        std::optional<std::int32_t> packBefore;
        std::map<std::string, std::int32_t> ids;  // the saved values of K0..K9
        bool lockShown;
        std::vector<std::string> writesExpected;
        bool staysEnabled;
    };
    std::map<std::string, std::int32_t> allZero;
    for (int i = 0; i < 10; ++i) allZero["K" + std::to_string(i)] = 0;
    const std::vector<Case> cases = {
        {"Id7 holds 1, the rest absent", std::nullopt, {{"K7", 1}}, false, {"Pack11"}, true},
        {"Id0 holds 1, the pack key 0", 0, {{"K0", 1}, {"K9", 1}}, false, {"Pack11"}, true},
        {"all absent", std::nullopt, {}, true, {}, true},
        {"all zero", std::nullopt, allZero, true, {}, true},
        {"a 2 is not a 1", 2, {{"K3", 2}}, true, {}, true},
        {"pack already open", 1, allZero, false, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store().deleteAll();
        if (c.packBefore) store().setInt("Pack11", *c.packBefore);
        for (const auto& [key, value] : c.ids) store().setInt(key, value);
        SceneObject* lock = nullptr;
        progress::CheckPayPackPlus* plus = nullptr;
        startMenu([&](Scene& s) {
            lock = &s.createObject("Lock");
            // Starts in the opposite state, so the check has to switch the lock itself.
            lock->setActive(!c.lockShown);
            plus = &s.createObject("PackLock").addComponent<progress::CheckPayPackPlus>();
            plus->Lock = lock;
            // The ten fields have no common array, so their addresses are gathered here to give
            // Id0 the key K0, Id1 the key K1, and so on.
            std::string* const fields[] = {&plus->Id0, &plus->Id1, &plus->Id2, &plus->Id3, &plus->Id4,
                                           &plus->Id5, &plus->Id6, &plus->Id7, &plus->Id8, &plus->Id9};
            for (int i = 0; i < 10; ++i) *fields[i] = "K" + std::to_string(i);
            plus->PackId = "Pack11";
        });
        EXPECT_EQ(lock->activeSelf(), c.lockShown);
        EXPECT_EQ(writes, c.writesExpected);
        EXPECT_EQ(store().getInt("Pack11") == 1, !c.lockShown);
        // The component turns itself off only when it finds the pack already open; after opening
        // it, it stays enabled.
        EXPECT_EQ(plus->enabled(), c.staysEnabled);
    }
}

// Any value but 1 counts as not open, so a stored 2 is replaced by 1. For a pack already at 1 the
// final value could not reveal a needless write, but the recorded keys do.
TEST_F(PackLocksTest, BonusPackOpensPackEightUnlessItIsOpen) {
    struct Case {
        std::optional<std::int32_t> before;
        std::vector<std::string> writesExpected;
    };
    const std::vector<Case> cases = {
        {std::nullopt, {"Pack8"}}, {0, {"Pack8"}}, {1, {}}, {2, {"Pack8"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before ? std::to_string(*c.before) : "absent");
        store().deleteAll();
        if (c.before) store().setInt("Pack8", *c.before);
        startMenu([](Scene& s) { s.createObject("Bonus").addComponent<progress::BonusPack>(); });
        EXPECT_EQ(writes, c.writesExpected);
        EXPECT_EQ(store().getInt("Pack8"), 1);
    }
}

}  // namespace
}  // namespace zenvi::testing

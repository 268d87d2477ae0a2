// The pack lock panel: the offer on every showing, and the payment that opens the pack before it takes the coins.
#include "progress/pay_pack.h"

#include <string>

#include "core/saved_keys.h"
#include "platform/engine.h"
#include "platform/scene.h"

namespace zenvi::progress {
namespace {

void setShown(const platform::Ref<platform::SceneObject>& object, bool shown) {
    if (platform::SceneObject* const target = object.get()) target->setActive(shown);
}

void show(const platform::Ref<platform::Text>& label, std::int32_t value) {
    if (platform::Text* const target = label.get()) target->text = std::to_string(value);
}

}  // namespace

void PayPack::SendKey(std::string_view key) { KeyPack = key; }

void PayPack::onEnable() {
    showOffer();
    readBalance();
}

void PayPack::onStart() {
    readBalance();
    showOffer();
    show(PriceText, Price);
}

void PayPack::PackPay() {
    // Awards and level purchases write the balance too: pay from the saved one, never from an old copy.
    readBalance();
    if (coins < Price) {
        setShown(Lock, false);
        setShown(NoMoney, true);
        return;
    }
    if (KeyPack.empty()) {
        engine().log().info("PayPack: no pack key, nothing bought");
        return;
    }
    coins -= Price;
    platform::SavedState& store = engine().store();
    // The pack first: a run cut off between the two writes leaves a pack opened for free, never coins paid for nothing.
    store.setInt(KeyPack, 1);
    store.setInt(core::keys::kCoins, coins);
    show(coinsT, coins);
    if (const platform::SceneObject* const sound = SoundBuy.get()) {
        platform::SceneObject& copy = sceneObject().scene().instantiate(*sound);
        copy.transform().setPosition({0.0f, 0.0f, 0.0f});
        copy.transform().setRotation(platform::Quat::identity());
    }
    sceneObject().setActive(false);
}

void PayPack::readBalance() {
    coins = engine().store().getInt(core::keys::kCoins, 0);
    show(coinsT, coins);
}

void PayPack::showOffer() {
    setShown(Lock, true);
    setShown(NoMoney, false);
}

void PayPack::visitFields(platform::FieldVisitor& v) {
    v.field("Price", Price);
    v.field("KeyPack", KeyPack);
    v.field("PriceText", PriceText);
    v.field("Lock", Lock);
    v.field("NoMoney", NoMoney);
    v.field("coinsT", coinsT);
    v.field("coins", coins);
    v.field("SoundBuy", SoundBuy);
}

}  // namespace zenvi::progress

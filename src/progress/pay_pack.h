// PayPack: the pack lock panel, which opens the pack it was given for a price in coins.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/scene_object.h"
#include "platform/widgets.h"

namespace zenvi::progress {

class PayPack final : public platform::ComponentOf<PayPack> {
  public:
    static constexpr std::string_view kClassName = "PayPack";
    using ComponentOf::ComponentOf;

    std::int32_t Price = 0;
    std::string KeyPack;  // the pack key to open, given by SendKey or by the level unlock panel
    platform::Ref<platform::Text> PriceText;
    platform::Ref<platform::SceneObject> Lock;     // the offer
    platform::Ref<platform::SceneObject> NoMoney;  // shown instead of the offer when the coins fall short
    platform::Ref<platform::Text> coinsT;
    std::int32_t coins = 0;  // the panel's copy of the balance, refreshed from the store before it is used
    platform::Ref<platform::SceneObject> SoundBuy;  // template whose copy plays the payment sound

    void visitFields(platform::FieldVisitor& v) override;

    void SendKey(std::string_view key);
    // The buy button: too few coins shows NoMoney; otherwise opens KeyPack, takes the price and hides the panel.
    void PackPay();

  protected:
    void onEnable() override;
    void onStart() override;

  private:
    void readBalance();
    void showOffer();
};

}  // namespace zenvi::progress

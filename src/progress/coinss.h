// Coinss and ResetCoins: the plain coin balance display, and the control that wipes every saved key.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/component.h"
#include "platform/widgets.h"

namespace zenvi::progress {

// The saved key of the coin balance.
inline constexpr std::string_view kCoinsKey = "coins";

class Coinss final : public platform::ComponentOf<Coinss> {
  public:
    static constexpr std::string_view kClassName = "Coinss";
    using ComponentOf::ComponentOf;

    static inline std::int32_t coins = 0;  // the balance last read, shared by every display
    platform::Ref<platform::Text> coinsT;

    void visitFields(platform::FieldVisitor& v) override {
        v.field("coins", coins);
        v.field("coinsT", coinsT);
    }

  protected:
    void onStart() override;
};

class ResetCoins final : public platform::ComponentOf<ResetCoins> {
  public:
    static constexpr std::string_view kClassName = "ResetCoins";
    using ComponentOf::ComponentOf;

    // Deletes every saved key: coins, progress, records and settings.
    void Blackout();
};

}  // namespace zenvi::progress

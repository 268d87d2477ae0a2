// What a level costs to open: coins, or a rewarded video watched to the end.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/fields.h"

namespace zenvi::progress {

// Other values can come from a scene; they show the price text and offer no way to pay.
enum class PriceType : std::int32_t { Coins = 0, Ads = 1 };

// A level's price, copied by value. The level button treats a value of 0 or less as free whatever
// the type, so a level paid by video needs a value above 0 too.
struct Price {
    PriceType type = PriceType::Coins;
    std::int32_t value = 0;  // coins; for Ads only shown as the price text

    friend bool operator==(const Price&, const Price&) = default;
};

// A level whose price is 0 or less is played without asking, whatever its unlock id holds.
constexpr bool isFree(const Price& price) { return price.value <= 0; }

// Lists a price under "<name>.type" and "<name>.value"; the type goes as its integer, kept as read.
inline void visitPrice(platform::FieldVisitor& v, std::string_view name, Price& price) {
    const std::string prefix(name);
    auto type = static_cast<std::int32_t>(price.type);
    v.field(prefix + ".type", type);
    price.type = static_cast<PriceType>(type);
    v.field(prefix + ".value", price.value);
}

}  // namespace zenvi::progress

// The showcase picker: cards carry their number (NumberLvl); the picker area (TriggerNum) remembers the
// showcase scene of the card lying over it and loads it on request.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/box_collider.h"
#include "platform/component.h"

namespace zenvi::puzzle {

// The showcase scene of a card number, 1 to 12; none for any other number.
std::optional<std::string_view> showcaseSceneOf(std::int32_t cardNumber);

class NumberLvl final : public platform::ComponentOf<NumberLvl> {
  public:
    static constexpr std::string_view kClassName = "NumberLvl";
    using ComponentOf::ComponentOf;

    std::int32_t NumberLVL = 0;  // the card's number, 1 to 12; set in the scene

    void visitFields(platform::FieldVisitor& v) override { v.field("NumberLVL", NumberLVL); }
};

class TriggerNum final : public platform::ComponentOf<TriggerNum> {
  public:
    static constexpr std::string_view kClassName = "TriggerNum";
    using ComponentOf::ComponentOf;

    std::string NameScene;  // the scene ButtoLoad loads; empty until a card has lain over the picker

    // Loads NameScene at once, with no fade; nothing while it is empty.
    void ButtoLoad();

    void visitFields(platform::FieldVisitor& v) override { v.field("NameScene", NameScene); }

  protected:
    void onTriggerStay(platform::BoxCollider2D& other) override;
};

}  // namespace zenvi::puzzle

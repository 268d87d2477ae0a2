// PuzzleStartCounter: counts the puzzle scenes started in this run, for the rate prompt.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/component.h"

namespace zenvi::menu {

class PuzzleStartCounter final : public platform::ComponentOf<PuzzleStartCounter> {
  public:
    static constexpr std::string_view kClassName = "PuzzleStartCounter";
    using ComponentOf::ComponentOf;

    std::int32_t puzzlesStarted = 0;  // the count as read when the component was created

    void visitFields(platform::FieldVisitor& v) override { v.field("puzzlesStarted", puzzlesStarted); }

  protected:
    void onCreate() override;
    // The count rises as the puzzle scene starts, so components that start later already see it.
    void onStart() override;
};

}  // namespace zenvi::menu

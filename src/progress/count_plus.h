// CountPlus and Podskazka: the process-wide hint counter with its display, and the hint control that counts into it.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/component.h"
#include "platform/widgets.h"

namespace zenvi::progress {

// The hint control lets one more hint through while the count is at most the limit, so the counter
// stops at the limit plus one.
constexpr bool hintAllowed(std::uint8_t used, std::uint8_t limit) { return used <= limit; }

// One more hint; the count holds at its largest value rather than wrapping back to "no hint used".
constexpr std::uint8_t countedHint(std::uint8_t used) { return used == UINT8_MAX ? used : used + 1; }

class CountPlus final : public platform::ComponentOf<CountPlus> {
  public:
    static constexpr std::string_view kClassName = "CountPlus";
    using ComponentOf::ComponentOf;

    // Hints used since the last reset, shared by every scene; a hint forfeits the no-hint bonus.
    static inline std::uint8_t curCount = 0;
    std::uint8_t maxCount = 20;
    platform::Ref<platform::Text> CountP;
    std::uint8_t count = 0;

    void UpdateCount();
    void CountZero();

    void visitFields(platform::FieldVisitor& v) override;
};

class Podskazka final : public platform::ComponentOf<Podskazka> {
  public:
    static constexpr std::string_view kClassName = "Podskazka";
    using ComponentOf::ComponentOf;

    platform::Ref<CountPlus> CP;

    // The hint button's press: counts one hint unless the limit is passed.
    void AddP();

    void visitFields(platform::FieldVisitor& v) override { v.field("CP", CP); }

  protected:
    void onStart() override;
};

}  // namespace zenvi::progress

// RateUs: shows the rate prompt once, in an early run after the player has started a few puzzles.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/component.h"
#include "platform/scene_object.h"

namespace zenvi::menu {

// The prompt waits for the third start of the application.
inline constexpr std::int32_t kRateFirstStart = 3;
// The start counter stops here; the prompt retires itself by storing the same value.
inline constexpr std::int32_t kRateRetired = 99;
// Puzzle scenes started in this run before the prompt may show.
inline constexpr std::int32_t kRatePuzzlesNeeded = 2;

// True when a RateUs that starts now shows the prompt, given the two counters.
bool rateShowsPrompt(std::int32_t starts, std::int32_t puzzlesThisRun);

class RateUs final : public platform::ComponentOf<RateUs> {
  public:
    static constexpr std::string_view kClassName = "RateUs";
    using ComponentOf::ComponentOf;

    platform::Ref<platform::SceneObject> RateUsObject;  // the prompt panel, hidden as the scene is saved

    void visitFields(platform::FieldVisitor& v) override { v.field("RateUsObject", RateUsObject); }

  protected:
    void onStart() override;
};

}  // namespace zenvi::menu

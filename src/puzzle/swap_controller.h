// The progression controllers of the swap modes: a tile counts as home only when it is upright and its
// slot trigger has told it the slot it came from.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/scene_object.h"
#include "progress/finish_times.h"
#include "puzzle/progress_controller.h"

namespace zenvi::puzzle {

class SwapProgressController : public ProgressController {
  public:
    explicit SwapProgressController(platform::SceneObject& owner) : ProgressController(owner) {}

    // The tiles again, in the same order; each carries the LongKlick that holds its slot number.
    std::vector<platform::Ref<platform::SceneObject>> pick;
    // The grid, hidden at the finish so the end menu stands alone.
    platform::Ref<platform::SceneObject> Puzzle;

  protected:
    SwapProgressController(const SwapProgressController&) = default;

    bool tileAtHome(std::size_t index) const override;
    void visitTileFields(platform::FieldVisitor& v) override;
    void visitGridField(platform::FieldVisitor& v) override;
    void hideGrid() override;
};

struct GameControlHardTraits {
    static constexpr std::string_view kClassName = "GameControlHard";
    static constexpr ControllerRules kRules{9, NextLevelRule::StepWithoutCarry, false};
    static float& finishTime() { return progress::FinishTimes::gameControlHard; }
};
struct SRHGameControlTraits {
    static constexpr std::string_view kClassName = "SRHGameControl";
    static constexpr ControllerRules kRules{16, NextLevelRule::StepWithCarryH, false};
    static float& finishTime() { return progress::FinishTimes::srhGameControl; }
};
// The big swap puzzle ends its list: nothing follows it.
struct LRHGameControlTraits {
    static constexpr std::string_view kClassName = "LRHGameControl";
    static constexpr ControllerRules kRules{32, std::nullopt, true};
    static float& finishTime() { return progress::FinishTimes::lrhGameControl; }
};

using GameControlHard = ProgressControllerOf<GameControlHardTraits, SwapProgressController>;
using SRHGameControl = ProgressControllerOf<SRHGameControlTraits, SwapProgressController>;
using LRHGameControl = ProgressControllerOf<LRHGameControlTraits, SwapProgressController>;

}  // namespace zenvi::puzzle

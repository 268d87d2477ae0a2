// The progression controllers of the rotate modes: 2×2, 3×3 and the big 6×3 puzzles.
#pragma once

#include <string_view>

#include "progress/finish_times.h"
#include "puzzle/progress_controller.h"

namespace zenvi::puzzle {

struct GameControlTraits {
    static constexpr std::string_view kClassName = "GameControl";
    static constexpr ControllerRules kRules{4, NextLevelRule::StepWithoutCarry, false};
    static float& finishTime() { return progress::FinishTimes::gameControl; }
};
struct GameControlSRTraits {
    static constexpr std::string_view kClassName = "GameControlSR";
    static constexpr ControllerRules kRules{9, NextLevelRule::StepWithCarryZero, false};
    static float& finishTime() { return progress::FinishTimes::gameControlSR; }
};
// A big puzzle is the last of its list: nothing follows it.
struct GameControlLRTraits {
    static constexpr std::string_view kClassName = "GameControlLR";
    static constexpr ControllerRules kRules{18, std::nullopt, true};
    static float& finishTime() { return progress::FinishTimes::gameControlLR; }
};

using GameControl = ProgressControllerOf<GameControlTraits>;
using GameControlSR = ProgressControllerOf<GameControlSRTraits>;
using GameControlLR = ProgressControllerOf<GameControlLRTraits>;

}  // namespace zenvi::puzzle
